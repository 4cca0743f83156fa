// Conversions that stay defined for any input: the catalogue and the base entries
// come from outside, so a value beyond the 32-bit range is clamped rather than
// wrapped, and a double that is NaN becomes 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace dreiecke {

inline constexpr int32_t do_int32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Truncation toward zero, clamped to the 32-bit range.
inline int32_t obetnij(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace dreiecke
