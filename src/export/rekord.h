// Figure record: copies of the chosen triangles in the triangle slots.
#pragma once

#include <cstdint>

#include "katalog/stan.h"

namespace dreiecke {

// Copies the triangle last derived (table index numer_2) into triangle slot 0 or 1.
void podstaw_wartosci_zrodlo(Stan& s, int32_t slot);

// Entry used by the description screen: a slot above 1 copies into slot 0.
void podstaw_wartosci(Stan& s, int32_t slot);

}  // namespace dreiecke
