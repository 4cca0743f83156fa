// The shipped catalogue built into the program, made from Daten/ at build time.
#pragma once

#include <array>
#include <cstdint>

#include "katalog/stan.h"

namespace dreiecke {

extern const std::array<int32_t, LICZBA_TROJKATOW> WBUDOWANY_BOK_A1;
extern const std::array<int32_t, LICZBA_TROJKATOW> WBUDOWANY_BOK_A2;
extern const std::array<int32_t, LICZBA_TROJKATOW> WBUDOWANY_WYS_HA;

// Fills the tables from the built-in catalogue, as the loader would from Daten/.
void wczytaj_wbudowany(Stan& s);

}  // namespace dreiecke
