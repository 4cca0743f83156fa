// Construction files: byte-exact contents against hand-written files, file
// names, and the labels of the examples and edge cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "eksport/przyklad.h"
#include "ekrany/zapis_plikow.h"
#include "wspolne/pliki.h"

namespace {

using testy::etykiety;
using testy::zawartosc_folderu;
namespace fs = std::filesystem;
using dreiecke::BladZapisu;
using dreiecke::Stan;

using Zapis = BladZapisu (*)(Stan&);
using Tresc = std::string (*)(const Stan&);

// Runs the four construction-file writers in a temporary working folder and compares the results
// with expected text, while the label tests call the content functions directly on a prepared
// state and write no file. A test fills the catalogue, describes one or two triangles, then writes
// or renders from that same state. The writers also leave the chosen file name in the state, and
// the tests read it back to check it. Parameter tables carry the cases: a row here pairs a writer
// with its content function, so the file on disk and the rendered text can be held against each
// other.
struct Wzorzec {
    const char* nazwa;
    Zapis zapisz;
    Tresc tresc;
    size_t liczba_linii;
    bool dwa_trojkaty;
};

// GoogleTest uses this to print the parameter in failure messages; without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Wzorzec& w) { return os << w.nazwa; }

class PlikWzorcowy : public ::testing::TestWithParam<Wzorzec> {};

// Triangles 7 and 8 of the worked example, or triangle 7 with the upper bases 10, 20, 4.
TEST_P(PlikWzorcowy, ZgodnyBajtPoBajcie) {
    // The file name is relative, so the working folder must be set before anything is written. The
    // folder switch is declared after the folder and is therefore destroyed first, before the
    // folder object goes.
    const Wzorzec& w = GetParam();
    testy::TymczasowyFolder folder;
    testy::WFolderze tu(folder.sciezka());
    auto s = w.dwa_trojkaty ? testy::przyklad_dwoch() : testy::przyklad_jednego(10, 20, 4);

    // The result converts to true on failure and then holds the message. The assertion ends the
    // test there, so a missing file is not compared as well.
    const BladZapisu blad = w.zapisz(*s);
    ASSERT_FALSE(blad) << *blad;
    EXPECT_EQ(s->nazwa_zbioru, w.nazwa);
    const std::string zapisany = testy::czytaj_plik(w.nazwa);
    // Two independent comparisons: the hand-written file catches a wrong text, and the content
    // function, called again after the write, catches a writer that changes the text on its way to
    // disk or a state altered by writing.
    EXPECT_EQ(zapisany, testy::oczekiwany(w.nazwa));
    EXPECT_EQ(zapisany, w.tresc(*s));
    testy::sprawdz_format(zapisany, w.liczba_linii);
    testy::sprawdz_xmllint(w.nazwa);
    // Comparing the whole set makes a leftover file fail just as a missing one does.
    EXPECT_EQ(zawartosc_folderu(folder.sciezka()), std::set<std::string>{w.nazwa}) << "temporary file left";
}

// The number is the line count passed to the format check, so a template that gains or loses a
// line needs a new number here as well as a new expected file. The flag picks the starting state:
// true for the two-triangle example, false for triangle 7 with upper bases.
const Wzorzec WZORCE[] = {
    {"dreieck_7_8.zir", dreiecke::zapisz_zbior_2_trojk, dreiecke::tresc_2_trojk, 43, true},
    {"dreieck_7_trapez.zir", dreiecke::zapisz_zbiory_trojk_trap, dreiecke::tresc_trojk_trap, 46, false},
    {"trapez_rechtwinklingen_aus_dreieck_7.zir", dreiecke::zapisz_zbiory_trap, dreiecke::tresc_trap, 41, false},
    {"parallel_aus_dreieck_7.zir", dreiecke::zapisz_zbiory_rownol, dreiecke::tresc_rownol, 39, false},
};

// GoogleTest allows only letters, digits and underscores in a parameter name, so the text is cut
// at the first dot: dreieck_7_8.zir gives dreieck_7_8. The names must stay distinct after the cut.
INSTANTIATE_TEST_SUITE_P(Przyklad, PlikWzorcowy, ::testing::ValuesIn(WZORCE), [](const auto& info) {
    std::string nazwa = info.param.nazwa;
    return nazwa.substr(0, nazwa.find('.'));
});

// Covers replacing a foreign file and then the writer's own output. The second call reuses the
// state left by the first, so it also shows that writing does not disturb the name or contents.
TEST(PlikWzorcowy, DrugiZapisZastepujePierwszy) {
    testy::TymczasowyFolder folder;
    testy::WFolderze tu(folder.sciezka());
    auto s = testy::przyklad_dwoch();
    testy::zapisz_plik("dreieck_7_8.zir", "older file\n");
    ASSERT_FALSE(dreiecke::zapisz_zbior_2_trojk(*s));
    ASSERT_FALSE(dreiecke::zapisz_zbior_2_trojk(*s));
    EXPECT_EQ(testy::czytaj_plik("dreieck_7_8.zir"), testy::oczekiwany("dreieck_7_8.zir"));
    testy::sprawdz_xmllint("dreieck_7_8.zir");
    EXPECT_EQ(zawartosc_folderu(folder.sciezka()), std::set<std::string>{"dreieck_7_8.zir"});
}

// Names: the selections' digits, in selection order.
struct Nazwy {
    // -1 marks a selection that is not used. A p3 of -1 means the two-triangle file made from p1
    // and p2; otherwise p3 alone feeds the three single-triangle files.
    int32_t p1, p2, p3;
    std::set<std::string> pliki;
};

std::ostream& operator<<(std::ostream& os, const Nazwy& n) {
    return os << "selections " << n.p1 << ", " << n.p2 << ", " << n.p3;
}

class NazwyPlikow : public ::testing::TestWithParam<Nazwy> {};

// One body serves both modes, and the catalogue gets the same triangle under each number in use,
// so only the digits can make the file names differ.
TEST_P(NazwyPlikow, ZCyfrWyboru) {
    const Nazwy& n = GetParam();
    testy::TymczasowyFolder folder;
    testy::WFolderze tu(folder.sciezka());
    auto s = std::make_unique<Stan>();
    // The test for a positive number skips the -1 markers, which are no catalogue numbers.
    for (int32_t nr : {n.p1, n.p2, n.p3})
        if (nr > 0) testy::do_katalogu(*s, nr, 5, 9, 12);
    if (n.p3 == -1) {
        testy::opis_dwoch(*s, n.p1, n.p2);
        ASSERT_FALSE(dreiecke::zapisz_zbior_2_trojk(*s));
        // A two-triangle case lists exactly one name, so the first element of the set is the whole
        // expectation.
        EXPECT_EQ(s->nazwa_zbioru, *n.pliki.begin());
    } else {
        testy::opis_jednego(*s, n.p3, 4, 3, 2);
        // Whatever the name held before is replaced.
        s->nazwa_zbioru = "dreieck_1_2.zir";
        // Membership alone would let two writers choose the same name. The comparison of the
        // folder contents after the loop closes that gap, since three different files must then
        // exist.
        for (Zapis zapisz : {dreiecke::zapisz_zbiory_trojk_trap, dreiecke::zapisz_zbiory_trap,
                             dreiecke::zapisz_zbiory_rownol}) {
            ASSERT_FALSE(zapisz(*s));
            EXPECT_TRUE(n.pliki.count(s->nazwa_zbioru)) << s->nazwa_zbioru;
        }
    }
    EXPECT_EQ(zawartosc_folderu(folder.sciezka()), n.pliki);
    testy::sprawdz_xmllint(std::vector<fs::path>(n.pliki.begin(), n.pliki.end()));
}

// The pair 7 and 12 appears in both orders because the name must follow the selection and not the
// size. The other numbers have one to three digits, with 10 and 100 ending in zeros that must not
// be dropped.
INSTANTIATE_TEST_SUITE_P(
    Wybory, NazwyPlikow,
    ::testing::Values(
        Nazwy{7, 12, -1, {"dreieck_7_12.zir"}}, Nazwy{12, 7, -1, {"dreieck_12_7.zir"}},
        Nazwy{100, 973, -1, {"dreieck_100_973.zir"}},
        Nazwy{-1, -1, 973,
              {"dreieck_973_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_973.zir", "parallel_aus_dreieck_973.zir"}},
        Nazwy{-1, -1, 5,
              {"dreieck_5_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_5.zir", "parallel_aus_dreieck_5.zir"}},
        Nazwy{-1, -1, 10,
              {"dreieck_10_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_10.zir", "parallel_aus_dreieck_10.zir"}}));

// Triangle 12 has a = 35 + 9 = 44 and b = 37, from 35² + 12² = 1369. Its values must stand in the
// left labels although its number is the larger one.
TEST(Etykiety, PierwszyWyborPoLewejTakzeGdyWiekszy) {
    auto s = std::make_unique<Stan>();
    testy::do_katalogu(*s, 12, 35, 9, 12);
    testy::do_katalogu(*s, 7, 5, 9, 12);
    testy::opis_dwoch(*s, 12, 7);
    const auto e = etykiety(dreiecke::tresc_2_trojk(*s));
    // Stops the test before the indexing below if labels are missing. The two headings come first,
    // then the left triangle's labels from index 2 and the right one's from index 7.
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e[0], R"(<Text name="Text10" x="-7.5" y="3.0">Dreieck_12</Text>)");
    EXPECT_EQ(e[1], R"(<Text name="Text20" x="0.5" y="3.0">Dreieck_7</Text>)");
    EXPECT_EQ(e[2], R"(<Text name="Text11"  x="-6.0" y="3.0">a=44, b =37, c =15</Text>)");
    EXPECT_EQ(e[7], R"(<Text name="Text21"  x="2.0" y="3.0">a=14, b =13, c =15</Text>)");
}

TEST(Etykiety, WysokoscCalkowitaBezUlamka) {
    auto s = std::make_unique<Stan>();
    testy::do_katalogu(*s, 3, 9, 16, 12);   // b = 15, c = 20, F = 150: hb = 20, hc = 15
    testy::do_katalogu(*s, 4, 15, 21, 20);  // b = 25: second height 15 * 20 / 25 = 12
    testy::opis_dwoch(*s, 3, 4);
    EXPECT_EQ(etykiety(dreiecke::tresc_2_trojk(*s))[4],
              R"(<Text name="Text13"  x="-7.5" y="2.5">ha =12, hb =20, hc =15</Text>)");
    // The same state is described anew with one triangle. The parallelogram's base is a1 = 15 and
    // its area 15 * 20 = 300, so the height on side 25 is 12 with no remainder to print.
    testy::opis_jednego(*s, 4, 0, 0, 0);
    EXPECT_EQ(etykiety(dreiecke::tresc_rownol(*s))[2],
              R"(<Text name="Text11"  x="-6.0" y="3.0">a=15, b =25, ha =20, hb =12</Text>)");
}

// Triangle 7 with the upper bases 4, 3 and 2.
TEST(Etykiety, PrzykladyTrzechPlikow) {
    // Whole lists are compared, so order, count and the uneven spacing inside the labels are fixed
    // too.
    auto s = testy::przyklad_jednego(4, 3, 2);
    // The trapezoid's lower base is 14 + 4 = 18, its area (18 + 4) * 12 / 2 = 132 and its
    // perimeter 18 + 4 + 13 + 15 = 50. The triangle's hc is 168 / 15 = 11 3/15, printed reduced as
    // 11 1/5.
    EXPECT_EQ(etykiety(dreiecke::tresc_trojk_trap(*s)), (std::vector<std::string>{
        R"(<Text name="Text10" x="-7.5" y="3.0">Dreieck_7</Text>)",
        R"(<Text name="Text20" x="0.5" y="3.0">Trapez </Text>)",
        R"(<Text name="Text11"  x="-6.0" y="3.0">a=14, b =13, c =15</Text>)",
        R"(<Text name="Text12"  x="-4.0" y="3.0">(5 + 9= 14) </Text>)",
        R"(<Text name="Text13"  x="-7.5" y="2.5">ha =12, hb =12 12/13, hc =11 1/5</Text>)",
        R"(<Text name="Text14" x="-2.0" y="3.0">F =84 </Text>)",
        R"(<Text name="Text15" x="-2.0" y="2.5">U =42</Text>)",
        R"(<Text name="Text21"  x="2.0" y="3.0">a=18, b =4, h =12</Text>)",
        R"(<Text name="Text23"  x="0.5" y="2.5">c =13, d =15</Text>)",
        R"(<Text name="Text24" x="6.0" y="3.0">F =132 </Text>)",
        R"(<Text name="Text25" x="6.0" y="2.5">U =50</Text>)"}));
    // Each right trapezoid adds its own upper base to one part of side a: 5 + 3 = 8 and 9 + 2 =
    // 11. The height counts as a side, so the first perimeter is 8 + 3 + 12 + 13 = 36.
    EXPECT_EQ(etykiety(dreiecke::tresc_trap(*s)), (std::vector<std::string>{
        R"(<Text name="Text10" x="-7.5" y="3.0">Trapez_1</Text>)",
        R"(<Text name="Text20" x="0.5" y="3.0">Trapez_2</Text>)",
        R"(<Text name="Text11"  x="-6.0" y="3.0">a=8, b =3, h =12, c =13</Text>)",
        R"(<Text name="Text14" x="-2.0" y="3.0">F =66 </Text>)",
        R"(<Text name="Text15" x="-2.0" y="2.5">U =36</Text>)",
        R"(<Text name="Text21"  x="2.0" y="3.0">a=11, b =2, h =12, c =15</Text>)",
        R"(<Text name="Text24" x="6.0" y="3.0">F =78 </Text>)",
        R"(<Text name="Text25" x="6.0" y="2.5">U =40</Text>)"}));
    // The upper bases do not enter here. The first area is 5 * 12 = 60, and 60 / 13 gives hb = 4
    // 8/13.
    EXPECT_EQ(etykiety(dreiecke::tresc_rownol(*s)), (std::vector<std::string>{
        R"(<Text name="Text10" x="-7.5" y="3.0">Parall_1</Text>)",
        R"(<Text name="Text20" x="0.5" y="3.0">Parall_2</Text>)",
        R"(<Text name="Text11"  x="-6.0" y="3.0">a=5, b =13, ha =12, hb =4 8/13</Text>)",
        R"(<Text name="Text14" x="-2.0" y="3.0">F =60 </Text>)",
        R"(<Text name="Text15" x="-2.0" y="2.5">U =36</Text>)",
        R"(<Text name="Text21"  x="2.0" y="3.0">a=9, b =15, ha =12, hb =7 1/5</Text>)",
        R"(<Text name="Text24" x="6.0" y="3.0">F =108 </Text>)",
        R"(<Text name="Text25" x="6.0" y="2.5">U =48</Text>)"}));
}

// Upper bases 0 and negative ones are written as entered and enter areas and perimeters with their sign.
struct Podstawy {
    // g0 belongs to the trapezoid beside the triangle, g1 and g2 to the first and second right
    // trapezoid.
    int32_t g0, g1, g2;
    std::vector<std::string> trapez;        // Text21, Text24, Text25 of the trapezoid file
    std::vector<std::string> prostokatne;   // Text11, Text14, Text15, Text21, Text24, Text25
};

std::ostream& operator<<(std::ostream& os, const Podstawy& p) {
    return os << "upper bases " << p.g0 << ", " << p.g1 << ", " << p.g2;
}

class EtykietyPodstaw : public ::testing::TestWithParam<Podstawy> {};

TEST_P(EtykietyPodstaw, WartosciZeZnakiem) {
    const Podstawy& p = GetParam();
    auto s = testy::przyklad_jednego(p.g0, p.g1, p.g2);
    const auto trapez = etykiety(dreiecke::tresc_trojk_trap(*s));
    ASSERT_EQ(trapez.size(), 11u);
    // Index 8 is left out because it holds the slanted sides 13 and 15, which do not depend on the
    // upper base.
    EXPECT_EQ((std::vector<std::string>{trapez[7], trapez[9], trapez[10]}), p.trapez);
    const auto prostokatne = etykiety(dreiecke::tresc_trap(*s));
    ASSERT_EQ(prostokatne.size(), 8u);
    // Skips the two headings, which are the same for every case.
    EXPECT_EQ(std::vector<std::string>(prostokatne.begin() + 2, prostokatne.end()), p.prostokatne);
}

// In the last case the lower base is 14 - 20 = -6, the area (-6 - 20) * 12 / 2 = -156 and the
// perimeter -6 - 20 + 13 + 15 = 2. Nothing is clamped or made positive along the way.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, EtykietyPodstaw,
    ::testing::Values(
        // Upper base 0: the trapezoid has the triangle's area, each right trapezoid half of a1 or a2 times ha.
        Podstawy{0, 0, 0,
                 {R"(<Text name="Text21"  x="2.0" y="3.0">a=14, b =0, h =12</Text>)",
                  R"(<Text name="Text24" x="6.0" y="3.0">F =84 </Text>)",
                  R"(<Text name="Text25" x="6.0" y="2.5">U =42</Text>)"},
                 {R"(<Text name="Text11"  x="-6.0" y="3.0">a=5, b =0, h =12, c =13</Text>)",
                  R"(<Text name="Text14" x="-2.0" y="3.0">F =30 </Text>)",
                  R"(<Text name="Text15" x="-2.0" y="2.5">U =30</Text>)",
                  R"(<Text name="Text21"  x="2.0" y="3.0">a=9, b =0, h =12, c =15</Text>)",
                  R"(<Text name="Text24" x="6.0" y="3.0">F =54 </Text>)",
                  R"(<Text name="Text25" x="6.0" y="2.5">U =36</Text>)"}},
        Podstawy{-4, -2, -3,
                 {R"(<Text name="Text21"  x="2.0" y="3.0">a=10, b =-4, h =12</Text>)",
                  R"(<Text name="Text24" x="6.0" y="3.0">F =36 </Text>)",
                  R"(<Text name="Text25" x="6.0" y="2.5">U =34</Text>)"},
                 {R"(<Text name="Text11"  x="-6.0" y="3.0">a=3, b =-2, h =12, c =13</Text>)",
                  R"(<Text name="Text14" x="-2.0" y="3.0">F =6 </Text>)",
                  R"(<Text name="Text15" x="-2.0" y="2.5">U =26</Text>)",
                  R"(<Text name="Text21"  x="2.0" y="3.0">a=6, b =-3, h =12, c =15</Text>)",
                  R"(<Text name="Text24" x="6.0" y="3.0">F =18 </Text>)",
                  R"(<Text name="Text25" x="6.0" y="2.5">U =30</Text>)"}},
        Podstawy{-20, -10, -30,
                 {R"(<Text name="Text21"  x="2.0" y="3.0">a=-6, b =-20, h =12</Text>)",
                  R"(<Text name="Text24" x="6.0" y="3.0">F =-156 </Text>)",
                  R"(<Text name="Text25" x="6.0" y="2.5">U =2</Text>)"},
                 {R"(<Text name="Text11"  x="-6.0" y="3.0">a=-5, b =-10, h =12, c =13</Text>)",
                  R"(<Text name="Text14" x="-2.0" y="3.0">F =-90 </Text>)",
                  R"(<Text name="Text15" x="-2.0" y="2.5">U =10</Text>)",
                  R"(<Text name="Text21"  x="2.0" y="3.0">a=-21, b =-30, h =12, c =15</Text>)",
                  R"(<Text name="Text24" x="6.0" y="3.0">F =-306 </Text>)",
                  R"(<Text name="Text25" x="6.0" y="2.5">U =-24</Text>)"}}));

// An odd product of height and base sum is halved toward zero, also when negative.
TEST(Etykiety, PolowaPolaObcietaKuZeru) {
    auto s = testy::przyklad_jednego(4, 3, 2);
    // Height 12 makes every product even, so an odd height is set by hand. Both files read height
    // slot 0, while base slot 0 serves the trapezoid and slot 1 the first right trapezoid.
    s->ha_3[0] = 3;
    s->d_podst[0] = -3;
    s->g_podst[0] = -4;   // 3 * -7 = -21
    s->d_podst[1] = 5;
    s->g_podst[1] = 2;    // 3 * 7 = 21
    // -21 / 2 must give -10; rounding down would give -11.
    EXPECT_EQ(etykiety(dreiecke::tresc_trojk_trap(*s))[9], R"(<Text name="Text24" x="6.0" y="3.0">F =-10 </Text>)");
    EXPECT_EQ(etykiety(dreiecke::tresc_trap(*s))[3], R"(<Text name="Text14" x="-2.0" y="3.0">F =10 </Text>)");
}

}  // namespace
