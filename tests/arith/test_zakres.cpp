// The defined conversions of arith/zakres.h: every double to integer conversion
// of the arithmetic goes through obetnij, so none is out of range (GCC's
// -fsanitize=undefined does not check float-to-int casts, hence these cases).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "arith/zakres.h"

namespace {

using dreiecke::do_int32;
using dreiecke::obetnij;

constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();

struct PrzypadekObciecia {
    double v;
    int32_t wynik;
};

TEST(Obetnij, TruncatesTowardZeroAndClamps) {
    const double inf = std::numeric_limits<double>::infinity();
    // The int32_t limits are exact in a double, so fractions can be tested right at the edge:
    // 2147483646.9 still cuts to MAX32 - 1, while 2147483647.5 gives MAX32. NaN, which fails every
    // ordered comparison, has to come out as 0.
    const PrzypadekObciecia przypadki[] = {
        {0.0, 0},
        {-0.0, 0},
        {0.99, 0},
        {-0.99, 0},
        {1.5, 1},
        {-1.5, -1},
        {12.999999, 12},
        {-12.999999, -12},
        {2147483646.0, MAX32 - 1},
        {2147483646.9, MAX32 - 1},
        {2147483647.0, MAX32},
        {2147483647.5, MAX32},
        {2147483648.0, MAX32},
        {4294967294.0, MAX32},
        {1e300, MAX32},
        {inf, MAX32},
        {-2147483647.9, MIN32 + 1},
        {-2147483648.0, MIN32},
        {-2147483648.9, MIN32},
        {-2147483649.0, MIN32},
        {-1e300, MIN32},
        {-inf, MIN32},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& p : przypadki) EXPECT_EQ(obetnij(p.v), p.wynik) << p.v;
}

TEST(DoInt32, Clamps) {
    EXPECT_EQ(do_int32(0), 0);
    EXPECT_EQ(do_int32(-5), -5);
    EXPECT_EQ(do_int32(MAX32), MAX32);
    // Widened before the addition, since MAX32 + 1 in 32 bits would overflow.
    EXPECT_EQ(do_int32(int64_t{MAX32} + 1), MAX32);
    EXPECT_EQ(do_int32(MIN32), MIN32);
    EXPECT_EQ(do_int32(int64_t{MIN32} - 1), MIN32);
    EXPECT_EQ(do_int32(std::numeric_limits<int64_t>::max()), MAX32);
    EXPECT_EQ(do_int32(std::numeric_limits<int64_t>::min()), MIN32);
    // Checked at compile time, so do_int32 has to stay constexpr. The low 32 bits of 2^40 are all
    // zero: merely keeping those would give 0, not MAX32.
    static_assert(do_int32(int64_t{1} << 40) == MAX32);
}

}  // namespace
