#include "arith/zaokraglenie.h"

#include <string>

namespace dreiecke {

namespace {

// 2 · licznik · 10^9 stays exact for any 64-bit licznik.
__extension__ using Duza = __int128;

}  // namespace

std::string tekst_zaokraglony(int64_t licznik, int64_t mianownik, int miejsca, char przecinek) {
    Duza skala = 1;
    for (int i = 0; i < miejsca; ++i) skala *= 10;
    // Half up: floor((2 · licznik · 10^k + mianownik) / (2 · mianownik)).
    const Duza wynik = (2 * static_cast<Duza>(licznik) * skala + mianownik) / (2 * static_cast<Duza>(mianownik));
    std::string w = std::to_string(static_cast<int64_t>(wynik / skala));
    if (miejsca == 0) return w;
    const std::string ulamek = std::to_string(static_cast<int64_t>(wynik % skala));
    return w + przecinek + std::string(static_cast<size_t>(miejsca) - ulamek.size(), '0') + ulamek;
}

}  // namespace dreiecke
