/*
 * Both searches walk the same descending list and return the first entry that passes, which is
 * thereby the largest. They differ at the end of the list: the plain one falls back on the
 * smallest scale, the one with steps returns nothing and leaves the choice to the caller.
 */
#include "arith/skale.h"

#include <algorithm>
#include <cmath>

namespace dreiecke {

namespace {

// Whole length units scaled by a list value may land a hair above a limit
// they meet exactly.
constexpr double ZAPAS = 1 + 1e-9;

bool miesci_sie(double szer, double wys, double mm, MiejsceRysunku miejsce) {
    return szer * mm <= miejsce.szer * ZAPAS && wys * mm <= miejsce.wys * ZAPAS;
}

}  // namespace

double skala_rysunku(double szer, double wys, MiejsceRysunku miejsce) {
    for (const double mm : SKALE_ZADAN)
        if (miesci_sie(szer, wys, mm, miejsce)) return mm;
    return SKALE_ZADAN.back();
}

bool wielokrotnosci(const std::vector<int64_t>& dlugosci, double mm, double krok) {
    return std::all_of(dlugosci.begin(), dlugosci.end(), [&](int64_t d) {
        const double v = static_cast<double>(d) * mm / krok;
        // Tenths have no exact binary form: 3 units at 0.1 come out a hair above 0.3.
        return std::fabs(v - std::round(v)) < 1e-6;
    });
}

std::optional<double> skala_w_krokach(double szer, double wys, MiejsceRysunku miejsce,
                                      const std::vector<int64_t>& dlugosci, double krok) {
    for (const double mm : SKALE_ZADAN)
        if (miesci_sie(szer, wys, mm, miejsce) && wielokrotnosci(dlugosci, mm, krok)) return mm;
    return std::nullopt;
}

}  // namespace dreiecke
