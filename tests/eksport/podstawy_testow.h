// The upper bases the GeoGebra tests give the single-triangle constructions in
// turn: 0, small and large ones of both signs and the 32-bit limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace testy {

inline constexpr int32_t PODSTAWY[] = {0,
                                       1,
                                       -1,
                                       10,
                                       -13,
                                       1000,
                                       -100000,
                                       std::numeric_limits<int32_t>::max(),
                                       std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max() - 1,
                                       std::numeric_limits<int32_t>::min() + 1,
                                       7};
inline constexpr size_t LICZBA_PODSTAW = sizeof PODSTAWY / sizeof PODSTAWY[0];

// The bases G0, G1, G2 of the i-th triangle of a run.
struct Podstawy {
    int32_t g0, g1, g2;
};
inline constexpr Podstawy podstawy(size_t i) {
    return {PODSTAWY[i % LICZBA_PODSTAW], PODSTAWY[(i + 1) % LICZBA_PODSTAW], PODSTAWY[(i + 5) % LICZBA_PODSTAW]};
}

}  // namespace testy
