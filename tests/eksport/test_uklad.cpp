// Figure layout: the worked example reproduced bit for bit, the parallelogram
// heights, and the cases where the formulas meet zero, negative or tiny values.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "eksport/przyklad.h"
#include "export/uklad.h"

namespace {

using dreiecke::Stan;

// Triangle 7 (5, 9, 12) with the upper bases 10, 20, 4 in slot 0, and the
// triangle 35, 9, 12 in slot 1.
std::unique_ptr<Stan> przyklad() {
    auto s = testy::przyklad_jednego(10, 20, 4);
    testy::do_katalogu(*s, 8, 35, 9, 12);
    testy::opisz_trojkat(*s, 8, 1);
    return s;
}

// x positions and upper level of each figure slot, as in the worked example
// (shortest decimal forms of the 64-bit values, so == holds exactly).
struct Figura {
    int slot;
    std::vector<double> x;
    double gora;
};

const Figura PRZYKLAD[] = {
    {0, {-6, -4.333333333333333, -1.3333333333333333}, 1},
    {1, {0.9285714285714286, 2.2142857142857144, 7.214285714285714}, -1.2857142857142858},
    {3, {1, 2.25, 4.75, 7}, 0},
    {4, {-7.1875, -5.9375, -0.9375}, 0},
    {5, {1.4166666666666667, 2.75, 5.75}, 1},
    {6, {-5, -3.333333333333333, -1.6666666666666665}, 1},
    {7, {1, 4, 7}, 1},
};

TEST(UkladPrzyklad, WspolrzedneWszystkichFigur) {
    auto s = przyklad();
    for (const Figura& f : PRZYKLAD) {
        SCOPED_TRACE("figure slot " + std::to_string(f.slot));
        for (size_t i = 0; i < f.x.size(); ++i) EXPECT_EQ(s->wsp_x[i][f.slot], f.x[i]) << "position " << i;
        EXPECT_EQ(s->wsp_y[0][f.slot], -3.0);
        EXPECT_EQ(s->wsp_y[1][f.slot], f.gora);
    }
}

TEST(UkladPrzyklad, DlugosciPoSkalowaniu) {
    auto s = przyklad();
    struct Dlugosc {
        const char* nazwa;
        double wartosc, oczekiwana;
    };
    const Dlugosc dlugosci[] = {
        {"a1 slot 0", s->bok_a14[0], 1.6666666666666667}, {"a2 slot 0", s->bok_a24[0], 3},
        {"ha slot 0", s->ha_4[0], 4},                     {"a1 slot 1", s->bok_a14[1], 5},
        {"a2 slot 1", s->bok_a24[1], 1.2857142857142858}, {"ha slot 1", s->ha_4[1], 1.7142857142857142},
        {"a1 slot 3", s->bok_a14[3], 1.25},               {"g slot 3", s->g_podst4[0], 2.5},
        {"a2 slot 3", s->bok_a24[3], 2.25},               {"ha slot 3", s->ha_4[3], 3},
        {"lower base slot 3", s->d_podst4[0], 6},         {"lower base slot 4", s->d_podst4[1], 6.25},
        {"g slot 4", s->g_podst4[1], 5},                  {"a1 slot 4", s->bok_a14[4], 1.25},
        {"ha slot 4", s->ha_4[4], 3},                     {"lower base slot 5", s->d_podst4[2], 4.333333333333333},
        {"g slot 5", s->g_podst4[2], 1.3333333333333333}, {"a2 slot 5", s->bok_a24[5], 3},
        {"ha slot 5", s->ha_4[5], 4},                     {"a1 slot 6", s->bok_a14[6], 1.6666666666666667},
        {"ha slot 6", s->ha_4[6], 4},                     {"a2 slot 7", s->bok_a24[7], 3},
        {"ha slot 7", s->ha_4[7], 4},
    };
    for (const Dlugosc& d : dlugosci) EXPECT_EQ(d.wartosc, d.oczekiwana) << d.nazwa;
    EXPECT_EQ(s->d_podst[1], 25);
    EXPECT_EQ(s->d_podst[2], 13);
}

// Scale, vertical candidate and margin of the last figure each operation lays out.
struct Krok {
    const char* nazwa;
    void (*wykonaj)(Stan&);
    double skala, pionowy, margines;
};

std::ostream& operator<<(std::ostream& os, const Krok& k) { return os << k.nazwa; }

class UkladKroki : public ::testing::TestWithParam<Krok> {};

TEST_P(UkladKroki, SkalaIMargines) {
    auto s = przyklad();
    s->iloraz_11 = s->iloraz_22 = s->wartosc = -99;
    GetParam().wykonaj(*s);
    EXPECT_EQ(s->iloraz_11, GetParam().skala);
    EXPECT_EQ(s->iloraz_22, GetParam().pionowy);
    EXPECT_EQ(s->wartosc, GetParam().margines);
}

INSTANTIATE_TEST_SUITE_P(
    Przyklad, UkladKroki,
    ::testing::Values(
        // slot 0: 0.6666666666666665, not ...67, from the order of the subtractions
        Krok{"slot0", [](Stan& s) { dreiecke::wyliczenie_wsp(s, 0); }, 3, 3, 0.6666666666666665},
        // slot 1: horizontal candidate 7 wins, the figure is wider than 6: negative margin
        Krok{"slot1", [](Stan& s) { dreiecke::wyliczenie_wsp(s, 1); }, 7, 3, -0.1428571428571429},
        Krok{"trapez", dreiecke::wyliczenie_wsp_trojkat_trapez, 4, 3, 0},
        Krok{"trapezyProstokatne", dreiecke::wyliczenie_wsp_trapezy_prostok, 3, 3, 0.8333333333333335},
        // slot 7: equal candidates 3 and 3
        Krok{"rownolegloboki", dreiecke::wyliczenie_wsp_rownolegl, 3, 3, 0}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(UkladRownolegloboki, DrugieWysokosciPrzykladu) {
    auto s = testy::przyklad_jednego(10, 20, 4);
    EXPECT_EQ(s->c_hb3[2], 4);
    EXPECT_EQ(s->l_hb3[2], 8);
    EXPECT_EQ(s->m_hb3[2], 13);
    EXPECT_EQ(s->c_hb3[3], 7);
    EXPECT_EQ(s->l_hb3[3], 1);
    EXPECT_EQ(s->m_hb3[3], 5);
    // The scratch values are left with parallelogram 2: area 108, remainder 3/15 reduced.
    EXPECT_EQ(s->pole, 108.0);
    EXPECT_EQ(s->licznik_1, 1);
    EXPECT_EQ(s->mianownik_1, 5);
    // Triangle slots keep their own heights.
    EXPECT_EQ(s->l_hb3[0], 12);
    EXPECT_EQ(s->m_hb3[0], 13);
}

// Second height leg * ha / side as whole part, numerator, denominator; run for
// both parallelograms with the same leg and side.
struct Wysokosc {
    int32_t noga, ha, bok;
    int32_t calosc, licznik, mianownik;
};

std::ostream& operator<<(std::ostream& os, const Wysokosc& w) {
    return os << "leg " << w.noga << ", ha " << w.ha << ", side " << w.bok;
}

class DrugaWysokosc : public ::testing::TestWithParam<Wysokosc> {};

TEST_P(DrugaWysokosc, UlamekMieszany) {
    const Wysokosc& w = GetParam();
    Stan s;
    s.bok_a13[0] = s.bok_a23[0] = w.noga;
    s.ha_3[0] = w.ha;
    s.bok_b3[0] = s.bok_c3[0] = w.bok;
    dreiecke::wyliczenie_wsp_rownolegl(s);
    for (size_t wpis : {2u, 3u}) {
        EXPECT_EQ(s.c_hb3[wpis], w.calosc) << wpis;
        EXPECT_EQ(s.l_hb3[wpis], w.licznik) << wpis;
        EXPECT_EQ(s.m_hb3[wpis], w.mianownik) << wpis;
    }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, DrugaWysokosc,
                         ::testing::Values(Wysokosc{5, 12, 13, 4, 8, 13},    // 60 / 13, already reduced
                                           Wysokosc{9, 12, 15, 7, 1, 5},     // 108 / 15, 3/15 reduced
                                           Wysokosc{15, 20, 25, 12, 0, 25},  // whole: side stays the denominator
                                           Wysokosc{16, 12, 20, 9, 3, 5}));  // 192 / 20, 12/20 reduced

// The margin takes 6 - (a + a): with a1 = a2 = 20, ha = 99 (scale 24) the other
// order, (6 - a) - a, would move the corners in the last digit. Values worked
// out separately in the layout's order.
TEST(UkladRownolegloboki, MarginesOdPodwojonegoBoku) {
    Stan s;
    s.bok_a13[0] = s.bok_a23[0] = 20;
    s.ha_3[0] = 99;
    s.bok_b3[0] = s.bok_c3[0] = 101;
    dreiecke::wyliczenie_wsp_rownolegl(s);
    EXPECT_EQ(s.iloraz_11, 24.0);
    EXPECT_EQ(s.wartosc, 2.1666666666666665);
    const double lewe[] = {-3.75, -2.9166666666666665, -2.083333333333333};
    const double prawe[] = {2.083333333333333, 2.9166666666666665, 3.75};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.wsp_x[i][6], lewe[i]) << i;
        EXPECT_EQ(s.wsp_x[i][7], prawe[i]) << i;
    }
}

TEST(UkladLustro, TrojkatWSlocie1JestOdbiciemSlotu0) {
    const int32_t trojkaty[][3] = {{5, 9, 12}, {35, 9, 12}, {5, 16, 12}, {9, 40, 40}, {3, 4, 4}, {20, 99, 21}};
    for (const auto& t : trojkaty) {
        Stan s;
        for (size_t k : {0u, 1u}) {
            s.bok_a13[k] = t[0];
            s.bok_a23[k] = t[1];
            s.bok_a3[k] = t[0] + t[1];
            s.ha_3[k] = t[2];
        }
        dreiecke::wyliczenie_wsp(s, 0);
        dreiecke::wyliczenie_wsp(s, 1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s.wsp_x[i][1], -s.wsp_x[2 - i][0]) << t[0] << " " << t[1] << " " << i;
        EXPECT_EQ(s.wsp_y[1][1], s.wsp_y[1][0]);
    }
}

// The lower base is summed as (a2 + a1) + g before the margin is taken; with
// the upper base 2 another order would move every corner in the last digit.
// Values worked out separately in that order.
TEST(UkladPodstawy, KolejnoscSumyDolnejPodstawyTrapezu) {
    auto s = testy::przyklad_jednego(2, 20, 4);
    EXPECT_EQ(s->d_podst4[0], 5.333333333333334);
    EXPECT_EQ(s->wsp_x[0][3], 1.1666666666666665);
    EXPECT_EQ(s->wsp_x[1][3], 2.833333333333333);
    EXPECT_EQ(s->wsp_x[2][3], 3.4999999999999996);
    EXPECT_EQ(s->wsp_x[3][3], 6.5);
}

TEST(UkladPodstawy, GornaPodstawa0LaczyPolozenia) {
    auto s = testy::przyklad_jednego(0, 0, 0);
    EXPECT_EQ(s->wsp_x[1][3], s->wsp_x[2][3]);
    EXPECT_EQ(s->wsp_x[1][4], s->wsp_x[2][4]);
    EXPECT_EQ(s->wsp_x[0][5], s->wsp_x[1][5]);
    // The other pieces keep their length.
    EXPECT_LT(s->wsp_x[0][3], s->wsp_x[1][3]);
    EXPECT_LT(s->wsp_x[2][3], s->wsp_x[3][3]);
    EXPECT_LT(s->wsp_x[0][4], s->wsp_x[1][4]);
    EXPECT_LT(s->wsp_x[1][5], s->wsp_x[2][5]);
}

TEST(UkladPodstawy, UjemnaGornaPodstawaZamieniaStronyNaroznikow) {
    auto s = testy::przyklad_jednego(-4, -2, -3);
    EXPECT_GT(s->wsp_x[1][3], s->wsp_x[2][3]);
    EXPECT_GT(s->wsp_x[1][4], s->wsp_x[2][4]);
    EXPECT_GT(s->wsp_x[0][5], s->wsp_x[1][5]);
    EXPECT_EQ(s->d_podst[1], 3);
    EXPECT_EQ(s->d_podst[2], 6);
}

// A figure too small for both candidates (ha below 4, width below 6) is drawn
// unscaled instead of being divided by 0.
TEST(UkladSkala, KandydaciPonizej1DajaSkale1) {
    Stan s;
    s.bok_a13[0] = 5;
    s.bok_a23[0] = 9;
    s.ha_3[0] = 3;
    s.g_podst = {-20, 0, -10};
    s.d_podst[0] = -6;  // -20 + 5 + 9
    dreiecke::wyliczenie_wsp_trapezy_prostok(s);
    EXPECT_EQ(s.iloraz_11, 1.0);
    // Right trapezoid 1: lower base 5, margin 0.5.
    EXPECT_EQ(s.wsp_x[2][4], -1.25);
    EXPECT_EQ(s.wsp_x[1][4], -1.25);
    EXPECT_EQ(s.wsp_x[0][4], -6.25);
    EXPECT_EQ(s.wsp_y[1][4], 0.0);
    // Right trapezoid 2: lower base -1 (a candidate of 0), margin 3.5.
    EXPECT_EQ(s.wsp_x[0][5], 2.75);
    EXPECT_EQ(s.wsp_x[1][5], -7.25);
    EXPECT_EQ(s.wsp_x[2][5], 1.75);
    // Trapezoid: lower base -6 gives a negative horizontal candidate.
    dreiecke::wyliczenie_wsp_trojkat_trapez(s);
    EXPECT_EQ(s.iloraz_11, 1.0);
    EXPECT_EQ(s.d_podst4[0], -6.0);
    EXPECT_EQ(s.wsp_x[0][3], 4.0);  // margin 6
    EXPECT_EQ(s.wsp_x[3][3], -2.0);  // 4 + 5 - 20 + 9
}

TEST(UkladSkala, WiekszyKandydatAlbo1) {
    // a1, a2, ha and the scale of the triangle.
    const int32_t przypadki[][4] = {
        {5, 9, 12, 3}, {35, 9, 12, 7}, {9, 9, 12, 3},   {12, 12, 12, 4},
        {1, 1, 3, 1},  {1, 1, -40, 1}, {-30, -6, -8, 1}, {0, 0, 0, 1},
    };
    for (const auto& p : przypadki) {
        Stan s;
        s.bok_a13[0] = p[0];
        s.bok_a23[0] = p[1];
        s.bok_a3[0] = p[0] + p[1];
        s.ha_3[0] = p[2];
        dreiecke::wyliczenie_wsp(s, 0);
        EXPECT_EQ(s.iloraz_11, p[3]) << p[0] << " " << p[1] << " " << p[2];
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(s.wsp_x[i][0]));
        EXPECT_TRUE(std::isfinite(s.wsp_y[1][0]));
    }
}

TEST(UkladSkala, SlotSpozaTrojkatowBezSkutkow) {
    Stan s;
    dreiecke::wyliczenie_wsp(s, 2);
    dreiecke::wyliczenie_wsp(s, -1);
    EXPECT_EQ(s.iloraz_11, 0.0);
    EXPECT_EQ(s.wsp_y[0][2], 0.0);
}

}  // namespace
