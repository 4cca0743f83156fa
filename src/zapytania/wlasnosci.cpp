/*
 * Derives the properties a triangle has by itself from its sides and heights. klasa and pierwszy
 * keep their defaults, since they depend on the other rows; caly_katalog fills them in, using
 * boki_rosnaco as the key.
 */
#include "zapytania/wlasnosci.h"

#include <algorithm>

namespace dreiecke {

std::array<int32_t, 3> boki_rosnaco(const Trojkat& t) {
    std::array<int32_t, 3> boki = {t.bok_a, t.bok_b, t.bok_c};
    std::sort(boki.begin(), boki.end());
    return boki;
}

Wlasnosci wlasnosci_trojkata(const Trojkat& t) {
    Wlasnosci w;
    if (t.bok_b == t.bok_c)
        w.ramiona = Ramiona::bc;
    else if (t.bok_a == t.bok_b)
        w.ramiona = Ramiona::ab;
    else if (t.bok_a == t.bok_c)
        w.ramiona = Ramiona::ac;
    // Unsigned: a catalogue read from files may hold any 32-bit values, and
    // two squares of them reach 2^63.
    const auto kwadrat = [](int32_t v) {
        // Subtracting from unsigned zero gives the magnitude even of INT32_MIN, where negating an
        // int32_t would overflow.
        const uint64_t m = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        return m * m;
    };
    const auto [x, y, z] = boki_rosnaco(t);
    const uint64_t najwiekszy = kwadrat(z);
    const uint64_t pozostale = kwadrat(x) + kwadrat(y);
    // Sides 5, 12, 13 compare 169 with 25 + 144 and give prosty.
    w.kat = najwiekszy < pozostale ? RodzajKata::ostry : najwiekszy == pozostale ? RodzajKata::prosty : RodzajKata::rozwarty;
    w.cale_hb = t.hb.licznik == 0;
    w.cale_hc = t.hc.licznik == 0;
    w.najdluzszy = z;
    return w;
}

}  // namespace dreiecke
