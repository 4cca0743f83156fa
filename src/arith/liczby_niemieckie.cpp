/*
 * Builds both texts from integer quotients and remainders, so no rounding occurs.
 */
#include "arith/liczby_niemieckie.h"

#include <numeric>

#include "arith/zlacz.h"

namespace dreiecke {

std::string tekst_mieszany(int64_t licznik, int64_t mianownik) {
    const int64_t calosc = licznik / mianownik, reszta = licznik % mianownik;
    if (reszta == 0) return std::to_string(calosc);
    // Only the remainder needs reducing: 30/8 is 3 with 6 left, gcd(6, 8) = 2, so the fraction is
    // 3/4.
    const int64_t d = std::gcd(reszta, mianownik);
    const std::string ulamek = zlacz(std::to_string(reszta / d), "/", std::to_string(mianownik / d));
    return calosc == 0 ? ulamek : zlacz(std::to_string(calosc), SPACJA_WASKA, ulamek);
}

std::string tekst_polowek(int64_t polowki) {
    return polowki % 2 == 0 ? std::to_string(polowki / 2) : zlacz(std::to_string(polowki / 2), ",5");
}

}  // namespace dreiecke
