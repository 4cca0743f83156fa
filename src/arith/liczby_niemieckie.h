// Numbers as German sheets print them: a mixed number with a thin space
// that never breaks ("12 12/13" with U+202F), half points ("20,5"); decimals
// rounded with a comma are arith/zaokraglenie.h's. Exact integer arithmetic
// throughout. Pure text, no I/O.
#pragma once

#include <cstdint>
#include <string>

namespace dreiecke {

// U+202F NARROW NO-BREAK SPACE: between the whole part and the fraction.
inline constexpr char SPACJA_WASKA[] = "\xE2\x80\xAF";
// U+00A0 NO-BREAK SPACE: between a number and its unit.
inline constexpr char SPACJA_TWARDA[] = "\xC2\xA0";

// licznik / mianownik (mianownik > 0, licznik >= 0) as a reduced mixed
// number: "14", "4/5", "12 12/13".
std::string tekst_mieszany(int64_t licznik, int64_t mianownik);

// A count of half points as a number: 41 -> "20,5", 40 -> "20".
std::string tekst_polowek(int64_t polowki);

}  // namespace dreiecke
