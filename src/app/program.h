// The main loop of the screens.
#pragma once

#include "katalog/stan.h"
#include "terminal/konsola.h"

namespace dreiecke {

// Everything after loading: sets prawdaa, resets, and runs the screens until
// prawdaa is cleared.
void przebieg(Stan& s, Konsola& k);

}  // namespace dreiecke
