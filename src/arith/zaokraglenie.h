// An exact fraction rounded to a number of decimal places in whole-number
// arithmetic (no binary fraction in between), half up: 528/37 to two places
// is 14.27, 1/8 is 0.13. The sheets write it with a decimal comma, a quiz's
// answer with a full stop. Pure text, no I/O.
#pragma once

#include <cstdint>
#include <string>

namespace dreiecke {

// licznik / mianownik (licznik >= 0, mianownik > 0) rounded to `miejsca`
// places (0 to 9), written with `przecinek` before the places: "14,27",
// "11,20", or "14.27".
std::string tekst_zaokraglony(int64_t licznik, int64_t mianownik, int miejsca, char przecinek = ',');

}  // namespace dreiecke
