// The draw of a worksheet. std::mt19937's sequence is fixed by the standard;
// the reduction to a range is our own, because the standard distributions give
// different numbers in different standard libraries. So one seed gives one
// sheet on every system.
#pragma once

#include <cstdint>
#include <random>

namespace dreiecke {

class Losowanie {
public:
    explicit Losowanie(uint32_t ziarno) : generator_(ziarno) {}
    // Uniform in [0, n) for n > 0 (0 for n 0): draws above the largest multiple
    // of n below 2^32 are thrown away, so that no remainder is favoured.
    uint32_t ponizej(uint32_t n);

private:
    std::mt19937 generator_;
};

}  // namespace dreiecke
