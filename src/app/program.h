// The program from its arguments to its end, and the main loop of the screens.
#pragma once

#include "katalog/stan.h"
#include "terminal/konsola.h"

namespace dreiecke {

// Everything after loading: sets prawdaa, resets, and runs the screens until
// prawdaa is cleared.
void przebieg(Stan& s, Konsola& k);

// The whole run: the command line, the catalogue, the console, the notice on
// the catalogue and the screens. The exit status.
int uruchom(int argc, const char* const* argv);

}  // namespace dreiecke
