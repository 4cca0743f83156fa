// The answer of a catalogue query as a table, one triangle per line: number,
// a1, a2, ha, a, b, c, hb, hc, U and F, the heights as the list page's reduced
// mixed fractions; then the properties: congruence class, first of its class,
// the equal sides, the kind of the largest angle, whole hb, whole hc, the
// largest side. Text only; the caller prints it.
#pragma once

#include <string>

#include "zapytania/zapytanie.h"

namespace dreiecke {

enum class FormatTabeli {
    tekst,   // a header line and right-aligned columns
    csv,     // RFC 4180: a header row, comma-separated, CRLF line ends
    json,    // an array of objects; each height also as whole, numerator, denominator
};

std::string tabela_katalogu(const Stan& s, FormatTabeli format, const FiltrTabeli& f, Porzadek p = Porzadek::nr);

}  // namespace dreiecke
