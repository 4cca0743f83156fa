/*
 * Makes the integer text of labels and computes sums, products and trapezoid areas, testing for
 * overflow before it can happen.
 */
#include "export/konstrukcja.h"

#include <limits>

#include "arith/liczby_tekst.h"

namespace dreiecke::konstrukcja {

std::string liczba(int64_t v) { return tekst_calkowity(v); }

int64_t suma(int64_t a, int64_t b) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    if (b > 0 && a > MAX - b) return MAX;
    if (b < 0 && a < MIN - b) return MIN;
    return a + b;
}

int64_t iloczyn(int64_t a, int64_t b) {
    if (a == 0 || b == 0) return 0;
    const bool ujemny = (a < 0) != (b < 0);
    const auto modul = [](int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); };
    const uint64_t ma = modul(a);
    const uint64_t mb = modul(b);
    // A negative product may reach 2^63, one more than a positive one; dividing this limit by mb
    // tests the product without forming it.
    const uint64_t granica = ujemny ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (ma > granica / mb) return ujemny ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    const uint64_t m = ma * mb;
    return static_cast<int64_t>(ujemny ? 0 - m : m);
}

// With h = 3, d = 5 and g = 2 this gives 21 / 2 = 10.
int64_t pole_trapezu(int64_t h, int64_t d, int64_t g) { return iloczyn(h, suma(d, g)) / 2; }

}  // namespace dreiecke::konstrukcja
