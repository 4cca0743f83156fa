// The scales a teacher states, "1 cm ≙ 5 mm": millimetres on paper per unit
// of the task, from the list 1 cm, 5 mm, 4 mm, 3 mm, 2 mm, 1,5 mm, 1 mm,
// 0,5 mm, then tenths and hundredths, the largest at which a figure fits the
// room it may take on the page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "blatt/opcje_blatt.h"

namespace dreiecke {

// The most room a figure may take, in millimetres.
struct MiejsceRysunku {
    double szer, wys;
};
// A construction is drawn by the student with compass and ruler: large, yet
// with its task on one page.
inline constexpr MiejsceRysunku MIEJSCE_KONSTRUKCJI{150, 100};
// The other figures illustrate a solution beside its values.
inline constexpr MiejsceRysunku MIEJSCE_ILUSTRACJI{70, 45};

// Millimetres per length unit, largest first; neighbours differ by a factor of
// at most 2, so the chosen scale fills at least half the room one way.
inline constexpr std::array<double, 17> SKALE_ZADAN = {10,  5,   4,   3,   2,    1.5,  1,    0.5, 0.4,
                                                       0.3, 0.2, 0.1, 0.05, 0.04, 0.03, 0.02, 0.01};

// The largest of SKALE_ZADAN at which a figure of szer × wys length units fits
// the room; the smallest when none does.
double skala_rysunku(double szer, double wys, MiejsceRysunku miejsce);

// The same for a construction whose given lengths are measured out with a
// ruler: the largest that also makes each of `dlugosci` a whole number of
// millimetres on paper; where none fits, the largest that makes them whole
// half millimetres; then as above.
double skala_konstrukcji(double szer, double wys, MiejsceRysunku miejsce, const std::vector<int64_t>& dlugosci);

// "1 cm", "5 mm", "1,5 mm": as the task states it after "1 LE ≙ ".
std::string tekst_skali(double mm_na_jednostke);

// "1 cm ≙ 5 mm", "1 LE ≙ 1,5 mm": the scale in the task's unit.
std::string maszstab(Jednostka j, double mm_na_jednostke);

// A length on paper in millimetres with a decimal comma where it has one
// ("45 mm", "22,5 mm"), to a tenth.
std::string mm_na_papierze(double mm);

}  // namespace dreiecke
