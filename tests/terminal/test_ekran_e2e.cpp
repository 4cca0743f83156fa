// The built program under a pseudo-terminal, when something disturbs its
// screen: the window resized, the screen spoilt and Ctrl+L, a stop and a
// continue, a signal that ends it; and number entries edited and echoed by
// the program itself.
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "terminal/pty_program.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

const char ZACHETA[] = "Gib die Nummer (od 1 do 973): ";
const Obszar WIERSZ_ZACHETY{14, 14, 70, 120};

bool tryb_klawiszy(const termios& t) {
    return (t.c_lflag & ICANON) == 0 && (t.c_lflag & ECHO) == 0 && (t.c_lflag & ISIG) != 0;
}

// A number entry: shown to the outside as a line entry with echo.
bool tryb_wpisu(const termios& t) { return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0; }

std::string numer_w_wierszu(ProgramPty& p, int wiersz) { return p.ekran().obraz(Obszar{wiersz, wiersz, 1, 9}); }

class EkranWTerminalu : public ::testing::Test {
protected:
    void SetUp() override { kopiuj_katalog(folder_.sciezka()); }

    std::unique_ptr<ProgramPty> uruchom() { return std::make_unique<ProgramPty>(folder_.sciezka()); }

    static bool czeka_na_klawisz(ProgramPty& p, const char* tekst = "E - Ende Programm") {
        return p.czekaj([&] { return p.ekran().zawiera(tekst) && tryb_klawiszy(p.ustawienia()); });
    }
    // The prompt is up, the cursor behind it, the entry being read.
    static bool czeka_na_wpis(ProgramPty& p, const char* tekst = ZACHETA) {
        return p.czekaj([&] { return p.ekran().zawiera(tekst) && tryb_wpisu(p.ustawienia()); });
    }
    static void zakoncz(ProgramPty& p) {
        p.wyslij("e");
        ASSERT_NO_FATAL_FAILURE(oczekuj_konca_0(p));
    }
    static void oczekuj_konca_0(ProgramPty& p) {
        ASSERT_TRUE(p.czekaj_na_koniec()) << "the program did not end and was killed";
        EXPECT_TRUE(WIFEXITED(p.status()) && WEXITSTATUS(p.status()) == 0) << p.status();
        EXPECT_EQ(opis_ustawien(p.ustawienia()), opis_ustawien(p.ustawienia_przed()));
    }
    // Starts, goes to the number prompt and types 12 without Enter.
    std::unique_ptr<ProgramPty> w_polowie_wpisu() {
        auto p = uruchom();
        EXPECT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
        p->wyslij("r");
        EXPECT_TRUE(czeka_na_wpis(*p)) << p->ekran().obraz();
        p->wyslij("12");
        EXPECT_TRUE(p->czekaj_na_tekst("973): 12")) << p->ekran().obraz();
        return p;
    }
    // At the menu with triangle 2 current, or in the middle of an entry.
    std::unique_ptr<ProgramPty> w_miejscu(bool w_zachecie) {
        if (w_zachecie) return w_polowie_wpisu();
        auto p = uruchom();
        EXPECT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
        p->wyslij("n");
        EXPECT_TRUE(p->czekaj([&] { return numer_w_wierszu(*p, 8) == " 2)*\n"; })) << p->ekran().obraz();
        return p;
    }
    // The state is as it was: at the menu N moves on from triangle 2; in the
    // entry the half-typed 12 is still there, one more digit makes 123.
    static void dalej_z_miejsca(ProgramPty& p, bool w_zachecie) {
        p.wyslij(w_zachecie ? "3\r" : "n");
        const char* oczekiwany = w_zachecie ? " 123)*\n" : " 3)*\n";
        EXPECT_TRUE(p.czekaj([&] { return numer_w_wierszu(p, 13) == oczekiwany; })) << p.ekran().obraz();
        ASSERT_NO_FATAL_FAILURE(zakoncz(p));
    }

    TymczasowyFolder folder_;
};

// Where the user was when the window became too small and large again.
struct Miejsce {
    const char* nazwa;
    bool w_zachecie;
};

void PrintTo(const Miejsce& m, std::ostream* os) { *os << m.nazwa; }

class ZmianaOkna : public EkranWTerminalu, public ::testing::WithParamInterface<Miejsce> {};

TEST_P(ZmianaOkna, ZaMaleToKomunikatPotemEkranCalyZPowrotem) {
    auto p = w_miejscu(GetParam().w_zachecie);
    const std::string przed = p->ekran().obraz();
    const int kursor_k = p->ekran().kursor_kolumna();
    const int kursor_w = p->ekran().kursor_wiersz();

    p->zmien_rozmiar({100, 24});
    p->sygnal(SIGWINCH);
    ASSERT_TRUE(p->czekaj([&] {
        return p->ekran().zawiera("Das Fenster ist zu klein.") && p->ekran().zawiera("Vorhanden: 100 x 24");
    })) << p->ekran().obraz();
    EXPECT_FALSE(p->ekran().zawiera("DREIECKE"));

    p->zmien_rozmiar({120, 30});
    p->sygnal(SIGWINCH);
    ASSERT_TRUE(p->czekaj([&] { return p->ekran().obraz() == przed; })) << p->ekran().obraz();
    EXPECT_EQ(p->ekran().kursor_kolumna(), kursor_k);
    EXPECT_EQ(p->ekran().kursor_wiersz(), kursor_w);
    dalej_z_miejsca(*p, GetParam().w_zachecie);
}

INSTANTIATE_TEST_SUITE_P(Miejsca, ZmianaOkna,
                         ::testing::Values(Miejsce{"na_liscie", false}, Miejsce{"w_zachecie", true}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(EkranWTerminalu, EWKomunikacieOZaMalymOknieKonczy) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->zmien_rozmiar({80, 24});
    p->sygnal(SIGWINCH);
    ASSERT_TRUE(p->czekaj_na_tekst("Das Fenster ist zu klein.")) << p->ekran().obraz();
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
}

// Ctrl+L draws the screen again over whatever spoilt it, and is no command.
class CtrlL : public EkranWTerminalu, public ::testing::WithParamInterface<Miejsce> {};

TEST_P(CtrlL, RysujeEkranOdNowa) {
    auto p = w_miejscu(GetParam().w_zachecie);
    const std::string przed = p->ekran().obraz();
    // Another program wrote over the terminal.
    p->ekran().wpisz("\x1b[5;5Hwall: system going down\r\n\x1b[2K\x1b[14;90Hxx");
    ASSERT_NE(p->ekran().obraz(), przed);
    p->wyslij("\x0c");
    ASSERT_TRUE(p->czekaj([&] { return p->ekran().obraz() == przed; })) << p->ekran().obraz();
    dalej_z_miejsca(*p, GetParam().w_zachecie);
}

INSTANTIATE_TEST_SUITE_P(Miejsca, CtrlL,
                         ::testing::Values(Miejsce{"na_liscie", false}, Miejsce{"w_zachecie", true}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Colours left on by another program (`printf '\033[7;33m'`): Ctrl+L paints
// the screen in the default colours, and leaving leaves the default pen.
TEST_F(EkranWTerminalu, CtrlLRysujeWDomyslnychKolorach) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    const std::string przed = p->ekran().obraz();
    p->ekran().wpisz("\x1b[7;33m\x1b[5;5Hwall");
    p->wyslij("\x0c");
    ASSERT_TRUE(p->czekaj([&] { return p->ekran().obraz() == przed; })) << p->ekran().obraz();
    EXPECT_EQ(p->ekran().komorki_z_atrybutami(Obszar{1, 30, 1, 120}), 0u);
    p->ekran().wpisz("\x1b[1;41m");
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
    EXPECT_TRUE(p->ekran().pioro_domyslne());
}

// Ctrl+Z (or SIGTSTP from outside): the terminal as the shell left it while
// the program is stopped, and key mode with the same screen after it continues.
struct Zatrzymanie {
    const char* nazwa;
    bool w_zachecie;
    bool klawiszem;   // Ctrl+Z typed, or SIGTSTP sent
};

void PrintTo(const Zatrzymanie& z, std::ostream* os) { *os << z.nazwa; }

class ZatrzymanieIWznowienie : public EkranWTerminalu, public ::testing::WithParamInterface<Zatrzymanie> {};

TEST_P(ZatrzymanieIWznowienie, UstawieniaPierwotnePotemTeSameIEkranTenSam) {
    auto p = w_miejscu(GetParam().w_zachecie);
    const std::string przed = p->ekran().obraz();
    const termios w_programie = p->ustawienia();

    if (GetParam().klawiszem)
        p->wyslij("\x1a");
    else
        p->sygnal(SIGTSTP);
    ASSERT_TRUE(p->czekaj_na_zatrzymanie()) << "the program did not stop";
    EXPECT_EQ(opis_ustawien(p->ustawienia()), opis_ustawien(p->ustawienia_przed()));
    p->czytaj_przez(50ms);
    EXPECT_EQ(p->ekran().kursor_wiersz(), 28);
    EXPECT_EQ(p->ekran().kursor_kolumna(), 1);

    // The shell wrote meanwhile.
    p->ekran().wpisz("\r\n[1]+  Stopped                 dreiecke\r\n$ fg\r\n");
    p->sygnal(SIGCONT);
    ASSERT_TRUE(p->czekaj([&] {
        return p->ekran().obraz() == przed && opis_ustawien(p->ustawienia()) == opis_ustawien(w_programie);
    })) << p->ekran().obraz();
    dalej_z_miejsca(*p, GetParam().w_zachecie);
}

INSTANTIATE_TEST_SUITE_P(Sposoby, ZatrzymanieIWznowienie,
                         ::testing::Values(Zatrzymanie{"CtrlZ_w_menu", false, true},
                                           Zatrzymanie{"SIGTSTP_w_menu", false, false},
                                           Zatrzymanie{"CtrlZ_w_zachecie", true, true},
                                           Zatrzymanie{"SIGTSTP_w_zachecie", true, false}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Ctrl+Z in the entry with more keys behind it in the same read: the program
// stops before they act, and they act after it continues.
TEST_F(EkranWTerminalu, CtrlZPrzedKlawiszamiZaNim) {
    auto p = w_polowie_wpisu();
    const std::string przed = p->ekran().obraz();
    p->wyslij("\x1a" "3\r");
    ASSERT_TRUE(p->czekaj_na_zatrzymanie()) << "the program did not stop";
    p->czytaj_przez(50ms);
    EXPECT_EQ(p->ekran().obraz(), przed) << "keys behind Ctrl+Z acted before the stop";
    p->sygnal(SIGCONT);
    EXPECT_TRUE(p->czekaj([&] { return numer_w_wierszu(*p, 13) == " 123)*\n"; })) << p->ekran().obraz();
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
}

// Every signal whose default action ends the program: it still ends of it,
// with the terminal put back and the cursor below the screens.
class SygnalKonczacy : public EkranWTerminalu, public ::testing::WithParamInterface<int> {};

TEST_P(SygnalKonczacy, PrzywracaTerminalIKonczySieNim) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->sygnal(GetParam());
    ASSERT_TRUE(p->czekaj_na_koniec()) << "the program did not end and was killed";
    EXPECT_TRUE(WIFSIGNALED(p->status()) && WTERMSIG(p->status()) == GetParam()) << p->status();
    EXPECT_EQ(opis_ustawien(p->ustawienia()), opis_ustawien(p->ustawienia_przed()));
    EXPECT_EQ(p->ekran().kursor_wiersz(), 28);
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, SygnalKonczacy,
                         ::testing::Values(SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGSYS,
                                           SIGABRT, SIGRTMIN + 3),
                         [](const auto& info) {
                             std::string nazwa = sigabbrev_np(info.param) ? sigabbrev_np(info.param) : "RT";
                             return nazwa + "_" + std::to_string(info.param);
                         });

// SIGPIPE is ignored on purpose: a reader that went away must not kill the program.
TEST_F(EkranWTerminalu, SIGPIPENieKonczy) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->sygnal(SIGPIPE);
    p->wyslij("n");
    EXPECT_TRUE(p->czekaj([&] { return numer_w_wierszu(*p, 8) == " 2)*\n"; })) << p->ekran().obraz();
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
}

// A long entry stays in its row up to the screen's edge and is still read whole.
TEST_F(EkranWTerminalu, DlugiWpisZostajeWWierszuZachety) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->wyslij("r");
    ASSERT_TRUE(czeka_na_wpis(*p)) << p->ekran().obraz();
    const std::string przed = p->ekran().obraz(Obszar{15, 30, 1, 120});

    p->wyslij("  " + std::string(700, '5'));
    ASSERT_TRUE(p->czekaj([&] {
        return p->ekran().obraz(WIERSZ_ZACHETY) == std::string(ZACHETA) + "  " + std::string(16, '5') + "\n";
    })) << p->ekran().obraz();
    p->czytaj_przez(100ms);
    EXPECT_EQ(p->ekran().obraz(Obszar{15, 30, 1, 120}), przed);
    EXPECT_EQ(p->ekran().obraz(Obszar{14, 14, 118, 120}), "\n");

    // Backspace past the edge and back into sight.
    p->wyslij(std::string(690, '\x7f'));
    ASSERT_TRUE(p->czekaj([&] {
        return p->ekran().obraz(WIERSZ_ZACHETY) == std::string(ZACHETA) + "  " + std::string(10, '5') + "\n";
    })) << p->ekran().obraz();

    // 5555555555 is beyond 973: the prompt again, empty.
    p->wyslij("\r");
    ASSERT_TRUE(p->czekaj([&] { return p->ekran().obraz(WIERSZ_ZACHETY) == "Gib die Nummer (od 1 do 973):\n"; }))
        << p->ekran().obraz();
    EXPECT_EQ(p->ekran().obraz(Obszar{15, 30, 1, 120}), przed);
    p->wyslij("7\r");
    EXPECT_TRUE(p->czekaj([&] { return numer_w_wierszu(*p, 8) == " 7)*\n"; })) << p->ekran().obraz();
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
}

// Three base entries typed at once: each lands behind its own prompt.
TEST_F(EkranWTerminalu, WpisyZGoryTrafiajaZaSwojeZachety) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->wyslij("3b");
    ASSERT_TRUE(czeka_na_wpis(*p, "Eingeben obere gegenstand b=")) << p->ekran().obraz();
    p->wyslij("10\r20\r4\r");
    ASSERT_TRUE(czeka_na_klawisz(*p, "N - nicht beschreibung und zeig Liste")) << p->ekran().obraz();
    EXPECT_EKRAN(p->ekran(), (Obszar{10, 16, 1, 40}), R"(
        | TRAPEZ 1
        | Eingeben obere gegenstand b= 10
        | TRAPEZ RECHTWINKLINGEN 1
        | Eingeben obere gegenstand b= 20
        | TRAPEZ RECHTWINKLINGEN 2
        | Eingeben obere gegenstand b= 4
        |
    )");
    ASSERT_NO_FATAL_FAILURE(zakoncz(*p));
}

// Ctrl+D on an empty entry is the terminal's end of input; Ctrl+Z is no end
// on a terminal (it stops the program), nor in a pipe.
TEST_F(EkranWTerminalu, CtrlDWPustymWpisieKonczy) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->wyslij("r");
    ASSERT_TRUE(czeka_na_wpis(*p)) << p->ekran().obraz();
    p->wyslij("\x04");
    ASSERT_NO_FATAL_FAILURE(oczekuj_konca_0(*p));
}

TEST_F(EkranWTerminalu, CtrlZZPotokuNieKonczyWejscia) {
    Uruchomienie u;
    u.wejscie_z_potoku = std::string("r\x1a\n7\nn");
    auto p = std::make_unique<ProgramPty>(folder_.sciezka(), u);
    ASSERT_TRUE(p->czekaj_na_koniec()) << "the program did not end and was killed";
    EXPECT_EQ(numer_w_wierszu(*p, 13), " 8)*\n") << p->ekran().obraz();
}

}  // namespace
}  // namespace testy
