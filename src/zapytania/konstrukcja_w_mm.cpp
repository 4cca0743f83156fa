/*
 * Searches the permitted rooms for a whole-millimetre scale before trying half millimetres in any
 * of them, and judges a task's requirement by that same search.
 */
#include "zapytania/konstrukcja_w_mm.h"

#include <vector>

namespace dreiecke {

SkalaKonstrukcji skala_konstrukcji(const WierszTabeli& w, bool strona) {
    const double szer = w.t.bok_a, wys = w.ha;
    const std::vector<int64_t> dlugosci = {w.t.bok_a, w.a1, w.ha};
    std::vector<MiejsceRysunku> miejsca = {MIEJSCE_KONSTRUKCJI, MIEJSCE_KONSTRUKCJI_SZEROKIE};
    if (strona) miejsca.push_back(MIEJSCE_KONSTRUKCJI_STRONA);
    for (const double krok : {1.0, 0.5})
        for (const MiejsceRysunku& m : miejsca)
            if (const auto mm = skala_w_krokach(szer, wys, m, dlugosci, krok)) return {*mm, krok == 1.0};
    // This last resort measures against the first room alone, even when strona allows a page.
    return {skala_rysunku(szer, wys, MIEJSCE_KONSTRUKCJI), false};
}

bool spelnia(const WierszTabeli& w, Wymog m) {
    return m == Wymog::brak || skala_konstrukcji(w, m == Wymog::konstrukcja_na_stronie).cale_mm;
}

}  // namespace dreiecke
