#include "blatt/katalog_blatt.h"

#include "katalog/wbudowany.h"

namespace testy {

std::unique_ptr<dreiecke::Stan> stan_blatt() {
    auto s = std::make_unique<dreiecke::Stan>();
    dreiecke::wczytaj_wbudowany(*s);
    return s;
}

dreiecke::OpcjeBlatt numery(std::initializer_list<int32_t> n) {
    dreiecke::OpcjeBlatt o;
    o.numery = n;
    return o;
}

dreiecke::OpcjeBlatt losowanie(int32_t anzahl, uint32_t zufall, int32_t gruppen) {
    dreiecke::OpcjeBlatt o;
    o.anzahl = anzahl;
    o.zufall = zufall;
    o.gruppen = gruppen;
    return o;
}

}  // namespace testy
