// The main loop and the reset of the browsing state.
#pragma once

#include "app/stan.h"
#include "console/konsola.h"

namespace dreiecke {

// Current triangle 1, screen state 1, no selections, screen cleared.
void dane_wejsciowe(Stan& s, Konsola& k);

// Everything after loading: sets prawdaa, resets, and runs the screens until
// prawdaa is cleared.
void przebieg(Stan& s, Konsola& k);

}  // namespace dreiecke
