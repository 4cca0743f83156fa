// The catalogue's derived values as a table, one triangle per line: number,
// a1, a2, ha, a, b, c, hb, hc, U and F, the heights as the list page's reduced
// mixed fractions. Text only; the caller prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arith/trojkat.h"
#include "katalog/stan.h"

namespace dreiecke {

enum class FormatTabeli {
    tekst,   // a header line and right-aligned columns
    csv,     // RFC 4180: a header row, comma-separated, CRLF line ends
    json,    // an array of objects; each height also as whole, numerator, denominator
};

// The filters combine: a triangle is listed when it passes all that are set.
struct FiltrTabeli {
    int32_t od = 1;                    // numbers from
    int32_t do_ = LICZBA_TROJKATOW;    // to, inclusive
    std::optional<int32_t> bok;        // a, b or c equals it
    std::optional<int32_t> ha;         // ha equals it
    bool cale_wysokosci = false;       // hb and hc both whole numbers
};

struct WierszTabeli {
    int32_t nr, a1, a2, ha;
    Trojkat t;          // the list page's derivation
    int64_t obwod;      // U = a + b + c
    int64_t pole;       // F, a whole number
};

// "--von N liegt hinter --bis M" when the bounds are the wrong way round;
// empty otherwise.
std::string blad_kolejnosci(const FiltrTabeli& f);

std::vector<WierszTabeli> wiersze_tabeli(const Stan& s, const FiltrTabeli& f);
std::string tabela_katalogu(const Stan& s, FormatTabeli format, const FiltrTabeli& f);

}  // namespace dreiecke
