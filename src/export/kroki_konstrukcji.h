// The construction of a figure of a description step by step, in the order
// it is drawn with ruler and set square: each step's German sentence, the
// elements of the figure (Ksztalt's names: corners, sides, heights) it adds
// and the helper lines it draws for them, so that a sheet prints the
// sentences as its construction description and a step-by-step view shows
// the figure grow with them. The triangle is drawn as
// the construction file stands it: a = BC, the foot H at a1 from C, the
// perpendicular in H, ha on it up to A, then b and c. No I/O.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "export/opis_figury.h"

namespace dreiecke::rysunek {

// A thin line the construction draws to find a point on it: through the
// point `przez`, perpendicular (else parallel) to the line from `od` to `do_`
// (the figure's point names).
struct Pomocnicza {
    std::string nazwa, przez, od, do_;
    bool prostopadla;
};

struct KrokKonstrukcji {
    std::string zdanie;                  // subscripts marked (arith/indeksy.h)
    std::vector<std::string> elementy;   // what the step adds, as the figure names it; none for a helper line
    std::vector<Pomocnicza> pomocnicze{};   // the helper lines it draws
};

// How a sentence names a length the construction measures out: its name
// ("a", "a_1", "h_a", "g") and its value in catalogue units -> "a = 14 cm ≙ 70 mm".
using OpisDlugosci = std::function<std::string(const std::string& nazwa, int64_t dlugosc)>;

// The steps of a triangle, trapezoid, right trapezoid or parallelogram; none
// for a shape of another kind.
std::vector<KrokKonstrukcji> kroki_konstrukcji(const Ksztalt& k, const OpisDlugosci& dlugosc);

}  // namespace dreiecke::rysunek
