#include "arith/zaokraglenie.h"

#include <string>

namespace dreiecke {

std::string tekst_zaokraglony(int64_t calosc, int64_t licznik, int64_t mianownik, int miejsca, char przecinek) {
    int64_t skala = 1;
    for (int i = 0; i < miejsca; ++i) skala *= 10;
    // licznik / mianownik in units of the last place, half a unit added: the
    // fraction's part is below skala, so a carry reaches the whole part.
    const int64_t czesc = (2 * licznik * skala + mianownik) / (2 * mianownik);
    const int64_t cale = calosc + czesc / skala;
    std::string w = std::to_string(cale);
    if (miejsca == 0) return w;
    std::string miejsca_tekst = std::to_string(czesc % skala);
    miejsca_tekst.insert(0, static_cast<size_t>(miejsca) - miejsca_tekst.size(), '0');
    return w + przecinek + miejsca_tekst;
}

}  // namespace dreiecke
