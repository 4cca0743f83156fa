// Derivation of a catalogue triangle: sides, area and the heights hb and hc as
// reduced mixed fractions.
#pragma once

#include <cstdint>

#include "katalog/stan.h"

namespace dreiecke {

struct Ulamek {
    int32_t calosc = 0;     // whole part
    int32_t licznik = 0;    // numerator, 0 when the height is whole
    int32_t mianownik = 0;  // denominator; the side itself when licznik is 0
    bool operator==(const Ulamek&) const = default;
};

struct Trojkat {
    int32_t bok_a = 0, bok_b = 0, bok_c = 0;
    double pole = 0.0;
    Ulamek hb, hc;
    bool operator==(const Trojkat&) const = default;
};

// Greatest common divisor by repeated subtraction; both arguments must be positive.
int32_t nwd_odejmowanie(int32_t x, int32_t y);

// Whole part and remainder of podwojne_pole / bok, the remainder reduced.
// Steps in double precision as the program always did; bok 0 gives 0, 0, 0.
Ulamek wysokosc_ulamek(double podwojne_pole, int32_t bok);

// Pure derivation from the three catalogue values; no state, no I/O.
Trojkat oblicz_trojkat(int32_t a1, int32_t a2, int32_t ha);

// Derives the triangle at table index numer_2 + offset into the derived values.
void oblicz_boki_wys(Stan& s, int32_t offset);

// Reduces licznik_1/mianownik_1 (selector 1) or licznik_2/mianownik_2 (any other
// selector) by the gcd of licznik and mianownik; both must be positive.
void algorytm_euklidesa(Stan& s, int32_t licznik, int32_t mianownik, int32_t para);

}  // namespace dreiecke
