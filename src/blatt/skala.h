// The scales as the sheets state them, "1 cm ≙ 5 mm", and the room of a
// figure that illustrates a solution; the list of scales and the choice
// among them are arith/skale.h's, a construction's zapytania/konstrukcja_w_mm.h's.
#pragma once

#include <string>

#include "arith/skale.h"
#include "blatt/opcje_blatt.h"

namespace dreiecke {

// The figures other than a construction illustrate a solution beside its values.
inline constexpr MiejsceRysunku MIEJSCE_ILUSTRACJI{70, 45};

// "1 cm", "5 mm", "1,5 mm": as the task states it after "1 LE ≙ ".
std::string tekst_skali(double mm_na_jednostke);

// "1 cm ≙ 5 mm", "1 LE ≙ 1,5 mm": the scale in the task's unit.
std::string maszstab(Jednostka j, double mm_na_jednostke);

// A length on paper in millimetres with a decimal comma where it has one
// ("45 mm", "22,5 mm"), to a tenth.
std::string mm_na_papierze(double mm);

}  // namespace dreiecke
