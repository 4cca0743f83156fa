// The selection menu beside the list page, and its number prompt.
#pragma once

#include "katalog/stan.h"
#include "terminal/konsola.h"

namespace dreiecke {

void MENU_1(Stan& s, Konsola& k);

// Leaves a triangle number 1..973 in numer. At the end of input it keeps the
// number it had and clears prawdaa.
void podaj_numer(Stan& s, Konsola& k);

}  // namespace dreiecke
