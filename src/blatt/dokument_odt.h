// The worksheet as an OpenDocument text (arbeitsblatt.odt), with the HTML
// page's content: each group from a new page, then the solutions with their
// figures as drawings of the document. Tasks, solutions and headings are
// paragraphs with named styles; the page is A4 portrait with the HTML print's
// margins. The same sheet gives the same bytes.
#pragma once

#include <optional>
#include <string>

#include "blatt/arkusz.h"
#include "katalog/stan.h"

namespace dreiecke {

// The page's text area and margins, as the HTML page prints.
inline constexpr double ODT_MARGINES_PIONOWY_MM = 15;
inline constexpr double ODT_MARGINES_POZIOMY_MM = 18;

// s: the catalogue the figures are laid out from (left as it is). Empty when
// the package cannot be made.
std::optional<std::string> dokument_odt(const Arkusz& a, const Stan& s);

}  // namespace dreiecke
