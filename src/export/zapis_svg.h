// A picture of a construction (SVG), drawn from the same description as its
// .zir: the points at the file's coordinates (full precision) with y pointing
// up, the thick segments, a small square at each right angle and the centre
// line, scaled to fill an A4 page's width. The labels stand in two columns
// above the figures, placed on the printed page in millimetres so that they
// keep a readable size at any scale of the figures (see uklad_etykiet.h). A
// figure that would print as a sliver, or so large that the rest shrinks to
// nothing, is left out and a note in its column says so. A worksheet draws a
// half description alone at a scale it states: one label column, the page
// cropped to the figure (UkladSvg). Pure text, no I/O.
#pragma once

#include <string>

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
};

// The complete SVG document.
std::string jako_svg(const Konstrukcja& k);
std::string jako_svg(const Konstrukcja& k, const UkladSvg& u);

}  // namespace dreiecke::rysunek
