// The built program writing a worksheet or a question bank: the file in the
// target folder and its path on standard output, the same seed giving the
// same bytes, and the exit statuses: 2 for a wrong call and 1 for a file not
// written, with nothing left behind in either case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/pliki_eksport.h"
#include "terminal/wywolanie.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

// Each test gets a fixture object of its own and with it a new folder_. The program is run with
// that folder as the base of its relative paths: a run told "--ziel ziel" prints "ziel/..." and
// the test then finds the file under ziel().
class BlattProgramu : public ::testing::Test {
protected:
    // The target starts empty, so a later listing with pliki_w shows exactly what the run left
    // there, stray files included.
    void SetUp() override { fs::create_directory(folder_.sciezka() / "ziel"); }
    fs::path ziel() const { return folder_.sciezka() / "ziel"; }
    TymczasowyFolder folder_;
};

// No --aufgaben is given, so the three numbers take the kinds in turn: 6 is given by a1, a2 and
// ha, 38 by a, a1 and ha, and 120 as a trapezium by ha and g.
TEST_F(BlattProgramu, ZapisujeArkuszDoFolderuCelu) {
    const WynikWywolania w =
        wywolaj(folder_.sciezka(), {"--ziel", "ziel", "blatt", "6", "38", "120", "--titel", "Klasse 8b – Dreiecke"});
    // ASSERT leaves the test at once: the exit code and the outputs are compared only for a run
    // that ended.
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    // The output is the path relative to the folder of the call, built from the --ziel value as it
    // was given, and nothing but that one line.
    EXPECT_EQ(w.wyjscie, (fs::path("ziel") / "arbeitsblatt.html").string() + "\n");
    EXPECT_EQ(pliki_w(ziel()), std::set<std::string>{"arbeitsblatt.html"});
    const std::string html = czytaj_plik(ziel() / "arbeitsblatt.html");
    // rfind with position 0 can match only at the very start, so the result 0 means "begins with";
    // a plain find would also accept the text further down.
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0u);
    EXPECT_NE(html.find("<title>Klasse 8b – Dreiecke</title>"), std::string::npos);
    // The three kinds in turn with their given values in cm; triangle 38 (44
    // × 12) is constructed at 3 mm per cm, its solution drawn at the same scale.
    for (const char* tekst : {"a<sub>1</sub>\u00A0=\u00A05\u00A0cm, a<sub>2</sub>\u00A0=\u00A09\u00A0cm und "
                              "h<sub>a</sub>\u00A0=\u00A012\u00A0cm",
                              "a\u00A0=\u00A044\u00A0cm, a<sub>1</sub>\u00A0=\u00A035\u00A0cm und h<sub>a</sub>\u00A0=\u00A012\u00A0cm",
                              "h<sub>a</sub>\u00A0=\u00A060\u00A0cm und g\u00A0=\u00A022\u00A0cm",
                              "Konstruiere</strong> das Dreieck im Maßstab 1 cm ≙ 3 mm und", "Zeichnung im Maßstab 1 cm ≙ 3 mm",
                              "Lösungen"})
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
    // A zip entry's local header has 30 fixed bytes, followed by the name and then the data. The 8
    // bytes of "mimetype" and the 39 of the media type make 47. They can stand side by side only
    // when the entry has no extra field and is stored uncompressed. For a file shorter than 30
    // bytes substr throws, which also fails the test.
    EXPECT_EQ(odt.substr(30, 47), "mimetypeapplication/vnd.oasis.opendocument.text");
}

// --format moodle: the question bank alone, named on the output; the same
// seed gives the same bytes, and the bank needs no groups.
TEST_F(BlattProgramu, FormatMoodleZapisujePytania) {
    // Both runs get the same arguments except for the target folder, so the two files can be
    // compared byte for byte afterwards.
    for (const char* cel : {"erster", "zweiter"}) {
        fs::create_directory(folder_.sciezka() / cel);
        const WynikWywolania w = wywolaj(folder_.sciezka(), {"--ziel", cel, "blatt", "--anzahl", "3", "--zufall", "2024",
                                                             "--aufgaben", "heron,hoehen", "--format", "moodle"});
        ASSERT_TRUE(w.zakonczony);
        EXPECT_EQ(w.kod, 0) << w.bledy;
        EXPECT_EQ(w.bledy, "");
        EXPECT_EQ(w.wyjscie, (fs::path(cel) / "fragen.xml").string() + "\n");
        EXPECT_EQ(pliki_w(folder_.sciezka() / cel), std::set<std::string>{"fragen.xml"});
    }
    // Only the first bank is searched for its contents; the comparison at the end carries the
    // result over to the second.
    const std::string pierwszy = czytaj_plik(folder_.sciezka() / "erster" / "fragen.xml");
    EXPECT_EQ(pierwszy.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n", 0), 0u);
    // $course$ is Moodle's own marker for the top category of a course and has to reach the file
    // literally.
    EXPECT_NE(pierwszy.find("<text>$course$/Dreiecke/Höhen</text>"), std::string::npos);
    EXPECT_EQ(pierwszy, czytaj_plik(folder_.sciezka() / "zweiter" / "fragen.xml"));
}

// Covers both sheet formats, with a random draw of 4 triangles for 2 groups; the seed 2024 is what
// makes the draw repeatable.
TEST_F(BlattProgramu, TenSamStartwertTeSameBajty) {
    for (const char* format : {"html", "odt"}) {
        SCOPED_TRACE(format);
        // The format's name is also the file extension, so one string serves for both the option
        // and the file name.
        const std::string plik = std::string("arbeitsblatt.") + format;
        // Kept apart from the target so that both runs share every argument from the subcommand
        // on; --ziel is put in front of it.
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
        // Guards against two equal but empty files. The html is searched for the second group's
        // heading, the odt only for the name of its stored first entry. The std::string makes this
        // a comparison of text, not of pointers.
        EXPECT_NE(pierwszy.find(format == std::string("html") ? "Gruppe B" : "mimetype"), std::string::npos);
        // For the odt this includes the zip headers, which have fields for date and time: a clock
        // time written there could make the two runs differ.
        EXPECT_EQ(pierwszy, czytaj_plik(folder_.sciezka() / "zweiter" / plik));
    }
}

// All cases share one folder. That works because no case may write anything, which is checked
// after each of them, so none can influence the next.
TEST_F(BlattProgramu, BladWywolaniaStatus2NicNieZapisuje) {
    // argumenty is what follows "--ziel ziel"; tekst is a part of the expected message, not the
    // whole of it.
    struct Przypadek {
        std::vector<std::string> argumenty;
        const char* tekst;
    };
    // Numeric limits are tried just outside the range: 0 and 974 for 1 to 973, 7 for 1 to 6, 0 for
    // 1 to 600. "92,81" has two percentages where five are needed. The last three rows give class
    // test options without --test.
    const Przypadek przypadki[] = {
        {{"blatt", "6", "974"}, "Dreiecksnummer nicht zwischen 1 und 973: 974"},
        {{"blatt", "--anzahl", "5", "--ha", "4", "--ganze-hoehen"}, "die Filter lassen"},
        {{"blatt", "--aufgaben", "zeichnen"}, "unbekannte Aufgabenart: zeichnen"},
        // Filter values equal to the defaults are still filters.
        {{"blatt", "6", "--von", "1", "--bis", "973"}, "wählen nur mit --anzahl aus"},
        // One range for --anzahl, whichever side it misses.
        {{"blatt", "--anzahl", "0"}, "Anzahl nicht zwischen 1 und 973: 0"},
        {{"blatt", "--anzahl", "974"}, "Anzahl nicht zwischen 1 und 973: 974"},
        {{"blatt", "6", "--format", "pdf"}, "unbekanntes Format: pdf"},
        {{"blatt", "6", "974", "--format", "odt"}, "Dreiecksnummer nicht zwischen 1 und 973: 974"},
        {{"blatt", "--anzahl", "3", "--gruppen", "2", "--format", "moodle"}, "--gruppen: ein Fragenpool"},
        {{"blatt", "6", "--anzahl", "3", "--format", "moodle"}, "entweder Dreiecksnummern oder --anzahl"},
        // The sheet's units, rounding and files, and the parts of a class test.
        {{"blatt", "6", "--einheit", "zoll"}, "--einheit: unbekannte Einheit: zoll (mm, cm, m oder LE)"},
        {{"blatt", "6", "--dezimal", "7"}, "--dezimal: Nachkommastellen nicht zwischen 1 und 6: 7"},
        {{"blatt", "6", "--loesungen", "beide"}, "--loesungen: unbekannte Angabe: beide (zusammen oder getrennt)"},
        {{"blatt", "6", "--test", "--notenschluessel", "92,81"},
         "--notenschluessel: fünf Prozentzahlen für die Noten 1 bis 5, jede kleiner als die davor"},
        {{"blatt", "6", "--test", "--zeit", "0"}, "--zeit: Bearbeitungszeit nicht zwischen 1 und 600: 0"},
        {{"blatt", "6", "--zeit", "45"}, "--zeit nur zusammen mit --test"},
        {{"blatt", "6", "--hilfsmittel", "Zirkel"}, "--hilfsmittel nur zusammen mit --test"},
        {{"blatt", "6", "--notenschluessel", "90,80,70,60,50"}, "--notenschluessel nur zusammen mit --test"},
    };
    for (const Przypadek& p : przypadki) {
        std::vector<std::string> argumenty = {"--ziel", "ziel"};
        argumenty.insert(argumenty.end(), p.argumenty.begin(), p.argumenty.end());
        const WynikWywolania w = wywolaj(folder_.sciezka(), argumenty);
        ASSERT_TRUE(w.zakonczony);
        EXPECT_EQ(w.kod, 2) << p.tekst;
        EXPECT_EQ(w.wyjscie, "");
        // The message has to begin with the name of the subcommand, contain the reason and point
        // to the help.
        EXPECT_EQ(w.bledy.rfind("dreiecke blatt: ", 0), 0u) << w.bledy;
        EXPECT_NE(w.bledy.find(p.tekst), std::string::npos) << w.bledy;
        EXPECT_NE(w.bledy.find("Hilfe mit \"dreiecke blatt --help\"."), std::string::npos) << w.bledy;
        // The folder above the target is listed too, so a file written beside "ziel" instead of
        // into it would show.
        EXPECT_EQ(pliki_w(folder_.sciezka()), std::set<std::string>{"ziel"});
        EXPECT_EQ(pliki_w(ziel()), std::set<std::string>{});
    }
}

// --loesungen getrennt: the tasks and the solutions as two files, both named
// on the output, the tasks' file without a solution.
TEST_F(BlattProgramu, LoesungenGetrenntZweiPliki) {
    for (const char* format : {"html", "odt"}) {
        SCOPED_TRACE(format);
        // Both formats use the same target; without emptying it, the html files of the first round
        // would appear in the listing of the odt round.
        fs::remove_all(ziel());
        fs::create_directory(ziel());
        const WynikWywolania w = wywolaj(
            folder_.sciezka(), {"--ziel", "ziel", "blatt", "6", "38", "--loesungen", "getrennt", "--test", "--format", format});
        ASSERT_TRUE(w.zakonczony);
        EXPECT_EQ(w.kod, 0) << w.bledy;
        const std::string zadania = std::string("arbeitsblatt.") + format, rozwiazania = std::string("loesungen.") + format;
        // The order counts: first the tasks, then the solutions, each path on a line of its own.
        EXPECT_EQ(w.wyjscie, (fs::path("ziel") / zadania).string() + "\n" + (fs::path("ziel") / rozwiazania).string() + "\n");
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping: the comma between the two names would otherwise split the macro's arguments.
        EXPECT_EQ(pliki_w(ziel()), (std::set<std::string>{zadania, rozwiazania}));
        // The contents are searched only in the html pair; for the odt pair the check ends with
        // names and output.
        if (std::string(format) == "html") {
            const std::string a = czytaj_plik(ziel() / zadania), l = czytaj_plik(ziel() / rozwiazania);
            EXPECT_NE(a.find("<h2>Aufgabe 2"), std::string::npos);
            EXPECT_EQ(a.find("Lösungen"), std::string::npos);
            // --test adds the grading key, which belongs with the solutions and must not turn up
            // in the tasks' file.
            EXPECT_EQ(a.find("Notenschlüssel"), std::string::npos);
            EXPECT_NE(l.find("<h1>Lösungen</h1>"), std::string::npos);
            EXPECT_NE(l.find("Notenschlüssel"), std::string::npos);
            EXPECT_EQ(l.find("<h2>Aufgabe"), std::string::npos);
        }
    }
}

// --aufgaben takes one comma list; the numbers after it are the triangles.
TEST_F(BlattProgramu, AufgabenNiePochlaniaNumerow) {
    // Each --aufgaben takes just the one argument after it, and the kinds of both add up: trapez
    // goes to triangle 6 (ha = 12, g = 7), berechnen to triangle 38 (a1 = 35, a2 = 9).
    const WynikWywolania w =
        wywolaj(folder_.sciezka(), {"--ziel", "ziel", "blatt", "--aufgaben", "trapez", "6", "--aufgaben", "berechnen", "38"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    const std::string html = czytaj_plik(ziel() / "arbeitsblatt.html");
    for (const char* tekst : {"h<sub>a</sub>\u00A0=\u00A012\u00A0cm und g\u00A0=\u00A07\u00A0cm",
                              "a<sub>1</sub>\u00A0=\u00A035\u00A0cm, a<sub>2</sub>\u00A0=\u00A09\u00A0cm und", "Dreieck Nr. 38"})
        EXPECT_NE(html.find(tekst), std::string::npos) << tekst;
}

// A catalogue whose entry 5 is 1;1;1: naming it is a usage error, and a draw
// of the whole catalogue finds one triangle too few.
TEST_F(BlattProgramu, BlednyWpisKataloguNieNaArkusz) {
    // The test changes a copy in its own folder, which the program is then pointed to with
    // --daten.
    kopiuj_katalog(folder_.sciezka());
    // The catalogue is spread over three files, one value per line, and the line number is the
    // triangle's number. Entry 5 therefore has to be replaced in all three.
    for (const char* nazwa : {"bok_a1.txt", "bok_a2.txt", "wys_ha.txt"}) {
        const fs::path plik = folder_.sciezka() / "Daten" / nazwa;
        std::istringstream wiersze(czytaj_plik(plik));
        std::string t, wiersz;
        // getline strips the line end, so it is put back after every line; counting starts at 1
        // like the triangle numbers.
        for (int nr = 1; std::getline(wiersze, wiersz); ++nr) {
            t += nr == 5 ? std::string("1;") : wiersz;
            t += '\n';
        }
        zapisz_plik(plik, t);
    }
    // The second case asks for all 973 triangles: without entry 5 only 972 are left, so the draw
    // cannot be filled.
    const struct {
        std::vector<std::string> argumenty;
        const char* tekst;
    } przypadki[] = {{{"blatt", "5", "--aufgaben", "berechnen"}, "Dreieck 5: der Eintrag im Katalog ist kein gültiges Dreieck"},
                     {{"blatt", "--anzahl", "973", "--zufall", "9"}, "die Filter lassen 972 Dreiecke übrig"}};
    for (const auto& p : przypadki) {
        std::vector<std::string> argumenty = {"--daten", "Daten", "--ziel", "ziel"};
        argumenty.insert(argumenty.end(), p.argumenty.begin(), p.argumenty.end());
        const WynikWywolania w = wywolaj(folder_.sciezka(), argumenty);
        ASSERT_TRUE(w.zakonczony);
        EXPECT_EQ(w.kod, 2) << w.bledy;
        EXPECT_NE(w.bledy.find(p.tekst), std::string::npos) << w.bledy;
        EXPECT_EQ(pliki_w(ziel()), std::set<std::string>{});
    }
}

// The command the solution page names makes the same sheet again, byte for
// byte, when a shell runs it.
TEST_F(BlattProgramu, PolecenieZNotatkiDajeTenSamArkusz) {
    // The title holds an apostrophe, double quotes, an ampersand, angle brackets and $HOME, so the
    // command must survive both the escaping in the HTML and the quoting for the shell. The many
    // filters are there because each has to be repeated for the same draw.
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"--ziel", "ziel", "blatt", "--anzahl", "3", "--gruppen", "2",
                                                         "--zufall", "55", "--aufgaben", "trapez,heron", "--punkte", "--von",
                                                         "10", "--bis", "700", "--flaeche", "-20000", "--winkel", "spitz",
                                                         "--min-seite", "20", "--ohne-spiegelbilder", "--stufe", "experte",
                                                         "--titel", "8b's \"Test\" & <$HOME>"});
    ASSERT_TRUE(w.zakonczony);
    ASSERT_EQ(w.kod, 0) << w.bledy;
    const std::string html = czytaj_plik(ziel() / "arbeitsblatt.html");
    const std::string znacznik = "Dieses Blatt erneut erzeugen: ";
    const size_t od = html.find(znacznik);
    ASSERT_NE(od, std::string::npos);
    // Takes the text between the marker and the next closing tag. The marker is 30 bytes long:
    // found at 1000 with the tag at 1200, the command starts at 1030 and is 170 bytes long.
    std::string polecenie = html.substr(od + znacznik.size(), html.find("</p>", od) - od - znacznik.size());
    // The ampersand has to come last: "&amp;lt;" stands for the text "&lt;", and undoing "&amp;"
    // first would turn it into "<". Searching on from i + 1 keeps a character just put in from
    // being read as the start of another entity.
    for (const auto& [encja, znak] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
        for (size_t i = polecenie.find(encja); i != std::string::npos; i = polecenie.find(encja, i + 1))
            polecenie.replace(i, std::string_view(encja).size(), znak);
    ASSERT_EQ(polecenie.rfind("dreiecke blatt ", 0), 0u) << polecenie;
    EXPECT_NE(polecenie.find(" --aufgaben trapez,heron --punkte "), std::string::npos) << polecenie;
    // The call above passed the negative area as a separate argument; the printed command joins it
    // with an equals sign.
    EXPECT_NE(polecenie.find(" --flaeche=-20000 "), std::string::npos) << polecenie;

    // The repeat needs a folder of its own: written to "ziel", it would replace the first sheet
    // there.
    fs::create_directory(folder_.sciezka() / "nochmal");
    // The printed command calls plain "dreiecke", so the script defines a shell function of that
    // name which runs the built program. "$@" passes each argument on whole, including the title
    // with its spaces.
    std::string skrypt = "dreiecke() { '" DREIECKE_PROGRAM "' \"$@\"; }\n";
    skrypt += polecenie;
    skrypt += '\n';
    zapisz_plik(folder_.sciezka() / "nochmal" / "nochmal.sh", skrypt);
    // The command is run from a script file, so it needs no second layer of quoting here. Only
    // standard output is dropped; error messages stay visible in the test log.
    const std::string wywolanie = "cd '" + (folder_.sciezka() / "nochmal").string() + "' && sh nochmal.sh >/dev/null";
    // The script's status is that of its last command, the program itself, so 0 means that the
    // sheet was written.
    ASSERT_EQ(std::system(wywolanie.c_str()), 0) << polecenie;
    // The sheet contains the command too, so equality also shows that the repeated run prints the
    // same command again.
    EXPECT_EQ(czytaj_plik(folder_.sciezka() / "nochmal" / "arbeitsblatt.html"), html) << polecenie;
}

// A folder where the file should go: the save fails and leaves nothing of its own.
TEST_F(BlattProgramu, NiezapisanyPlikStatus1) {
    // A folder of the same name blocks the file even for a run as root, which missing write
    // permission would not.
    fs::create_directory(ziel() / "arbeitsblatt.html");
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"--ziel", "ziel", "blatt", "6"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_NE(w.bledy.find("arbeitsblatt.html nicht geschrieben"), std::string::npos) << w.bledy;
    // Anything else in the listing, such as a half-written file under another name, would be a
    // leftover of the failed save.
    EXPECT_EQ(pliki_w(ziel()), std::set<std::string>{"arbeitsblatt.html"});
    EXPECT_TRUE(fs::is_directory(ziel() / "arbeitsblatt.html"));
}

}  // namespace
}  // namespace testy
