// Tasks and solutions of triangles worked out by hand: triangle 1 (a1 = a2 = 3,
// ha = 4), 6 (5, 9, 12), 38 (35, 9, 12) and 120 (11, 32, 60).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/zadania.h"

namespace {

using dreiecke::RodzajZadania;
using Napisy = std::vector<std::string>;

// Turns a list of values into their printed forms such as "a = 14". Comparing two such lists
// checks count, order, label and number in one step, and a mismatch prints both lists as readable
// text.
Napisy napisy(const std::vector<dreiecke::Wartosc>& w) {
    Napisy n;
    for (const auto& v : w) n.push_back(v.napis());
    return n;
}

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

// Holds no state: it only ties the parameter type to the test body, so that the three INSTANTIATE
// blocks below can run the same checks on their own tables. Each block needs its own prefix, since
// prefix and suite name together form the test's name.
class ZadanieRecznie : public ::testing::TestWithParam<Przypadek> {};

// Builds a whole sheet for one triangle and one kind of task rather than calling the task function
// directly, so the choice of triangle, the choice of kind and the grouping are exercised along
// with the numbers.
TEST_P(ZadanieRecznie, DaneIWynikiJakPoliczoneRecznie) {
    const Przypadek& p = GetParam();
    const auto s = testy::stan_blatt();
    dreiecke::OpcjeBlatt o = testy::numery({p.nr});
    // The kinds of this list are dealt out in turn. With a single entry the sheet's only task must
    // be of this kind, whatever its position.
    o.aufgaben = {p.rodzaj};
    const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 0);
    // These three checks are ASSERT, not EXPECT: grupy[0][0] below may only be read once there is
    // one group holding one task. The error text is checked first, so a refused sheet shows its
    // reason instead of a bare size mismatch.
    ASSERT_EQ(a.blad, "");
    ASSERT_EQ(a.grupy.size(), 1u);
    ASSERT_EQ(a.grupy[0].size(), 1u);
    const dreiecke::Zadanie& z = a.grupy[0][0];
    EXPECT_EQ(z.nr, p.nr);
    EXPECT_EQ(napisy(z.gegeben), p.gegeben);
    EXPECT_EQ(napisy(z.loesung), p.loesung);
    // Only the presence of a working is asked for here, with the value printed when it is absent.
    // The exact wording is fixed for triangle 6 in the Rachunek test below.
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

// Backwards: a1 = √(b² − ha²), a2 = √(c² − ha²). From the sides alone (heron)
// and with F (hoehen): ha = 2F / a, hb = 2F / b, hc = 2F / c. Triangle 120
// has the fractional heights 2580 / 61 and 2580 / 68.
INSTANTIATE_TEST_SUITE_P(
    RueckwaertsHeronHoehen, ZadanieRecznie,
    ::testing::Values(
        Przypadek{1, RodzajZadania::rueckwaerts, {"b = 5", "c = 5", "ha = 4"},
                  {"a1 = 3", "a2 = 3", "a = 6", "U = 16", "F = 12"}},
        Przypadek{6, RodzajZadania::rueckwaerts, {"b = 13", "c = 15", "ha = 12"},
                  {"a1 = 5", "a2 = 9", "a = 14", "U = 42", "F = 84"}},
        Przypadek{38, RodzajZadania::rueckwaerts, {"b = 37", "c = 15", "ha = 12"},
                  {"a1 = 35", "a2 = 9", "a = 44", "U = 96", "F = 264"}},
        Przypadek{120, RodzajZadania::rueckwaerts, {"b = 61", "c = 68", "ha = 60"},
                  {"a1 = 11", "a2 = 32", "a = 43", "U = 172", "F = 1290"}},
        Przypadek{1, RodzajZadania::heron, {"a = 6", "b = 5", "c = 5"}, {"ha = 4", "F = 12", "hb = 4 4/5", "hc = 4 4/5"}},
        Przypadek{6, RodzajZadania::heron, {"a = 14", "b = 13", "c = 15"},
                  {"ha = 12", "F = 84", "hb = 12 12/13", "hc = 11 1/5"}},
        Przypadek{38, RodzajZadania::heron, {"a = 44", "b = 37", "c = 15"},
                  {"ha = 12", "F = 264", "hb = 14 10/37", "hc = 35 1/5"}},
        Przypadek{120, RodzajZadania::heron, {"a = 43", "b = 61", "c = 68"},
                  {"ha = 60", "F = 1290", "hb = 42 18/61", "hc = 37 16/17"}},
        Przypadek{1, RodzajZadania::hoehen, {"a = 6", "b = 5", "c = 5", "F = 12"}, {"ha = 4", "hb = 4 4/5", "hc = 4 4/5"}},
        Przypadek{6, RodzajZadania::hoehen, {"a = 14", "b = 13", "c = 15", "F = 84"},
                  {"ha = 12", "hb = 12 12/13", "hc = 11 1/5"}},
        Przypadek{38, RodzajZadania::hoehen, {"a = 44", "b = 37", "c = 15", "F = 264"},
                  {"ha = 12", "hb = 14 10/37", "hc = 35 1/5"}},
        Przypadek{120, RodzajZadania::hoehen, {"a = 43", "b = 61", "c = 68", "F = 1290"},
                  {"ha = 60", "hb = 42 18/61", "hc = 37 16/17"}}));

// Parallelogram i of leg ai and hypotenuse b or c: F = ai · ha, U = 2 (ai + b).
// Right trapezoid i: lower base ai + g, g = a / 2 rounded up, legs ha and b or
// c: F = (ai + 2g) · ha / 2, U = ai + 2g + ha + b.
INSTANTIATE_TEST_SUITE_P(
    ParallelogrammRechtwinklig, ZadanieRecznie,
    ::testing::Values(
        Przypadek{1, RodzajZadania::parallelogramm, {"a1 = 3", "a2 = 3", "ha = 4"}, {"F1 = 12", "U1 = 16", "F2 = 12", "U2 = 16"}},
        Przypadek{6, RodzajZadania::parallelogramm, {"a1 = 5", "a2 = 9", "ha = 12"},
                  {"F1 = 60", "U1 = 36", "F2 = 108", "U2 = 48"}},
        Przypadek{38, RodzajZadania::parallelogramm, {"a1 = 35", "a2 = 9", "ha = 12"},
                  {"F1 = 420", "U1 = 144", "F2 = 108", "U2 = 48"}},
        Przypadek{120, RodzajZadania::parallelogramm, {"a1 = 11", "a2 = 32", "ha = 60"},
                  {"F1 = 660", "U1 = 144", "F2 = 1920", "U2 = 200"}},
        Przypadek{1, RodzajZadania::rechtwinklig, {"a1 = 3", "a2 = 3", "ha = 4", "g = 3"},
                  {"F1 = 18", "U1 = 18", "F2 = 18", "U2 = 18"}},
        Przypadek{6, RodzajZadania::rechtwinklig, {"a1 = 5", "a2 = 9", "ha = 12", "g = 7"},
                  {"F1 = 114", "U1 = 44", "F2 = 138", "U2 = 50"}},
        Przypadek{38, RodzajZadania::rechtwinklig, {"a1 = 35", "a2 = 9", "ha = 12", "g = 22"},
                  {"F1 = 474", "U1 = 128", "F2 = 318", "U2 = 80"}},
        Przypadek{120, RodzajZadania::rechtwinklig, {"a1 = 11", "a2 = 32", "ha = 60", "g = 22"},
                  {"F1 = 1650", "U1 = 176", "F2 = 2280", "U2 = 204"}}));

// The working of triangle 6 as a student writes it down.
TEST(Rachunek, NoweRodzajeTrojkata6) {
    using enum RodzajZadania;
    // The numbers can be followed by hand. For heron, 14² + 13² − 15² = 140 and 140 : 28 = 5, the
    // leg a1; then s = 42 : 2 = 21 and 21 · 7 · 8 · 6 = 7056 = 84², which agrees with 14 · 12 : 2
    // = 84.
    const struct {
        RodzajZadania rodzaj;
        // Index into loesung, counted from 0 in the order of the expected solutions above: for
        // heron 0 is ha and 1 is F, for rechtwinklig 2 is F2 and 3 is U2. A change in the order of
        // a kind's solutions has to be followed here.
        size_t wartosc;
        const char* rachunek;
    } przypadki[] = {
        {rueckwaerts, 0, "√(b² − ha²) = √(13² − 12²) = √25"},
        {heron, 0, "a1 = (a² + b² − c²) : (2 · a) = (14² + 13² − 15²) : 28 = 5; ha = √(b² − a1²) = √(13² − 5²) = √144"},
        {heron, 1, "a · ha : 2 = 14 · 12 : 2; oder mit Heron: s = U : 2 = 21, F = √(s · (s − a) · (s − b) · (s − c)) "
                   "= √(21 · 7 · 8 · 6) = √7056"},
        {parallelogramm, 1, "2 · (a1 + b) = 2 · (5 + 13), b = √(5² + 12²) = √169"},
        {parallelogramm, 2, "a2 · ha = 9 · 12"},
        {rechtwinklig, 2, "untere Grundseite a2 + g = 9 + 7 = 16; (untere + g) · ha : 2 = (16 + 7) · 12 : 2"},
        {rechtwinklig, 3, "untere + g + ha + c = 16 + 7 + 12 + 15"},
        {hoehen, 0, "2F : a = 168 : 14"},
    };
    // Loaded once and used for every sheet of the loop; only the options differ from row to row.
    const auto s = testy::stan_blatt();
    for (const auto& p : przypadki) {
        dreiecke::OpcjeBlatt o = testy::numery({6});
        o.aufgaben = {p.rodzaj};
        const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 0);
        // at() throws on a missing group, task or value, and googletest reports the exception as a
        // failure, where plain indexing would read out of range. The number appended is the kind,
        // since all rows share this one line.
        EXPECT_EQ(a.grupy.at(0).at(0).loesung.at(p.wartosc).rachunek, p.rachunek) << static_cast<int>(p.rodzaj);
    }
}

// The points of a test: one per asked value, a construction two more; a
// group's total is the sum of its tasks.
TEST(Punkte, ZaRodzajIRazemWGrupie) {
    using enum RodzajZadania;
    // Written out rather than taken from loesung.size(), because the two can differ: the
    // trapezoid's solution lists five values but is worth 2 points, and the construction lists
    // one, c, and is worth 1 + 2 = 3.
    const std::pair<RodzajZadania, int32_t> punkte[] = {{berechnen, 7},    {konstruieren, 3}, {trapez, 2},
                                                        {rueckwaerts, 5},  {heron, 4},        {parallelogramm, 4},
                                                        {rechtwinklig, 4}, {hoehen, 3}};
    for (const auto& [rodzaj, n] : punkte) EXPECT_EQ(dreiecke::punkte_zadania(rodzaj), n) << static_cast<int>(rodzaj);
    const auto s = testy::stan_blatt();
    // Six triangles in two groups make three tasks each. The two kinds alternate within a group,
    // so each gets berechnen, heron, berechnen: 7 + 4 + 7 = 18 points.
    dreiecke::OpcjeBlatt o = testy::numery({6, 38, 120, 1, 7, 8});
    o.gruppen = 2;
    o.aufgaben = {berechnen, heron};
    o.punkte = true;
    const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 0);
    EXPECT_TRUE(a.punkte);
    // Both groups must come to the same total, which holds only if the alternation starts afresh
    // in each group. Running on through all six tasks would give the second group heron,
    // berechnen, heron, that is 4 + 7 + 4 = 15.
    EXPECT_EQ(a.punkte_grup, (std::vector<int32_t>{7 + 4 + 7, 7 + 4 + 7}));
    // The middle task of the second group is the heron one; its own points are checked too, as the
    // sums alone would not show which task carries the 4.
    EXPECT_EQ(a.grupy.at(1).at(1).punkte, 4);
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
