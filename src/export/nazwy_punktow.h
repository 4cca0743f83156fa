// The names of a figure's corners on its laid-out picture, each beside its
// dot, away from the figure's middle; a foot of a height below the base. For
// the pictures a pupil constructs from (a sheet's construction, a step of the
// page's step-by-step view). No I/O.
#pragma once

#include <string>
#include <vector>

#include "export/uklad_rysunku.h"

namespace dreiecke::rysunek {

struct NazwaPunktu {
    std::string id, tekst;
    double x, y;   // the dot, in the description's units
};

// `punkty`: the corners first (`naroza` of them), then the feet. The names
// are added to r's labels, PISMO_MM high, in millimetres on its page.
void dopisz_nazwy_punktow(const std::vector<NazwaPunktu>& punkty, size_t naroza, Rozmieszczenie& r);

}  // namespace dreiecke::rysunek
