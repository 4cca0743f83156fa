// A picture of a construction (SVG), drawn from the same description as its
// .zir: the points at the file's coordinates with y pointing up, the thick
// segments, the labels at their places, a small square at each right angle and
// the centre line. Pure text, no I/O.
#pragma once

#include <string>

#include "export/opis_figury.h"

namespace dreiecke::rysunek {

// Sizes in drawing units (the file's coordinates).
inline constexpr double SVG_PISMO = 0.2;          // label font size, as small as the file's label places need
inline constexpr double SVG_GRUBOSC = 0.05;       // thick segments
inline constexpr double SVG_PROMIEN = 0.07;       // point dots
inline constexpr double SVG_MARGINES = 0.4;       // around everything drawn
inline constexpr double SVG_KAT = 0.025;          // right-angle square, share of the picture's width
// Printed size: this wide on A4 portrait, unless that would make it taller than
// SVG_WYSOKOSC_MM; then this tall and narrower.
inline constexpr double SVG_SZEROKOSC_MM = 180.0;
inline constexpr double SVG_WYSOKOSC_MM = 260.0;

std::string jako_svg(const Konstrukcja& k);

}  // namespace dreiecke::rysunek
