// The selection menu and its number prompt, run by the main loop with
// scripted keys and drawn into a terminal emulator.
#include <gtest/gtest.h>

#include "terminal/sesja_ekranow.h"

namespace testy {
namespace {

// Feeds scripted key strings to the main loop through uruchom_ekrany and checks what remains when
// it stops: the screen image, the recorded writes and the state. A script needs no closing key,
// because running out of input also ends the program. Tests of keys that must do nothing compare
// two runs, or put a key that does act behind the ignored one. An Obszar gives first row, last
// row, first column and last column, counted from 1, so MENU spans rows 10 to 21 from column 70 to
// the right edge.
const Obszar MENU{10, 21, 70, KOLUMNY_TERMINALA};

// The 1 before R fills the selection line on row 19, so the test also shows that the prompt on row
// 14 leaves that line alone.
TEST(MenuWyboru, ZachetaZakrywaWiersze12I14IKursorCzekaZaNia) {
    auto s = uruchom_ekrany("1r");
    EXPECT_EKRAN(*s->ekran, MENU, R"(
        |E - Ende Programm
        |
        |
        |
        |Gib die Nummer (od 1 do 973):
        |
        |
        |B - beschreibung nummer 1 und 2 oder nummer 3
        |
        |Beschreiben nr 1: 1
        |
        |
    )");
    // The prompt is 29 characters long and starts at column 70, so it ends at column 98. One blank
    // follows, and the cursor waits at column 100.
    EXPECT_EQ(s->ekran->kursor_kolumna(), 100);
    EXPECT_EQ(s->ekran->kursor_wiersz(), 14);
    // The end of input at the prompt keeps the number and ends the program.
    EXPECT_EQ(s->stan->numer, 1);
    EXPECT_FALSE(s->stan->prawdaa);
}

TEST(MenuWyboru, R0974I500PytaTrzyRazyIRysuje496Do500) {
    // 0 and 974 lie just outside 1 to 973 and each bring a new prompt; with the one R opens that
    // makes three. 500 is then accepted.
    auto s = uruchom_ekrany("r0\n974\n500\n");
    EXPECT_EQ(ile_razy_zacheta(*s->ekran), 3);
    // Each prompt reached the terminal before its entry was read.
    EXPECT_EQ(zapisy_z_zacheta(*s->ekran), 3);
    EXPECT_EQ(s->stan->numer, 500);
    // Pages hold five triangles and begin at 1, 6, 11 and so on, so 500 is the last entry of the
    // page that starts at 496.
    EXPECT_EQ(obraz_znacznikow(*s->ekran), obraz_z_tekstu(R"(
        | 496)
        | 497)
        | 498)
        | 499)
        | 500)*
        |
        |
        |
    )"));
    // A jump to another page has to touch each cell of the terminal, so nothing of the old page
    // can remain.
    EXPECT_EQ(s->ekran->zmienione_komorki(),
              static_cast<std::size_t>(WIERSZE_TERMINALA * KOLUMNY_TERMINALA));
}

TEST(MenuWyboru, Po0I974ZachetaCzekaDalejNaStronie1) {
    // Both entries are refused and the input ends at the third prompt, so neither the page nor the
    // current triangle may have moved.
    auto s = uruchom_ekrany("r0\n974\n");
    EXPECT_EQ(ile_razy_zacheta(*s->ekran), 3);
    // The parentheses around Obszar{...} are required: the preprocessor does not group by braces
    // and would split the macro argument at the commas.
    EXPECT_EKRAN(*s->ekran, (Obszar{12, 16, 70, KOLUMNY_TERMINALA}), R"(
        |
        |
        |Gib die Nummer (od 1 do 973):
        |
        |
    )");
    EXPECT_EKRAN(*s->ekran, (Obszar{3, 3, 1, 9}), "| 1)*");
    EXPECT_EQ(s->stan->numer, 1);
}

struct Wpis {
    // Used as the suffix of the test name, where GoogleTest accepts only ASCII letters, digits and
    // underscores, and no duplicates within a suite.
    const char* nazwa;
    const char* linie;   // typed after R
    int32_t numer;       // current triangle afterwards
    int zachety;         // prompts shown
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of Wpis.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Wpis& p, std::ostream* os) { *os << p.nazwa; }

class WpisNumeru : public ::testing::TestWithParam<Wpis> {};

TEST_P(WpisNumeru, NumerIZachety) {
    auto s = uruchom_ekrany(std::string("r") + GetParam().linie);
    EXPECT_EQ(s->stan->numer, GetParam().numer);
    EXPECT_EQ(ile_razy_zacheta(*s->ekran), GetParam().zachety);
}

// The prompt count is one plus the number of refused entries; blank lines are skipped without a
// new prompt. In "12 n\nn" the n behind the number is dropped with its line, and only the n on the
// next line moves on from 12 to 13.
INSTANTIATE_TEST_SUITE_P(
    Linie, WpisNumeru,
    ::testing::Values(
        Wpis{"puste_linie_bez_nowej_zachety", "\n\n7\n", 7, 1},
        Wpis{"odstepy_przed_liczba", "   42\n", 42, 1},
        Wpis{"nie_liczba_pyta_znowu", "abc\n8\n", 8, 2},
        Wpis{"ujemna_pyta_znowu", "-5\n6\n", 6, 2},
        Wpis{"granice_1_i_973", "973\n", 973, 1},
        Wpis{"reszta_linii_nie_jest_klawiszem", "12 n\nn", 13, 1},
        // 2^32 + 1 and -(2^32 - 1) would become 1 if cut to 32 bits.
        Wpis{"ponad_zakresem_32_bitow_pyta_znowu", "4294967297\n9\n", 9, 2},
        Wpis{"ponizej_zakresu_32_bitow_pyta_znowu", "-4294967295\n9\n", 9, 2}),
    [](const auto& info) { return std::string(info.param.nazwa); });

struct Klawisz {
    const char* nazwa;
    const char* bajty;
};

void PrintTo(const Klawisz& p, std::ostream* os) { *os << p.nazwa; }

class PominietyKlawisz : public ::testing::TestWithParam<Klawisz> {};

// From triangle 3 the ignored key, then N: only the N acts. Final bytes that
// are command keys (F, R, B, 2, 3) would act if the sequence were cut short.
TEST_P(PominietyKlawisz, NicNieZmieniaINastepnyKlawiszDziala) {
    // Two N lead from 1 to 3 and the last one to 4. If the F that ends the End sequence acted as a
    // key, it would step back to 2 and the run would finish on 3.
    auto s = uruchom_ekrany(std::string("nn") + GetParam().bajty + "n");
    EXPECT_EQ(obraz_znacznikow(*s->ekran), obraz_z_tekstu(R"(
        | 1)
        | 2)
        | 3)
        | 4)*
        | 5)
        |
        |
        |
    )"));
    // Catches sequences that end in R, such as F3: an R taken as a key would open the number
    // prompt.
    EXPECT_EQ(ile_razy_zacheta(*s->ekran), 0);
    EXPECT_EQ(s->stan->numer, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, PominietyKlawisz,
    ::testing::Values(Klawisz{"x", "x"}, Klawisz{"spacja", " "}, Klawisz{"Enter_LF", "\n"},
                      Klawisz{"Enter_CR", "\r"}, Klawisz{"tabulator", "\t"},
                      Klawisz{"strzalka_w_gore", "\x1b[A"}, Klawisz{"strzalka_w_dol", "\x1b[B"},
                      Klawisz{"strzalka_w_prawo", "\x1b[C"}, Klawisz{"strzalka_w_lewo", "\x1b[D"},
                      Klawisz{"strzalka_SS3", "\x1bOB"}, Klawisz{"Home", "\x1b[H"},
                      Klawisz{"End", "\x1b[F"}, Klawisz{"End_SS3", "\x1bOF"},
                      Klawisz{"Insert", "\x1b[2~"}, Klawisz{"Delete", "\x1b[3~"},
                      Klawisz{"PageDown", "\x1b[6~"}, Klawisz{"F1", "\x1bOP"},
                      Klawisz{"F3", "\x1bOR"}, Klawisz{"F5", "\x1b[15~"},
                      Klawisz{"Ctrl_strzalka", "\x1b[1;5C"}, Klawisz{"Shift_End", "\x1b[1;2F"},
                      Klawisz{"Ctrl_F3", "\x1b[1;5R"}, Klawisz{"a_umlaut", "\xc3\xa4"},
                      Klawisz{"euro", "\xe2\x82\xac"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// B without a complete selection changes nothing: the page is updated in
// place and the menu waits again.
class NiepelnyWybor : public ::testing::TestWithParam<Klawisz> {};

// Runs the same keys with and without a final B, so each difference comes from the B alone.
TEST_P(NiepelnyWybor, BNicNieZmienia) {
    auto przed = uruchom_ekrany(GetParam().bajty);
    auto po = uruchom_ekrany(std::string(GetParam().bajty) + "b");
    EXPECT_EQ(po->stan->indeks, 2);
    EXPECT_EQ(po->ekran->obraz(), przed->ekran->obraz());
    // The allowed areas are the number cells of the five blocks, five rows apart from row 3, and
    // the menu. A change anywhere else is returned as text and fails the comparison with "".
    EXPECT_EQ(po->ekran->zmiany_poza({{3, 3, 1, 9}, {8, 8, 1, 9}, {13, 13, 1, 9}, {18, 18, 1, 9},
                                      {23, 23, 1, 9}, {10, 21, 70, 117}}),
              "");
    // The B costs exactly one write, the update in place.
    EXPECT_EQ(po->ekran->zapisy().size(), przed->ekran->zapisy().size() + 1);
}

// Selections 1 and 2 count only as a pair, so either one alone is incomplete. In "33" the second 3
// takes back the selection made by the first.
INSTANTIATE_TEST_SUITE_P(Wybory, NiepelnyWybor,
                         ::testing::Values(Klawisz{"bez_wyboru", ""}, Klawisz{"tylko_wybor_1", "1"},
                                           Klawisz{"tylko_wybor_2", "n2"},
                                           Klawisz{"wybor_3_skasowany", "33"}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(MenuWyboru, DuzeBTezNicNieZmieniaBezWyboru) {
    auto s = uruchom_ekrany("1B");
    EXPECT_EQ(s->stan->indeks, 2);
    EXPECT_EQ(s->stan->pamiec_1, 1);
}

struct Polecenie {
    const char* nazwa;
    const char* klawisze;
    // Current triangle once the keys have run out or E has ended the loop.
    int32_t numer;
};

void PrintTo(const Polecenie& p, std::ostream* os) { *os << p.nazwa; }

class KlawiszPolecenia : public ::testing::TestWithParam<Polecenie> {};

TEST_P(KlawiszPolecenia, DzialaWObuWielkosciach) {
    auto s = uruchom_ekrany(GetParam().klawisze);
    EXPECT_EQ(s->stan->numer, GetParam().numer);
    // This is false after E and equally after the end of input, so it is numer that shows E
    // stopped the reading: "Enn" stays on 1, where two N that were read would lead to 3.
    EXPECT_FALSE(s->stan->prawdaa);
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, KlawiszPolecenia,
    ::testing::Values(Polecenie{"N", "N", 2}, Polecenie{"F", "nnF", 2}, Polecenie{"R", "R7\n", 7},
                      // Keys after E are never read.
                      Polecenie{"E_konczy", "Enn", 1}, Polecenie{"e_konczy", "enn", 1}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The first run stops at the end of input and the second at E. Equal images and equal write counts
// show that E itself sends nothing to the terminal.
TEST(MenuWyboru, EZostawiaOstatniEkranBezZmian) {
    auto przed = uruchom_ekrany("n");
    auto po = uruchom_ekrany("ne");
    EXPECT_EQ(po->ekran->obraz(), przed->ekran->obraz());
    EXPECT_EQ(po->ekran->zapisy().size(), przed->ekran->zapisy().size());
}

}  // namespace
}  // namespace testy
