// What the construction files' labels share: their integer text and the
// arithmetic of areas and perimeters.
#pragma once

#include <cstdint>
#include <string>

namespace dreiecke::konstrukcja {

// Integer text of labels.
std::string liczba(int64_t v);

// Sums and products of the areas and perimeters: exact in 64 bits for every
// 32-bit entry; beyond that range they stop at its limits instead of wrapping.
int64_t suma(int64_t a, int64_t b);
int64_t iloczyn(int64_t a, int64_t b);

// Area of a trapezoid with height h and bases d and g, halved toward zero.
int64_t pole_trapezu(int64_t h, int64_t d, int64_t g);

}  // namespace dreiecke::konstrukcja
