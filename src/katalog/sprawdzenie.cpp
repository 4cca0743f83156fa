#include "katalog/sprawdzenie.h"

#include <cstddef>

namespace dreiecke {

namespace {

bool kwadrat(int64_t n) {
    // n is below 2^33 here, so the search over r < 2^17 is enough.
    int64_t r = 0;
    for (int64_t krok = int64_t{1} << 17; krok > 0; krok >>= 1)
        if ((r + krok) * (r + krok) <= n) r += krok;
    return r * r == n;
}

}  // namespace

std::optional<Wada> wada_wpisu(int32_t a1, int32_t a2, int32_t ha) {
    if (a1 <= 0 || a2 <= 0 || ha <= 0) return Wada::nie_dodatni;
    if (a1 > NAJWIEKSZA_WARTOSC || a2 > NAJWIEKSZA_WARTOSC || ha > NAJWIEKSZA_WARTOSC) return Wada::za_duzy;
    const int64_t h2 = int64_t{ha} * ha;
    if (!kwadrat(h2 + int64_t{a1} * a1)) return Wada::bok_b_niecalkowity;
    if (!kwadrat(h2 + int64_t{a2} * a2)) return Wada::bok_c_niecalkowity;
    return std::nullopt;
}

void sprawdz_wpisy(const Stan& s, int32_t ile, RaportKatalogu& raport) {
    for (int32_t i = 0; i < ile && static_cast<std::size_t>(i) < s.bok_a1.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::optional<Wada> wada = wada_wpisu(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]);
        if (!wada) continue;
        ++raport.bledne;
        if (raport.pierwsze_bledne.size() < NAZWANE_BLEDNE) raport.pierwsze_bledne.push_back({i + 1, *wada});
    }
}

}  // namespace dreiecke
