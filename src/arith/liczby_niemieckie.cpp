#include "arith/liczby_niemieckie.h"

#include <numeric>

#include "arith/zlacz.h"

namespace dreiecke {

namespace {

// 2 · licznik · 10^9 stays exact for any 64-bit licznik.
__extension__ using Duza = __int128;

}  // namespace

std::string tekst_mieszany(int64_t licznik, int64_t mianownik) {
    const int64_t calosc = licznik / mianownik, reszta = licznik % mianownik;
    if (reszta == 0) return std::to_string(calosc);
    const int64_t d = std::gcd(reszta, mianownik);
    const std::string ulamek = zlacz(std::to_string(reszta / d), "/", std::to_string(mianownik / d));
    return calosc == 0 ? ulamek : zlacz(std::to_string(calosc), SPACJA_WASKA, ulamek);
}

std::string tekst_dziesietny(int64_t licznik, int64_t mianownik, int miejsca) {
    Duza skala = 1;
    for (int i = 0; i < miejsca; ++i) skala *= 10;
    // Half up: floor((2 · licznik · 10^k + mianownik) / (2 · mianownik)).
    const Duza wynik = (2 * static_cast<Duza>(licznik) * skala + mianownik) / (2 * static_cast<Duza>(mianownik));
    std::string w = std::to_string(static_cast<int64_t>(wynik / skala));
    if (miejsca == 0) return w;
    std::string ulamek = std::to_string(static_cast<int64_t>(wynik % skala));
    return zlacz(w, ",", std::string(static_cast<size_t>(miejsca) - ulamek.size(), '0'), ulamek);
}

std::string tekst_polowek(int64_t polowki) {
    return polowki % 2 == 0 ? std::to_string(polowki / 2) : zlacz(std::to_string(polowki / 2), ",5");
}

}  // namespace dreiecke
