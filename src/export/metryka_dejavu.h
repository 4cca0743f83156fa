// Advance widths of DejaVu Sans, the font the pictures name, for measuring
// labels before they are placed. The table is generated from the font file by
// tools/metryka_czcionki.sh; kerning is left out (the layout keeps a margin).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dreiecke::rysunek::dejavu {

struct Szerokosc {
    char32_t znak;
    int jednostki;   // advance in font units
};

extern const int JEDNOSTKI_EM;   // font units per em
extern const int WZNIOS;         // ascent above the baseline, font units
extern const int OPAD;           // descent below it, font units
extern const Szerokosc SZEROKOSCI[];
extern const size_t LICZBA_SZEROKOSCI;

// Advance of one character in ems; a character outside the table counts as
// one em, wider than any it holds.
double szerokosc_znaku(char32_t znak);

// Width of UTF-8 text in ems (the sum of the advances); bytes that are not
// valid UTF-8 count as one em each.
double szerokosc_tekstu(std::string_view utf8);

}  // namespace dreiecke::rysunek::dejavu
