// The worksheet as an OpenDocument text (arbeitsblatt.odt), with the HTML
// page's content and page plan: each group's tasks from a new page, their
// sketches beside them and their answer rooms filling the pages, then each
// group's solutions from a new page with the figures as drawings of the
// document. Tasks, solutions and headings are paragraphs with named styles;
// every page has the heading and the group in its header and "Seite x von y"
// (page-number fields) in its footer, through one master page per group. The
// page is A4 portrait with the HTML print's margins. The same sheet gives the
// same bytes.
#pragma once

#include <optional>
#include <string>

#include "blatt/arkusz.h"
#include "blatt/zawartosc_arkusza.h"
#include "katalog/stan.h"

namespace dreiecke {

// s: the catalogue the figures are laid out from (left as it is). Empty when
// the package cannot be made.
std::optional<std::string> dokument_odt(const Arkusz& a, const Stan& s, CzescArkusza czesc = CzescArkusza::calosc);

}  // namespace dreiecke
