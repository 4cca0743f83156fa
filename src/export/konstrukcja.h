// What the construction files share: the integer text and arithmetic of their
// labels, and the saving under a temporary name.
#pragma once

#include <cstdint>
#include <string>

#include "katalog/stan.h"
#include "export/zapis.h"

namespace dreiecke::konstrukcja {

// Integer text of labels.
std::string liczba(int64_t v);

// Sums and products of the areas and perimeters: exact in 64 bits for every
// 32-bit entry; beyond that range they stop at its limits instead of wrapping.
int64_t suma(int64_t a, int64_t b);
int64_t iloczyn(int64_t a, int64_t b);

// Area of a trapezoid with height h and bases d and g, halved toward zero.
int64_t pole_trapezu(int64_t h, int64_t d, int64_t g);

// Writes tresc under a temporary name in folder (empty: the working folder) and
// renames it over nazwa there once complete; on failure removes what it created
// and returns the message, which names the file as folder/nazwa.
BladZapisu zapisz_plik(const std::string& folder, const std::string& nazwa, const std::string& tresc);

}  // namespace dreiecke::konstrukcja
