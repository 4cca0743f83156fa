// The list page: five triangles with their number column and blocks.
#pragma once

#include <cstdint>

#include "katalog/stan.h"
#include "terminal/konsola.h"

namespace dreiecke {

// Draws the page that holds numer, in full or (page unchanged and on screen)
// by rewriting the number column only; leaves indeks at 2.
void wyswietl_liste(Stan& s, Konsola& k);

// Derives and prints the block of the triangle at table index numer_2 + offset
// from row wiersz; leaves wiersz on the block's rule row.
void lista_trojkatow(Stan& s, Konsola& k, int32_t offset);

}  // namespace dreiecke
