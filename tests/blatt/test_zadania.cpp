// Tasks and solutions of triangles worked out by hand: triangle 1 (a1 = a2 = 3,
// ha = 4), 6 (5, 9, 12), 38 (35, 9, 12) and 120 (11, 32, 60).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/zadania.h"

namespace {

using dreiecke::RodzajZadania;
using Napisy = std::vector<std::string>;

Napisy napisy(const std::vector<dreiecke::Wartosc>& w) {
    Napisy n;
    for (const auto& v : w) n.push_back(v.napis());
    return n;
}

struct Przypadek {
    int32_t nr;
    RodzajZadania rodzaj;
    Napisy gegeben, loesung;
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << "Dreieck " << p.nr << " Art " << static_cast<int>(p.rodzaj); }

class ZadanieRecznie : public ::testing::TestWithParam<Przypadek> {};

TEST_P(ZadanieRecznie, DaneIWynikiJakPoliczoneRecznie) {
    const Przypadek& p = GetParam();
    const auto s = testy::stan_blatt();
    dreiecke::OpcjeBlatt o = testy::numery({p.nr});
    o.aufgaben = {p.rodzaj};
    const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 0);
    ASSERT_EQ(a.blad, "");
    ASSERT_EQ(a.grupy.size(), 1u);
    ASSERT_EQ(a.grupy[0].size(), 1u);
    const dreiecke::Zadanie& z = a.grupy[0][0];
    EXPECT_EQ(z.nr, p.nr);
    EXPECT_EQ(napisy(z.gegeben), p.gegeben);
    EXPECT_EQ(napisy(z.loesung), p.loesung);
    for (const auto& w : z.loesung) EXPECT_FALSE(w.rachunek.empty()) << w.napis();
}

// Trapezoid: g = a / 2 rounded up, lower base a1 + g + a2, legs b and c,
// F = (lower + g) * ha / 2, U = lower + g + b + c.
INSTANTIATE_TEST_SUITE_P(
    Blatt, ZadanieRecznie,
    ::testing::Values(
        Przypadek{1, RodzajZadania::berechnen, {"a1 = 3", "a2 = 3", "ha = 4"},
                  {"a = 6", "b = 5", "c = 5", "U = 16", "F = 12", "hb = 4 4/5", "hc = 4 4/5"}},
        Przypadek{6, RodzajZadania::berechnen, {"a1 = 5", "a2 = 9", "ha = 12"},
                  {"a = 14", "b = 13", "c = 15", "U = 42", "F = 84", "hb = 12 12/13", "hc = 11 1/5"}},
        Przypadek{38, RodzajZadania::berechnen, {"a1 = 35", "a2 = 9", "ha = 12"},
                  {"a = 44", "b = 37", "c = 15", "U = 96", "F = 264", "hb = 14 10/37", "hc = 35 1/5"}},
        Przypadek{6, RodzajZadania::konstruieren, {"a = 14", "b = 13", "ha = 12"}, {"c = 15"}},
        Przypadek{38, RodzajZadania::konstruieren, {"a = 44", "b = 37", "ha = 12"}, {"c = 15"}},
        Przypadek{1, RodzajZadania::trapez, {"a1 = 3", "a2 = 3", "ha = 4", "g = 3"},
                  {"a = 9", "c = 5", "d = 5", "F = 24", "U = 22"}},
        Przypadek{6, RodzajZadania::trapez, {"a1 = 5", "a2 = 9", "ha = 12", "g = 7"},
                  {"a = 21", "c = 13", "d = 15", "F = 168", "U = 56"}},
        Przypadek{38, RodzajZadania::trapez, {"a1 = 35", "a2 = 9", "ha = 12", "g = 22"},
                  {"a = 66", "c = 37", "d = 15", "F = 528", "U = 140"}},
        // a = 43 odd: (a + g) = 87 is odd, the halving comes after the product.
        Przypadek{120, RodzajZadania::trapez, {"a1 = 11", "a2 = 32", "ha = 60", "g = 22"},
                  {"a = 65", "c = 61", "d = 68", "F = 2610", "U = 216"}}));

TEST(RodzajZadania, KolejnoscZListyAlboWszystkieNaZmiane) {
    using enum RodzajZadania;
    EXPECT_EQ(dreiecke::rodzaj_zadania({}, 0), berechnen);
    EXPECT_EQ(dreiecke::rodzaj_zadania({}, 1), konstruieren);
    EXPECT_EQ(dreiecke::rodzaj_zadania({}, 2), trapez);
    EXPECT_EQ(dreiecke::rodzaj_zadania({}, 3), berechnen);
    EXPECT_EQ(dreiecke::rodzaj_zadania({trapez, berechnen}, 0), trapez);
    EXPECT_EQ(dreiecke::rodzaj_zadania({trapez, berechnen}, 1), berechnen);
    EXPECT_EQ(dreiecke::rodzaj_zadania({trapez, berechnen}, 2), trapez);
}

}  // namespace
