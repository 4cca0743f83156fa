// A sketch (szkic.h) as an inline SVG picture for a web page: its viewBox in
// millimetres, its printed size as a style, no ids, no XML prolog; labels in
// DejaVu Sans with lowered subscripts. Pure text, no I/O.
#pragma once

#include <string>

#include "export/szkic.h"

namespace dreiecke::rysunek {

// `opis`: the picture's accessible name (role="img", aria-label).
std::string szkic_svg(const Szkic& s, const std::string& opis);

}  // namespace dreiecke::rysunek
