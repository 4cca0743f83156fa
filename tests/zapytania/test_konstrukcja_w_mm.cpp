// Which triangles of the shipped catalogue a pupil constructs in whole
// millimetres, worked out here in whole numbers: the scales in hundredths of
// a millimetre per unit, a length whole when its hundredths are a multiple
// of 100, the drawing a × ha within a room. And the draw: a construction's
// place takes such a triangle while the rows hold one, the groups fair as
// before.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "katalog/wbudowany.h"
#include "zapytania/konstrukcja_w_mm.h"
#include "zapytania/losowanie_grup.h"

namespace {

using dreiecke::Wymog;
using dreiecke::WierszTabeli;

const std::vector<WierszTabeli>& katalog() {
    static const std::vector<WierszTabeli> w = [] {
        auto s = std::make_unique<dreiecke::Stan>();
        dreiecke::wczytaj_wbudowany(*s);
        return dreiecke::caly_katalog(*s);
    }();
    return w;
}

// The teachers' scales in hundredths of a millimetre per unit, largest first.
constexpr std::array<int64_t, 17> SETNE = {1000, 500, 400, 300, 200, 150, 100, 50, 40, 30, 20, 10, 5, 4, 3, 2, 1};

struct Pokoj {
    int64_t szer, wys;   // millimetres
};

// Whether a, a1 and ha come out whole (krok 100) or half (50) millimetres at
// some scale that fits one of the rooms.
bool da_sie(const WierszTabeli& w, const std::vector<Pokoj>& pokoje, int64_t krok) {
    for (const Pokoj& p : pokoje)
        for (const int64_t s : SETNE) {
            const int64_t a = w.t.bok_a, a1 = w.a1, ha = w.ha;
            if (a * s > p.szer * 100 || ha * s > p.wys * 100) continue;
            if ((a * s) % krok == 0 && (a1 * s) % krok == 0 && (ha * s) % krok == 0) return true;
        }
    return false;
}

const std::vector<Pokoj> STARY = {{150, 100}};
const std::vector<Pokoj> WSPOLNE = {{150, 100}, {162, 100}};
const std::vector<Pokoj> ZE_STRONA = {{150, 100}, {162, 100}, {162, 140}};

// Every row: whole millimetres where some room allows them, else whole half
// millimetres where one allows those, in the rooms of a place under a heading
// and of a place that may take its page alone. The counts of the shipped
// catalogue, from 618 in the one room beside other tasks: the text's width
// adds 21, a page of its own 63 more.
TEST(KonstrukcjaWMm, KatalogWCalychMilimetrach) {
    size_t stare = 0, wspolne = 0, ze_strona = 0, polowki_wspolne = 0, polowki_ze_strona = 0;
    for (const WierszTabeli& w : katalog()) {
        SCOPED_TRACE(w.nr);
        for (const bool strona : {false, true}) {
            const std::vector<Pokoj>& pokoje = strona ? ZE_STRONA : WSPOLNE;
            const dreiecke::SkalaKonstrukcji k = dreiecke::skala_konstrukcji(w, strona);
            EXPECT_EQ(k.cale_mm, da_sie(w, pokoje, 100)) << strona;
            EXPECT_EQ(dreiecke::spelnia(w, strona ? Wymog::konstrukcja_na_stronie : Wymog::konstrukcja), k.cale_mm);
            // The scale makes them what it claims.
            const auto setne = static_cast<int64_t>(k.mm_na_jednostke * 100 + 0.5);
            const bool cale = (int64_t{w.t.bok_a} * setne) % 100 == 0 && (int64_t{w.a1} * setne) % 100 == 0 &&
                              (int64_t{w.ha} * setne) % 100 == 0;
            EXPECT_EQ(cale, k.cale_mm) << k.mm_na_jednostke;
            if (!k.cale_mm) (strona ? polowki_ze_strona : polowki_wspolne) += da_sie(w, pokoje, 50) ? 1 : 0;
        }
        EXPECT_TRUE(dreiecke::spelnia(w, Wymog::brak));
        stare += da_sie(w, STARY, 100) ? 1 : 0;
        wspolne += dreiecke::spelnia(w, Wymog::konstrukcja) ? 1 : 0;
        ze_strona += dreiecke::spelnia(w, Wymog::konstrukcja_na_stronie) ? 1 : 0;
    }
    EXPECT_EQ(stare, 618u);
    EXPECT_EQ(wspolne, 639u);
    EXPECT_EQ(ze_strona, 702u);
    EXPECT_EQ(polowki_wspolne, 332u);
    EXPECT_EQ(polowki_ze_strona, 271u);
}

// Worked by hand: 6 (a 14, a1 5, ha 12) at 5 mm per unit (ha 120 mm at 1 cm
// is too high); 381 (153, 10, 24) at 1 mm only in the text's width (at 0.5 mm
// a is 76.5 mm); 260 (30, 15, 112) only a page of its
// own (at 0.5 mm a1 is 7.5 mm); 470 (175, 15, 36) never (at 0.5 mm a and a1
// are half millimetres); 737 (42, 21, 220) beside other tasks at 0.4 mm with
// tenths, on a page of its own at 0.5 mm with a1 10.5 mm.
TEST(KonstrukcjaWMm, PrzykladyZReki) {
    const struct {
        int32_t nr;
        double mm, mm_strona;
        bool cale, cale_strona;
    } przypadki[] = {{6, 5, 5, true, true},         {381, 1, 1, true, true},   {260, 0.5, 1, false, true},
                     {470, 0.5, 0.5, false, false}, {737, 0.4, 0.5, false, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nr);
        const WierszTabeli& w = katalog().at(static_cast<size_t>(p.nr - 1));
        EXPECT_EQ(dreiecke::skala_konstrukcji(w, false).mm_na_jednostke, p.mm);
        EXPECT_EQ(dreiecke::skala_konstrukcji(w, false).cale_mm, p.cale);
        EXPECT_EQ(dreiecke::skala_konstrukcji(w, true).mm_na_jednostke, p.mm_strona);
        EXPECT_EQ(dreiecke::skala_konstrukcji(w, true).cale_mm, p.cale_strona);
    }
}

// Over 100 seeds, one to four groups, the whole catalogue and the first 300:
// every construction's place (the first task under the heading, the fourth
// on a page of its own) holds a triangle it can be drawn of in whole
// millimetres, the groups as fair as without (no notice: both sets leave
// room for all), no triangle twice.
TEST(KonstrukcjaWMm, LosowanieDajeKonstrukcjomCaleMilimetry) {
    const std::vector<Wymog> wymogi = {Wymog::konstrukcja, Wymog::brak, Wymog::brak, Wymog::konstrukcja_na_stronie,
                                       Wymog::brak, Wymog::brak};
    for (const int32_t do_ : {dreiecke::LICZBA_TROJKATOW, 300}) {
        std::vector<WierszTabeli> kandydaci;
        for (const WierszTabeli& w : katalog())
            if (w.nr <= do_) kandydaci.push_back(w);
        for (size_t gruppen = 1; gruppen <= 4; ++gruppen)
            for (uint32_t ziarno = 1; ziarno <= 100; ++ziarno) {
                SCOPED_TRACE(testing::Message() << "bis " << do_ << ", " << gruppen << " groups, seed " << ziarno);
                const dreiecke::WylosowaneGrupy r = dreiecke::losuj_grupy(kandydaci, wymogi.size(), gruppen, ziarno, wymogi);
                EXPECT_EQ(r.uwaga, "");
                std::set<int32_t> numery;
                for (const auto& g : r.grupy)
                    for (size_t i = 0; i < g.size(); ++i) {
                        numery.insert(g[i]);
                        EXPECT_TRUE(dreiecke::spelnia(katalog().at(static_cast<size_t>(g[i] - 1)), wymogi[i]))
                            << "task " << i + 1 << ": " << g[i];
                    }
                EXPECT_EQ(numery.size(), gruppen * wymogi.size());
            }
    }
}

// Few rows that meet it: as many construction places get one as there are;
// the others keep what they drew. One group swaps in the first that meets
// it, from after the sheet's rows or else from another task; too few classes for all tasks (6 and 7 are mirror images) swap within
// a group, no two groups then asking one triangle at one task.
TEST(KonstrukcjaWMm, MaloWierszyCoSpelniaja) {
    // 470 and 447 (a 175) never come out whole; 6, 7 and 38 do.
    const auto wiersze = [](std::initializer_list<int32_t> numery) {
        std::vector<WierszTabeli> w;
        for (const int32_t nr : numery) w.push_back(katalog().at(static_cast<size_t>(nr - 1)));
        return w;
    };
    const auto cale = [](int32_t nr) { return nr == 6 || nr == 7 || nr == 38; };
    for (uint32_t ziarno = 1; ziarno <= 20; ++ziarno) {
        SCOPED_TRACE(ziarno);
        const auto jedna =
            dreiecke::losuj_grupy(wiersze({470, 447, 6, 38}), 3, 1, ziarno, std::vector<Wymog>(3, Wymog::konstrukcja));
        size_t ile = 0;
        for (const int32_t nr : jedna.grupy.at(0)) ile += cale(nr) ? 1 : 0;
        EXPECT_EQ(ile, 2u);
        // Every row on the sheet already: the construction changes places with another task.
        EXPECT_EQ(dreiecke::losuj_grupy(wiersze({470, 6}), 2, 1, ziarno, {Wymog::konstrukcja}).grupy.at(0).at(0), 6);
        for (const auto& [numery, opis] : {std::pair{wiersze({470, 447, 6, 38}), "fair"},
                                           std::pair{wiersze({470, 6, 7, 38}), "too few classes"}}) {
            SCOPED_TRACE(opis);
            const auto dwie = dreiecke::losuj_grupy(numery, 2, 2, ziarno, {Wymog::brak, Wymog::konstrukcja});
            for (const auto& g : dwie.grupy) EXPECT_TRUE(cale(g.at(1))) << g.at(1);
            for (size_t i = 0; i < 2; ++i) EXPECT_NE(dwie.grupy[0][i], dwie.grupy[1][i]);
        }
    }
}

}  // namespace
