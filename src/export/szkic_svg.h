// A sketch (szkic.h) in SVG, labels in DejaVu Sans with lowered subscripts:
// inline for a web page (its viewBox in millimetres, its printed size as a
// style, no ids, no XML prolog), or as a file of its own for a quiz's
// question, drawn larger for a screen. Pure text, no I/O.
#pragma once

#include <string>

#include "export/szkic.h"

namespace dreiecke::rysunek {

// `opis`: the picture's accessible name (role="img", aria-label).
std::string szkic_svg(const Szkic& s, const std::string& opis);

// The file's pixels per millimetre of the sketch: at a screen's 96 pixels an
// inch, half as large again as on paper, so that its labels read as the text
// beside them.
inline constexpr double SZKIC_PX_NA_MM = 1.5 * 96 / 25.4;

// An SVG file: the XML prolog, its size in pixels, `opis` as its title.
std::string szkic_svg_plik(const Szkic& s, const std::string& opis);

}  // namespace dreiecke::rysunek
