// One description of each construction: its labels, points, segments, right
// angles and the centre line, in the order the construction file lists them.
// Built from the figure record alone; every writer (.zir, .svg, .ggb) renders
// it, so the files of one construction cannot drift apart. No I/O.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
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

// A point in catalogue units: whole numbers, exact in 64 bits for any 32-bit entry.
struct PunktDokladny {
    std::string nazwa;
    int64_t x, y;
};

// A value that a figure's text shows, as the construction file shows it
// (a height that is no whole number as its mixed fraction, "12 12/13").
// `nazwa` is the name the text gives it; the figure's object of that name
// carries the side's index (a_1, hb_2, F_1). A distance has no name of its
// own: it runs between the points `od` and `do_`.
struct Wartosc {
    enum class Miara {
        bok,         // a side, a base with its sign (Ksztalt::podstawy)
        wysokosc,    // a height: a segment of Ksztalt::wysokosci or one of Ksztalt::wysokosci_bokow
        pole,        // the area F
        obwod,       // the perimeter U
        odleglosc,   // between two points
    };
    Miara miara;
    std::string nazwa;
    std::string tresc;
    std::string od{}, do_{};
};

// A text of a figure, Text<side + 1><numer> as in the construction file: the
// title (numer 0) shows its words; the others their values, each under its
// name, or, where the foot of the height splits the base, the two parts and
// the base they add up to.
struct Tekst {
    enum class Uklad { tytul, wartosci, podzial };
    int numer;
    Uklad uklad;
    std::string tytul;
    std::vector<Wartosc> wartosci{};
};

// A height without a segment of its own: onto the side `bok` (twice the area
// over that side in a triangle, the area over it in a parallelogram), or,
// where jest_bokiem, the side `bok` itself, upright between the bases.
struct WysokoscBoku {
    std::string nazwa, bok;
    bool jest_bokiem;
};

// A base of a trapezoid, the side `bok`: positive where its end `prawy` lies
// right of its end `lewy`, so that both bases of a trapezoid count positive
// as drawn; an upper base entered below 0 runs the other way and counts
// negative, and so in the area and perimeter, as the construction file counts it.
struct Podstawa {
    std::string bok, lewy, prawy;
};

// One figure in catalogue units, for writers that show true lengths and areas
// (the elements above are scaled to the construction file's window). Its lower
// base on y = 0 from x = 0. A triangle stands as in the construction file:
// side a opposite A, the base BC with C on the left and a1 from C to the foot
// H, so b = CA and c = AB are the catalogue's b and c. A quadrilateral's
// corners A, B, C, D run counter-clockwise with a = AB, b = BC, ... (school
// naming); H is the foot of a height. The names end in _1 on the left of the
// centre line and in _2 on its right. Its texts use the same names.
struct Ksztalt {
    int strona;                          // as Etykieta::strona: its labels are those of this side
    std::string nazwa;                   // the polygon: Dreieck_1, Trapez_2, Parallelogramm_1, ...
    std::vector<PunktDokladny> punkty;   // the corners in the polygon's order, then the feet
    size_t naroza;                       // how many of punkty are corners
    std::vector<std::string> boki;       // side i runs from corner i to corner i + 1
    std::vector<Odcinek> wysokosci;      // heights that are no side
    std::vector<Kat> katy_proste;        // the right angles the file marks, legs in its order
    std::vector<WysokoscBoku> wysokosci_bokow{};   // heights without a segment
    std::vector<Podstawa> podstawy{};    // a trapezoid's two bases, lower first
    std::vector<Tekst> teksty{};         // top down, title first
    // Which elements of the description draw each of its points, sides,
    // heights and right angles: {"A_1", "P31"}, {"a_1", "S01"}, {"a_1",
    // "S02"} (the foot splits a side). A point of the file the figure has not
    // (the foot below an upper corner) draws none of its own.
    std::vector<std::pair<std::string, std::string>> w_opisie{};
};

struct Konstrukcja {
    std::vector<Element> elementy;   // file order
    std::vector<Ksztalt> ksztalty{};   // left figure first; not part of the construction file
};

// The points of a construction, the centre line's ends included, by name.
const Punkt* znajdz_punkt(const Konstrukcja& k, const std::string& nazwa);

// The four constructions, from the record as the description screen leaves it.
Konstrukcja opis_2_trojk(const Stan& s);      // two triangles
Konstrukcja opis_trojk_trap(const Stan& s);   // triangle and trapezoid
Konstrukcja opis_trap(const Stan& s);         // two right trapezoids
Konstrukcja opis_rownol(const Stan& s);       // two parallelograms

}  // namespace dreiecke::rysunek
