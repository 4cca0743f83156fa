/*
 * Loads the catalogue from constant arrays, so it reads no files.
 */
#include "katalog/wbudowany.h"

#include <algorithm>

namespace dreiecke {

void wczytaj_wbudowany(Stan& s) {
    s.indeks = LICZBA_TROJKATOW;
    // std::copy checks no bounds: each destination must hold at least LICZBA_TROJKATOW elements.
    std::copy(WBUDOWANY_BOK_A1.begin(), WBUDOWANY_BOK_A1.end(), s.bok_a1.begin());
    std::copy(WBUDOWANY_BOK_A2.begin(), WBUDOWANY_BOK_A2.end(), s.bok_a2.begin());
    std::copy(WBUDOWANY_WYS_HA.begin(), WBUDOWANY_WYS_HA.end(), s.wys_ha.begin());
}

}  // namespace dreiecke
