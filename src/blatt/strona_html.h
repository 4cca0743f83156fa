// The worksheet as one self-contained HTML page: inline CSS and SVG, no script,
// no outside files. Each group's tasks from a new page, their sketches beside
// them, their answer rooms filling the pages; then each group's solutions
// from a new page, with the figures at their stated scale and, for a class
// test, its grading key. Printed on A4 portrait, every page with "Seite x von
// y" at its foot and the heading and the group at its top (the print's page
// margin boxes).
#pragma once

#include <string>

#include "blatt/arkusz.h"
#include "blatt/zawartosc_arkusza.h"
#include "katalog/stan.h"

namespace dreiecke {

// s: the catalogue the figures are laid out from (left as it is).
std::string strona_html(const Arkusz& a, const Stan& s, CzescArkusza czesc = CzescArkusza::calosc);

}  // namespace dreiecke
