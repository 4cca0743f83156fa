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
    const auto [x, y, z] = boki_rosnaco(t);
    const int64_t najwiekszy = int64_t{z} * z;
    const int64_t pozostale = int64_t{x} * x + int64_t{y} * y;
    w.kat = najwiekszy < pozostale ? RodzajKata::ostry : najwiekszy == pozostale ? RodzajKata::prosty : RodzajKata::rozwarty;
    w.cale_hb = t.hb.licznik == 0;
    w.cale_hc = t.hc.licznik == 0;
    w.najdluzszy = z;
    return w;
}

}  // namespace dreiecke
