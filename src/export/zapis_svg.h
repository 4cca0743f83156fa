// A picture of a construction (SVG), drawn from the same description as its
// .zir: the points at the file's coordinates (full precision) with y pointing
// up, the thick segments, a small square at each right angle and the centre
// line, scaled to fill an A4 page's width. The labels stand in two columns
// above the figures, placed on the printed page in millimetres so that they
// keep a readable size at any scale of the figures (see uklad_etykiet.h). A
// figure that would print as a sliver, or so large that the rest shrinks to
// nothing, is left out and a note in its column says so. A worksheet draws a
// half description alone at a scale it states: one label column, the page
// cropped to the figure (UkladSvg). A step of a construction drawn step by
// step (rysunek_kroku.h) shows its helper lines thin and dashed and what the
// step added in colour. Pure text, no I/O.
#pragma once

#include <string>

#include "export/opis_figury.h"
#include "export/uklad_rysunku.h"

namespace dreiecke::rysunek {

// The complete SVG document.
std::string jako_svg(const Konstrukcja& k);
std::string jako_svg(const Konstrukcja& k, const UkladSvg& u);
std::string jako_svg(const Rozmieszczenie& r);

}  // namespace dreiecke::rysunek
