// The wait for a window large enough for the screens, the same on every console.
#pragma once

#include <functional>

#include "terminal/ekran_model.h"
#include "terminal/konsola.h"

namespace dreiecke {

// Columns and rows; 0 x 0 when the console does not say.
struct RozmiarOkna {
    int kolumny = 0;
    int wiersze = 0;
};

// A console that reports no size is taken at its word that it is large enough.
bool okno_wystarczy(RozmiarOkna r);

// While the window is too small: says so, with the size needed and the size
// there is, and polls for a new size and for the key E. False when the user
// ended the program meanwhile (E or the end of input).
bool czekaj_na_rozmiar(Konsola& konsola, const std::function<RozmiarOkna()>& rozmiar);

// The window changed size while a screen was up. Too small: the notice and the
// wait of czekaj_na_rozmiar, then the screen put back into the model as it was
// (the caller repaints it). False when the user ended the program at the notice.
bool po_zmianie_okna(Konsola& konsola, EkranModel& model, const std::function<RozmiarOkna()>& rozmiar);

}  // namespace dreiecke
