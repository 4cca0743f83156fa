// Which triangles a sheet asks about: the seed, the filters, the groups, and
// the usage errors found before anything is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "arith/trojkat.h"
#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/strona_html.h"
#include "blatt/wybor_trojkatow.h"

namespace {

using dreiecke::OpcjeBlatt;
using dreiecke::RodzajZadania;
using Grupy = std::vector<std::vector<int32_t>>;

Grupy wybierz(const OpcjeBlatt& o) {
    const auto s = testy::stan_blatt();
    const dreiecke::WyborTrojkatow w = dreiecke::wybierz_trojkaty(*s, o, o.zufall.value_or(0));
    EXPECT_EQ(w.blad, "");
    return w.grupy;
}

std::string strona(const OpcjeBlatt& o) {
    const auto s = testy::stan_blatt();
    return dreiecke::strona_html(dreiecke::uloz_arkusz(*s, o, o.zufall.value_or(0)), *s);
}

// std::mt19937 and our reduction are fixed, so this draw is the same with
// every standard library (the Windows build runs this test too). The numbers
// come from a separate implementation of MT19937 (init_genrand(1)), the same
// rejection below 2^32 - 2^32 % n and a partial Fisher-Yates over 1..973.
// Seed 1472677 throws a draw away at the third step (a value above the largest
// multiple of 971 below 2^32): without the rejection the third would be 214.
// (A task without a construction, so that nothing but the shuffle decides.)
TEST(Wybor, TenSamSeedNaKazdymSystemie) {
    for (const auto& [anzahl, ziarno, numery] :
         {std::tuple{5, 1u, std::vector<int32_t>{365, 169, 28, 712, 954}},
          std::tuple{6, 1472677u, std::vector<int32_t>{831, 716, 493, 289, 404, 510}}}) {
        OpcjeBlatt o = testy::losowanie(anzahl, ziarno);
        o.aufgaben = {dreiecke::RodzajZadania::berechnen};
        EXPECT_EQ(wybierz(o), Grupy{numery});
    }
}

TEST(Wybor, TenSamSeedTeSameBajty) {
    const OpcjeBlatt o = testy::losowanie(6, 2024, 2);
    EXPECT_EQ(strona(o), strona(o));
    EXPECT_NE(wybierz(o), wybierz(testy::losowanie(6, 2025, 2)));
}

TEST(Wybor, PodaneNumeryWKolejnosci) {
    EXPECT_EQ(wybierz(testy::numery({6, 38, 120})), (Grupy{{6, 38, 120}}));
    OpcjeBlatt o = testy::numery({6, 38, 120, 7});
    o.gruppen = 2;
    EXPECT_EQ(wybierz(o), (Grupy{{6, 38}, {120, 7}}));
}

// --von equal to --bis leaves one triangle, enough for one task.
TEST(Wybor, JedenTrojkatOdDo) {
    OpcjeBlatt o = testy::losowanie(1, 4);
    o.filtr.od = o.filtr.do_ = 5;
    EXPECT_EQ(wybierz(o), (Grupy{{5}}));
}

TEST(Wybor, FiltryJakListe) {
    OpcjeBlatt o = testy::losowanie(2, 9);
    o.filtr.bok = 15;
    o.filtr.od = 10;
    o.filtr.do_ = 900;
    const auto s = testy::stan_blatt();
    const Grupy g = wybierz(o);
    ASSERT_EQ(g.size(), 1u);
    ASSERT_EQ(g[0].size(), 2u);
    for (const int32_t nr : g[0]) {
        EXPECT_GE(nr, 10);
        EXPECT_LE(nr, 900);
        const auto k = static_cast<size_t>(nr - 1);
        const dreiecke::Trojkat t = dreiecke::oblicz_trojkat(s->bok_a1[k], s->bok_a2[k], s->wys_ha[k]);
        EXPECT_TRUE(t.bok_a == 15 || t.bok_b == 15 || t.bok_c == 15) << nr;
    }
    o.filtr = {};
    o.filtr.cale_wysokosci = true;
    o.filtr.ha = 60;
    const Grupy ganze = wybierz(o);
    ASSERT_EQ(ganze.size(), 1u);
    ASSERT_EQ(ganze[0].size(), 2u);
    for (const int32_t nr : ganze[0]) {
        const auto k = static_cast<size_t>(nr - 1);
        const dreiecke::Trojkat t = dreiecke::oblicz_trojkat(s->bok_a1[k], s->bok_a2[k], s->wys_ha[k]);
        EXPECT_EQ(s->wys_ha[k], 60) << nr;
        EXPECT_EQ(t.hb.licznik, 0) << nr;
        EXPECT_EQ(t.hc.licznik, 0) << nr;
    }
}

// 20 triangles for 4 groups of 5: all different. 12 for 3 groups of 5: no
// repeat within a group, and together they use all 12.
TEST(Wybor, GrupyBezWspolnychTrojkatowGdyKatalogPozwala) {
    OpcjeBlatt o = testy::losowanie(5, 3, 4);
    o.filtr.do_ = 20;
    std::set<int32_t> wszystkie;
    for (const auto& g : wybierz(o)) wszystkie.insert(g.begin(), g.end());
    EXPECT_EQ(wszystkie.size(), 20u);

    o = testy::losowanie(5, 3, 3);
    o.filtr.do_ = 12;
    wszystkie.clear();
    for (const auto& g : wybierz(o)) {
        EXPECT_EQ(std::set<int32_t>(g.begin(), g.end()).size(), 5u);
        wszystkie.insert(g.begin(), g.end());
    }
    EXPECT_EQ(wszystkie.size(), 12u);
}

// Fewer triangles than the groups need: no two groups ask the same triangle
// in the same place while there are at least as many triangles as groups
// (--ha 9 leaves exactly 4; 8 shared by 4 groups of 4 would give groups A and
// C the same start); with fewer, the notice says that groups are alike.
TEST(Wybor, GrupyRozneGdyFiltrZostawiaMalo) {
    struct Przypadek {
        const char* opis;
        OpcjeBlatt o;
        bool uwaga;
    };
    OpcjeBlatt ha9 = testy::losowanie(4, 9, 3);
    ha9.filtr.ha = 9;
    OpcjeBlatt osiem = testy::losowanie(4, 9, 4);
    osiem.filtr.do_ = 8;
    OpcjeBlatt trzy = testy::losowanie(3, 2, 3);
    trzy.filtr.do_ = 3;
    OpcjeBlatt jeden = testy::losowanie(1, 2, 2);
    jeden.filtr.od = jeden.filtr.do_ = 7;
    OpcjeBlatt dwa = testy::losowanie(2, 2, 3);
    dwa.filtr.do_ = 2;
    const Przypadek przypadki[] = {{"--ha 9, 3 groups of 4", ha9, false},
                                   {"8 triangles, 4 groups of 4", osiem, false},
                                   {"3 triangles, 3 groups of 3", trzy, false},
                                   {"1 triangle, 2 groups", jeden, true},
                                   {"2 triangles, 3 groups of 2", dwa, true}};
    const auto s = testy::stan_blatt();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const dreiecke::WyborTrojkatow w = dreiecke::wybierz_trojkaty(*s, p.o, *p.o.zufall);
        ASSERT_EQ(w.blad, "");
        ASSERT_EQ(w.grupy.size(), static_cast<size_t>(p.o.gruppen));
        bool alike = false;
        for (size_t g = 0; g < w.grupy.size(); ++g) {
            EXPECT_EQ(std::set<int32_t>(w.grupy[g].begin(), w.grupy[g].end()).size(), w.grupy[g].size());
            for (size_t h = 0; h < g; ++h)
                for (size_t i = 0; i < w.grupy[g].size(); ++i) alike = alike || w.grupy[g][i] == w.grupy[h][i];
        }
        EXPECT_EQ(alike, p.uwaga);
        // Rows so few always leave congruent triangles, which the notice says too.
        EXPECT_EQ(w.uwaga.find("Gruppen haben dieselben Aufgaben") != std::string::npos, p.uwaga) << w.uwaga;
        EXPECT_NE(w.uwaga, "");
    }
    EXPECT_NE(dreiecke::wybierz_trojkaty(*s, jeden, 2).uwaga.find("nur 1 Dreieck für 2 Gruppen"), std::string::npos);
}

TEST(Wybor, GrupyMajaTeSameRodzajeWTejSamejKolejnosci) {
    OpcjeBlatt o = testy::losowanie(4, 5, 3);
    o.aufgaben = {RodzajZadania::trapez, RodzajZadania::konstruieren};
    const auto s = testy::stan_blatt();
    const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 5);
    ASSERT_EQ(a.grupy.size(), 3u);
    for (const auto& g : a.grupy) {
        ASSERT_EQ(g.size(), 4u);
        for (size_t i = 0; i < g.size(); ++i)
            EXPECT_EQ(g[i].rodzaj, i % 2 == 0 ? RodzajZadania::trapez : RodzajZadania::konstruieren);
    }
}

struct ZleOpcje {
    const char* opis;
    OpcjeBlatt o;
    const char* fragment;
};

OpcjeBlatt zmienione(OpcjeBlatt o, void (*zmiana)(OpcjeBlatt&)) {
    zmiana(o);
    return o;
}

TEST(Wybor, BledyWywolania) {
    const ZleOpcje przypadki[] = {
        {"number 0", testy::numery({6, 0}), "nicht zwischen 1 und 973: 0"},
        {"number 974", testy::numery({974}), "nicht zwischen 1 und 973: 974"},
        {"numbers and --anzahl", zmienione(testy::numery({6}), [](OpcjeBlatt& o) { o.anzahl = 2; }), "nicht beides"},
        {"numbers and a filter", zmienione(testy::numery({6}), [](OpcjeBlatt& o) { o.filtr.ha = 12; }),
         "nur mit --anzahl"},
        {"numbers and a filter at its default", zmienione(testy::numery({6}), [](OpcjeBlatt& o) { o.filtr_gegeben = true; }),
         "nur mit --anzahl"},
        {"numbers not shared evenly", zmienione(testy::numery({6, 7, 8}), [](OpcjeBlatt& o) { o.gruppen = 2; }),
         "nicht gleichmäßig auf 2 Gruppen"},
        {"5 groups", testy::losowanie(2, 1, 5), "--gruppen: 1 bis 4"},
        {"0 groups", testy::losowanie(2, 1, 0), "--gruppen: 1 bis 4"},
        {"no tasks", testy::losowanie(0, 1), "--anzahl: Anzahl nicht zwischen 1 und 973: 0"},
        {"more tasks than triangles", testy::losowanie(974, 1), "--anzahl: Anzahl nicht zwischen 1 und 973: 974"},
        {"filter leaves too few", zmienione(testy::losowanie(3, 1), [](OpcjeBlatt& o) { o.filtr.do_ = 2; }),
         "lassen 2 Dreiecke übrig, verlangt sind 3"},
        {"filter leaves one", zmienione(testy::losowanie(3, 1), [](OpcjeBlatt& o) { o.filtr.do_ = 1; }),
         "lassen 1 Dreieck übrig, verlangt sind 3"},
        {"filter leaves none", zmienione(testy::losowanie(1, 1), [](OpcjeBlatt& o) { o.filtr.bok = 1; }),
         "lassen 0 Dreiecke übrig"},
        {"--von after --bis", zmienione(testy::losowanie(1, 1), [](OpcjeBlatt& o) { o.filtr.od = 9, o.filtr.do_ = 8; }),
         "--von 9 liegt hinter --bis 8"},
        {"--bis outside", zmienione(testy::losowanie(1, 1), [](OpcjeBlatt& o) { o.filtr.do_ = 1000; }),
         "--bis: Dreiecksnummer nicht zwischen 1 und 973"},
    };
    const auto s = testy::stan_blatt();
    for (const ZleOpcje& p : przypadki) {
        const dreiecke::WyborTrojkatow w = dreiecke::wybierz_trojkaty(*s, p.o, 1);
        EXPECT_NE(w.blad.find(p.fragment), std::string::npos) << p.opis << ": " << w.blad;
        EXPECT_TRUE(w.grupy.empty()) << p.opis;
    }
}

// A catalogue whose entry 5 is 1;1;1 (b and c not whole): the entry is left
// out of every draw, and naming it is a usage error.
TEST(Wybor, BlednyWpisNigdyNaArkuszu) {
    auto s = testy::stan_blatt();
    s->bok_a1[4] = s->bok_a2[4] = s->wys_ha[4] = 1;
    OpcjeBlatt wszystkie = testy::losowanie(972, 9);
    const dreiecke::WyborTrojkatow w = dreiecke::wybierz_trojkaty(*s, wszystkie, 9);
    ASSERT_EQ(w.blad, "");
    ASSERT_EQ(w.grupy.size(), 1u);
    EXPECT_EQ(std::count(w.grupy[0].begin(), w.grupy[0].end(), 5), 0);
    EXPECT_EQ(std::set<int32_t>(w.grupy[0].begin(), w.grupy[0].end()).size(), 972u);
    wszystkie.anzahl = 973;
    EXPECT_NE(dreiecke::wybierz_trojkaty(*s, wszystkie, 9).blad.find("lassen 972 Dreiecke übrig"), std::string::npos);

    const dreiecke::WyborTrojkatow podane = dreiecke::wybierz_trojkaty(*s, testy::numery({6, 5}), 0);
    EXPECT_EQ(podane.blad, "Dreieck 5: der Eintrag im Katalog ist kein gültiges Dreieck");
    EXPECT_TRUE(podane.grupy.empty());
    EXPECT_NE(dreiecke::uloz_arkusz(*s, testy::numery({5}), 0).blad, "");
}

// Without numbers or --anzahl a sheet has a few tasks of each kind.
TEST(Wybor, BezNumerowIAnzahlDomyslnie) {
    OpcjeBlatt o;
    o.zufall = 1;
    const Grupy g = wybierz(o);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].size(), static_cast<size_t>(dreiecke::ZADANIA_DOMYSLNIE));
}

}  // namespace
