// One description of each construction: its labels, points, segments, right
// angles and the centre line, in the order the construction file lists them.
// Built from the figure record alone; every writer (.zir, .svg) renders it, so
// the files of one construction cannot drift apart. No I/O.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "katalog/stan.h"

namespace dreiecke::rysunek {

// Text label Text<side + 1><numer> at (x, y): numer 0 is the title, 1 to 5 the
// data labels. Where it stands follows from its side and number.
struct Etykieta {
    int strona;   // 0 left of the centre line, 1 right of it
    int numer;
    double x, y;
    std::string tresc;
    std::string nazwa() const;
};

struct Punkt {
    std::string nazwa;
    double x, y;
};

// Segments are drawn thick, as the file declares every one of them.
struct Odcinek {
    std::string nazwa, od, do_;
};

// A right angle at the point `wierzcholek`, between the legs toward `pierwszy`
// and `drugi` (point names).
struct Kat {
    std::string nazwa, pierwszy, wierzcholek, drugi;
};

// The vertical line x = 0 between the figures: two end points and the segment.
struct Os {
    Punkt gorny, dolny;
    std::string odcinek;
};

using Element = std::variant<Etykieta, Punkt, Odcinek, Kat, Os>;

struct Konstrukcja {
    std::vector<Element> elementy;   // file order
};

// The points of a construction, the centre line's ends included, by name.
const Punkt* znajdz_punkt(const Konstrukcja& k, const std::string& nazwa);

// The four constructions, from the record as the description screen leaves it.
Konstrukcja opis_2_trojk(const Stan& s);      // two triangles
Konstrukcja opis_trojk_trap(const Stan& s);   // triangle and trapezoid
Konstrukcja opis_trap(const Stan& s);         // two right trapezoids
Konstrukcja opis_rownol(const Stan& s);       // two parallelograms

}  // namespace dreiecke::rysunek
