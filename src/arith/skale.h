// The scales a teacher states, "1 cm ≙ 5 mm": millimetres on paper per unit
// of a task, from the list 1 cm, 5 mm, 4 mm, 3 mm, 2 mm, 1,5 mm, 1 mm,
// 0,5 mm, then tenths and hundredths; the largest at which a figure fits the
// room it may take, and for a figure measured out with a ruler the largest
// at which its lengths come out whole millimetres. Pure arithmetic, no I/O.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dreiecke {

// The most room a figure may take, in millimetres.
struct MiejsceRysunku {
    double szer, wys;
};

// Millimetres per length unit, largest first; neighbours differ by a factor of
// at most 2, so the chosen scale fills at least half the room one way.
inline constexpr std::array<double, 17> SKALE_ZADAN = {10,  5,   4,   3,   2,    1.5,  1,    0.5, 0.4,
                                                       0.3, 0.2, 0.1, 0.05, 0.04, 0.03, 0.02, 0.01};

// The largest of SKALE_ZADAN at which a figure of szer × wys length units fits
// the room; the smallest when none does.
double skala_rysunku(double szer, double wys, MiejsceRysunku miejsce);

// Whether each of `dlugosci` length units is a whole multiple of `krok`
// millimetres at `mm` per unit.
bool wielokrotnosci(const std::vector<int64_t>& dlugosci, double mm, double krok);

// The largest of SKALE_ZADAN at which the figure fits the room and each of
// `dlugosci` is a whole multiple of `krok` millimetres; none where none is.
std::optional<double> skala_w_krokach(double szer, double wys, MiejsceRysunku miejsce,
                                      const std::vector<int64_t>& dlugosci, double krok);

}  // namespace dreiecke
