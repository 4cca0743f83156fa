// A picture for a box of the screen: the SVG writer lays a page out in
// millimetres, with its labels PISMO_MM high; the box, breite × hoehe CSS
// pixels with labels schrift pixels high, is that page at schrift / PISMO_MM
// pixels to the millimetre. The labels keep their size and break into lines
// where a column is narrow, so none is smaller than schrift on the screen.
#pragma once

#include <optional>

#include "export/uklad_rysunku.h"
#include "web/protokol.h"

namespace dreiecke::web {

// The bounds of the fields: a box no smaller than a phone's column, labels
// at least 12 pixels.
inline constexpr ZakresLiczby PIKSELE_BOKU{200, 20000, "keine ganze Zahl", "Bildgröße in Pixeln"};
inline constexpr ZakresLiczby PIKSELE_PISMA{12, 400, "keine ganze Zahl", "Schriftgröße in Pixeln"};

// The fields breite, hoehe and schrift; a wrong one adds its message.
std::optional<rysunek::UkladSvg> uklad_ekranu(const Pola& p, Bledy& b);

}  // namespace dreiecke::web
