// Text of numbers: the digits of triangle numbers in file names, and the forms
// shared by the screens and the construction files.
#pragma once

#include <cstdint>
#include <string>

#include "katalog/stan.h"

namespace dreiecke {

// Appends the decimal digits of n (1..999) to s.nazwa_zbioru; other n append nothing.
void zamiana_liczby_na_tekst(Stan& s, int32_t n);

// Sets s.cyfra_tekst to the character of a digit 0..9; leaves it for other values.
void cyfra_cyfra_tekst(Stan& s, int32_t cyfra);

// Plain decimal integer: "-" when negative, no fill, no grouping.
std::string tekst_calkowity(int64_t v);

// A double as a stream writes it by default: six significant digits, general
// notation, trailing zeros dropped, always a full stop.
std::string tekst_rzeczywisty(double v);

// Mixed fraction: "N/D" for a whole part 0, "W" for a numerator 0, else "W N/D".
// Both parts 0 (only from an empty catalogue) read "0".
std::string tekst_ulamka(int32_t calosc, int32_t licznik, int32_t mianownik);

}  // namespace dreiecke
