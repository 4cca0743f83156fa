// The notice shown while the window is smaller than the screens, the same on
// every console.
#pragma once

#include "terminal/konsola.h"

namespace dreiecke {

// A console that reports no size is taken at its word that it is large enough.
bool okno_wystarczy(RozmiarOkna r);

// Before the first screen: while the window is too small, says so, with the
// size needed and the size there is, and waits for it to grow. False when the
// user ended the program meanwhile (E or the end of input); the console's
// input is then ended.
bool czekaj_na_okno(Konsola& k);

// The window changed size (to r) while a screen was up. Too small: the notice
// and the wait of czekaj_na_okno, then the screen back as it was. The screen
// is repainted either way. False when the user ended the program at the notice.
bool po_zmianie_okna(Konsola& k, RozmiarOkna r);

}  // namespace dreiecke
