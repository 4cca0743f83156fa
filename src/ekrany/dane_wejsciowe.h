// The reset of the browsing state, run at the start and after the save menu.
#pragma once

#include "katalog/stan.h"
#include "terminal/konsola.h"

namespace dreiecke {

// Current triangle 1, screen state 1, no selections, screen cleared.
void dane_wejsciowe(Stan& s, Konsola& k);

}  // namespace dreiecke
