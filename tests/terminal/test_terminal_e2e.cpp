// The built program under a pseudo-terminal, in a temporary working folder
// with a copy of the catalogue: keystrokes as a terminal sends them, the
// screen as a terminal shows it, the terminal settings before and after.
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <cstring>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "terminal/pty_program.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

// The tests take this menu line as the sign that a list page is fully drawn; czeka_na_klawisz
// looks for it before a test sends its first key.
const char MENU_E[] = "E - Ende Programm";

bool tryb_klawiszy(const termios& t) {
    return (t.c_lflag & ICANON) == 0 && (t.c_lflag & ECHO) == 0 && (t.c_lflag & ISIG) != 0;
}

// In this mode the terminal, not the program, echoes the digits and carries out Backspace; the
// program receives the entry only once the line is ended.
bool tryb_liczb(const termios& t) {
    return (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0 && (t.c_lflag & ISIG) != 0;
}

// Columns 1 to 9 of one row hold the triangle's number and its mark, such as " 1)*". Triangle n
// stands in row 3 + 5 * ((n - 1) % 5), so 500 is in row 23. The expected texts end in a newline
// because obraz ends the row with one.
std::string wiersz_numeru(ProgramPty& p, int wiersz) {
    return p.ekran().obraz(Obszar{wiersz, wiersz, 1, 9});
}

// Every whole number on the screen.
std::multiset<long> liczby_na_ekranie(const EkranVterm& e) {
    std::multiset<long> wynik;
    // The added space closes a number that ends the text, which the loop would otherwise not
    // store.
    std::string tekst = e.obraz() + ' ';
    // -1 means that no number is open; 0 cannot serve for that, since a lone "0" on the screen is
    // a number too.
    long liczba = -1;
    for (char c : tekst) {
        if (c >= '0' && c <= '9') {
            // For "117" the value grows 1, 11, 117. Any other character ends the number, so
            // "80x24" gives 80 and 24.
            liczba = (liczba < 0 ? 0 : liczba * 10) + (c - '0');
        } else if (liczba >= 0) {
            wynik.insert(liczba);
            liczba = -1;
        }
    }
    return wynik;
}

// Turns a wait status into text, so that a failed comparison shows the exit code or the signal's
// name instead of a raw number. WEXITSTATUS and WTERMSIG are meaningful only after their matching
// checks.
std::string status_opis(int st) {
    if (WIFEXITED(st)) return "exit " + std::to_string(WEXITSTATUS(st));
    if (WIFSIGNALED(st)) return std::string("signal ") + strsignal(WTERMSIG(st));
    return "status " + std::to_string(st);
}

// Each test gets its own fixture object and so its own folder, filled before the program starts. A
// test usually calls uruchom, waits with czeka_na_klawisz, sends keys, and ends with the oczekuj_
// helpers, which compare the exit and the terminal's state.
class ProgramWTerminalu : public ::testing::Test {
protected:
    void SetUp() override { kopiuj_katalog(folder_.sciezka()); }

    std::unique_ptr<ProgramPty> uruchom(const Uruchomienie& u = {}) {
        return std::make_unique<ProgramPty>(folder_.sciezka(), u);
    }

    // The first page with its menu is on screen and the menu waits for a key.
    static bool czeka_na_klawisz(ProgramPty& p) {
        // Both conditions are needed: the text alone does not show that the terminal already
        // passes on single keys, and the mode alone does not show that the page is drawn.
        return p.czekaj([&] { return p.ekran().zawiera(MENU_E) && tryb_klawiszy(p.ustawienia()); });
    }

    // A failed ASSERT leaves only this helper, so the calling test still runs its later checks.
    static void oczekuj_koniec_0(ProgramPty& p) {
        ASSERT_TRUE(p.czekaj_na_koniec()) << "the program did not end and was killed";
        EXPECT_EQ(status_opis(p.status()), "exit 0");
    }

    // Comparing the descriptions rather than the termios structures lets a failure show in words
    // which setting differs.
    static void oczekuj_ustawienia_jak_przed(const ProgramPty& p) {
        EXPECT_EQ(opis_ustawien(p.ustawienia()), opis_ustawien(p.ustawienia_przed()));
    }

    // Left where the shell continues: column 1 below the screens.
    static void oczekuj_kursor_pod_ekranem(ProgramPty& p) {
        // The screens take 27 rows, so 28 is the first row below them.
        EXPECT_EQ(p.ekran().kursor_wiersz(), 28);
        EXPECT_EQ(p.ekran().kursor_kolumna(), 1);
    }

    // As a fixture member it outlives the ProgramPty local to a test body, so the folder is still
    // there while the program is being ended.
    TymczasowyFolder folder_;
};

TEST_F(ProgramWTerminalu, KlawiszeBezEnteraIEKonczyZeStatusem0) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    EXPECT_EQ(wiersz_numeru(*p, 3), " 1)*\n");

    // No Enter follows the letter, so the selection can move only if single keys are read. Each
    // step moves the mark five rows down, from 3 to 8 and then to 13.
    p->wyslij("n");
    EXPECT_TRUE(p->czekaj([&] { return wiersz_numeru(*p, 8) == " 2)*\n"; })) << p->ekran().obraz();
    p->wyslij("N");
    EXPECT_TRUE(p->czekaj([&] { return wiersz_numeru(*p, 13) == " 3)*\n"; })) << p->ekran().obraz();

    p->wyslij("e");
    oczekuj_koniec_0(*p);
    oczekuj_ustawienia_jak_przed(*p);
    // The last screen stays.
    EXPECT_EQ(p->ekran().wiersz(1), std::string(44, ' ') + "DREIECKE");
    EXPECT_EQ(wiersz_numeru(*p, 3), " 1)\n");
    EXPECT_EQ(wiersz_numeru(*p, 13), " 3)*\n");
    oczekuj_kursor_pod_ekranem(*p);
    // Browsing writes nothing into the working folder.
    std::set<std::string> pliki;
    for (const auto& w : std::filesystem::directory_iterator(folder_.sciezka()))
        pliki.insert(w.path().filename().string());
    EXPECT_EQ(pliki, std::set<std::string>{"Daten"});
}

TEST_F(ProgramWTerminalu, WpisNumeruJestWidocznyABackspaceKasuje) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->wyslij("r");
    ASSERT_TRUE(p->czekaj([&] {
        return p->ekran().zawiera("Gib die Nummer (od 1 do 973): ") && tryb_liczb(p->ustawienia());
    })) << p->ekran().obraz();

    // Rows come first, then columns: row 14, columns 70 to 117, where the prompt and the echoed
    // digits stand.
    const Obszar zacheta{14, 14, 70, 117};
    p->wyslij("501");
    EXPECT_TRUE(p->czekaj([&] {
        return p->ekran().obraz(zacheta) == "Gib die Nummer (od 1 do 973): 501\n";
    })) << p->ekran().obraz(zacheta);
    // The byte 0x7f is what Backspace sends: 501 becomes 50, and the 0 after it makes 500.
    p->wyslij("\x7f");
    p->wyslij("0");
    EXPECT_TRUE(p->czekaj([&] {
        return p->ekran().obraz(zacheta) == "Gib die Nummer (od 1 do 973): 500\n";
    })) << p->ekran().obraz(zacheta);

    // 500 is the last of the five triangles on its page (496 to 500), hence row 23. Waiting for
    // key mode as well keeps the next "e" from being sent while lines are still read.
    p->wyslij("\r");
    EXPECT_TRUE(p->czekaj([&] { return wiersz_numeru(*p, 23) == " 500)*\n" && tryb_klawiszy(p->ustawienia()); }))
        << p->ekran().obraz();
    p->wyslij("e");
    oczekuj_koniec_0(*p);
    oczekuj_ustawienia_jak_przed(*p);
}

TEST_F(ProgramWTerminalu, StrzalkiSamEscIUmlautSaPomijane) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    // Each as one terminal write, as a terminal sends a key.
    for (const char* klawisz : {"\x1b[B", "\x1b[D", "\x1bOA", "\x1b[1;5C", "\x1b[3~", "\x1bOR", "\xc3\xa4"})
        p->wyslij(klawisz);
    // A lone Esc: nothing follows it for a while.
    p->wyslij("\x1b");
    // Without this pause the "n" could arrive together with the Esc and be read as part of one
    // sequence.
    p->czytaj_przez(300ms);
    p->wyslij("n");
    // Row 8 marked means exactly one step from triangle 1, so none of the earlier bytes moved the
    // selection.
    EXPECT_TRUE(p->czekaj([&] { return wiersz_numeru(*p, 8) == " 2)*\n"; })) << p->ekran().obraz();
    EXPECT_EQ(wiersz_numeru(*p, 3), " 1)\n");
    // One of the sequences ends in R, the letter that asks for a number; the prompt must not have
    // opened.
    EXPECT_FALSE(p->ekran().zawiera("Gib die Nummer"));
    p->wyslij("e");
    oczekuj_koniec_0(*p);
    oczekuj_ustawienia_jak_przed(*p);
}

// How the program is ended from outside, at the menu or at the number prompt.
struct Przerwanie {
    const char* nazwa;
    bool w_zachecie;
    // nullptr here selects the signal in the next field.
    const char* klawisz;   // sent to the terminal, or
    int sygnal;            // sent to the process
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of the
// raw bytes of the structure.
void PrintTo(const Przerwanie& p, std::ostream* os) { *os << p.nazwa; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class PrzerwanieProgramu : public ProgramWTerminalu, public ::testing::WithParamInterface<Przerwanie> {};

TEST_P(PrzerwanieProgramu, UstawieniaTerminalaWracaja) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    if (GetParam().w_zachecie) {
        p->wyslij("r");
        ASSERT_TRUE(p->czekaj([&] { return p->ekran().zawiera("Gib die Nummer") && tryb_liczb(p->ustawienia()); }));
        // The entry is left without Enter, and the wait for its echo makes sure that the
        // interruption comes in the middle of it, while line mode is set.
        p->wyslij("12");
        ASSERT_TRUE(p->czekaj_na_tekst("973): 12"));
    }
    if (GetParam().klawisz != nullptr)
        p->wyslij(GetParam().klawisz);
    else
        p->sygnal(GetParam().sygnal);
    ASSERT_TRUE(p->czekaj_na_koniec()) << "the program did not end and was killed";
    // How the program ended is not compared here, only what it leaves on the terminal, since the
    // cases end it by different signals.
    oczekuj_ustawienia_jak_przed(*p);
    EXPECT_TRUE(p->ekran().zawiera("DREIECKE"));
    oczekuj_kursor_pod_ekranem(*p);
}

// The cases cover both modes the settings must be restored from. The names become parts of test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sygnaly, PrzerwanieProgramu,
    ::testing::Values(Przerwanie{"CtrlC_w_menu", false, "\x03", 0},
                      Przerwanie{"CtrlBackslash_w_menu", false, "\x1c", 0},
                      Przerwanie{"SIGTERM_w_menu", false, nullptr, SIGTERM},
                      Przerwanie{"SIGHUP_w_menu", false, nullptr, SIGHUP},
                      Przerwanie{"CtrlC_w_zachecie", true, "\x03", 0},
                      Przerwanie{"SIGTERM_w_zachecie", true, nullptr, SIGTERM}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Ctrl+C in the same read as the Enter that ends a number entry: the bytes
// are read in the entry's mode, whose signal keys are the program's to act
// on, and used after the entry, in key mode. The program ends of SIGINT as
// when Ctrl+C comes alone, at the jump prompt and at the base prompts after
// a selection.
struct CtrlCZaEnterem {
    const char* nazwa;
    const char* do_zachety;   // keys from the first page to the prompt
    const char* zacheta;
    const char* klawisze;     // sent in one write
};

void PrintTo(const CtrlCZaEnterem& c, std::ostream* os) { *os << c.nazwa; }

class CtrlCWJednymOdczycie : public ProgramWTerminalu, public ::testing::WithParamInterface<CtrlCZaEnterem> {};

TEST_P(CtrlCWJednymOdczycie, KonczyJakSamCtrlC) {
    const CtrlCZaEnterem& c = GetParam();
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->wyslij(c.do_zachety);
    ASSERT_TRUE(p->czekaj([&] { return p->ekran().zawiera(c.zacheta) && tryb_liczb(p->ustawienia()); }))
        << p->ekran().obraz();
    p->wyslij(c.klawisze);
    ASSERT_TRUE(p->czekaj_na_koniec()) << "the program did not end and was killed\n" << p->ekran().obraz();
    EXPECT_EQ(status_opis(p->status()), "signal " + std::string(strsignal(SIGINT)));
    oczekuj_ustawienia_jak_przed(*p);
    oczekuj_kursor_pod_ekranem(*p);
}

INSTANTIATE_TEST_SUITE_P(
    Zachety, CtrlCWJednymOdczycie,
    ::testing::Values(CtrlCZaEnterem{"sam_CtrlC_przy_numerze", "r", "Gib die Nummer", "\x03"},
                      CtrlCZaEnterem{"numer_Enter_CtrlC", "r", "Gib die Nummer", "12\r\x03"},
                      CtrlCZaEnterem{"sam_CtrlC_przy_podstawie", "3b", "Eingeben obere gegenstand b=", "\x03"},
                      CtrlCZaEnterem{"podstawa_Enter_CtrlC", "3b", "Eingeben obere gegenstand b=", "10\r\x03"},
                      CtrlCZaEnterem{"podstawy_Enter_CtrlC", "3b", "Eingeben obere gegenstand b=", "10\r20\r4\r\x03"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// A terminal that hangs up is the end of input: the program ends as E does.
TEST_F(ProgramWTerminalu, RozlaczonyTerminalKonczyProgramZeStatusem0) {
    auto p = uruchom();
    ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    p->rozlacz();
    oczekuj_koniec_0(*p);
}

// Standard input from a pipe, the screen on the terminal: no terminal mode is
// touched, keys are taken byte by byte and entries line by line, and the end of
// the pipe ends the program as E does.
struct Skrypt {
    const char* nazwa;
    const char* wejscie;
    const char* znaczniki;   // number column and selection lines at the end
};

void PrintTo(const Skrypt& p, std::ostream* os) { *os << p.nazwa; }

class SesjaZPotoku : public ProgramWTerminalu, public ::testing::WithParamInterface<Skrypt> {};

// There is no wait for the menu: the whole input is given at the start, so the program runs
// through it alone and only its end is awaited.
TEST_P(SesjaZPotoku, KonczySieZeStatusem0) {
    Uruchomienie u;
    u.wejscie_z_potoku = GetParam().wejscie;
    auto p = uruchom(u);
    oczekuj_koniec_0(*p);
    oczekuj_ustawienia_jak_przed(*p);
    std::string znaczniki;
    for (int wiersz : {3, 8, 13, 18, 23}) znaczniki += wiersz_numeru(*p, wiersz);
    // Rows 19 to 21 carry the two selection lines; with the five number rows they make the eight
    // lines of each expected text.
    znaczniki += p->ekran().obraz(Obszar{19, 21, 70, 117});
    EXPECT_EQ(znaczniki, obraz_z_tekstu(GetParam().znaczniki));
    oczekuj_kursor_pod_ekranem(*p);
}

// In "nn1n2e" two steps lead to triangle 3, which 1 marks as m1; one more leads to 4, which 2
// marks as m2. In "r0\n7\n" the 0 lies outside 1 to 973 and the prompt reads on, so 7 is selected
// on the page 6 to 10.
INSTANTIATE_TEST_SUITE_P(
    Skrypty, SesjaZPotoku,
    ::testing::Values(Skrypt{"z_E_na_koncu", "nn1n2e", R"(
                              | 1)
                              | 2)
                              | 3)m1
                              | 4)m2
                              | 5)
                              |Beschreiben nr 1: 3
                              |Beschreiben nr 2: 4
                              |
                          )"},
                      Skrypt{"potok_sie_konczy_w_menu", "nn1n2", R"(
                              | 1)
                              | 2)
                              | 3)m1
                              | 4)m2
                              | 5)
                              |Beschreiben nr 1: 3
                              |Beschreiben nr 2: 4
                              |
                          )"},
                      Skrypt{"potok_sie_konczy_w_zachecie", "r\n\n", R"(
                              | 1)*
                              | 2)
                              | 3)
                              | 4)
                              | 5)
                              |
                              |
                              |
                          )"},
                      Skrypt{"skok_z_potoku", "r0\n7\n", R"(
                              | 6)
                              | 7)*
                              | 8)
                              | 9)
                              | 10)
                              |
                              |
                              |
                          )"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(ProgramWTerminalu, BezTerminalaWOgole) {
    WynikPotoku w = uruchom_w_potokach(folder_.sciezka(), "nn1n2e");
    ASSERT_TRUE(w.zakonczony) << "the program did not end and was killed";
    EXPECT_EQ(status_opis(w.status), "exit 0");
    // With no terminal there is no live screen; the captured output is replayed into an emulator
    // of 30 rows and 120 columns and checked there.
    EkranVterm e(30, 120);
    e.wpisz(w.wyjscie);
    // The parentheses around Obszar keep the preprocessor from splitting its braces at the commas
    // into separate macro arguments.
    EXPECT_EKRAN(e, (Obszar{3, 13, 1, 9}), R"(
        | 1)
        |
        |
        |
        |*********
        | 2)
        |
        |
        |
        |*********
        | 3)m1
    )");
    EXPECT_EKRAN(e, (Obszar{18, 20, 70, 117}), R"(
        |
        |Beschreiben nr 1: 3
        |Beschreiben nr 2: 4
    )");
}

// The glyph follows LC_CTYPE alone.
// A number entry of a megabyte piped in reads as its clamped value: the same
// screens as its short form give, and the keys after it still count (7, then
// N to triangle 8, then E).
TEST_F(ProgramWTerminalu, DlugiWpisZPotokuJakKrotki) {
    const WynikPotoku krotki = uruchom_w_potokach(folder_.sciezka(), "r99999999999\n7\nne");
    const WynikPotoku dlugi =
        uruchom_w_potokach(folder_.sciezka(), "r" + std::string(std::size_t{1} << 20, '9') + "\n7\nne");
    ASSERT_TRUE(krotki.zakonczony && dlugi.zakonczony) << "the program did not end and was killed";
    EXPECT_EQ(status_opis(dlugi.status), "exit 0");
    // EXPECT_TRUE on the comparison keeps both complete outputs out of the failure message.
    EXPECT_TRUE(dlugi.wyjscie == krotki.wyjscie) << "the screens differ from the short entry's";
    EkranVterm e(30, 120);
    e.wpisz(dlugi.wyjscie);
    std::string znaczniki;
    for (int wiersz : {3, 8, 13, 18, 23}) znaczniki += e.obraz(Obszar{wiersz, wiersz, 1, 9});
    EXPECT_EQ(znaczniki, obraz_z_tekstu(R"(
        | 6)
        | 7)
        | 8)*
        | 9)
        | 10)
    )"));
}

// The same two fields of triangle 1, in rows 5 and 6, are read under a UTF-8 and a plain C
// character type; only the sign after U and F may change, from ▲ to ^.
TEST_F(ProgramWTerminalu, ZnakTrojkataZaleznyOdLcCtype) {
    for (auto [lc_ctype, u, f] : {std::tuple{"C.UTF-8", "U▲ = 16", "F▲ = 12"},
                                  std::tuple{"C", "U^ = 16", "F^ = 12"}}) {
        SCOPED_TRACE(lc_ctype);
        Uruchomienie ur;
        ur.lc_ctype = lc_ctype;
        auto p = uruchom(ur);
        ASSERT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
        EXPECT_EQ(p->ekran().obraz(Obszar{5, 6, 45, 60}), std::string(u) + "\n" + f + "\n");
        p->wyslij("e");
        oczekuj_koniec_0(*p);
    }
}

// Window sizes: the screens need 117 columns and 27 rows.
struct Okno {
    const char* nazwa;
    // Columns first, then rows, as in {117, 27}.
    RozmiarOkna rozmiar;
    // True where the program must show the size message and wait, false where it must start at
    // once.
    bool czeka;
};

void PrintTo(const Okno& p, std::ostream* os) { *os << p.nazwa; }

class RozmiarTerminala : public ProgramWTerminalu, public ::testing::WithParamInterface<Okno> {};

TEST_P(RozmiarTerminala, ZaMaleOknoCzekaNaEAlboStartuje) {
    Uruchomienie u;
    u.okno = GetParam().rozmiar;
    auto p = uruchom(u);
    if (!GetParam().czeka) {
        EXPECT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
        EXPECT_EQ(wiersz_numeru(*p, 3), " 1)*\n");
        p->wyslij("e");
        oczekuj_koniec_0(*p);
        return;
    }
    const long kolumny = GetParam().rozmiar.kolumny;
    const long wiersze = GetParam().rozmiar.wiersze;
    // The message says both the size needed and the size there is.
    EXPECT_TRUE(p->czekaj([&] {
        auto liczby = liczby_na_ekranie(p->ekran());
        // Where a size matches the need, as 27 does in 116x27, one occurrence satisfies both
        // checks. Key mode is awaited too, so that the "e" below is read as a key.
        return liczby.count(117) && liczby.count(27) && liczby.count(kolumny) && liczby.count(wiersze) &&
               tryb_klawiszy(p->ustawienia());
    })) << p->ekran().obraz();
    EXPECT_FALSE(p->ekran().zawiera("DREIECKE"));
    p->wyslij("e");
    oczekuj_koniec_0(*p);
    oczekuj_ustawienia_jak_przed(*p);
    // Checked again after the end, because E must leave without drawing the catalogue even briefly
    // at the last moment.
    EXPECT_FALSE(p->ekran().zawiera("DREIECKE"));
}

// The exact minimum starts, and one column or one row less waits. A size of 0x0 counts as unknown,
// not as too small, and starts as well.
INSTANTIATE_TEST_SUITE_P(Okna, RozmiarTerminala,
                         ::testing::Values(Okno{"dokladnie_117x27", {117, 27}, false},
                                           Okno{"bez_rozmiaru", {0, 0}, false},
                                           Okno{"116x27", {116, 27}, true},
                                           Okno{"117x26", {117, 26}, true},
                                           Okno{"80x24", {80, 24}, true}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(ProgramWTerminalu, ZaMaleOknoPoPowiekszeniuStartuje) {
    Uruchomienie u;
    u.okno = {80, 24};
    auto p = uruchom(u);
    // The message must be there before the window grows; otherwise the program might find the
    // larger size at its start and never have waited. No key is sent afterwards, so the resize
    // alone has to bring up the first page.
    ASSERT_TRUE(p->czekaj([&] { return liczby_na_ekranie(p->ekran()).count(117) > 0; })) << p->ekran().obraz();
    p->zmien_rozmiar({120, 30});
    EXPECT_TRUE(czeka_na_klawisz(*p)) << p->ekran().obraz();
    EXPECT_EQ(p->ekran().wiersz(1), std::string(44, ' ') + "DREIECKE");
    EXPECT_EQ(wiersz_numeru(*p, 3), " 1)*\n");
    // The message is gone (no 117 on the first page).
    EXPECT_EQ(liczby_na_ekranie(p->ekran()).count(117), 0u) << p->ekran().obraz();
    p->wyslij("e");
    oczekuj_koniec_0(*p);
    oczekuj_ustawienia_jak_przed(*p);
}

TEST_F(ProgramWTerminalu, ZaMaleOknoCtrlCPrzywracaUstawienia) {
    Uruchomienie u;
    u.okno = {80, 24};
    auto p = uruchom(u);
    // Waiting for key mode ensures that the settings have really been changed when Ctrl-C arrives;
    // before that, the comparison at the end would prove nothing.
    ASSERT_TRUE(p->czekaj([&] {
        return liczby_na_ekranie(p->ekran()).count(117) > 0 && tryb_klawiszy(p->ustawienia());
    })) << p->ekran().obraz();
    p->wyslij("\x03");
    ASSERT_TRUE(p->czekaj_na_koniec()) << "the program did not end and was killed";
    oczekuj_ustawienia_jak_przed(*p);
}

}  // namespace
}  // namespace testy
