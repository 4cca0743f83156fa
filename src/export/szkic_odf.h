// A sketch (szkic.h) as drawing shapes of an OpenDocument text: one group
// standing in its paragraph as a character does, with a line per stroke
// (thick for the sides, thin and dashed for heights and cuts), a polyline
// per right angle, a circle per dot and a text frame per label, its
// subscripts in the text style of teksty_indeksow.h. Pure text, no I/O.
#pragma once

#include <string>

#include "export/szkic.h"

namespace dreiecke::rysunek {

// For styles.xml's office:styles: the dash of the thin lines and the labels'
// paragraph style.
std::string style_szkicu_odf();
// For content.xml's automatic styles: the shapes' and the labels' alignments.
// The labels' subscripts take STYL_INDEKSU_RYSUNKU_ODF, which the document
// defines beside them.
std::string style_automatyczne_szkicu_odf();

// The group; `nazwa` names it (unique in the document).
std::string szkic_odf(const Szkic& s, const std::string& nazwa);

}  // namespace dreiecke::rysunek
