// Which catalogue entries the derivation turns into exact values.
#pragma once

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

// How many invalid entries the report names one by one.
inline constexpr std::size_t NAZWANE_BLEDNE = 5;

// The first Wada of one entry, or none when it is a triangle of this catalogue.
std::optional<Wada> wada_wpisu(int32_t a1, int32_t a2, int32_t ha);

// Checks the entries of triangles 1..ile into the report.
void sprawdz_wpisy(const Stan& s, int32_t ile, RaportKatalogu& raport);

}  // namespace dreiecke
