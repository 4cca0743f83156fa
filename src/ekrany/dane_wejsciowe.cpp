/*
 * Resets the browsing state; indeks 1 makes wyswietl_liste draw its next page in full, as the
 * cleared screen needs.
 */
#include "ekrany/dane_wejsciowe.h"

namespace dreiecke {

void dane_wejsciowe(Stan& s, Konsola& k) {
    s.numer = 1;
    s.indeks = 1;
    s.numer_3 = 0;
    s.pamiec_1 = -1;
    s.pamiec_2 = -1;
    s.pamiec_3 = -1;
    k.czysc_ekran();
}

}  // namespace dreiecke
