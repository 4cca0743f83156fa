// A GeoGebra file (.ggb) of a construction: a zip archive whose one entry,
// geogebra.xml, holds the figures in catalogue units, drawn from the same
// description as the .zir and its picture. Pure data, no I/O.
//
// Each figure is a polygon through whole-number corners (its sides as the
// polygon's segments, shown with their lengths), its heights as dashed
// segments, its marked right angle as a counter-clockwise angle of 90 degrees,
// its area, perimeter and other heights as numbers, and its texts stacked
// above it: expressions of those objects under the same names, reading the
// .zir's values when the file opens (export/wyrazenia_ggb.h). The figures
// stand side by side with a gap; the view has no axes and no grid, equal
// scales, and shows everything with a margin.
#pragma once

#include <optional>
#include <string>

#include "export/opis_figury.h"

namespace dreiecke::rysunek {

// Sizes in screen pixels of the view the file opens with.
inline constexpr double GGB_SZEROKOSC_FIGUR = 800.0;   // the figures side by side at most this wide
inline constexpr double GGB_WYSOKOSC_FIGUR = 450.0;    // and the highest at most this high
inline constexpr double GGB_MARGINES = 50.0;           // around everything, room for point and side labels
inline constexpr double GGB_ODSTEP = 80.0;             // between the figures (with their texts)
inline constexpr double GGB_ZNAK = 10.0;               // a character of a text, at least as wide as GeoGebra draws it
inline constexpr double GGB_WIERSZ = 28.0;             // one text line
inline constexpr double GGB_NAD_FIGURA = 40.0;         // from the texts down to the highest figure

// geogebra.xml alone, and the whole .ggb archive (empty if it cannot be made).
std::string jako_geogebra_xml(const Konstrukcja& k);
std::optional<std::string> jako_ggb(const Konstrukcja& k);

}  // namespace dreiecke::rysunek
