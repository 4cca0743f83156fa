// What a teacher asks of a triangle, derived once from its three sides and its
// heights: its congruence class, whether it is isosceles, the kind of its
// largest angle, which heights are whole, its largest side.
#pragma once

#include <array>
#include <cstdint>

#include "arith/trojkat.h"

namespace dreiecke {

// Which two sides are equal. With whole sides and a whole height no triangle
// has three.
enum class Ramiona : uint8_t { brak, bc, ab, ac };

// The kind of the largest angle, decided exactly from the whole sides: the
// square of the largest side against the sum of the other two squares.
enum class RodzajKata : uint8_t { ostry, prosty, rozwarty };

// As the options and the table write them, in the order of the enums.
inline constexpr std::array<const char*, 4> NAZWY_RAMION = {"", "b=c", "a=b", "a=c"};
inline constexpr std::array<const char*, 3> NAZWY_KATOW = {"spitz", "recht", "stumpf"};

inline const char* nazwa_ramion(Ramiona r) { return NAZWY_RAMION[static_cast<size_t>(r)]; }
inline const char* nazwa_kata(RodzajKata k) { return NAZWY_KATOW[static_cast<size_t>(k)]; }

struct Wlasnosci {
    int32_t klasa = 0;        // congruence class, numbered from 1 by the first row of each
    bool pierwszy = false;    // this row is its class's first in the catalogue
    Ramiona ramiona = Ramiona::brak;
    RodzajKata kat = RodzajKata::ostry;
    bool cale_hb = false;     // hb a whole number
    bool cale_hc = false;
    int32_t najdluzszy = 0;   // the largest side
};

// The properties that one triangle has by itself; the class is left at 0.
Wlasnosci wlasnosci_trojkata(const Trojkat& t);

// The sides sorted, smallest first: equal for congruent triangles, mirror
// images included.
std::array<int32_t, 3> boki_rosnaco(const Trojkat& t);

}  // namespace dreiecke
