/*
 * Tells whether the catalogue loaded completely; the built-in case returns first, because its
 * unfilled file counts of 0 would fail.
 */
#include "katalog/raport.h"

#include "katalog/stan.h"

namespace dreiecke {

bool RaportKatalogu::kompletny() const {
    if (wbudowany) return true;
    for (const RaportPliku& p : pliki)
        if (p.odczyt != RaportPliku::Odczyt::czytany || p.liczby < LICZBA_TROJKATOW) return false;
    return bledne == 0;
}

}  // namespace dreiecke
