// A sketch (Planfigur) of one figure of a construction's description, drawn
// from its figure in catalogue units (Ksztalt): not to scale, so that every
// part stays wide enough for its label however thin it is in truth, yet
// standing as the figure stands (the same corners left and right, heights
// upright, right angles marked). Every corner is named; every side, every
// piece of a side and every height carries its name, a given one its value
// too ("a_1 = 5 cm"). The triangle shows C, B, A, the foot H, a_1, a_2, h_a, b
// and c; the trapezoid its two parts, the gap g between them and its upper
// base; a right trapezoid its part and the rectangle beside it; a
// parallelogram its part, the copy turned about the midpoint M of h_a, and M.
// The SVG and OpenDocument renderings (szkic_svg.h, szkic_odf.h) draw the same
// lines and labels. Sizes in millimetres, y pointing down. No I/O.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "export/opis_figury.h"

namespace dreiecke::rysunek {

inline constexpr char PODPIS_SZKICU[] = "Skizze (nicht maßstäblich)";

inline constexpr double PISMO_SZKICU_MM = 2.8;
// The figure's own width when its parts allow it; wider when their labels need more.
inline constexpr double SZKIC_SZEROKOSC_MM = 56;
inline constexpr double SZKIC_WYSOKOSC_MIN_MM = 20;
inline constexpr double SZKIC_WYSOKOSC_MAX_MM = 34;

// What the labels say beyond the names.
struct PodpisySzkicu {
    std::map<std::string, std::string> wartosci;   // given values by name: "a_1" -> "5 cm"
    std::set<std::string> dodatkowe;               // optional names shown: "a", the whole lower base
    std::string tytul;                             // above the figure, "Parallelogramm 1"; empty for none
};

enum class Kreska { bok, pomocnicza, wymiarowa };   // thick; thin dashed (heights, cuts); thin (dimension)
struct KreskaSzkicu {
    double x1, y1, x2, y2;
    Kreska rodzaj;
};
// A right angle's mark: the corners on the first leg, in the angle, on the second.
struct KatSzkicu {
    double x[3], y[3];
};
struct KropkaSzkicu {
    double x, y;
};
enum class Kotwica { poczatek, srodek, koniec };
// A label at its baseline point, subscripts marked (arith/indeksy.h), at PISMO_SZKICU_MM.
struct NapisSzkicu {
    std::string tekst;
    double x, y;
    Kotwica kotwica;
};

struct Szkic {
    double szer_mm = 0, wys_mm = 0;
    std::vector<KreskaSzkicu> kreski;
    std::vector<KatSzkicu> katy;
    std::vector<KropkaSzkicu> kropki;
    std::vector<NapisSzkicu> napisy;
};

// The sketch of a triangle, trapezoid, right trapezoid or parallelogram of
// the description; empty (no lines) for a shape of another kind.
Szkic szkic(const Ksztalt& k, const PodpisySzkicu& p);

// The box of a label: left, top, right, bottom.
struct RamkaNapisu {
    double x0, y0, x1, y1;
};
RamkaNapisu ramka(const NapisSzkicu& n);

}  // namespace dreiecke::rysunek
