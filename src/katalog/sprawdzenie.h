// Which catalogue entries the derivation turns into exact values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "katalog/raport.h"
#include "katalog/stan.h"

namespace dreiecke {

// Largest a1, a2 or ha that keeps every derived value exact and within 32 bits.
// With all three at most M: a <= 2M, b and c below sqrt(2) M, U below 4.9 M,
// and the area a * ha / 2 at most M^2, the tightest of them; 2F = a * ha stays
// far below 2^53, so the heights' double steps are exact too. 46340^2 is the
// last square within 2^31 - 1.
inline constexpr int32_t NAJWIEKSZA_WARTOSC = 46340;

// What the triangle block (the list page and the description screen) shows
// of an entry must be exact and stay inside its column. The area follows "F"
// at column 45 with the stream's six significant digits: from 10^6 on it
// would read 1e+06 or be rounded. "a = a1 + a2 = a" starts at column 20 and
// keeps a blank before "F" at column 45: 24 characters. "hb = <height>"
// starts at column 10 and keeps a blank before "hc" at column 30: 19
// characters. Within NAJWIEKSZA_WARTOSC every other value is far from its
// neighbour (b, c and ha at most 5 digits, U at most 6, hc ends before the
// save menu's column 70).
inline constexpr int64_t NAJWIEKSZE_POLE = 999999;
inline constexpr std::size_t SZEROKOSC_PODSTAWY = 24;
inline constexpr std::size_t SZEROKOSC_WYSOKOSCI_HB = 19;

// How many invalid entries the report names one by one.
inline constexpr std::size_t NAZWANE_BLEDNE = 5;

// The first Wada of one entry, or none when it is a triangle of this catalogue.
std::optional<Wada> wada_wpisu(int32_t a1, int32_t a2, int32_t ha);

// Checks the entries of triangles 1..ile into the report.
void sprawdz_wpisy(const Stan& s, int32_t ile, RaportKatalogu& raport);

}  // namespace dreiecke
