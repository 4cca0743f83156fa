// The right-angle marks of a drawing read back (from an .svg picture or a
// document's shapes) against the figure's dots: each mark a square at a
// vertex of its figure, no side longer than 45 % of the leg it lies on. A
// leg runs from the vertex to the farthest dot in its direction: a side's
// last corner, past the feet and joints on the way.
#pragma once

#include <string>
#include <vector>

namespace testy {

struct PunktRysunku {
    double x, y;
};

// The mark's corners: on the first leg, inside the angle, on the second leg.
struct ZnakKataRysunku {
    std::string nazwa;
    PunktRysunku na_pierwszym, w_kacie, na_drugim;
};

inline constexpr double NAJWIEKSZY_UDZIAL_ZNAKU = 0.45;

// Every fault found, described; empty when there is none. `tolerancja` in the
// drawing's units: how far the written numbers may be off.
std::vector<std::string> bledy_znakow(const std::vector<PunktRysunku>& kropki, const std::vector<ZnakKataRysunku>& znaki,
                                      double tolerancja);

}  // namespace testy
