// The fair draw of parallel groups. Over 200 seeds with 2, 3 and 4 groups the
// sheet keeps what it promises, checked from the catalogue's a1, a2 and ha
// alone: no two triangles congruent, at each task the same isosceles-ness,
// the same kind of the largest angle and the largest sides within 25 % of each
// other; or the notice says which of them the rows could not give. Small sets
// of rows show each notice and the order in which the draw gives things up.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "katalog/wbudowany.h"
#include "zapytania/losowanie_grup.h"

namespace {

using dreiecke::FiltrTabeli;
using dreiecke::WierszTabeli;
using Grupy = std::vector<std::vector<int32_t>>;

int64_t pierwiastek(int64_t n) {
    auto r = static_cast<int64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

// A triangle as this test sees it, from the catalogue's three numbers.
struct Trojkat {
    std::array<int64_t, 3> boki;   // sorted
    bool rownoramienny;
    int kat;                       // -1 acute, 0 right, 1 obtuse
};

Trojkat trojkat(const dreiecke::Stan& s, int32_t nr) {
    const auto k = static_cast<size_t>(nr - 1);
    const int64_t a1 = s.bok_a1[k], a2 = s.bok_a2[k], ha = s.wys_ha[k];
    std::array<int64_t, 3> b = {a1 + a2, pierwiastek(a1 * a1 + ha * ha), pierwiastek(a2 * a2 + ha * ha)};
    std::sort(b.begin(), b.end());
    const int64_t z = b[2] * b[2], xy = b[0] * b[0] + b[1] * b[1];
    return {b, b[0] == b[1] || b[1] == b[2], z < xy ? -1 : z == xy ? 0 : 1};
}

// What a sheet does not keep, found by the test itself.
struct Braki {
    bool kongruentne = false;
    std::vector<size_t> ramiona, katy, pasmo;   // tasks from 1
    bool zadne() const { return !kongruentne && ramiona.empty() && katy.empty() && pasmo.empty(); }
};

Braki braki(const dreiecke::Stan& s, const Grupy& grupy) {
    Braki b;
    std::set<std::array<int64_t, 3>> boki;
    size_t ile = 0;
    for (const auto& g : grupy)
        for (const int32_t nr : g) {
            boki.insert(trojkat(s, nr).boki);
            ++ile;
        }
    b.kongruentne = boki.size() < ile;
    for (size_t i = 0; i < grupy[0].size(); ++i) {
        const Trojkat t0 = trojkat(s, grupy[0][i]);
        int64_t od = t0.boki[2], do_ = t0.boki[2];
        bool ramiona = false, kat = false;
        for (const auto& g : grupy) {
            const Trojkat t = trojkat(s, g[i]);
            ramiona = ramiona || t.rownoramienny != t0.rownoramienny;
            kat = kat || t.kat != t0.kat;
            od = std::min(od, t.boki[2]);
            do_ = std::max(do_, t.boki[2]);
        }
        if (ramiona) b.ramiona.push_back(i + 1);
        if (kat) b.katy.push_back(i + 1);
        if (do_ * 4 > od * 5) b.pasmo.push_back(i + 1);
    }
    return b;
}

const dreiecke::Stan& katalog() {
    static const std::unique_ptr<dreiecke::Stan> s = [] {
        auto nowy = std::make_unique<dreiecke::Stan>();
        dreiecke::wczytaj_wbudowany(*nowy);
        return nowy;
    }();
    return *s;
}

struct Przypadek {
    const char* opis;
    FiltrTabeli filtr;
    size_t gruppen;
    bool starczy;   // the rows allow every sheet to be fair: no notice at all
};

std::ostream& operator<<(std::ostream& os, const Przypadek& p) { return os << p.opis; }

class SprawiedliweGrupy : public ::testing::TestWithParam<Przypadek> {};

TEST_P(SprawiedliweGrupy, DwiesciePoczatkow) {
    const Przypadek& p = GetParam();
    const dreiecke::Stan& s = katalog();
    const std::vector<WierszTabeli> kandydaci = dreiecke::wiersze_do_losowania(s, p.filtr);
    std::set<int32_t> wolno;
    for (const WierszTabeli& w : kandydaci) wolno.insert(w.nr);
    constexpr size_t ZADANIA = 6;
    int uwagi = 0;
    for (uint32_t ziarno = 1; ziarno <= 200; ++ziarno) {
        SCOPED_TRACE(ziarno);
        const dreiecke::WylosowaneGrupy w = dreiecke::losuj_grupy(kandydaci, ZADANIA, p.gruppen, ziarno);
        ASSERT_EQ(w.grupy.size(), p.gruppen);
        for (const auto& g : w.grupy) {
            ASSERT_EQ(g.size(), ZADANIA);
            EXPECT_EQ(std::set<int32_t>(g.begin(), g.end()).size(), ZADANIA);
            for (const int32_t nr : g) EXPECT_EQ(wolno.count(nr), 1u) << nr;
        }
        const Braki b = braki(s, w.grupy);
        uwagi += w.uwaga.empty() ? 0 : 1;
        EXPECT_EQ(w.uwaga.empty(), b.zadne()) << w.uwaga;
        if (p.starczy) {
            EXPECT_EQ(w.uwaga, "");
        }
        EXPECT_EQ(w.uwaga.find("kongruent") != std::string::npos, b.kongruentne) << w.uwaga;
        EXPECT_EQ(w.uwaga.find("gleichschenklig nur in manchen Gruppen") != std::string::npos, !b.ramiona.empty())
            << w.uwaga;
        EXPECT_EQ(w.uwaga.find("Arten des größten Winkels") != std::string::npos, !b.katy.empty()) << w.uwaga;
        EXPECT_EQ(w.uwaga.find("mehr als 25 % verschieden") != std::string::npos, !b.pasmo.empty()) << w.uwaga;
    }
    std::cout << p.opis << ": notices in " << uwagi << " of 200 sheets\n";
}

// The whole catalogue and the first 300 leave room for every sheet to be
// fair; the basis level's 31 triangles cannot give four fair groups of six,
// nor the 27 with whole heights three.
INSTANTIATE_TEST_SUITE_P(
    Katalog, SprawiedliweGrupy,
    ::testing::Values(Przypadek{"caly_2", {}, 2, true}, Przypadek{"caly_3", {}, 3, true},
                      Przypadek{"caly_4", {}, 4, true}, Przypadek{"bis_300_2", {.do_ = 300}, 2, true},
                      Przypadek{"bis_300_3", {.do_ = 300}, 3, true}, Przypadek{"bis_300_4", {.do_ = 300}, 4, true},
                      Przypadek{"basis_4", {.stufe = dreiecke::Stufe::basis}, 4, false},
                      Przypadek{"ganze_hoehen_3", {.cale_wysokosci = true}, 3, false}),
    [](const auto& info) { return std::string(info.param.opis); });

// Rows of the shipped catalogue, by number:
//   5: 10, 13, 13 acute, isosceles;   6: 13, 14, 15 acute;   7: 6 mirrored;
//   8: 10, 17, 21 obtuse;   14: 13, 20, 21 acute;   23: 17, 25, 28 acute;
//   27: 25, 25, 30 acute, isosceles;   35: 25, 29, 36 acute.
std::vector<WierszTabeli> wiersze(std::initializer_list<int32_t> numery) {
    std::vector<WierszTabeli> wynik;
    for (const WierszTabeli& w : dreiecke::caly_katalog(katalog()))
        if (std::find(numery.begin(), numery.end(), w.nr) != numery.end()) wynik.push_back(w);
    return wynik;
}

TEST(SprawiedliweGrupy, WierszePrzykladow) {
    const dreiecke::Stan& s = katalog();
    struct Oczekiwany {
        int32_t nr;
        std::array<int64_t, 3> boki;
        bool rownoramienny;
        int kat;
    };
    const Oczekiwany oczekiwane[] = {{5, {10, 13, 13}, true, -1},  {6, {13, 14, 15}, false, -1},
                                     {7, {13, 14, 15}, false, -1}, {8, {10, 17, 21}, false, 1},
                                     {14, {13, 20, 21}, false, -1}, {23, {17, 25, 28}, false, -1},
                                     {27, {25, 25, 30}, true, -1}, {35, {25, 29, 36}, false, -1}};
    for (const Oczekiwany& o : oczekiwane) {
        const Trojkat t = trojkat(s, o.nr);
        EXPECT_EQ(t.boki, o.boki) << o.nr;
        EXPECT_EQ(t.rownoramienny, o.rownoramienny) << o.nr;
        EXPECT_EQ(t.kat, o.kat) << o.nr;
    }
}

struct Niedobor {
    const char* opis;
    std::vector<WierszTabeli> kandydaci;
    size_t na_grupe, gruppen;
    const char* uwaga;
};

// What the rows cannot give, for every seed alike.
TEST(SprawiedliweGrupy, UwagaMowiCoNieMozliwe) {
    const Niedobor przypadki[] = {
        {"sizes apart", wiersze({6, 23}), 1, 2,
         "die Gruppen sind nicht überall gleichwertig: bei Aufgabe 1 die längsten Seiten mehr als 25 % verschieden"},
        {"one isosceles", wiersze({5, 6}), 1, 2,
         "die Gruppen sind nicht überall gleichwertig: bei Aufgabe 1 gleichschenklig nur in manchen Gruppen"},
        {"acute and obtuse", wiersze({14, 8}), 1, 2,
         "die Gruppen sind nicht überall gleichwertig: bei Aufgabe 1 verschiedene Arten des größten Winkels"},
        {"one group says nothing", wiersze({5, 8, 35}), 3, 1, ""},
        {"mirror images only", wiersze({6, 7}), 1, 2,
         "die Filter lassen nur 1 verschiedenes Dreieck für 2 Aufgaben übrig: manche Dreiecke sind kongruent"},
        {"one row", wiersze({6}), 1, 2,
         "die Filter lassen nur 1 Dreieck für 2 Gruppen übrig: Gruppen haben dieselben Aufgaben in derselben Reihenfolge"},
        {"two tasks, sizes apart at both", wiersze({6, 14, 23, 35}), 2, 2,
         "die Gruppen sind nicht überall gleichwertig: bei den Aufgaben 1 und 2 die längsten Seiten mehr als 25 % "
         "verschieden"},
    };
    for (const Niedobor& p : przypadki)
        for (uint32_t ziarno = 1; ziarno <= 20; ++ziarno) {
            SCOPED_TRACE(std::string(p.opis) + ", seed " + std::to_string(ziarno));
            EXPECT_EQ(dreiecke::losuj_grupy(p.kandydaci, p.na_grupe, p.gruppen, ziarno).uwaga, p.uwaga);
        }
}

// Isosceles-ness outweighs the size: 5 and 27 (both isosceles, sizes apart)
// before 5 and 6 (one isosceles, alike in size). The angle outweighs the
// size too: 14 and 23 (acute, 21 and 28) before 14 and 8 (acute and obtuse,
// 21 each).
TEST(SprawiedliweGrupy, NajpierwOddajeRozmiar) {
    for (uint32_t ziarno = 1; ziarno <= 20; ++ziarno) {
        SCOPED_TRACE(ziarno);
        const dreiecke::WylosowaneGrupy r = dreiecke::losuj_grupy(wiersze({5, 6, 27}), 1, 2, ziarno);
        EXPECT_EQ(std::set<int32_t>({r.grupy[0][0], r.grupy[1][0]}), (std::set<int32_t>{5, 27}));
        const dreiecke::WylosowaneGrupy k = dreiecke::losuj_grupy(wiersze({8, 14, 23}), 1, 2, ziarno);
        EXPECT_EQ(std::set<int32_t>({k.grupy[0][0], k.grupy[1][0]}), (std::set<int32_t>{14, 23}));
    }
}

// Too few classes for every task: each class once before any twice, no row
// twice in a group, and no two groups with one row at one task.
TEST(SprawiedliweGrupy, ZaMaloKlasKazdaRazPrzedPowtorka) {
    const dreiecke::Stan& s = katalog();
    const std::vector<WierszTabeli> kandydaci = dreiecke::wiersze_do_losowania(s, {.do_ = 20});
    std::set<int32_t> klasy;
    for (const WierszTabeli& w : kandydaci) klasy.insert(w.w.klasa);
    ASSERT_LT(klasy.size(), 20u);
    for (uint32_t ziarno = 1; ziarno <= 20; ++ziarno) {
        const dreiecke::WylosowaneGrupy r = dreiecke::losuj_grupy(kandydaci, 5, 4, ziarno);
        std::set<int32_t> numery, na_arkuszu;
        for (const auto& g : r.grupy)
            for (const int32_t nr : g) {
                numery.insert(nr);
                na_arkuszu.insert(kandydaci[static_cast<size_t>(nr - 1)].w.klasa);
            }
        EXPECT_EQ(numery.size(), 20u);
        EXPECT_EQ(na_arkuszu.size(), klasy.size());
        EXPECT_NE(r.uwaga.find("nur " + std::to_string(klasy.size()) + " verschiedene Dreiecke für 20 Aufgaben"),
                  std::string::npos)
            << r.uwaga;
    }
}

}  // namespace
