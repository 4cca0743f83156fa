/*
 * Waits for a key that the calling menu accepts and leaves its code in s.znak, on which the menu
 * then branches.
 */
#include "ekrany/klawisze.h"

#include <algorithm>

#include "ekrany/zdarzenia.h"

namespace dreiecke {

namespace {
constexpr uint16_t BRAK_POLECENIA = 120;   // a lowercase x: never a command
}

void czytaj_klawisz_menu(Stan& s, Konsola& k, std::initializer_list<uint16_t> przyjete) {
    // Not in either menu's list, so at least one key is read and a command left over from the last
    // menu cannot run again.
    s.znak = BRAK_POLECENIA;
    while (std::find(przyjete.begin(), przyjete.end(), s.znak) == przyjete.end()) {
        const int kod = czytaj_klawisz(k);
        if (kod == KONIEC_WEJSCIA) {
            s.znak = 'E';
            return;
        }
        s.znak = kod == KLAWISZ_SPECJALNY ? BRAK_POLECENIA : static_cast<uint16_t>(kod);
    }
}

}  // namespace dreiecke
