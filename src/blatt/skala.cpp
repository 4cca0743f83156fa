/*
 * Turns scale factors and paper lengths into the German text of the sheets, with a decimal comma
 * and the unit.
 */
#include "blatt/skala.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "arith/zaokraglenie.h"
#include "arith/zlacz.h"

namespace dreiecke {

std::string tekst_skali(double mm) {
    // Only whole centimetres switch unit: 20 gives "2 cm", while 15 stays "15 mm".
    if (mm >= 10 && std::fmod(mm, 10) == 0) return zlacz(std::to_string(static_cast<int>(mm / 10)), " cm");
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, mm);
    std::string t(buf, wynik.ptr);
    std::replace(t.begin(), t.end(), '.', ',');   // German decimal comma
    return zlacz(t, " mm");
}

std::string maszstab(Jednostka j, double mm) {
    return zlacz("1 ", NAZWY_JEDNOSTEK[static_cast<size_t>(j)], " ≙ ", tekst_skali(mm));
}

std::string mm_na_papierze(double mm) {
    // Rounding to tenths first drops an empty decimal: 45.04 becomes 450, then "45 mm".
    const auto dziesiate = static_cast<int64_t>(std::llround(mm * 10));
    const std::string t = dziesiate % 10 == 0 ? std::to_string(dziesiate / 10) : tekst_zaokraglony(dziesiate, 10, 1);
    return zlacz(t, " mm");
}

}  // namespace dreiecke
