// The worksheet as one self-contained HTML page: inline CSS and SVG, no script,
// no outside files; the tasks group by group, each group from a new page, then
// the solutions with the figures from a new page. Printed on A4 portrait.
#pragma once

#include <string>

#include "blatt/arkusz.h"
#include "katalog/stan.h"

namespace dreiecke {

// s: the catalogue the figures are laid out from (left as it is).
std::string strona_html(const Arkusz& a, const Stan& s);

}  // namespace dreiecke
