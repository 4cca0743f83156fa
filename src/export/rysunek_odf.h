// A laid-out picture (uklad_rysunku.h) as drawing shapes of an OpenDocument
// text: one group standing in its paragraph as a character does (anchored
// as-char: the paragraph is as high as the figure, which moves with it),
// holding a line per segment, a circle per point, a polyline per right-angle
// square and a text frame per label, each at its place on the printed page in
// millimetres. The labels' text has a named paragraph style; the shapes'
// styles and the label sizes are automatic styles (Writer gives drawing
// shapes no named ones), collected over all pictures of the document. Pure
// text, no I/O.
#pragma once

#include <map>
#include <string>

#include "export/uklad_rysunku.h"

namespace dreiecke::rysunek {

// The labels' named paragraph style, for styles.xml's office:styles.
std::string styl_napisow_odf();

class RysunkiOdf {
public:
    // The picture's group, the shapes placed as on its page; `nazwa` names
    // the group (unique in the document).
    std::string grupa(const Rozmieszczenie& r, const std::string& nazwa);
    // The automatic styles of the shapes and of the labels drawn so far, for content.xml.
    std::string style_automatyczne() const;

private:
    std::string styl_napisu(double pismo, bool uwaga);
    std::map<std::string, std::string> style_;   // font size and colour -> style name
};

}  // namespace dreiecke::rysunek
