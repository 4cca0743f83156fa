// Keys and number entries for the screens. The console's other events are
// served on the way: Ctrl+L repaints the screen, and a new window size
// repaints it or shows the notice that the window is too small.
#pragma once

#include "terminal/konsola.h"

namespace dreiecke {

// One key: its code, KLAWISZ_SPECJALNY, or KONIEC_WEJSCIA (the input ended,
// or the user ended the program at the notice).
int czytaj_klawisz(Konsola& k);

// One number entry; koniec as for KONIEC_WEJSCIA.
Wpis czytaj_liczbe(Konsola& k);

}  // namespace dreiecke
