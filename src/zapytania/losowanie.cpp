/*
 * Draws bounded numbers by rejection, so one call may use up several generator outputs.
 */
#include "zapytania/losowanie.h"

namespace dreiecke {

uint32_t Losowanie::ponizej(uint32_t n) {
    if (n == 0) return 0;
    constexpr uint64_t ZAKRES = uint64_t{1} << 32;
    // For n = 10 the limit is 4294967290, so six values are redrawn.
    const uint64_t granica = ZAKRES - ZAKRES % n;
    for (;;) {
        const auto x = static_cast<uint32_t>(generator_());
        if (x < granica) return x % n;
    }
}

}  // namespace dreiecke
