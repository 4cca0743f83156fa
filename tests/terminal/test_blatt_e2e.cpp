// The built program writing a worksheet: the file in the target folder and
// its path on standard output, the same seed giving the same bytes, and the
// exit statuses: 2 for a wrong call and 1 for a file not written, with
// nothing left behind in either case.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "terminal/pliki_eksport.h"
#include "terminal/wywolanie.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

class BlattProgramu : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory(folder_.sciezka() / "ziel"); }
    fs::path ziel() const { return folder_.sciezka() / "ziel"; }
    TymczasowyFolder folder_;
};

TEST_F(BlattProgramu, ZapisujeArkuszDoFolderuCelu) {
    const WynikWywolania w =
        wywolaj(folder_.sciezka(), {"--ziel", "ziel", "blatt", "6", "38", "120", "--titel", "Klasse 8b – Dreiecke"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(w.wyjscie, (fs::path("ziel") / "arbeitsblatt.html").string() + "\n");
    EXPECT_EQ(pliki_w(ziel()), std::set<std::string>{"arbeitsblatt.html"});
    const std::string html = czytaj_plik(ziel() / "arbeitsblatt.html");
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0u);
    EXPECT_NE(html.find("<title>Klasse 8b – Dreiecke</title>"), std::string::npos);
    // The three kinds in turn with their given values; triangle 38 (44 × 12)
    // is constructed at 3 mm per unit, its solution drawn at the same scale.
    for (const char* tekst : {"a1 = 5, a2 = 9 und ha = 12", "a = 44, b = 37 und ha = 12",
                              "a1 = 11, a2 = 32, ha = 60 und g = 22", "Konstruiere</strong> das Dreieck im Maßstab 1 LE ≙ 3 mm.",
                              "Zeichnung im Maßstab 1 LE ≙ 3 mm", "Lösungen"})
        EXPECT_NE(html.find(tekst), std::string::npos) << tekst;
}

// --format odt: the OpenDocument text alone, named on the output; a zip
// package whose first entry is the stored mimetype.
TEST_F(BlattProgramu, FormatOdtZapisujeDokument) {
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"--ziel", "ziel", "blatt", "6", "38", "--format", "odt"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(w.wyjscie, (fs::path("ziel") / "arbeitsblatt.odt").string() + "\n");
    EXPECT_EQ(pliki_w(ziel()), std::set<std::string>{"arbeitsblatt.odt"});
    const std::string odt = czytaj_plik(ziel() / "arbeitsblatt.odt");
    EXPECT_EQ(odt.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(odt.substr(30, 47), "mimetypeapplication/vnd.oasis.opendocument.text");
}

TEST_F(BlattProgramu, TenSamStartwertTeSameBajty) {
    for (const char* format : {"html", "odt"}) {
        SCOPED_TRACE(format);
        const std::string plik = std::string("arbeitsblatt.") + format;
        const std::vector<std::string> reszta = {"blatt", "--anzahl", "4", "--gruppen", "2", "--zufall", "2024",
                                                 "--format", format};
        for (const char* cel : {"erster", "zweiter"}) {
            fs::create_directory(folder_.sciezka() / cel);
            std::vector<std::string> argumenty = {"--ziel", cel};
            argumenty.insert(argumenty.end(), reszta.begin(), reszta.end());
            const WynikWywolania w = wywolaj(folder_.sciezka(), argumenty);
            ASSERT_TRUE(w.zakonczony);
            EXPECT_EQ(w.kod, 0) << w.bledy;
        }
        const std::string pierwszy = czytaj_plik(folder_.sciezka() / "erster" / plik);
        EXPECT_NE(pierwszy.find(format == std::string("html") ? "Gruppe B" : "mimetype"), std::string::npos);
        EXPECT_EQ(pierwszy, czytaj_plik(folder_.sciezka() / "zweiter" / plik));
    }
}

TEST_F(BlattProgramu, BladWywolaniaStatus2NicNieZapisuje) {
    struct Przypadek {
        std::vector<std::string> argumenty;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {{"blatt", "6", "974"}, "Dreiecksnummer nicht zwischen 1 und 973: 974"},
        {{"blatt", "--anzahl", "5", "--ha", "4", "--ganze-hoehen"}, "die Filter lassen"},
        {{"blatt", "--aufgaben", "zeichnen"}, "unbekannte Aufgabenart: zeichnen"},
        {{"blatt", "6", "--format", "pdf"}, "unbekanntes Format: pdf"},
        {{"blatt", "6", "974", "--format", "odt"}, "Dreiecksnummer nicht zwischen 1 und 973: 974"},
    };
    for (const Przypadek& p : przypadki) {
        std::vector<std::string> argumenty = {"--ziel", "ziel"};
        argumenty.insert(argumenty.end(), p.argumenty.begin(), p.argumenty.end());
        const WynikWywolania w = wywolaj(folder_.sciezka(), argumenty);
        ASSERT_TRUE(w.zakonczony);
        EXPECT_EQ(w.kod, 2) << p.tekst;
        EXPECT_EQ(w.wyjscie, "");
        EXPECT_EQ(w.bledy.rfind("dreiecke blatt: ", 0), 0u) << w.bledy;
        EXPECT_NE(w.bledy.find(p.tekst), std::string::npos) << w.bledy;
        EXPECT_NE(w.bledy.find("Hilfe mit \"dreiecke blatt --help\"."), std::string::npos) << w.bledy;
        EXPECT_EQ(pliki_w(folder_.sciezka()), std::set<std::string>{"ziel"});
        EXPECT_EQ(pliki_w(ziel()), std::set<std::string>{});
    }
}

// A folder where the file should go: the save fails and leaves nothing of its own.
TEST_F(BlattProgramu, NiezapisanyPlikStatus1) {
    fs::create_directory(ziel() / "arbeitsblatt.html");
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"--ziel", "ziel", "blatt", "6"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_NE(w.bledy.find("arbeitsblatt.html nicht geschrieben"), std::string::npos) << w.bledy;
    EXPECT_EQ(pliki_w(ziel()), std::set<std::string>{"arbeitsblatt.html"});
    EXPECT_TRUE(fs::is_directory(ziel() / "arbeitsblatt.html"));
}

}  // namespace
}  // namespace testy
