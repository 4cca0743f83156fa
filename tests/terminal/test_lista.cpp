// The list page drawn by the screens into a terminal emulator. The expected
// pictures are built from the page layout (heading at column 45, a triangle
// every five rows from row 3, number column at column 2, block columns 10, 20,
// 30 and 45, a rule of 65 asterisks) and the catalogue values worked out by
// hand from Daten/ (triangle 6: a1 = 5, a2 = 9, ha = 12 gives b = 13, c = 15,
// hb = 12 12/13, hc = 11 1/5, U = 42, F = 84).
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ekrany/lista.h"
#include "terminal/sesja_ekranow.h"

namespace testy {
namespace {

// Keys go through uruchom_ekrany to the screens, and the terminal emulator of the returned session
// is compared with a drawn picture. The tests tell two ways of drawing apart: a step to another
// page must touch the whole terminal, while a step within the page may touch only the areas in
// kolumna_numerow_i_menu. Two parametrised suites share ZmianaWMiejscu as their case type. The
// last test calls wyswietl_liste directly, so that the fields of Stan can be set and read around a
// drawing.
const Obszar CALY_TERMINAL{1, WIERSZE_TERMINALA, 1, KOLUMNY_TERMINALA};

// What an update in place may touch: the five entries of the number column,
// and the menu texts that the selection menu writes after every drawing.
const std::vector<Obszar> KOLUMNA_NUMEROW = {
    {3, 3, 1, 9}, {8, 8, 1, 9}, {13, 13, 1, 9}, {18, 18, 1, 9}, {23, 23, 1, 9}};
std::vector<Obszar> kolumna_numerow_i_menu() {
    auto wynik = KOLUMNA_NUMEROW;
    // An Obszar is first row, last row, first column, last column. The menu starts in column 70
    // and runs from row 10 down to the three selection lines in rows 19 to 21.
    wynik.push_back(Obszar{10, 21, 70, 117});
    return wynik;
}

// The figures of a triangle can be checked against each other when a picture changes: for triangle
// 1, a = 6 and ha = 4 give F = 6 * 4 / 2 = 12, hb = 2 * 12 / 5 = 4 4/5 and U = 5 + 5 + 6 = 16. The
// k-th triangle of a page starts in row 3 + 5 * (k - 1), so the fifth starts in row 23 and its
// rule closes the page in row 27.
TEST(ListaTrojkatow, PierwszaStronaPoStarcieWJednymZapisie) {
    auto s = uruchom_ekrany("");
    EXPECT_EKRAN(*s->ekran, CALY_TERMINAL, R"(
        |                                            DREIECKE
        |                                            ========
        | 1)*     b = 5               c = 5
        |         hb = 4 4/5          hc = 4 4/5
        |                   ha = 4                   U▲ = 16
        |                   a = 3 + 3 = 6            F▲ = 12
        |*****************************************************************
        | 2)      b = 5               c = 5
        |         hb = 4 4/5          hc = 4 4/5
        |                   ha = 3                   U▲ = 18                  E - Ende Programm
        |                   a = 4 + 4 = 8            F▲ = 12
        |*****************************************************************    N - nachste  F - fruher Daten  R - nummer
        | 3)      b = 10              c = 10
        |         hb = 9 3/5          hc = 9 3/5                              3/1/2 - beschreiben/kassieren  nr 3/1/2
        |                   ha = 8                   U▲ = 32
        |                   a = 6 + 6 = 12           F▲ = 48
        |*****************************************************************    B - beschreibung nummer 1 und 2 oder nummer 3
        | 4)      b = 10              c = 10
        |         hb = 9 3/5          hc = 9 3/5
        |                   ha = 6                   U▲ = 36
        |                   a = 8 + 8 = 16           F▲ = 48
        |*****************************************************************
        | 5)      b = 13              c = 13
        |         hb = 9 3/13         hc = 9 3/13
        |                   ha = 12                  U▲ = 36
        |                   a = 5 + 5 = 10           F▲ = 60
        |*****************************************************************
        |
        |
        |
    )");
    // No key was typed, so the single write has to carry both page and menu. A flush between them
    // would raise the count and let a half-drawn page show.
    EXPECT_EQ(s->ekran->zapisy().size(), 1u);
}

TEST(ListaTrojkatow, ZnakTrojkataBezUtf8ToDaszek) {
    auto s = uruchom_ekrany("", false);
    // A picture is relative to its area: the first character after the bar is column 45 here, and
    // the two lines are rows 5 and 6, the U and F lines of triangle 1.
    EXPECT_EKRAN(*s->ekran, (Obszar{5, 6, 45, 60}), R"(
        |U^ = 16
        |F^ = 12
    )");
}

// 973 = 194 * 5 + 3, so the last page starts at 971 and holds three triangles. The jump leaves the
// first page, where triangles 4 and 5 had filled rows 18 to 27; the blank rows prove that nothing
// of them stays.
TEST(ListaTrojkatow, OstatniaStronaMaTylkoTrzyTrojkatyINicPonizej) {
    auto s = uruchom_ekrany("r973\n");
    EXPECT_EKRAN(*s->ekran, CALY_TERMINAL, R"(
        |                                            DREIECKE
        |                                            ========
        | 971)    b = 204             c = 120
        |         hb = 118 10/17      hc = 201 3/5
        |                   ha = 96                  U▲ = 576
        |                   a = 180 + 72 = 252       F▲ = 12096
        |*****************************************************************
        | 972)    b = 113             c = 238
        |         hb = 223 1/113      hc = 105 15/17
        |                   ha = 112                 U▲ = 576                 E - Ende Programm
        |                   a = 15 + 210 = 225       F▲ = 12600
        |*****************************************************************    N - nachste  F - fruher Daten  R - nummer
        | 973)*   b = 238             c = 113
        |         hb = 105 15/17      hc = 223 1/113                          3/1/2 - beschreiben/kassieren  nr 3/1/2
        |                   ha = 112                 U▲ = 576
        |                   a = 210 + 15 = 225       F▲ = 12600
        |*****************************************************************    B - beschreibung nummer 1 und 2 oder nummer 3
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
    )");
}

TEST(ListaTrojkatow, NPrzesuwaGwiazdkeWMiejscuBezCzyszczenia) {
    auto s = uruchom_ekrany("n");
    EXPECT_EKRAN(*s->ekran, CALY_TERMINAL, R"(
        |                                            DREIECKE
        |                                            ========
        | 1)      b = 5               c = 5
        |         hb = 4 4/5          hc = 4 4/5
        |                   ha = 4                   U▲ = 16
        |                   a = 3 + 3 = 6            F▲ = 12
        |*****************************************************************
        | 2)*     b = 5               c = 5
        |         hb = 4 4/5          hc = 4 4/5
        |                   ha = 3                   U▲ = 18                  E - Ende Programm
        |                   a = 4 + 4 = 8            F▲ = 12
        |*****************************************************************    N - nachste  F - fruher Daten  R - nummer
        | 3)      b = 10              c = 10
        |         hb = 9 3/5          hc = 9 3/5                              3/1/2 - beschreiben/kassieren  nr 3/1/2
        |                   ha = 8                   U▲ = 32
        |                   a = 6 + 6 = 12           F▲ = 48
        |*****************************************************************    B - beschreibung nummer 1 und 2 oder nummer 3
        | 4)      b = 10              c = 10
        |         hb = 9 3/5          hc = 9 3/5
        |                   ha = 6                   U▲ = 36
        |                   a = 8 + 8 = 16           F▲ = 48
        |*****************************************************************
        | 5)      b = 13              c = 13
        |         hb = 9 3/13         hc = 9 3/13
        |                   ha = 12                  U▲ = 36
        |                   a = 5 + 5 = 10           F▲ = 60
        |*****************************************************************
        |
        |
        |
    )");
    // The opening page filled the whole terminal, so an empty result can only concern the write
    // that followed the n key.
    EXPECT_EQ(s->ekran->zmiany_poza(kolumna_numerow_i_menu()), "");
    EXPECT_EQ(s->ekran->zapisy().size(), 2u);
}

// Triangles 1 to 5 share the first page: four n keys stay on it, and the fifth, from 5 to 6,
// leaves it.
TEST(ListaTrojkatow, PrzejscieNaNastepnaStronePrzerysowujeCalosc) {
    auto s = uruchom_ekrany("nnnnn");
    EXPECT_EKRAN(*s->ekran, CALY_TERMINAL, R"(
        |                                            DREIECKE
        |                                            ========
        | 6)*     b = 13              c = 15
        |         hb = 12 12/13       hc = 11 1/5
        |                   ha = 12                  U▲ = 42
        |                   a = 5 + 9 = 14           F▲ = 84
        |*****************************************************************
        | 7)      b = 15              c = 13
        |         hb = 11 1/5         hc = 12 12/13
        |                   ha = 12                  U▲ = 42                  E - Ende Programm
        |                   a = 9 + 5 = 14           F▲ = 84
        |*****************************************************************    N - nachste  F - fruher Daten  R - nummer
        | 8)      b = 10              c = 17
        |         hb = 16 4/5         hc = 9 15/17                            3/1/2 - beschreiben/kassieren  nr 3/1/2
        |                   ha = 8                   U▲ = 48
        |                   a = 6 + 15 = 21          F▲ = 84
        |*****************************************************************    B - beschreibung nummer 1 und 2 oder nummer 3
        | 9)      b = 17              c = 10
        |         hb = 9 15/17        hc = 16 4/5
        |                   ha = 8                   U▲ = 48
        |                   a = 15 + 6 = 21          F▲ = 84
        |*****************************************************************
        | 10)     b = 15              c = 15
        |         hb = 14 2/5         hc = 14 2/5
        |                   ha = 12                  U▲ = 48
        |                   a = 9 + 9 = 18           F▲ = 108
        |*****************************************************************
        |
        |
        |
    )");
    // The count includes cells that look the same on both pages, such as the heading and the
    // blanks, so the terminal must be cleared or overwritten in full.
    EXPECT_EQ(s->ekran->zmienione_komorki(),
              static_cast<std::size_t>(WIERSZE_TERMINALA * KOLUMNY_TERMINALA));
}

// 500 is the fifth triangle of its page: (500 - 1) / 5 = 99 full pages come before it, so the page
// starts at 99 * 5 + 1 = 496. Dividing 500 itself would give 100 and a page from 501. Fractions
// are in lowest terms: hb = 2 * 6624 / 146 = 90 108/146 = 90 54/73.
TEST(ListaTrojkatow, SkokNaNumer500RysujeStrone496Do500) {
    auto s = uruchom_ekrany("r500\n");
    EXPECT_EKRAN(*s->ekran, CALY_TERMINAL, R"(
        |                                            DREIECKE
        |                                            ========
        | 496)    b = 75              c = 153
        |         hb = 149 19/25      hc = 73 7/17
        |                   ha = 72                  U▲ = 384
        |                   a = 21 + 135 = 156       F▲ = 5616
        |*****************************************************************
        | 497)    b = 153             c = 75
        |         hb = 73 7/17        hc = 149 19/25
        |                   ha = 72                  U▲ = 384                 E - Ende Programm
        |                   a = 135 + 21 = 156       F▲ = 5616
        |*****************************************************************    N - nachste  F - fruher Daten  R - nummer
        | 498)    b = 100             c = 146
        |         hb = 132 12/25      hc = 90 54/73                           3/1/2 - beschreiben/kassieren  nr 3/1/2
        |                   ha = 96                  U▲ = 384
        |                   a = 28 + 110 = 138       F▲ = 6624
        |*****************************************************************    B - beschreibung nummer 1 und 2 oder nummer 3
        | 499)    b = 120             c = 120
        |         hb = 115 1/5        hc = 115 1/5
        |                   ha = 96                  U▲ = 384
        |                   a = 72 + 72 = 144        F▲ = 6912
        |*****************************************************************
        | 500)*   b = 146             c = 100
        |         hb = 90 54/73       hc = 132 12/25
        |                   ha = 96                  U▲ = 384
        |                   a = 110 + 28 = 138       F▲ = 6624
        |*****************************************************************
        |
        |
        |
    )");
}

// Keys after which the page is updated in place, and the number column with
// the selection lines that follow.
struct ZmianaWMiejscu {
    const char* nazwa;
    const char* klawisze;
    // The position of a line says which row it stands for, so empty rows stay as blank lines: on
    // the last page rows 18 and 23 have no number, yet the menu rows are still lines six to eight.
    const char* obraz;   // rows 3, 8, 13, 18, 23 from column 1; rows 19 to 21 from column 70
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ZmianaWMiejscu. Without it a failing case would be printed as raw bytes.
void PrintTo(const ZmianaWMiejscu& p, std::ostream* os) { *os << p.nazwa; }

// Kept apart from Znaczniki because INSTANTIATE_TEST_SUITE_P runs its values through each TEST_P
// of the class, and the test here also limits which cells may be touched.
class ListaWMiejscu : public ::testing::TestWithParam<ZmianaWMiejscu> {};

TEST_P(ListaWMiejscu, PiszeTylkoKolumneNumerowIMenu) {
    auto s = uruchom_ekrany(GetParam().klawisze);
    EXPECT_EQ(obraz_znacznikow(*s->ekran), obraz_z_tekstu(GetParam().obraz));
    // Only the drawing after the last key is judged, so a case may first jump to another page, as
    // r972 does, provided its last key stays there.
    EXPECT_EQ(s->ekran->zmiany_poza(kolumna_numerow_i_menu()), "");
}

// In nnnnnn the fifth key opens the page 6 to 10 and the sixth moves the star from 6 to 7 in
// place. At the ends of the catalogue, f on 1 and n on 973 leave the star where it is, and even
// then the page must not be drawn anew.
INSTANTIATE_TEST_SUITE_P(
    Klawisze, ListaWMiejscu,
    ::testing::Values(
        ZmianaWMiejscu{"N_z_1_na_2", "n", R"(
            | 1)
            | 2)*
            | 3)
            | 4)
            | 5)
            |
            |
            |
        )"},
        ZmianaWMiejscu{"N_z_6_na_7", "nnnnnn", R"(
            | 6)
            | 7)*
            | 8)
            | 9)
            | 10)
            |
            |
            |
        )"},
        ZmianaWMiejscu{"F_na_1_zostaje_1", "f", R"(
            | 1)*
            | 2)
            | 3)
            | 4)
            | 5)
            |
            |
            |
        )"},
        ZmianaWMiejscu{"N_z_972_na_973", "r972\nn", R"(
            | 971)
            | 972)
            | 973)*
            |
            |
            |
            |
            |
        )"},
        ZmianaWMiejscu{"N_na_973_zostaje_973", "r973\nn", R"(
            | 971)
            | 972)
            | 973)*
            |
            |
            |
            |
            |
        )"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The marks of the selections in the number column and the selection lines of
// the menu beside it.
class Znaczniki : public ::testing::TestWithParam<ZmianaWMiejscu> {};

// The pictures fix the rules of selection. A mark takes the place of the star on the current
// triangle. Selection 3 hides the marks and lines of 1 and 2 but does not delete them. Key 1
// pressed again clears selection 1, even when the star has moved to another triangle. Selections 1
// and 2 cannot share a triangle, and 3 is refused on the triangle of selection 1.
TEST_P(Znaczniki, KolumnaNumerowIWierszeWyboru) {
    auto s = uruchom_ekrany(GetParam().klawisze);
    EXPECT_EQ(obraz_znacznikow(*s->ekran), obraz_z_tekstu(GetParam().obraz));
}

// Traced for 1n2n33: triangle 1 gets m1, triangle 2 gets m2, the first 3 shows m3 alone on
// triangle 3, and the second 3 clears it, so m1, m2 and the star on 3 appear. In 12 the second key
// changes nothing, as triangle 1 is taken. The case r500, Enter, 11 needs a three-digit number in
// the selection line: blanking fewer characters would leave digits behind.
INSTANTIATE_TEST_SUITE_P(
    Wybory, Znaczniki,
    ::testing::Values(
        ZmianaWMiejscu{"m1_zamiast_gwiazdki", "1", R"(
            | 1)m1
            | 2)
            | 3)
            | 4)
            | 5)
            |Beschreiben nr 1: 1
            |
            |
        )"},
        ZmianaWMiejscu{"m1_i_m2", "1n2", R"(
            | 1)m1
            | 2)m2
            | 3)
            | 4)
            | 5)
            |Beschreiben nr 1: 1
            |Beschreiben nr 2: 2
            |
        )"},
        ZmianaWMiejscu{"m3_ukrywa_m1_i_m2", "1n2n3", R"(
            | 1)
            | 2)
            | 3)m3
            | 4)
            | 5)
            |
            |
            |Beschreiben nr 3: 3
        )"},
        ZmianaWMiejscu{"m1_i_m2_wracaja_po_skasowaniu_m3", "1n2n33", R"(
            | 1)m1
            | 2)m2
            | 3)*
            | 4)
            | 5)
            |Beschreiben nr 1: 1
            |Beschreiben nr 2: 2
            |
        )"},
        ZmianaWMiejscu{"wybor_1_i_3_na_jednym_trojkacie_pokazuje_m3", "31", R"(
            | 1)m3
            | 2)
            | 3)
            | 4)
            | 5)
            |
            |
            |Beschreiben nr 3: 1
        )"},
        ZmianaWMiejscu{"wybor_2_nie_na_trojkacie_wyboru_1", "12", R"(
            | 1)m1
            | 2)
            | 3)
            | 4)
            | 5)
            |Beschreiben nr 1: 1
            |
            |
        )"},
        ZmianaWMiejscu{"wybor_3_nie_na_trojkacie_wyboru_1", "13", R"(
            | 1)m1
            | 2)
            | 3)
            | 4)
            | 5)
            |Beschreiben nr 1: 1
            |
            |
        )"},
        ZmianaWMiejscu{"wybor_1_nie_na_trojkacie_wyboru_2", "21", R"(
            | 1)m2
            | 2)
            | 3)
            | 4)
            | 5)
            |
            |Beschreiben nr 2: 1
            |
        )"},
        ZmianaWMiejscu{"klawisz_1_kasuje_wybor_na_innym_trojkacie", "1n1", R"(
            | 1)
            | 2)*
            | 3)
            | 4)
            | 5)
            |
            |
            |
        )"},
        ZmianaWMiejscu{"skasowany_wybor_z_trzema_cyframi_znika_caly", "r500\n11", R"(
            | 496)
            | 497)
            | 498)
            | 499)
            | 500)*
            |
            |
            |
        )"},
        ZmianaWMiejscu{"wybor_z_trzema_cyframi", "r500\n1", R"(
            | 496)
            | 497)
            | 498)
            | 499)
            | 500)m1
            |Beschreiben nr 1: 500
            |
            |
        )"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// wyswietl_liste by itself: an update in place derives nothing, moves no row
// counter and writes only the number column.
TEST(ListaTrojkatow, AktualizacjaWMiejscuNiczegoNieWylicza) {
    dreiecke::Stan s = stan_z_katalogiem();
    EkranVterm ekran(WIERSZE_TERMINALA, KOLUMNY_TERMINALA);
    // The console needs a descriptor to read from, though this test never waits for a key.
    int nic = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(nic, 0);
    {
        // The block ends the console before nic is closed. The checks stay inside it because a
        // console can add a write of its own when it ends.
        dreiecke::KonsolaPosix k(nic, ekran, true);
        s.numer = 1;
        s.indeks = 1;
        s.numer_3 = 0;
        // With numer_3 at 0 and these fields at -1 no selection shows, so the picture below holds
        // the star and no m mark.
        s.pamiec_1 = s.pamiec_2 = s.pamiec_3 = -1;
        dreiecke::wyswietl_liste(s, k);
        k.wyslij();

        // Sides, area and the parts of a mixed number are not negative, so a field that is derived
        // again cannot keep this value.
        const int32_t znacznik = -7;
        s.bok_a = s.bok_b = s.bok_c = znacznik;
        s.pole = znacznik;
        s.calosc_1 = s.licznik_1 = s.mianownik_1 = znacznik;
        s.calosc_2 = s.licznik_2 = s.mianownik_2 = znacznik;
        s.wiersz = znacznik;
        // 4 is on the same page as 1, which allows the update in place; 6 would need a new page.
        s.numer = 4;
        dreiecke::wyswietl_liste(s, k);
        k.wyslij();

        EXPECT_EQ(s.indeks, 2);
        EXPECT_EQ(s.wiersz, znacznik);
        for (int32_t v : {s.bok_a, s.bok_b, s.bok_c, s.calosc_1, s.licznik_1, s.mianownik_1,
                          s.calosc_2, s.licznik_2, s.mianownik_2})
            EXPECT_EQ(v, znacznik);
        EXPECT_EQ(s.pole, znacznik);
        EXPECT_EQ(ekran.zapisy().size(), 2u);
        // The menu area is not allowed here: the selection menu writes those texts, not
        // wyswietl_liste.
        EXPECT_EQ(ekran.zmiany_poza(KOLUMNA_NUMEROW), "");
        // The area cuts the page to columns 1 to 9, so nine of the 65 asterisks show, still
        // standing from the first drawing. Triangle 1 has lost its star, so the update must
        // rewrite the old entry as well as the new one.
        EXPECT_EKRAN(ekran, (Obszar{3, 23, 1, 9}), R"(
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
            | 3)
            |
            |
            |
            |*********
            | 4)*
            |
            |
            |
            |*********
            | 5)
        )");
    }
    ::close(nic);
}

}  // namespace
}  // namespace testy
