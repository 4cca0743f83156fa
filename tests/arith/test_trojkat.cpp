// The derivation of one triangle and the fraction reduction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "arith/trojkat.h"

namespace dreiecke {

// Readable values in failure messages.
void PrintTo(const Ulamek& u, std::ostream* os) {
    *os << "{" << u.calosc << ", " << u.licznik << "/" << u.mianownik << "}";
}
void PrintTo(const Trojkat& t, std::ostream* os) {
    *os << "{a " << t.bok_a << ", b " << t.bok_b << ", c " << t.bok_c << ", F " << t.pole << ", hb ";
    PrintTo(t.hb, os);
    *os << ", hc ";
    PrintTo(t.hc, os);
    *os << "}";
}

}  // namespace dreiecke

namespace {

using dreiecke::oblicz_boki_wys;
using dreiecke::oblicz_trojkat;
using dreiecke::Stan;
using dreiecke::Trojkat;
using dreiecke::Ulamek;

constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();

// The derived values of a state, gathered for comparison.
Trojkat pochodne(const Stan& s) {
    return Trojkat{s.bok_a, s.bok_b, s.bok_c, s.pole,
                   Ulamek{s.calosc_1, s.licznik_1, s.mianownik_1},
                   Ulamek{s.calosc_2, s.licznik_2, s.mianownik_2}};
}

// Fills all ten derived values with something no derivation gives.
void zasmiec(Stan& s) {
    s.bok_a = s.bok_b = s.bok_c = -77;
    s.pole = -77.5;
    s.calosc_1 = s.licznik_1 = s.mianownik_1 = -77;
    s.calosc_2 = s.licznik_2 = s.mianownik_2 = -77;
}

// ---------------------------------------------------------------------------
// Edge cases of the derivation, one table.

struct PrzypadekWyprowadzenia {
    const char* nazwa;
    int32_t a1, a2, ha;
    Trojkat oczekiwany;
};

std::ostream& operator<<(std::ostream& os, const PrzypadekWyprowadzenia& p) {
    return os << p.nazwa << " (a1 " << p.a1 << ", a2 " << p.a2 << ", ha " << p.ha << ")";
}

const PrzypadekWyprowadzenia PRZYPADKI_WYPROWADZENIA[] = {
    // The three worked examples: 5 9 12, 9 16 12, 16 5 12.
    {"Przyklad_5_9_12", 5, 9, 12, {14, 13, 15, 84.0, {12, 12, 13}, {11, 1, 5}}},
    {"WysokosciCalkowite_9_16_12", 9, 16, 12, {25, 15, 20, 150.0, {20, 0, 15}, {15, 0, 20}}},
    {"Skrocenie_16_5_12", 16, 5, 12, {21, 20, 13, 126.0, {12, 3, 5}, {19, 5, 13}}},
    // Triangle 1 of the catalogue: hb = hc = 24/5.
    {"Trojkat1_3_3_4", 3, 3, 4, {6, 5, 5, 12.0, {4, 4, 5}, {4, 4, 5}}},
    // Height file missing: ha = 0 gives b = a1, c = a2, F = 0, heights 0 over the sides.
    {"WysokoscZero", 3, 4, 0, {7, 3, 4, 0.0, {0, 0, 3}, {0, 0, 4}}},
    {"WysokoscZeroDuze", 5000, 12000, 0, {17000, 5000, 12000, 0.0, {0, 0, 5000}, {0, 0, 12000}}},
    // Zero entries from a missing or short catalogue: a side of 0 gives 0, 0, 0.
    {"WszystkoZero", 0, 0, 0, {0, 0, 0, 0.0, {0, 0, 0}, {0, 0, 0}}},
    {"A1iHaZero", 0, 5, 0, {5, 0, 5, 0.0, {0, 0, 0}, {0, 0, 5}}},
    {"A2iHaZero", 7, 0, 0, {7, 7, 0, 0.0, {0, 0, 7}, {0, 0, 0}}},
    {"TylkoHa", 0, 0, 12, {0, 12, 12, 0.0, {0, 0, 12}, {0, 0, 12}}},
    // a2 file missing: c = ha, 2F = a1 * ha.  60 / 13 = 4 8/13, 60 / 12 = 5.
    {"A2Zero", 5, 0, 12, {5, 13, 12, 30.0, {4, 8, 13}, {5, 0, 12}}},
    // Sums of squares that are not squares: sides truncated, odd a * ha halved down.
    {"NieKwadrat_1_1_1", 1, 1, 1, {2, 1, 1, 1.0, {2, 0, 1}, {2, 0, 1}}},
    {"NieKwadrat_2_3_1", 2, 3, 1, {5, 2, 3, 2.0, {2, 0, 2}, {1, 1, 3}}},
    // The example times 100: 2F = 1680000; / 1300 = 1292 400/1300 = 1292 4/13; / 1500 = 1120.
    {"Skalowany_500_900_1200", 500, 900, 1200, {1400, 1300, 1500, 840000.0, {1292, 4, 13}, {1120, 0, 1500}}},
    // Largest squares still in range: 46340^2 + 0^2; b = 46340, 2F = 0 * ... = 0.
    {"GranicaKwadratu", 0, 0, 46340, {0, 46340, 46340, 0.0, {0, 0, 46340}, {0, 0, 46340}}},
};

class Wyprowadzenie : public ::testing::TestWithParam<PrzypadekWyprowadzenia> {};

TEST_P(Wyprowadzenie, CzystaFunkcja) {
    const auto& p = GetParam();
    EXPECT_EQ(oblicz_trojkat(p.a1, p.a2, p.ha), p.oczekiwany);
}

TEST_P(Wyprowadzenie, NaStanieZPrzesunieciem) {
    const auto& p = GetParam();
    for (int32_t przesuniecie = 0; przesuniecie < 5; ++przesuniecie) {
        Stan s;
        s.numer_2 = 5;
        s.bok_a1[5 + przesuniecie] = p.a1;
        s.bok_a2[5 + przesuniecie] = p.a2;
        s.wys_ha[5 + przesuniecie] = p.ha;
        zasmiec(s);
        oblicz_boki_wys(s, przesuniecie);
        EXPECT_EQ(pochodne(s), p.oczekiwany) << "offset " << przesuniecie;
        // Deriving the same entry again gives the same ten values.
        oblicz_boki_wys(s, przesuniecie);
        EXPECT_EQ(pochodne(s), p.oczekiwany) << "offset " << przesuniecie << ", second time";
        // Nothing but the derived values changes.
        EXPECT_EQ(s.numer_2, 5);
        EXPECT_EQ(s.bok_a1[5 + przesuniecie], p.a1);
    }
}

INSTANTIATE_TEST_SUITE_P(Przyklady, Wyprowadzenie, ::testing::ValuesIn(PRZYPADKI_WYPROWADZENIA),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Wyprowadzenie, OstatniaStronaKonczySieNaTrojkacie973) {
    // numer_2 = 970 with offsets 0..2 reaches index 972, the last catalogue entry.
    Stan s;
    s.bok_a1[972] = 5;
    s.bok_a2[972] = 9;
    s.wys_ha[972] = 12;
    s.numer_2 = 970;
    oblicz_boki_wys(s, 2);
    EXPECT_EQ(pochodne(s), (Trojkat{14, 13, 15, 84.0, {12, 12, 13}, {11, 1, 5}}));
}

// ---------------------------------------------------------------------------
// algorytm_euklidesa: which pair the selector names.

struct PrzypadekSelektora {
    const char* nazwa;
    int32_t licznik, mianownik, para;
    // Pairs before (both set to the arguments unless stated) and after.
    int32_t l1, m1, l2, m2;
    int32_t l1_po, m1_po, l2_po, m2_po;
};

std::ostream& operator<<(std::ostream& os, const PrzypadekSelektora& p) { return os << p.nazwa; }

const PrzypadekSelektora PRZYPADKI_SELEKTORA[] = {
    // (3, 15, 2) with licznik_2 3 and mianownik_2 15 gives 1/5.
    {"Przyklad_3_15_para2", 3, 15, 2, 9, 10, 3, 15, 9, 10, 1, 5},
    {"Para1", 12, 20, 1, 12, 20, 7, 11, 3, 5, 7, 11},
    {"Para0DzialaNaDrugiej", 3, 15, 0, 3, 15, 3, 15, 3, 15, 1, 5},
    {"ParaMinus1", 3, 15, -1, 3, 15, 3, 15, 3, 15, 1, 5},
    {"Para3", 3, 15, 3, 3, 15, 3, 15, 3, 15, 1, 5},
    {"ParaMin32", 4, 6, MIN32, 4, 6, 4, 6, 4, 6, 2, 3},
    {"ParaMax32", 4, 6, MAX32, 4, 6, 4, 6, 4, 6, 2, 3},
    // g = 1: nothing changes.
    {"Nwd1", 12, 13, 1, 12, 13, 12, 13, 12, 13, 12, 13},
    {"Nwd1Para2", 1, 5, 2, 1, 5, 1, 5, 1, 5, 1, 5},
    // The stored pair is divided by g of the arguments (they are the same values in
    // the program; the contract divides what is stored).
    {"DzieliZapisanaPare", 3, 15, 2, 0, 0, 6, 30, 0, 0, 2, 10},
    // Equal arguments: g is the value itself.
    {"RowneArgumenty", 7, 7, 1, 7, 7, 0, 0, 1, 1, 0, 0},
    // Large co-prime and non-co-prime arguments stay fast.
    {"DuzeWzgledniePierwsze", MAX32 - 1, MAX32, 2, 0, 0, MAX32 - 1, MAX32, 0, 0, MAX32 - 1, MAX32},
    {"JedenIMax", 1, MAX32, 1, 1, MAX32, 0, 0, 1, MAX32, 0, 0},
    {"DuzeZDzielnikiem", 1 << 30, 3 << 29, 2, 0, 0, 1 << 30, 3 << 29, 0, 0, 2, 3},
    // Non-positive arguments are outside the contract: nothing changes, no endless loop.
    {"ZeroLicznik", 0, 15, 2, 0, 15, 0, 15, 0, 15, 0, 15},
    {"ZeroMianownik", 3, 0, 1, 3, 0, 3, 0, 3, 0, 3, 0},
    {"UjemnyLicznik", -3, 15, 2, -3, 15, -3, 15, -3, 15, -3, 15},
    {"UjemnyMianownik", 3, -15, 1, 3, -15, 3, -15, 3, -15, 3, -15},
    {"Min32", MIN32, MIN32, 1, MIN32, MIN32, 0, 0, MIN32, MIN32, 0, 0},
};

class Selektor : public ::testing::TestWithParam<PrzypadekSelektora> {};

TEST_P(Selektor, RedukujeWskazanaPare) {
    const auto& p = GetParam();
    Stan s;
    s.licznik_1 = p.l1;
    s.mianownik_1 = p.m1;
    s.licznik_2 = p.l2;
    s.mianownik_2 = p.m2;
    s.calosc_1 = 11;
    s.calosc_2 = 22;
    dreiecke::algorytm_euklidesa(s, p.licznik, p.mianownik, p.para);
    EXPECT_EQ(s.licznik_1, p.l1_po);
    EXPECT_EQ(s.mianownik_1, p.m1_po);
    EXPECT_EQ(s.licznik_2, p.l2_po);
    EXPECT_EQ(s.mianownik_2, p.m2_po);
    EXPECT_EQ(s.calosc_1, 11);
    EXPECT_EQ(s.calosc_2, 22);
}

INSTANTIATE_TEST_SUITE_P(Przyklady, Selektor, ::testing::ValuesIn(PRZYPADKI_SELEKTORA),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// ---------------------------------------------------------------------------
// The subtractive gcd against std::gcd.

TEST(NwdOdejmowanie, ZgodneZeStdGcdDlaMalych) {
    for (int32_t x = 1; x <= 300; ++x)
        for (int32_t y = 1; y <= 300; ++y)
            ASSERT_EQ(dreiecke::nwd_odejmowanie(x, y), std::gcd(x, y)) << x << ", " << y;
}

TEST(NwdOdejmowanie, ZgodneZeStdGcdDlaDuzych) {
    const std::vector<int32_t> wartosci = {1, 2, 3, 6, 7, 1024, 46340, 46341, 65536, 1 << 30,
                                           3 << 29, 999999937, MAX32 - 2, MAX32 - 1, MAX32};
    for (int32_t x : wartosci)
        for (int32_t y : wartosci)
            EXPECT_EQ(dreiecke::nwd_odejmowanie(x, y), std::gcd(x, y)) << x << ", " << y;
}

TEST(NwdOdejmowanie, NiedodatnieArgumentyDajaJeden) {
    for (int32_t x : {MIN32, -15, -1, 0, 1, 15, MAX32})
        for (int32_t y : {MIN32, -15, -1, 0})
            EXPECT_EQ(dreiecke::nwd_odejmowanie(x, y), 1) << x << ", " << y;
    for (int32_t y : {1, 15, MAX32}) EXPECT_EQ(dreiecke::nwd_odejmowanie(0, y), 1) << y;
}

// ---------------------------------------------------------------------------
// wysokosc_ulamek: the one height as whole part and reduced remainder.

TEST(WysokoscUlamek, ZgodnaZDzieleniemCalkowitym) {
    for (int32_t bok = 1; bok <= 60; ++bok)
        for (int32_t dwa_pola = 0; dwa_pola <= 400; ++dwa_pola) {
            const Ulamek u = dreiecke::wysokosc_ulamek(dwa_pola, bok);
            const int32_t reszta = dwa_pola % bok;
            const int32_t g = reszta == 0 ? 1 : std::gcd(reszta, bok);
            ASSERT_EQ(u, (Ulamek{dwa_pola / bok, reszta / g, bok / g})) << dwa_pola << " / " << bok;
        }
}

TEST(WysokoscUlamek, BokZeroDajeZera) {
    for (double dwa_pola : {0.0, 24.0, -24.0, 4.0e9, -4.0e9})
        EXPECT_EQ(dreiecke::wysokosc_ulamek(dwa_pola, 0), (Ulamek{0, 0, 0})) << dwa_pola;
}

// ---------------------------------------------------------------------------
// Values the catalogue never holds: zero, negative, the 32-bit limits, squares
// beyond the range. The derivation must stay defined (the sanitizer build checks
// for overflow and undefined conversions), finish, and keep its fractions sane.

TEST(WyprowadzenieWrogie, SiatkaWartosciGranicznych) {
    const std::vector<int32_t> wartosci = {MIN32, MIN32 + 1, -46341, -46340, -5, -1, 0, 1, 3, 4,
                                           12, 46340, 46341, 65536, 1 << 30, MAX32 - 1, MAX32};
    Stan s;
    s.numer_2 = 0;
    for (int32_t a1 : wartosci)
        for (int32_t a2 : wartosci)
            for (int32_t ha : wartosci) {
                const Trojkat t = oblicz_trojkat(a1, a2, ha);
                SCOPED_TRACE(::testing::Message() << "a1 " << a1 << ", a2 " << a2 << ", ha " << ha);
                const int64_t a = int64_t{a1} + a2;
                ASSERT_EQ(t.bok_a, a > MAX32 ? MAX32 : a < MIN32 ? MIN32 : a);
                ASSERT_GE(t.bok_b, 0);
                ASSERT_GE(t.bok_c, 0);
                ASSERT_TRUE(std::isfinite(t.pole));
                ASSERT_EQ(t.pole, std::trunc(t.pole));
                for (const auto& [u, bok] : {std::pair{t.hb, t.bok_b}, std::pair{t.hc, t.bok_c}}) {
                    if (bok == 0) {
                        ASSERT_EQ(u, (Ulamek{0, 0, 0}));
                    } else if (u.licznik > 0) {
                        // Reduced: the denominator divides the side, and the pair is co-prime.
                        ASSERT_GT(u.mianownik, 0);
                        ASSERT_EQ(bok % u.mianownik, 0);
                        ASSERT_EQ(std::gcd(u.licznik, u.mianownik), 1);
                    } else {
                        ASSERT_EQ(u.mianownik, bok);
                    }
                }
                // The same through the state, and again: nothing but the entry matters.
                s.bok_a1[0] = a1;
                s.bok_a2[0] = a2;
                s.wys_ha[0] = ha;
                zasmiec(s);
                oblicz_boki_wys(s, 0);
                ASSERT_EQ(pochodne(s), t);
                ASSERT_EQ(oblicz_trojkat(a1, a2, ha), t);
            }
}

TEST(WyprowadzenieWrogie, GraniceZakresuWyniku) {
    // Everything at the maximum: a, b and F clamp to the 32-bit maximum, 2F / b = 2.
    EXPECT_EQ(oblicz_trojkat(MAX32, MAX32, MAX32),
              (Trojkat{MAX32, MAX32, MAX32, static_cast<double>(MAX32), {2, 0, MAX32}, {2, 0, MAX32}}));
    // A side clamped to the maximum with a numerator one below it: reduced at once.
    const Trojkat t = oblicz_trojkat(MAX32, 0, 1);
    EXPECT_EQ(t.bok_b, MAX32);
    EXPECT_EQ(t.bok_c, 1);
    EXPECT_EQ(t.hb, (Ulamek{0, MAX32 - 1, MAX32}));
}

TEST(WyprowadzenieWrogie, IndeksPozaTablicaNicNieZmienia) {
    // Callers keep the index within 0..972; an index outside the table is ignored.
    for (auto [numer_2, przesuniecie] : {std::pair{995, 5}, std::pair{-1, 0}, std::pair{MAX32, 4},
                                        std::pair{MIN32, 0}, std::pair{0, MIN32}}) {
        Stan s;
        s.numer_2 = numer_2;
        zasmiec(s);
        const Trojkat przed = pochodne(s);
        oblicz_boki_wys(s, przesuniecie);
        EXPECT_EQ(pochodne(s), przed) << numer_2 << " + " << przesuniecie;
    }
}

}  // namespace
