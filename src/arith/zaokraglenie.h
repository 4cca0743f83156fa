// A value given exactly as a mixed number, rounded to a number of decimal
// places in whole-number arithmetic (no binary fraction in between), half
// up: 14 10/37 to two places is 14.27, 1/8 is 0.13. Pure text, no I/O.
#pragma once

#include <cstdint>
#include <string>

namespace dreiecke {

// calosc + licznik / mianownik (all >= 0, mianownik > 0, licznik < mianownik)
// rounded to `miejsca` places (0 to 9), written with `przecinek` before the
// places: "14.27", or "14,27" for a German text.
std::string tekst_zaokraglony(int64_t calosc, int64_t licznik, int64_t mianownik, int miejsca, char przecinek);

}  // namespace dreiecke
