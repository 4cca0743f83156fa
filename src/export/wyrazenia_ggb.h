// The GeoGebra expressions of a figure's numbers and texts: each value its
// texts show is an expression of the figure's objects, so that the texts
// follow a dragged point, and reads on opening what the construction file
// says. GeoGebra's commands take numbers, not segments: a segment goes into
// a command as Length(segment). No I/O.
#pragma once

#include <string>
#include <vector>

#include "export/opis_figury.h"

namespace dreiecke::rysunek {

// An object of the file defined by an expression.
struct WyrazenieGgb {
    std::string nazwa, wyrazenie;
};

// A text, Text<side + 1><numer>: its expression and what it reads on opening.
struct TekstGgb {
    std::string nazwa, wyrazenie, tresc;
};

struct WyrazeniaFigury {
    std::vector<WyrazenieGgb> liczby;   // the area F, the perimeter U, the heights without a segment
    std::vector<TekstGgb> teksty;       // top down, title first
};

// The numbers ahead of the texts that use them. Area and perimeter are the
// polygon's; a trapezoid's count its bases with their signs: the oriented
// area and the sum of the sides with the bases signed.
WyrazeniaFigury wyrazenia_ggb(const Ksztalt& k);

}  // namespace dreiecke::rysunek
