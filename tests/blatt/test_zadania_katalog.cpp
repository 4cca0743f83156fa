// Every kind of task for every triangle of the catalogue against values worked
// out here anew from a1, a2 and ha alone: sides by integer square roots that
// must come out exact, areas in whole numbers, heights as fractions reduced
// with std::gcd, in the default unit (cm); the values of the program's table
// are not used.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "blatt/katalog_blatt.h"
#include "blatt/zadania.h"
#include "zapytania/zapytanie.h"

namespace {

using dreiecke::RodzajZadania;
using Napisy = std::vector<std::string>;

// The floating-point root is only a first guess; the two loops then move it to the largest r with
// r² ≤ kwadrat, so rounding in double cannot spoil the result. For 1369 this gives 37.
int64_t pierwiastek(int64_t kwadrat) {
    auto r = static_cast<int64_t>(std::llround(std::sqrt(static_cast<double>(kwadrat))));
    while (r * r > kwadrat) --r;
    while ((r + 1) * (r + 1) <= kwadrat) ++r;
    // Has to be EXPECT: ASSERT returns without a value and cannot be used in a function that
    // returns one. After a failure the rounded-down root is still returned, and the catalogue loop
    // stops on the recorded failure.
    EXPECT_EQ(r * r, kwadrat) << "no whole side";
    return r;
}

std::string t(int64_t v) { return std::to_string(v); }

// licznik / mianownik as a mixed number in cm: "12 12/13 cm", "14 cm", "4/5 cm".
std::string mieszana(int64_t licznik, int64_t mianownik) {
    const int64_t calosc = licznik / mianownik, reszta = licznik % mianownik;
    if (reszta == 0) return t(calosc) + " cm";
    const int64_t d = std::gcd(reszta, mianownik);
    const std::string ulamek = t(reszta / d) + "/" + t(mianownik / d);
    return (calosc == 0 ? ulamek : t(calosc) + " " + ulamek) + " cm";
}

std::string cm(int64_t v) { return t(v) + " cm"; }
std::string cm2(int64_t v) { return t(v) + " cm²"; }

struct Oczekiwane {
    Napisy gegeben, loesung;
};

Oczekiwane policz(int64_t a1, int64_t a2, int64_t ha, RodzajZadania rodzaj) {
    const int64_t b = pierwiastek(a1 * a1 + ha * ha), c = pierwiastek(a2 * a2 + ha * ha), a = a1 + a2;
    const int64_t dwa_f = a * ha;
    EXPECT_EQ(dwa_f % 2, 0);
    const int64_t f = dwa_f / 2, u = a + b + c;
    const int64_t g = (a + 1) / 2;
    const std::string hb = "hb = " + mieszana(dwa_f, b), hc = "hc = " + mieszana(dwa_f, c);
    const Napisy odcinki = {"a1 = " + cm(a1), "a2 = " + cm(a2), "ha = " + cm(ha)};
    const Napisy boki = {"a = " + cm(a), "b = " + cm(b), "c = " + cm(c)};
    switch (rodzaj) {
        case RodzajZadania::berechnen:
            return {odcinki, {"a = " + cm(a), "b = " + cm(b), "c = " + cm(c), "U = " + cm(u), "F = " + cm2(f), hb, hc}};
        case RodzajZadania::konstruieren: return {{"a = " + cm(a), "a1 = " + cm(a1), "ha = " + cm(ha)}, {"c = " + cm(c)}};
        case RodzajZadania::trapez: {
            Napisy dane = odcinki;
            dane.push_back("g = " + cm(g));
            // Lower base a + g, upper g: twice the area is (a + 2g) · ha; the
            // leg b over a2, d over a1.
            return {dane,
                    {"a = " + cm(a + g), "b = " + cm(c), "d = " + cm(b), "F = " + cm2((a + 2 * g) * ha / 2),
                     "U = " + cm(a + 2 * g + b + c)}};
        }
        case RodzajZadania::rueckwaerts:
            return {{"b = " + cm(b), "c = " + cm(c), "ha = " + cm(ha)},
                    {"a1 = " + cm(a1), "a2 = " + cm(a2), "a = " + cm(a), "U = " + cm(u), "F = " + cm2(f)}};
        case RodzajZadania::heron: {
            // Heron's formula squared: 16 F² = (a + b + c)(−a + b + c)(a − b + c)(a + b − c).
            const int64_t s = u / 2;
            EXPECT_EQ(s * (s - a) * (s - b) * (s - c), f * f);
            return {boki, {"F = " + cm2(f), "ha = " + mieszana(dwa_f, a), hb, hc}};
        }
        case RodzajZadania::parallelogramm:
            return {odcinki,
                    {"F1 = " + cm2(a1 * ha), "U1 = " + cm(2 * (a1 + b)), "F2 = " + cm2(a2 * ha), "U2 = " + cm(2 * (a2 + c))}};
        case RodzajZadania::rechtwinklig: {
            Napisy dane = odcinki;
            dane.push_back("g = " + cm(g));
            const double f1 = static_cast<double>(a1 + g + g) * static_cast<double>(ha) / 2;
            const double f2 = static_cast<double>(a2 + g + g) * static_cast<double>(ha) / 2;
            EXPECT_EQ(f1, std::floor(f1));
            EXPECT_EQ(f2, std::floor(f2));
            return {dane,
                    {"F1 = " + cm2(static_cast<int64_t>(f1)), "U1 = " + cm(a1 + g + g + ha + b),
                     "F2 = " + cm2(static_cast<int64_t>(f2)), "U2 = " + cm(a2 + g + g + ha + c)}};
        }
        case RodzajZadania::hoehen: {
            Napisy dane = boki;
            dane.push_back("F = " + cm2(f));
            return {dane, {"ha = " + mieszana(dwa_f, a), hb, hc}};
        }
    }
    return {};
}

TEST(ZadaniaKatalogu, KazdyRodzajKazdyTrojkat) {
    const auto s = testy::stan_blatt();
    size_t zadania = 0;
    for (const dreiecke::WierszTabeli& w : dreiecke::wiersze_tabeli(*s, {})) {
        const auto k = static_cast<size_t>(w.nr - 1);
        for (size_t r = 0; r < dreiecke::NAZWY_RODZAJOW.size(); ++r) {
            const auto rodzaj = static_cast<RodzajZadania>(r);
            SCOPED_TRACE("Dreieck " + t(w.nr) + " " + dreiecke::nazwa_rodzaju(rodzaj));
            const Oczekiwane o = policz(s->bok_a1[k], s->bok_a2[k], s->wys_ha[k], rodzaj);
            const dreiecke::Zadanie z = dreiecke::zadanie(w, rodzaj);
            EXPECT_EQ(z.rodzaj, rodzaj);
            EXPECT_EQ(testy::zwykle(z.gegeben), o.gegeben);
            EXPECT_EQ(testy::zwykle(z.loesung), o.loesung);
            for (const auto& v : z.loesung) EXPECT_FALSE(v.rachunek.empty()) << v.napis();
            if (::testing::Test::HasFailure()) return;
            ++zadania;
        }
    }
    EXPECT_EQ(zadania, 8u * dreiecke::LICZBA_TROJKATOW);
}

}  // namespace
