// What the description screen does with the chosen triangles before its save
// menu, step by step for the screen and whole for the command line, so that
// both give the same files.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "export/pliki_konstrukcji.h"
#include "katalog/stan.h"

namespace dreiecke {

// After the triangle at table index numer_2 has been derived: copies it into
// triangle slot `slot` and lays out that figure slot.
void umiesc_trojkat(Stan& s, int32_t slot);

// Upper base i (0 trapezoid, 1 and 2 right trapezoids) and the lower base that
// follows from it and triangle slot 0; 64-bit, so a base near the 32-bit
// limit plus a1 + a2 stays exact.
void ustaw_podstawe(Stan& s, size_t i, int32_t gorna);

// Once the three bases are set: the second copy into slot 0 and the layout of
// the trapezoid, the right trapezoids and the parallelograms.
void uloz_figury_jednego(Stan& s);

// Selections 1 = n and 2 = m: derive, copy and lay out both (numbers 1..973).
void przygotuj_pare(Stan& s, int32_t n, int32_t m);
// Selection 3 = n with the upper bases g.
void przygotuj_jeden(Stan& s, int32_t n, const std::array<int32_t, 3>& g);

// The preparation, then the files the save menu saves for it.
Pliki zbiory_pary(Stan& s, int32_t n, int32_t m);
Pliki zbiory_jednego(Stan& s, int32_t n, const std::array<int32_t, 3>& g);

// The selections of the command line: a pair of triangles, or a triangle with
// its three upper bases.
struct Para {
    int32_t n, m;
};
struct Grupa {
    int32_t n;
    std::array<int32_t, 3> g;
};

}  // namespace dreiecke
