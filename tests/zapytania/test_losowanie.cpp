// The draw's random numbers: always in range, every remainder as likely, and
// the same sequence with every standard library.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "zapytania/losowanie.h"

namespace {

TEST(Losowanie, ZawszeWZakresie) {
    dreiecke::Losowanie los(42);
    for (const uint32_t n : {1u, 2u, 3u, 973u, 0x80000001u, 0xFFFFFFFFu})
        for (int i = 0; i < 200; ++i) EXPECT_LT(los.ponizej(n), n);
    EXPECT_EQ(los.ponizej(0), 0u);
}

// Every remainder of a small range comes up about as often (1000 draws each
// expected; a favoured remainder would stand out far beyond 200).
TEST(Losowanie, ResztyRownieCzeste) {
    dreiecke::Losowanie los(7);
    std::vector<int> ile(6);
    for (int i = 0; i < 6000; ++i) ++ile[los.ponizej(6)];
    for (const int n : ile) EXPECT_NEAR(n, 1000, 200);
}

// Almost half of all values lie above the largest multiple of 2^31 + 1: seed
// 42 throws six of its first fourteen away (by a separate implementation of
// MT19937, init_genrand(42), and the same rejection).
TEST(Losowanie, OdrzucaNadNajwiekszaWielokrotnoscia) {
    dreiecke::Losowanie los(42);
    std::vector<uint32_t> wyniki;
    for (int i = 0; i < 8; ++i) wyniki.push_back(los.ponizej(0x80000001u));
    EXPECT_EQ(wyniki, (std::vector<uint32_t>{1608637542, 787846414, 670094950, 1914837113, 669991378, 429389014,
                                             249467210, 1972458954}));
}

}  // namespace
