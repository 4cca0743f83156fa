/*
 * Loads the catalogue on the first call; every caller then shares one changeable state.
 */
#include "web/katalog_strony.h"

#include "katalog/wbudowany.h"

namespace dreiecke::web {

Stan& stan() {
    static Stan s = [] {
        Stan nowy;
        wczytaj_wbudowany(nowy);
        return nowy;
    }();
    return s;
}

}  // namespace dreiecke::web
