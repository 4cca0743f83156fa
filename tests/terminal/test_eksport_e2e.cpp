// Saving through the built program: keystrokes under a pseudo-terminal (or a
// pipe), a temporary working folder with the shipped catalogue, and the
// written files compared with the hand-written expected ones. Triangles 6
// (a1 = 5, a2 = 9, ha = 12) and 38 (a1 = 35, a2 = 9, ha = 12) are exactly
// the triangles of those files.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "terminal/pliki_eksport.h"
#include "terminal/pty_program.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> TRZY_PLIKI_6 = {"dreieck_6_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_6.zir",
                                            "parallel_aus_dreieck_6.zir"};
const char WEITER[] = "Weiter mit einer beliebigen Taste.";
// The runner's terminal is wider than the screens: anything beyond 117 shows.
constexpr int KOLUMNY = RozmiarOkna{}.kolumny;

bool tryb_klawiszy(const termios& t) { return (t.c_lflag & ICANON) == 0 && (t.c_lflag & ECHO) == 0; }
bool tryb_liczb(const termios& t) { return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0; }

class ZapisPrzezProgram : public ::testing::Test {
protected:
    void SetUp() override { kopiuj_katalog(folder_.sciezka()); }

    std::unique_ptr<ProgramPty> uruchom() { return std::make_unique<ProgramPty>(folder_.sciezka()); }

    fs::path sciezka(const std::string& nazwa) const { return folder_.sciezka() / nazwa; }
    std::string plik(const std::string& nazwa) const { return czytaj_plik(sciezka(nazwa)); }
    std::set<std::string> pliki() const { return pliki_w(folder_.sciezka()); }

    // Keys are sent only while the program reads keys, entries only while it
    // reads a line: a terminal echoes what arrives in the line mode only.
    static bool czekaj_na_klawisz(ProgramPty& p, const std::string& tekst) {
        return p.czekaj([&] { return p.ekran().zawiera(tekst) && tryb_klawiszy(p.ustawienia()); });
    }
    static bool czekaj_na_wpis(ProgramPty& p, const std::string& tekst) {
        return p.czekaj([&] { return p.ekran().zawiera(tekst) && tryb_liczb(p.ustawienia()); });
    }

    // The list page with the selection menu, waiting for a key.
    static bool czeka_lista(ProgramPty& p) {
        return p.czekaj([&] {
            return p.ekran().wiersz(1) == std::string(44, ' ') + "DREIECKE" && p.ekran().zawiera("3/1/2 - beschreiben") &&
                   !p.ekran().zawiera("Gib die Nummer") && tryb_klawiszy(p.ustawienia());
        });
    }
    // The list page 1 as after the start: triangle 1 current, no selections.
    static void oczekuj_strony_1(ProgramPty& p) {
        ASSERT_TRUE(czeka_lista(p)) << p.ekran().obraz();
        EXPECT_EQ(p.ekran().obraz(Obszar{3, 3, 1, 9}), " 1)*\n");
        EXPECT_EQ(p.ekran().obraz(Obszar{23, 23, 1, 9}), " 5)\n");
        EXPECT_EQ(p.ekran().obraz(Obszar{19, 21, 70, 117}), "\n\n\n");
    }

    static void numer(ProgramPty& p, int n) {
        p.wyslij("r");
        ASSERT_TRUE(czekaj_na_wpis(p, "Gib die Nummer (od 1 do 973): ")) << p.ekran().obraz();
        p.wyslij(std::to_string(n) + "\r");
        ASSERT_TRUE(czeka_lista(p)) << p.ekran().obraz();
    }

    static void wybierz(ProgramPty& p, int n, char klawisz) {
        ASSERT_NO_FATAL_FAILURE(numer(p, n));
        p.wyslij(std::string(1, klawisz));
        const std::string linia = std::string("Beschreiben nr ") + klawisz + ": " + std::to_string(n);
        ASSERT_TRUE(czekaj_na_klawisz(p, linia)) << p.ekran().obraz();
    }

    // Selections 6 and 38, B: the save menu of the two-triangle screen.
    static void opis_6_38(ProgramPty& p) {
        ASSERT_TRUE(czeka_lista(p)) << p.ekran().obraz();
        ASSERT_NO_FATAL_FAILURE(wybierz(p, 6, '1'));
        ASSERT_NO_FATAL_FAILURE(wybierz(p, 38, '2'));
        p.wyslij("b");
        ASSERT_TRUE(czekaj_na_klawisz(p, "N - nicht beschreibung und zeig Liste")) << p.ekran().obraz();
        EXPECT_TRUE(p.ekran().zawiera("BESCHREIBUNG ZWEI DREIECKEN"));
    }

    // Selection 3 = 6, B and the three bases typed: the save menu.
    static void opis_6(ProgramPty& p, const char* b1, const char* b2, const char* b3) {
        ASSERT_TRUE(czeka_lista(p)) << p.ekran().obraz();
        ASSERT_NO_FATAL_FAILURE(wybierz(p, 6, '3'));
        p.wyslij("b");
        ASSERT_TRUE(czekaj_na_wpis(p, "Eingeben obere gegenstand b=")) << p.ekran().obraz();
        p.wyslij(std::string(b1) + "\r");
        ASSERT_TRUE(czekaj_na_wpis(p, "TRAPEZ RECHTWINKLINGEN 1")) << p.ekran().obraz();
        p.wyslij(std::string(b2) + "\r");
        ASSERT_TRUE(czekaj_na_wpis(p, "TRAPEZ RECHTWINKLINGEN 2")) << p.ekran().obraz();
        p.wyslij(std::string(b3) + "\r");
        ASSERT_TRUE(czekaj_na_klawisz(p, "N - nicht beschreibung und zeig Liste")) << p.ekran().obraz();
    }

    static void zakoncz(ProgramPty& p) {
        p.wyslij("e");
        ASSERT_TRUE(p.czekaj_na_koniec()) << "the program did not end and was killed";
        EXPECT_TRUE(WIFEXITED(p.status()) && WEXITSTATUS(p.status()) == 0) << "status " << p.status();
    }

    void oczekuj_pliki_6_38_i_6() const {
        EXPECT_EQ(plik("dreieck_6_38.zir"), wzorzec_dwoch_trojkatow(6, 38));
        EXPECT_EQ(plik("dreieck_6_trapez.zir"), wzorzec_trojkata_z_trapezem(6));
        EXPECT_EQ(plik("trapez_rechtwinklingen_aus_dreieck_6.zir"),
                  plik_wzorcowy("trapez_rechtwinklingen_aus_dreieck_7.zir"));
        EXPECT_EQ(plik("parallel_aus_dreieck_6.zir"), plik_wzorcowy("parallel_aus_dreieck_7.zir"));
    }

    TymczasowyFolder folder_;
};

TEST_F(ZapisPrzezProgram, DwaTrojkatyPotemJedenZTrzemaPodstawami) {
    // An older file of the same name is replaced.
    zapisz_plik(sciezka("dreieck_6_38.zir"), "alt\n");
    auto p = uruchom();
    ASSERT_NO_FATAL_FAILURE(opis_6_38(*p));
    p->wyslij("b");
    ASSERT_NO_FATAL_FAILURE(oczekuj_strony_1(*p));
    EXPECT_EQ(pliki(), (std::set<std::string>{"Daten", "dreieck_6_38.zir"}));

    ASSERT_NO_FATAL_FAILURE(opis_6(*p, "10", "20", "4"));
    // Each entry stands behind its prompt, as typed.
    EXPECT_EKRAN(p->ekran(), (Obszar{10, 15, 1, 60}), R"(
        | TRAPEZ 1
        | Eingeben obere gegenstand b= 10
        | TRAPEZ RECHTWINKLINGEN 1
        | Eingeben obere gegenstand b= 20
        | TRAPEZ RECHTWINKLINGEN 2
        | Eingeben obere gegenstand b= 4
    )");
    p->wyslij("b");
    ASSERT_NO_FATAL_FAILURE(oczekuj_strony_1(*p));
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));

    std::set<std::string> wszystkie = TRZY_PLIKI_6;
    wszystkie.insert({"Daten", "dreieck_6_38.zir"});
    EXPECT_EQ(pliki(), wszystkie);
    oczekuj_pliki_6_38_i_6();
}

// The same saves with keys and entries from a pipe and the screen into a pipe.
TEST_F(ZapisPrzezProgram, SesjaWPotokach) {
    WynikPotoku w = uruchom_w_potokach(folder_.sciezka(), "r6\n1r38\n2bbr6\n3b10\n20\n4\nbe");
    ASSERT_TRUE(w.zakonczony) << "the program did not end and was killed";
    EXPECT_TRUE(WIFEXITED(w.status) && WEXITSTATUS(w.status) == 0) << "status " << w.status;
    std::set<std::string> wszystkie = TRZY_PLIKI_6;
    wszystkie.insert({"Daten", "dreieck_6_38.zir"});
    EXPECT_EQ(pliki(), wszystkie);
    oczekuj_pliki_6_38_i_6();
}

// A folder standing where the file would go: the rename over it fails for root too.
TEST_F(ZapisPrzezProgram, NieudanyZapisPokazujeBladICzekaNaKlawisz) {
    fs::create_directory(sciezka("dreieck_6_38.zir"));
    auto p = uruchom();
    ASSERT_NO_FATAL_FAILURE(opis_6_38(*p));
    p->wyslij("b");
    ASSERT_TRUE(czekaj_na_klawisz(*p, WEITER)) << p->ekran().obraz();
    EXPECT_EKRAN(p->ekran(), (Obszar{5, 16, 70, KOLUMNY}), R"(
        |E - Ende Programm
        |
        |B - beschreibung Computerdatei und zeig Liste
        |
        |N - nicht beschreibung und zeig Liste
        |
        |Fehler: dreieck_6_38.zir nicht geschrieben:
        |Ordner gleichen Namens im Weg
        |
        |Weiter mit einer beliebigen Taste.
        |
        |
    )");
    // The description stays until a key comes.
    p->czytaj_przez(200ms);
    EXPECT_TRUE(p->ekran().zawiera(WEITER));
    EXPECT_TRUE(p->ekran().zawiera("BESCHREIBUNG ZWEI DREIECKEN"));

    // Any key, a special one too.
    p->wyslij("\x1b[A");
    ASSERT_NO_FATAL_FAILURE(oczekuj_strony_1(*p));
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
    // No file and no temporary file; the folder is untouched.
    EXPECT_EQ(pliki(), (std::set<std::string>{"Daten", "dreieck_6_38.zir"}));
    EXPECT_TRUE(fs::is_directory(sciezka("dreieck_6_38.zir")));
    EXPECT_TRUE(fs::is_empty(sciezka("dreieck_6_38.zir")));
}

// The first and the last of the three files fail; the middle one is still written.
TEST_F(ZapisPrzezProgram, PozostalePlikiZapisuSaZapisane) {
    fs::create_directory(sciezka("dreieck_6_trapez.zir"));
    fs::create_directory(sciezka("parallel_aus_dreieck_6.zir"));
    auto p = uruchom();
    ASSERT_NO_FATAL_FAILURE(opis_6(*p, "10", "20", "4"));
    p->wyslij("b");
    ASSERT_TRUE(czekaj_na_klawisz(*p, WEITER)) << p->ekran().obraz();
    EXPECT_EKRAN(p->ekran(), (Obszar{9, 18, 70, KOLUMNY}), R"(
        |N - nicht beschreibung und zeig Liste
        |
        |Fehler: dreieck_6_trapez.zir nicht geschrieben:
        |Ordner gleichen Namens im Weg
        |Fehler: parallel_aus_dreieck_6.zir nicht
        |geschrieben: Ordner gleichen Namens im Weg
        |
        |Weiter mit einer beliebigen Taste.
        |
        |
    )");
    p->wyslij("x");
    ASSERT_NO_FATAL_FAILURE(oczekuj_strony_1(*p));
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
    std::set<std::string> wszystkie = TRZY_PLIKI_6;
    wszystkie.insert("Daten");
    EXPECT_EQ(pliki(), wszystkie);
    EXPECT_EQ(plik("trapez_rechtwinklingen_aus_dreieck_6.zir"),
              plik_wzorcowy("trapez_rechtwinklingen_aus_dreieck_7.zir"));
    EXPECT_TRUE(fs::is_empty(sciezka("dreieck_6_trapez.zir")));
    EXPECT_TRUE(fs::is_empty(sciezka("parallel_aus_dreieck_6.zir")));
}

// The save menu with --ggb writes the same bytes as the command trapez.
TEST_F(ZapisPrzezProgram, GeoGebraZMenuJakZPolecenia) {
    Uruchomienie u;
    u.argumenty = {"--ggb"};
    auto p = std::make_unique<ProgramPty>(folder_.sciezka(), u);
    ASSERT_NO_FATAL_FAILURE(opis_6(*p, "10", "20", "4"));
    p->wyslij("b");
    ASSERT_NO_FATAL_FAILURE(oczekuj_strony_1(*p));
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));

    TymczasowyFolder polecenie;
    kopiuj_katalog(polecenie.sciezka());
    const std::string wywolanie = "cd '" + polecenie.sciezka().string() + "' && '" DREIECKE_PROGRAM
                                  "' --ggb trapez 6 10 20 4 >/dev/null";
    ASSERT_EQ(std::system(wywolanie.c_str()), 0) << wywolanie;
    for (const char* nazwa : {"dreieck_6_trapez.ggb", "trapez_rechtwinklingen_aus_dreieck_6.ggb",
                              "parallel_aus_dreieck_6.ggb"}) {
        const std::string z_menu = plik(nazwa);
        EXPECT_GT(z_menu.size(), 500u) << nazwa;
        EXPECT_EQ(z_menu, czytaj_plik(polecenie.sciezka() / nazwa)) << nazwa;
    }
}

// More failed files than the screen holds: --ziel a long folder, with --svg
// and --ggb, replaced by a file before B, so that all nine files fail. Each
// message on lines of its own, the first ones that fit, then the number of
// the others and the prompt; nothing beyond the 117 x 27 screen.
TEST_F(ZapisPrzezProgram, BledyZapisuMieszczaSieNaEkranie) {
    const std::string ziel = std::string(70, 'v') + "/" + std::string(40, 'w');
    fs::create_directories(sciezka(ziel));
    Uruchomienie u;
    u.argumenty = {"--ziel", ziel, "--svg", "--ggb"};
    auto p = std::make_unique<ProgramPty>(folder_.sciezka(), u);
    ASSERT_NO_FATAL_FAILURE(opis_6(*p, "10", "20", "4"));
    fs::remove(sciezka(ziel));
    zapisz_plik(sciezka(ziel), "");   // a file where the folder was
    p->wyslij("b");
    ASSERT_TRUE(czekaj_na_klawisz(*p, WEITER)) << p->ekran().obraz();
    // Each message takes five lines: two whole ones fit above the count.
    EXPECT_EKRAN(p->ekran(), (Obszar{9, 30, 70, KOLUMNY}), R"(
        |N - nicht beschreibung und zeig Liste
        |
        |Fehler:
        |vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
        |vvvvvvvvvvvvvvvvvvvvvv/wwwwwwwwwwwwwwwwwwwwwwwww
        |wwwwwwwwwwwwwww/dreieck_6_trapez.zir nicht
        |geschrieben: Ordner nicht vorhanden
        |Fehler:
        |vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv
        |vvvvvvvvvvvvvvvvvvvvvv/wwwwwwwwwwwwwwwwwwwwwwwww
        |wwwwwwwwwwwwwww/dreieck_6_trapez.svg nicht
        |geschrieben: Ordner nicht vorhanden
        |... und 7 weitere Fehler
        |
        |Weiter mit einer beliebigen Taste.
        |
        |
        |
        |
        |
        |
        |
    )");
    // Nothing right of column 117 on any row.
    EXPECT_EQ(p->ekran().obraz(Obszar{1, 30, 118, KOLUMNY}), std::string(30, '\n'));
    p->wyslij("x");
    ASSERT_NO_FATAL_FAILURE(oczekuj_strony_1(*p));
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
}

// A first message longer than the room: its beginning, cut with "...", then
// the count of the others and the prompt on the last row at the latest.
TEST_F(ZapisPrzezProgram, ZbytDlugiBladPrzyciety) {
    const std::string ziel = std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(200, 'c') +
                             "/" + std::string(200, 'd');
    fs::create_directories(sciezka(ziel));
    Uruchomienie u;
    u.argumenty = {"--ziel", ziel, "--svg", "--ggb"};
    auto p = std::make_unique<ProgramPty>(folder_.sciezka(), u);
    ASSERT_NO_FATAL_FAILURE(opis_6(*p, "10", "20", "4"));
    fs::remove(sciezka(ziel));
    zapisz_plik(sciezka(ziel), "");
    p->wyslij("b");
    ASSERT_TRUE(czekaj_na_klawisz(*p, WEITER)) << p->ekran().obraz();
    EXPECT_EKRAN(p->ekran(), (Obszar{23, 30, 70, KOLUMNY}), R"(
        |cccccccccccccccccccccccccccccccccccccccccccccccc
        |cccccccccccccccccccccccccc/dddddddddddddddddd...
        |... und 8 weitere Fehler
        |
        |Weiter mit einer beliebigen Taste.
        |
        |
        |
    )");
    EXPECT_EQ(p->ekran().obraz(Obszar{11, 11, 70, KOLUMNY}), "Fehler:\n");
    EXPECT_EQ(p->ekran().obraz(Obszar{1, 30, 118, KOLUMNY}), std::string(30, '\n'));
    p->wyslij("x");
    ASSERT_NO_FATAL_FAILURE(oczekuj_strony_1(*p));
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
}

// For the program started inside it: writes past 64 bytes fail with EFBIG
// (SIGXFSZ ignored, so the write returns the error instead of killing).
class MalyLimitPliku {
public:
    MalyLimitPliku() {
        ::getrlimit(RLIMIT_FSIZE, &stary_);
        rlimit nowy = stary_;
        nowy.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &nowy);
        stary_sygnal_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    ~MalyLimitPliku() {
        ::signal(SIGXFSZ, stary_sygnal_);
        ::setrlimit(RLIMIT_FSIZE, &stary_);
    }
    MalyLimitPliku(const MalyLimitPliku&) = delete;
    MalyLimitPliku& operator=(const MalyLimitPliku&) = delete;

private:
    rlimit stary_{};
    void (*stary_sygnal_)(int) = SIG_DFL;
};

TEST_F(ZapisPrzezProgram, StaryPlikPrzetrwaNieudanyZapis) {
    const std::string stary = "alte Datei, die bleiben muss\n";
    zapisz_plik(sciezka("dreieck_6_38.zir"), stary);
    std::unique_ptr<ProgramPty> p;
    {
        MalyLimitPliku limit;   // inherited by the program, given back here at once
        p = uruchom();
    }
    ASSERT_NO_FATAL_FAILURE(opis_6_38(*p));
    p->wyslij("b");
    ASSERT_TRUE(czekaj_na_klawisz(*p, WEITER)) << p->ekran().obraz();
    EXPECT_EQ(p->ekran().obraz(Obszar{11, 11, 70, 113}), "Fehler: dreieck_6_38.zir nicht geschrieben:\n");
    p->wyslij(" ");
    ASSERT_NO_FATAL_FAILURE(oczekuj_strony_1(*p));
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
    EXPECT_EQ(pliki(), (std::set<std::string>{"Daten", "dreieck_6_38.zir"}));
    EXPECT_EQ(plik("dreieck_6_38.zir"), stary);
}

}  // namespace
}  // namespace testy
