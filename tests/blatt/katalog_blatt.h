// The shipped catalogue for the worksheet tests, and options made short.
#pragma once

#include <initializer_list>
#include <memory>

#include "blatt/opcje_blatt.h"
#include "katalog/stan.h"

namespace testy {

// A fresh state with the built-in catalogue (heap: the state is large).
std::unique_ptr<dreiecke::Stan> stan_blatt();

// Options for the given triangle numbers, one group.
dreiecke::OpcjeBlatt numery(std::initializer_list<int32_t> n);
// Options drawing `anzahl` per group with a seed.
dreiecke::OpcjeBlatt losowanie(int32_t anzahl, uint32_t zufall, int32_t gruppen = 1);

}  // namespace testy
