// Text of numbers: the digits of triangle numbers in file names, and the forms
// shared by the screens and the construction files.
#pragma once

#include <cstdint>
#include <string>

#include "arith/zlacz.h"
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

// The numbers of the construction files, appended where a file is being
// built, with no string of their own. Always a full stop.
void dopisz_calkowity(std::string& cel, int64_t v);
void dopisz_rzeczywisty(std::string& cel, double v);    // as tekst_rzeczywisty
void dopisz_jedno_miejsce(std::string& cel, double v);  // one decimal, rounded: "3.0", "-0.5"
void dopisz_dokladnie(std::string& cel, double v);      // the shortest text that reads back as v

// Pieces for dopisz() (arith/zlacz.h): a number in one of the forms above.
struct Calkowita {
    int64_t v;
};
struct Rzeczywista {
    double v;
};
struct JednoMiejsce {
    double v;
};
struct Dokladna {
    double v;
};

inline void dopisz_czesc(std::string& cel, Calkowita l) { dopisz_calkowity(cel, l.v); }
inline void dopisz_czesc(std::string& cel, Rzeczywista l) { dopisz_rzeczywisty(cel, l.v); }
inline void dopisz_czesc(std::string& cel, JednoMiejsce l) { dopisz_jedno_miejsce(cel, l.v); }
inline void dopisz_czesc(std::string& cel, Dokladna l) { dopisz_dokladnie(cel, l.v); }

// Mixed fraction: "N/D" for a whole part 0, "W" for a numerator 0, else "W N/D".
// Both parts 0 (only from an empty catalogue) read "0".
std::string tekst_ulamka(int32_t calosc, int32_t licznik, int32_t mianownik);

}  // namespace dreiecke
