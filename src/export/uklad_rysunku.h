// Where a picture of a construction puts everything on its printed page: the
// labels in their columns (uklad_etykiet.h), the scale, which figures are drawn
// and which are left out with a note, and what is drawn of each, in the
// description's order. The .svg picture and the worksheet's document drawings
// are both rendered from it, so they cannot drift apart. No I/O.
#pragma once

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "export/opis_figury.h"
#include "export/uklad_etykiet.h"

namespace dreiecke::rysunek {

// Printed sizes in millimetres.
inline constexpr double SVG_SZEROKOSC_MM = 180.0;   // page width, A4 portrait
inline constexpr double SVG_WYSOKOSC_MM = 260.0;    // the most it may be high
inline constexpr double SVG_MARGINES_MM = 5.0;      // around everything drawn
inline constexpr double SVG_KOLUMNY_MM = 6.0;       // between the two label columns
inline constexpr double SVG_POD_ETYKIETAMI_MM = 4.0;   // between the labels and the figures
inline constexpr double SVG_GRUBOSC_MM = 0.6;       // thick segments
inline constexpr double SVG_PROMIEN_MM = 0.8;       // point dots
inline constexpr double SVG_KAT_MM = 4.5;           // side of a right-angle square
// A figure is drawn when each of its sides prints at least this long...
inline constexpr double SVG_FIGURA_MIN_MM = 2.0;
// ...and the drawing keeps at least this many millimetres per unit: the layout
// puts the figures within |x| <= SVG_RAMA, so the scale stays near 10 mm
// unless a figure reaches far beyond.
inline constexpr double SVG_SKALA_MIN = 3.5;
inline constexpr double SVG_RAMA = 8.0;

// How a picture is laid out; the defaults make the page of the .svg files.
struct UkladSvg {
    double szerokosc_mm = SVG_SZEROKOSC_MM;   // the page's width; a figure at a fixed scale may widen it
    // All labels in one column and no frame around the centre line: a half
    // description (export/opis_zadania.h) cropped to its figure.
    bool jedna_kolumna = false;
    // Above 0: the figures at exactly this many millimetres per unit, the page
    // as high as they need. A figure is still left out when it prints too flat
    // or too narrow.
    double mm_na_jednostke = 0;
    double pismo_min_mm = PISMO_MIN_MM;   // labels shrink to this size before they break
    // The most the page may be high where the scale follows from the page:
    // the figures shrink to fit under the labels.
    double wysokosc_mm = SVG_WYSOKOSC_MM;
};

// What is drawn, in the description's units with y pointing up.
struct Kropka {   // a point's dot
    std::string nazwa;
    double x, y;
};
struct Linia {    // a thick segment
    std::string nazwa;
    double x1, y1, x2, y2;
};
// A right angle's square, inside the corner: the corners on the first leg, in
// the angle, on the second leg.
struct ZnakKata {
    std::string nazwa;
    double x[3], y[3];
};
// A thin helper line of a construction's step.
struct LiniaPomocnicza {
    std::string nazwa;
    double x1, y1, x2, y2;
};
using Rysowany = std::variant<Kropka, Linia, ZnakKata, LiniaPomocnicza>;

struct Rozmieszczenie {
    double szerokosc_mm = 0, wysokosc_mm = 0;
    double mm_na_jednostke = 1;
    // The page's top left corner in the description's units, y pointing down.
    double vx = 0, vy = 0;
    std::vector<Napis> napisy;          // on the page, in millimetres from its top left corner
    std::vector<Rysowany> rysowane;     // in the description's order
    bool indeksy = false;               // the labels mark subscripts (arith/indeksy.h): a sheet's own texts
    // What a construction's latest step added (drawn pieces' names, labels'
    // ids), to stand out from what was drawn before.
    std::set<std::string> nowe{};

    double x_mm(double x) const { return (x - vx) * mm_na_jednostke; }
    double y_mm(double y) const { return (-y - vy) * mm_na_jednostke; }
};

Rozmieszczenie rozmiesc(const Konstrukcja& k, const UkladSvg& u);

}  // namespace dreiecke::rysunek
