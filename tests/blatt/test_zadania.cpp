// Tasks and solutions of triangles worked out by hand: triangle 1 (a1 = a2 = 3,
// ha = 4), 6 (5, 9, 12), 38 (35, 9, 12) and 120 (11, 32, 60), in the sheet's
// units, rounded with --dezimal, by working step in points, with their
// construction's scale and steps, and the grading key of a test.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/klucz_ocen.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/zadania.h"

namespace {

using dreiecke::RodzajZadania;
using Napisy = std::vector<std::string>;

// One row of the tables below. nr is the catalogue number, counted from 1; gegeben and loesung are
// compared as whole lists, so the texts must stand in the order in which the task holds them.
struct Przypadek {
    int32_t nr;
    RodzajZadania rodzaj;
    Napisy gegeben, loesung;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Przypadek; without it a failing row would be shown as raw bytes. The cast is needed because a
// scoped enum has no stream output of its own.
void PrintTo(const Przypadek& p, std::ostream* os) { *os << "Dreieck " << p.nr << " Art " << static_cast<int>(p.rodzaj); }

dreiecke::Arkusz arkusz(int32_t nr, RodzajZadania rodzaj, dreiecke::OpcjeBlatt o = {}) {
    const auto s = testy::stan_blatt();
    o.numery = {nr};
    o.aufgaben = {rodzaj};
    return dreiecke::uloz_arkusz(*s, o, 0);
}

// Holds no state: it only ties the parameter type to the test body, so that the three INSTANTIATE
// blocks below can run the same checks on their own tables. Each block needs its own prefix, since
// prefix and suite name together form the test's name.
class ZadanieRecznie : public ::testing::TestWithParam<Przypadek> {};

TEST_P(ZadanieRecznie, DaneIWynikiJakPoliczoneRecznie) {
    const Przypadek& p = GetParam();
    const dreiecke::Arkusz a = arkusz(p.nr, p.rodzaj);
    ASSERT_EQ(a.blad, "");
    ASSERT_EQ(a.grupy.size(), 1u);
    ASSERT_EQ(a.grupy[0].size(), 1u);
    const dreiecke::Zadanie& z = a.grupy[0][0];
    EXPECT_EQ(z.nr, p.nr);
    EXPECT_EQ(testy::zwykle(z.gegeben), p.gegeben);
    EXPECT_EQ(testy::zwykle(z.loesung), p.loesung);
    for (const auto& w : z.loesung) EXPECT_FALSE(w.rachunek.empty()) << w.napis();
}

// Lengths in cm, areas in cm² (the default unit). Construction from a, a1 and
// ha, c measured. Trapezoid ABCD: g = a / 2 rounded up, lower base a = a1 +
// g + a2, b over a2 and d over a1 the triangle's c and b, F = (a + g) · ha / 2,
// U = a + b + g + d.
INSTANTIATE_TEST_SUITE_P(
    Blatt, ZadanieRecznie,
    ::testing::Values(
        Przypadek{1, RodzajZadania::berechnen, {"a1 = 3 cm", "a2 = 3 cm", "ha = 4 cm"},
                  {"a = 6 cm", "b = 5 cm", "c = 5 cm", "U = 16 cm", "F = 12 cm²", "hb = 4 4/5 cm", "hc = 4 4/5 cm"}},
        Przypadek{6, RodzajZadania::berechnen, {"a1 = 5 cm", "a2 = 9 cm", "ha = 12 cm"},
                  {"a = 14 cm", "b = 13 cm", "c = 15 cm", "U = 42 cm", "F = 84 cm²", "hb = 12 12/13 cm", "hc = 11 1/5 cm"}},
        Przypadek{38, RodzajZadania::berechnen, {"a1 = 35 cm", "a2 = 9 cm", "ha = 12 cm"},
                  {"a = 44 cm", "b = 37 cm", "c = 15 cm", "U = 96 cm", "F = 264 cm²", "hb = 14 10/37 cm",
                   "hc = 35 1/5 cm"}},
        Przypadek{1, RodzajZadania::konstruieren, {"a = 6 cm", "a1 = 3 cm", "ha = 4 cm"}, {"c = 5 cm"}},
        Przypadek{6, RodzajZadania::konstruieren, {"a = 14 cm", "a1 = 5 cm", "ha = 12 cm"}, {"c = 15 cm"}},
        Przypadek{38, RodzajZadania::konstruieren, {"a = 44 cm", "a1 = 35 cm", "ha = 12 cm"}, {"c = 15 cm"}},
        Przypadek{120, RodzajZadania::konstruieren, {"a = 43 cm", "a1 = 11 cm", "ha = 60 cm"}, {"c = 68 cm"}},
        Przypadek{1, RodzajZadania::trapez, {"a1 = 3 cm", "a2 = 3 cm", "ha = 4 cm", "g = 3 cm"},
                  {"a = 9 cm", "b = 5 cm", "d = 5 cm", "F = 24 cm²", "U = 22 cm"}},
        Przypadek{6, RodzajZadania::trapez, {"a1 = 5 cm", "a2 = 9 cm", "ha = 12 cm", "g = 7 cm"},
                  {"a = 21 cm", "b = 15 cm", "d = 13 cm", "F = 168 cm²", "U = 56 cm"}},
        Przypadek{38, RodzajZadania::trapez, {"a1 = 35 cm", "a2 = 9 cm", "ha = 12 cm", "g = 22 cm"},
                  {"a = 66 cm", "b = 15 cm", "d = 37 cm", "F = 528 cm²", "U = 140 cm"}},
        // a = 43 odd: (a + g) = 87 is odd, the halving comes after the product.
        Przypadek{120, RodzajZadania::trapez, {"a1 = 11 cm", "a2 = 32 cm", "ha = 60 cm", "g = 22 cm"},
                  {"a = 65 cm", "b = 68 cm", "d = 61 cm", "F = 2610 cm²", "U = 216 cm"}}));

// Backwards: a1 = √(b² − ha²), a2 = √(c² − ha²). From the sides alone (heron:
// F by Heron's formula first, then ha = 2F / a) and with F (hoehen): hb = 2F /
// b, hc = 2F / c. Triangle 120 has the fractional heights 2580 / 61 and 2580 / 68.
INSTANTIATE_TEST_SUITE_P(
    RueckwaertsHeronHoehen, ZadanieRecznie,
    ::testing::Values(
        Przypadek{1, RodzajZadania::rueckwaerts, {"b = 5 cm", "c = 5 cm", "ha = 4 cm"},
                  {"a1 = 3 cm", "a2 = 3 cm", "a = 6 cm", "U = 16 cm", "F = 12 cm²"}},
        Przypadek{6, RodzajZadania::rueckwaerts, {"b = 13 cm", "c = 15 cm", "ha = 12 cm"},
                  {"a1 = 5 cm", "a2 = 9 cm", "a = 14 cm", "U = 42 cm", "F = 84 cm²"}},
        Przypadek{38, RodzajZadania::rueckwaerts, {"b = 37 cm", "c = 15 cm", "ha = 12 cm"},
                  {"a1 = 35 cm", "a2 = 9 cm", "a = 44 cm", "U = 96 cm", "F = 264 cm²"}},
        Przypadek{120, RodzajZadania::rueckwaerts, {"b = 61 cm", "c = 68 cm", "ha = 60 cm"},
                  {"a1 = 11 cm", "a2 = 32 cm", "a = 43 cm", "U = 172 cm", "F = 1290 cm²"}},
        Przypadek{1, RodzajZadania::heron, {"a = 6 cm", "b = 5 cm", "c = 5 cm"},
                  {"F = 12 cm²", "ha = 4 cm", "hb = 4 4/5 cm", "hc = 4 4/5 cm"}},
        Przypadek{6, RodzajZadania::heron, {"a = 14 cm", "b = 13 cm", "c = 15 cm"},
                  {"F = 84 cm²", "ha = 12 cm", "hb = 12 12/13 cm", "hc = 11 1/5 cm"}},
        Przypadek{38, RodzajZadania::heron, {"a = 44 cm", "b = 37 cm", "c = 15 cm"},
                  {"F = 264 cm²", "ha = 12 cm", "hb = 14 10/37 cm", "hc = 35 1/5 cm"}},
        Przypadek{120, RodzajZadania::heron, {"a = 43 cm", "b = 61 cm", "c = 68 cm"},
                  {"F = 1290 cm²", "ha = 60 cm", "hb = 42 18/61 cm", "hc = 37 16/17 cm"}},
        Przypadek{1, RodzajZadania::hoehen, {"a = 6 cm", "b = 5 cm", "c = 5 cm", "F = 12 cm²"},
                  {"ha = 4 cm", "hb = 4 4/5 cm", "hc = 4 4/5 cm"}},
        Przypadek{6, RodzajZadania::hoehen, {"a = 14 cm", "b = 13 cm", "c = 15 cm", "F = 84 cm²"},
                  {"ha = 12 cm", "hb = 12 12/13 cm", "hc = 11 1/5 cm"}},
        Przypadek{38, RodzajZadania::hoehen, {"a = 44 cm", "b = 37 cm", "c = 15 cm", "F = 264 cm²"},
                  {"ha = 12 cm", "hb = 14 10/37 cm", "hc = 35 1/5 cm"}},
        Przypadek{120, RodzajZadania::hoehen, {"a = 43 cm", "b = 61 cm", "c = 68 cm", "F = 1290 cm²"},
                  {"ha = 60 cm", "hb = 42 18/61 cm", "hc = 37 16/17 cm"}}));

// Parallelogram i of leg ai and hypotenuse b or c: F = ai · ha, U = 2 (ai + b).
// Right trapezoid i: lower base ai + g, g = a / 2 rounded up, legs ha and b or
// c: F = (ai + 2g) · ha / 2, U = ai + 2g + ha + b.
INSTANTIATE_TEST_SUITE_P(
    ParallelogrammRechtwinklig, ZadanieRecznie,
    ::testing::Values(
        Przypadek{1, RodzajZadania::parallelogramm, {"a1 = 3 cm", "a2 = 3 cm", "ha = 4 cm"},
                  {"F1 = 12 cm²", "U1 = 16 cm", "F2 = 12 cm²", "U2 = 16 cm"}},
        Przypadek{6, RodzajZadania::parallelogramm, {"a1 = 5 cm", "a2 = 9 cm", "ha = 12 cm"},
                  {"F1 = 60 cm²", "U1 = 36 cm", "F2 = 108 cm²", "U2 = 48 cm"}},
        Przypadek{38, RodzajZadania::parallelogramm, {"a1 = 35 cm", "a2 = 9 cm", "ha = 12 cm"},
                  {"F1 = 420 cm²", "U1 = 144 cm", "F2 = 108 cm²", "U2 = 48 cm"}},
        Przypadek{120, RodzajZadania::parallelogramm, {"a1 = 11 cm", "a2 = 32 cm", "ha = 60 cm"},
                  {"F1 = 660 cm²", "U1 = 144 cm", "F2 = 1920 cm²", "U2 = 200 cm"}},
        Przypadek{1, RodzajZadania::rechtwinklig, {"a1 = 3 cm", "a2 = 3 cm", "ha = 4 cm", "g = 3 cm"},
                  {"F1 = 18 cm²", "U1 = 18 cm", "F2 = 18 cm²", "U2 = 18 cm"}},
        Przypadek{6, RodzajZadania::rechtwinklig, {"a1 = 5 cm", "a2 = 9 cm", "ha = 12 cm", "g = 7 cm"},
                  {"F1 = 114 cm²", "U1 = 44 cm", "F2 = 138 cm²", "U2 = 50 cm"}},
        Przypadek{38, RodzajZadania::rechtwinklig, {"a1 = 35 cm", "a2 = 9 cm", "ha = 12 cm", "g = 22 cm"},
                  {"F1 = 474 cm²", "U1 = 128 cm", "F2 = 318 cm²", "U2 = 80 cm"}},
        Przypadek{120, RodzajZadania::rechtwinklig, {"a1 = 11 cm", "a2 = 32 cm", "ha = 60 cm", "g = 22 cm"},
                  {"F1 = 1650 cm²", "U1 = 176 cm", "F2 = 2280 cm²", "U2 = 204 cm"}}));

// The working of triangle 6 as a student writes it down, subscripts marked.
TEST(Rachunek, NoweRodzajeTrojkata6) {
    using enum RodzajZadania;
    const struct {
        RodzajZadania rodzaj;
        size_t wartosc;
        const char* rachunek;
    } przypadki[] = {
        {berechnen, 1, "√(a_1² + h_a²) = √(5² + 12²) = √169"},
        {rueckwaerts, 0, "√(b² − h_a²) = √(13² − 12²) = √25"},
        {heron, 0, "s = (a + b + c) : 2 = 21; F = √(s · (s − a) · (s − b) · (s − c)) = √(21 · 7 · 8 · 6) = √7056"},
        {heron, 1, "2F : a = 168 : 14; oder über die rechtwinkligen Dreiecke: a_1 = (a² + b² − c²) : (2 · a) = "
                   "(14² + 13² − 15²) : 28 = 5, h_a = √(b² − a_1²) = √(13² − 5²) = √144"},
        {trapez, 1, "rechter Schenkel √(a_2² + h_a²) = √(9² + 12²) = √225"},
        {parallelogramm, 1, "2 · (a_1 + b) = 2 · (5 + 13), b = √(a_1² + h_a²) = √(5² + 12²) = √169"},
        {parallelogramm, 2, "a_2 · h_a = 9 · 12"},
        {rechtwinklig, 2, "untere Grundseite a_2 + g = 9 + 7 = 16; (a_2 + g + g) · h_a : 2 = (16 + 7) · 12 : 2"},
        {rechtwinklig, 3, "(a_2 + g) + g + h_a + c = 16 + 7 + 12 + 15, c = √(a_2² + h_a²) = √(9² + 12²) = √225"},
        {hoehen, 0, "2F : a = 168 : 14"},
        // At 1 cm ≙ 5 mm: 75 mm on paper, a millimetre either way.
        {konstruieren, 0, "gemessen 75 mm auf dem Blatt, richtig von 74 mm bis 76 mm; Kontrolle: a_2 = a − a_1 = 14 − 5 = "
                          "9, c = √(a_2² + h_a²) = √(9² + 12²) = √225"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(arkusz(6, p.rodzaj).grupy.at(0).at(0).loesung.at(p.wartosc).rachunek, p.rachunek)
            << static_cast<int>(p.rodzaj);
}

// --einheit: the unit after every length, its square after every area; LE
// with FE. The values stay the same.
TEST(Einheit, DlugosciIPola) {
    const std::pair<dreiecke::Jednostka, Napisy> przypadki[] = {
        {dreiecke::Jednostka::mm, {"a = 14 mm", "F = 84 mm²", "hb = 12 12/13 mm"}},
        {dreiecke::Jednostka::cm, {"a = 14 cm", "F = 84 cm²", "hb = 12 12/13 cm"}},
        {dreiecke::Jednostka::m, {"a = 14 m", "F = 84 m²", "hb = 12 12/13 m"}},
        {dreiecke::Jednostka::LE, {"a = 14 LE", "F = 84 FE", "hb = 12 12/13 LE"}},
    };
    for (const auto& [jednostka, oczekiwane] : przypadki) {
        dreiecke::OpcjeBlatt o;
        o.einheit = jednostka;
        const Napisy l = testy::zwykle(arkusz(6, RodzajZadania::berechnen, o).grupy.at(0).at(0).loesung);
        EXPECT_EQ((Napisy{l.at(0), l.at(4), l.at(5)}), oczekiwane);
    }
}

// The thin space of a mixed number and the blanks around "=" never break.
TEST(Einheit, SpacjeNieLamiaSie) {
    const dreiecke::Wartosc hb = arkusz(6, RodzajZadania::berechnen).grupy.at(0).at(0).loesung.at(5);
    EXPECT_EQ(hb.napis(), "h_b\u00A0=\u00A012\u202F12/13\u00A0cm");
}

// --dezimal 2: the fractional heights also rounded half up with a comma,
// beside the exact value; whole ones stay as they are.
TEST(Dezimal, UlamkiZaokraglone) {
    const std::pair<int32_t, Napisy> przypadki[] = {
        {1, {"hb = 4 4/5 cm ≈ 4,80 cm", "hc = 4 4/5 cm ≈ 4,80 cm"}},
        {6, {"hb = 12 12/13 cm ≈ 12,92 cm", "hc = 11 1/5 cm ≈ 11,20 cm"}},
        {38, {"hb = 14 10/37 cm ≈ 14,27 cm", "hc = 35 1/5 cm ≈ 35,20 cm"}},
        // 42 18/61 = 42,29508…, 37 16/17 = 37,94117…
        {120, {"hb = 42 18/61 cm ≈ 42,30 cm", "hc = 37 16/17 cm ≈ 37,94 cm"}},
    };
    dreiecke::OpcjeBlatt o;
    o.dezimal = 2;
    for (const auto& [nr, oczekiwane] : przypadki) {
        const Napisy l = testy::zwykle(arkusz(nr, RodzajZadania::hoehen, o).grupy.at(0).at(0).loesung);
        EXPECT_EQ(l.at(0).find("≈"), std::string::npos) << l.at(0);   // ha is whole
        EXPECT_EQ((Napisy{l.at(1), l.at(2)}), oczekiwane) << nr;
    }
    o.dezimal = 1;
    EXPECT_EQ(testy::zwykly(arkusz(6, RodzajZadania::hoehen, o).grupy.at(0).at(0).loesung.at(1).napis()),
              "hb = 12 12/13 cm ≈ 12,9 cm");
}

// Points by working step: a sum or a product 1, a Pythagoras step or a height
// from the area 2, Heron's formula 3; a construction its sketch 1, drawing 3,
// description 2 and the measured side 1. A task is worth its steps together,
// a group its tasks.
TEST(Punkte, ZaKrokIRazemWGrupie) {
    using enum RodzajZadania;
    const std::pair<RodzajZadania, std::vector<int32_t>> kroki[] = {
        {berechnen, {1, 2, 2, 1, 1, 2, 2}}, {konstruieren, {1, 3, 2, 1}}, {trapez, {1, 2, 2, 2, 1}},
        {rueckwaerts, {2, 2, 1, 1, 1}},     {heron, {3, 2, 2, 2}},        {parallelogramm, {1, 3, 1, 3}},
        {rechtwinklig, {3, 3, 3, 3}},       {hoehen, {2, 2, 2}}};
    const std::pair<RodzajZadania, int32_t> sumy[] = {{berechnen, 11}, {konstruieren, 7},    {trapez, 8},
                                                      {rueckwaerts, 7}, {heron, 9},          {parallelogramm, 8},
                                                      {rechtwinklig, 12}, {hoehen, 6}};
    for (const auto& [rodzaj, n] : kroki) {
        const dreiecke::Zadanie z = arkusz(6, rodzaj).grupy.at(0).at(0);
        std::vector<int32_t> punkte;
        for (const auto& c : z.czesci) punkte.push_back(c.punkte);
        for (const auto& w : z.loesung) punkte.push_back(w.punkte);
        EXPECT_EQ(punkte, n) << static_cast<int>(rodzaj);
    }
    for (const auto& [rodzaj, n] : sumy) {
        EXPECT_EQ(dreiecke::punkte_zadania(rodzaj), n) << static_cast<int>(rodzaj);
        EXPECT_EQ(arkusz(38, rodzaj).grupy.at(0).at(0).punkte, n) << static_cast<int>(rodzaj);
    }
    const auto s = testy::stan_blatt();
    dreiecke::OpcjeBlatt o = testy::numery({6, 38, 120, 1, 7, 8});
    o.gruppen = 2;
    o.aufgaben = {berechnen, heron};
    o.test = true;
    const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 0);
    EXPECT_TRUE(a.punkte);
    EXPECT_EQ(a.punkte_grup, (std::vector<int32_t>{11 + 9 + 11, 11 + 9 + 11}));
}

// A construction's scale makes its given lengths whole millimetres: 120 (43,
// 11, 60) would fit at 1,5 mm but for a = 64,5 mm, so 1 mm; its steps name
// each length in the unit and on paper.
TEST(Konstruktion, SkalaWCalychMilimetrachIKroki) {
    const std::pair<int32_t, double> skale[] = {{1, 10}, {6, 5}, {38, 3}, {120, 1}};
    for (const auto& [nr, mm] : skale)
        EXPECT_EQ(arkusz(nr, RodzajZadania::konstruieren).grupy.at(0).at(0).mm_na_jednostke, mm) << nr;
    const dreiecke::Zadanie z = arkusz(6, RodzajZadania::konstruieren).grupy.at(0).at(0);
    const auto s = testy::stan_blatt();
    const dreiecke::RysunekZadania r = dreiecke::rysunek_zadania(*s, z, "x-");
    Napisy kroki;
    for (const auto& k : r.kroki) kroki.push_back(testy::zwykly(k.zdanie));
    EXPECT_EQ(kroki, (Napisy{"Zeichne die Seite a = 14 cm ≙ 70 mm als Strecke BC.",
                             "Trage a1 = 5 cm ≙ 25 mm von C aus auf BC ab: der Fußpunkt H.",
                             "Errichte in H die Senkrechte zu BC.",
                             "Trage ha = 12 cm ≙ 60 mm von H aus auf der Senkrechten ab: der Punkt A.",
                             "Verbinde A mit B und mit C: die Seiten c und b."}));
    EXPECT_EQ(r.skala, "1 cm ≙ 5 mm");
    EXPECT_TRUE(r.szkic_w_rozwiazaniu);
}

// The grading key of totals worked by hand: each bound rounded half up to
// half points, the bands one after another down to 0.
TEST(Notenschluessel, ProgiJakPoliczoneRecznie) {
    const struct {
        int32_t suma;
        dreiecke::Notenschluessel klucz;
        Napisy progi;
    } przypadki[] = {
        // 11: 10,12 → 10; 8,91 → 9; 7,37 → 7,5; 5,5; 3,3 → 3,5.
        {11, dreiecke::KLUCZ_DOMYSLNY, {"10 – 11", "9 – 9,5", "7,5 – 8,5", "5,5 – 7", "3,5 – 5", "0 – 3"}},
        // 22: 20,24 → 20; 17,82 → 18; 14,74 → 14,5; 11; 6,6 → 6,5.
        {22, dreiecke::KLUCZ_DOMYSLNY, {"20 – 22", "18 – 19,5", "14,5 – 17,5", "11 – 14", "6,5 – 10,5", "0 – 6"}},
        // 2: 1,84 → 2; 1,62 → 1,5; 1,34 → 1,5, so grade 3 has no score of its own.
        {2, dreiecke::KLUCZ_DOMYSLNY, {"2", "1,5", "–", "1", "0,5", "0"}},
        {40, {90, 75, 60, 45, 20}, {"36 – 40", "30 – 35,5", "24 – 29,5", "18 – 23,5", "8 – 17,5", "0 – 7,5"}},
    };
    for (const auto& p : przypadki) {
        Napisy progi;
        for (const auto& prog : dreiecke::klucz_ocen(p.suma, p.klucz)) progi.push_back(dreiecke::tekst_progu(prog));
        EXPECT_EQ(progi, p.progi) << p.suma;
    }
}

// Over totals and keys: every score in half points from 0 to the total lies
// in exactly one band, grade 1 holds the total and grade 6 the 0.
TEST(Notenschluessel, KazdyWynikWJednymPasmie) {
    const dreiecke::Notenschluessel klucze[] = {dreiecke::KLUCZ_DOMYSLNY, {100, 99, 98, 97, 1}, {55, 44, 33, 22, 11}};
    for (const auto& k : klucze)
        for (int32_t suma = 0; suma <= 120; ++suma) {
            const auto progi = dreiecke::klucz_ocen(suma, k);
            for (int64_t wynik = 0; wynik <= 2 * suma; ++wynik) {
                int ile = 0;
                for (const auto& p : progi) ile += !p.pusty() && p.od <= wynik && wynik <= p.do_;
                ASSERT_EQ(ile, 1) << suma << " " << wynik;
            }
            if (suma > 0) {
                EXPECT_EQ(progi.front().do_, 2 * suma);
                EXPECT_EQ(progi.back().od, 0);
            }
        }
}

TEST(Notenschluessel, TekstKlucza) {
    const std::pair<const char*, bool> przypadki[] = {
        {"92,81,67,50,30", true}, {"100,99,98,97,1", true}, {"92,81,67,50", false}, {"92,81,67,50,30,10", false},
        {"92,92,67,50,30", false}, {"81,92,67,50,30", false}, {"101,81,67,50,30", false}, {"92,81,67,50,0", false},
        {"92,,67,50,30", false}, {"92,81,67,50,30,", false}, {"", false}, {"a,b,c,d,e", false}, {"92;81;67;50;30", false}};
    for (const auto& [tekst, dobry] : przypadki) {
        const dreiecke::OdczytKlucza k = dreiecke::klucz_z_tekstu(tekst);
        EXPECT_EQ(k.klucz.has_value(), dobry) << tekst;
        EXPECT_EQ(k.blad.empty(), dobry) << tekst;
        if (dobry) {
            EXPECT_EQ(dreiecke::tekst_klucza(*k.klucz), tekst);
        } else {
            EXPECT_NE(k.blad.find("fünf Prozentzahlen für die Noten 1 bis 5"), std::string::npos) << k.blad;
        }
    }
}

// What belongs to a class test stands on a class test only.
TEST(Notenschluessel, TylkoZTestem) {
    const auto s = testy::stan_blatt();
    dreiecke::OpcjeBlatt o = testy::numery({6});
    o.zeit = 45;
    EXPECT_EQ(dreiecke::uloz_arkusz(*s, o, 0).blad, "--zeit nur zusammen mit --test");
    o.zeit.reset();
    o.hilfsmittel = "Taschenrechner";
    EXPECT_EQ(dreiecke::uloz_arkusz(*s, o, 0).blad, "--hilfsmittel nur zusammen mit --test");
    o.hilfsmittel.reset();
    o.notenschluessel = dreiecke::KLUCZ_DOMYSLNY;
    EXPECT_EQ(dreiecke::uloz_arkusz(*s, o, 0).blad, "--notenschluessel nur zusammen mit --test");
    o.test = true;
    o.zeit = 45;
    o.hilfsmittel = "Taschenrechner";
    EXPECT_EQ(dreiecke::uloz_arkusz(*s, o, 0).blad, "");
}

// The second argument is a position counted from 0. An empty list stands for a built-in rotation
// of three kinds, so position 3 is back at berechnen, and the other five kinds come up only when a
// list names them.
TEST(RodzajZadania, KolejnoscZListyAlboWszystkieNaZmiane) {
    using enum RodzajZadania;
    EXPECT_EQ(dreiecke::rodzaj_zadania({}, 0), berechnen);
    EXPECT_EQ(dreiecke::rodzaj_zadania({}, 1), konstruieren);
    EXPECT_EQ(dreiecke::rodzaj_zadania({}, 2), trapez);
    EXPECT_EQ(dreiecke::rodzaj_zadania({}, 3), berechnen);
    // A given list is used in its own order, not in that of the enum, and wraps round at its
    // length: with two entries, position 2 is 2 mod 2 = 0 and gives trapez again.
    EXPECT_EQ(dreiecke::rodzaj_zadania({trapez, berechnen}, 0), trapez);
    EXPECT_EQ(dreiecke::rodzaj_zadania({trapez, berechnen}, 1), berechnen);
    EXPECT_EQ(dreiecke::rodzaj_zadania({trapez, berechnen}, 2), trapez);
}

}  // namespace
