// The start of the built program: its command line, where it takes the
// catalogue from, and the notice on an incomplete catalogue folder.
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/pliki_eksport.h"
#include "terminal/pty_program.h"
#include "terminal/wywolanie.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

const char WSKAZOWKA[] = "Hilfe mit \"dreiecke --help\".\n";
const char WEITER[] = "Weiter mit einer beliebigen Taste.";
// Two triangles (6 and 38) saved, back on the list, then E.
const char ZAPIS_6_38[] = "r6\n1r38\n2bbe";

bool tryb_klawiszy(const termios& t) { return (t.c_lflag & ICANON) == 0 && (t.c_lflag & ECHO) == 0; }

bool czeka_lista(ProgramPty& p) {
    return p.czekaj([&] {
        return p.ekran().wiersz(1) == std::string(44, ' ') + "DREIECKE" && p.ekran().zawiera("3/1/2 - beschreiben") &&
               tryb_klawiszy(p.ustawienia());
    });
}

class Start : public ::testing::Test {
protected:
    fs::path sciezka(const std::string& nazwa) const { return folder_.sciezka() / nazwa; }
    TymczasowyFolder folder_;
};

// --- options: what is printed, where, and the exit status ---

struct PrzypadekOpcji {
    const char* nazwa;
    std::vector<std::string> argumenty;
    int kod;
    std::string wyjscie;
    std::string bledy;
};

const PrzypadekOpcji PRZYPADKI_OPCJI[] = {
    {"Wersja", {"--version"}, 0, "dreiecke " DREIECKE_WERSJA "\n", ""},
    {"NieznanaOpcja", {"--farbe"}, 2, "", std::string("dreiecke: unbekannte Option: --farbe\n") + WSKAZOWKA},
    {"NieznanaKrotka", {"-x"}, 2, "", std::string("dreiecke: unbekannte Option: -x\n") + WSKAZOWKA},
    {"ZbednyArgument", {"Daten"}, 2, "", std::string("dreiecke: überzähliges Argument: Daten\n") + WSKAZOWKA},
    {"ZbednyPoOpcji", {"--ziel", "wyniki", "mehr"}, 2, "",
     std::string("dreiecke: überzähliges Argument: mehr\n") + WSKAZOWKA},
    {"DatenBezOrdnera", {"--daten"}, 2, "", std::string("dreiecke: --daten: Ordner fehlt\n") + WSKAZOWKA},
    {"DatenNieOrdner", {"--daten", "nicht_da"}, 2, "",
     std::string("dreiecke: --daten: kein Ordner: nicht_da\n") + WSKAZOWKA},
    {"DatenPlik", {"--daten=plik"}, 2, "", std::string("dreiecke: --daten: kein Ordner: plik\n") + WSKAZOWKA},
    {"ZielNieOrdner", {"--ziel", "nicht_da"}, 2, "",
     std::string("dreiecke: --ziel: kein Ordner: nicht_da\n") + WSKAZOWKA},
    {"ZielPlik", {"--ziel=plik"}, 2, "", std::string("dreiecke: --ziel: kein Ordner: plik\n") + WSKAZOWKA},
    {"ZielPusty", {"--ziel="}, 2, "", std::string("dreiecke: --ziel: Ordner fehlt\n") + WSKAZOWKA},
};

class Opcje : public Start, public ::testing::WithParamInterface<PrzypadekOpcji> {};

TEST_P(Opcje, WyjscieIKod) {
    const PrzypadekOpcji& p = GetParam();
    zapisz_plik(sciezka("plik"), "x");
    fs::create_directory(sciezka("wyniki"));
    // Keys that would end the program at once, had it started.
    const WynikWywolania w = wywolaj(folder_.sciezka(), p.argumenty, "e");
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, p.kod);
    // Nothing else on standard output: the console was never opened.
    EXPECT_EQ(w.wyjscie, p.wyjscie);
    EXPECT_EQ(w.bledy, p.bledy);
    EXPECT_EQ(pliki_w(folder_.sciezka()), (std::set<std::string>{"plik", "wyniki"}));
}

INSTANTIATE_TEST_SUITE_P(Start, Opcje, ::testing::ValuesIn(PRZYPADKI_OPCJI),
                         [](const auto& i) { return std::string(i.param.nazwa); });

TEST_F(Start, PomocNaStandardoweWyjscie) {
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"--help"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.bledy, "");
    for (const char* linia : {"Aufruf: dreiecke [OPTIONEN]", "  -h,--help ", "  --version ", "  --daten ORDNER ",
                              "  --ziel ORDNER "})
        EXPECT_NE(w.wyjscie.find(linia), std::string::npos) << linia << " missing in:\n" << w.wyjscie;
    // Read in an 80-column terminal.
    std::size_t poczatek = 0;
    for (std::size_t koniec; (koniec = w.wyjscie.find('\n', poczatek)) != std::string::npos; poczatek = koniec + 1)
        EXPECT_LE(koniec - poczatek, 80u) << w.wyjscie.substr(poczatek, koniec - poczatek);
}

// Root may write into any folder: the program runs as nobody then.
TEST_F(Start, ZielBezPrawaZapisu) {
    fs::create_directory(sciezka("tylko_odczyt"));
    fs::permissions(sciezka("tylko_odczyt"), fs::perms::owner_read | fs::perms::owner_exec);
    const std::optional<WynikWywolania> wynik =
        wywolaj_bez_uprawnien(folder_.sciezka(), {"--ziel", "tylko_odczyt"}, "e");
    fs::permissions(sciezka("tylko_odczyt"), fs::perms::owner_all);
    if (!wynik) GTEST_SKIP() << "no user nobody to run as";
    const WynikWywolania& w = *wynik;
    EXPECT_EQ(w.kod, 2);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, std::string("dreiecke: --ziel: Ordner nicht beschreibbar: tylko_odczyt\n") + WSKAZOWKA);
}

// --- where the catalogue and the files go ---

// --ziel: the file goes into that folder, nothing into the working folder;
// --daten: the catalogue from elsewhere, with an empty working folder.
TEST_F(Start, ZielIDatenWSesjiWPotokach) {
    kopiuj_katalog(sciezka("gdzie_indziej"));
    fs::create_directory(sciezka("praca"));
    fs::create_directory(sciezka("praca/wyniki"));
    const std::string daten = (sciezka("gdzie_indziej") / "Daten").string();
    const WynikWywolania w = wywolaj(sciezka("praca"), {"--daten", daten, "--ziel", "wyniki"}, ZAPIS_6_38);
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(pliki_w(sciezka("praca")), std::set<std::string>{"wyniki"});
    ASSERT_EQ(pliki_w(sciezka("praca/wyniki")), std::set<std::string>{"dreieck_6_38.zir"});
    EXPECT_EQ(czytaj_plik(sciezka("praca/wyniki/dreieck_6_38.zir")), wzorzec_dwoch_trojkatow(6, 38));
}

// --daten wins over Daten/ in the working folder: that one is broken here.
TEST_F(Start, DatenPrzedDatenWFolderze) {
    kopiuj_katalog(sciezka("dobry"));
    fs::create_directory(sciezka("Daten"));
    const WynikWywolania w =
        wywolaj(folder_.sciezka(), {"--daten", (sciezka("dobry") / "Daten").string()}, ZAPIS_6_38);
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.wyjscie.find(WEITER), std::string::npos) << "a notice on a complete catalogue";
    EXPECT_EQ(czytaj_plik(sciezka("dreieck_6_38.zir")), wzorzec_dwoch_trojkatow(6, 38));
}

// Started in an empty folder: the built-in catalogue, the same first page as
// with the shipped Daten/.
TEST_F(Start, WbudowanyKatalogWPustymFolderze) {
    fs::create_directory(sciezka("pusty"));
    kopiuj_katalog(sciezka("z_daten"));
    std::string strony[2];
    int i = 0;
    for (const char* nazwa : {"pusty", "z_daten"}) {
        ProgramPty p(sciezka(nazwa));
        ASSERT_TRUE(czeka_lista(p)) << nazwa << "\n" << p.ekran().obraz();
        strony[i++] = p.ekran().obraz();
        p.wyslij("e");
        ASSERT_TRUE(p.czekaj_na_koniec());
        EXPECT_TRUE(WIFEXITED(p.status()) && WEXITSTATUS(p.status()) == 0);
    }
    EXPECT_EQ(strony[0], strony[1]);
    // Triangle 1: a1 3, a2 3, ha 4.
    EXPECT_NE(strony[0].find("a = 3 + 3 = 6"), std::string::npos) << strony[0];
    EXPECT_NE(strony[0].find("ha = 4"), std::string::npos) << strony[0];
    EXPECT_NE(strony[0].find("U\u25b2 = 16"), std::string::npos) << strony[0];
    EXPECT_EQ(pliki_w(sciezka("pusty")), std::set<std::string>{});
}

// --- the notice on an incomplete catalogue folder ---

std::string rekordy_z_pliku(const fs::path& plik, int ile) {
    const std::string tresc = czytaj_plik(plik);
    std::size_t koniec = 0;
    for (int i = 0; i < ile; ++i) koniec = tresc.find('\n', koniec) + 1;
    return tresc.substr(0, koniec);
}

class Uwaga : public Start {
protected:
    void SetUp() override {
        kopiuj_katalog(folder_.sciezka());
        const fs::path daten = sciezka("Daten");
        zapisz_plik(daten / "bok_a1.txt", rekordy_z_pliku(daten / "bok_a1.txt", 972));
        fs::remove(daten / "wys_ha.txt");
    }
};

const char OBRAZ_UWAGI[] = R"(
    |  Der Dreieckskatalog ist unvollstaendig oder fehlerhaft.
    |
    |  Daten/bok_a1.txt: 972 von 973 Zahlen gelesen
    |  Daten/wys_ha.txt: fehlt
    |
    |  Das Programm arbeitet mit dem Gelesenen weiter; was fehlt, ist 0.
    |
    |  Weiter mit einer beliebigen Taste.
    |  E beendet das Programm.
)";

TEST_F(Uwaga, PokazanaICzekaNaKlawisz) {
    ProgramPty p(folder_.sciezka());
    ASSERT_TRUE(p.czekaj([&] { return p.ekran().zawiera("E beendet") && tryb_klawiszy(p.ustawienia()); }))
        << p.ekran().obraz();
    EXPECT_EKRAN(p.ekran(), (Obszar{2, 10, 1, 120}), OBRAZ_UWAGI);
    EXPECT_EQ(p.ekran().obraz(Obszar{1, 1, 1, 120}), "\n");
    EXPECT_EQ(p.ekran().obraz(Obszar{11, 30, 1, 120}), std::string(20, '\n'));
    p.czytaj_przez(std::chrono::milliseconds(200));
    EXPECT_FALSE(p.ekran().zawiera("DREIECKE")) << "the list came without a key";
    // Any key, here an arrow: the list with what was read, ha missing.
    p.wyslij("\x1b[B");
    ASSERT_TRUE(czeka_lista(p)) << p.ekran().obraz();
    EXPECT_NE(p.ekran().obraz().find("ha = 0"), std::string::npos) << p.ekran().obraz();
    EXPECT_FALSE(p.ekran().zawiera("fehlt"));
    p.wyslij("e");
    ASSERT_TRUE(p.czekaj_na_koniec());
    EXPECT_TRUE(WIFEXITED(p.status()) && WEXITSTATUS(p.status()) == 0);
}

struct PrzypadekKonca {
    const char* nazwa;
    std::string klawisze;   // sent at the notice; empty: the end of input instead
};

class UwagaKoniec : public Uwaga, public ::testing::WithParamInterface<PrzypadekKonca> {};

// E, e, or the end of input at the notice end the program, status 0, the
// notice left on the screen and the terminal restored.
TEST_P(UwagaKoniec, KonczyProgram) {
    Uruchomienie u;
    if (GetParam().klawisze.empty()) u.wejscie_z_potoku = "";
    ProgramPty p(folder_.sciezka(), u);
    ASSERT_TRUE(p.czekaj_na_tekst("E beendet")) << p.ekran().obraz();
    if (!GetParam().klawisze.empty()) {
        ASSERT_TRUE(p.czekaj([&] { return tryb_klawiszy(p.ustawienia()); }));
        p.wyslij(GetParam().klawisze);
    }
    ASSERT_TRUE(p.czekaj_na_koniec()) << p.ekran().obraz();
    EXPECT_TRUE(WIFEXITED(p.status()) && WEXITSTATUS(p.status()) == 0) << p.status();
    EXPECT_TRUE(p.ekran().zawiera(WEITER));
    EXPECT_FALSE(p.ekran().zawiera("DREIECKE"));
    EXPECT_EQ(opis_ustawien(p.ustawienia()), opis_ustawien(p.ustawienia_przed()));
}

INSTANTIATE_TEST_SUITE_P(Start, UwagaKoniec,
                         ::testing::Values(PrzypadekKonca{"DuzeE", "E"}, PrzypadekKonca{"MaleE", "e"},
                                           PrzypadekKonca{"KoniecWejscia", ""}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace testy
