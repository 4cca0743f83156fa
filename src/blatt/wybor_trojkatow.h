// Which triangles a worksheet asks about, group by group, and the usage errors
// found on the way (the command line cannot see the catalogue).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "blatt/opcje_blatt.h"
#include "katalog/stan.h"

namespace dreiecke {

inline constexpr int32_t ZADANIA_DOMYSLNIE = 6;   // tasks per group when neither numbers nor --anzahl are given

struct WyborTrojkatow {
    std::vector<std::vector<int32_t>> grupy;   // triangle numbers, one list per group, in task order
    std::string blad;                          // German usage error; empty when chosen
    std::string uwaga;                         // German notice for standard error; empty when none
};

// Numbers given: group A takes the first share, group B the next, and so on;
// their count must divide evenly. Otherwise `anzahl` per group drawn with the
// seed from the triangles that pass the filter: no triangle twice on the sheet
// while the filter leaves enough, else each group still without repeats and
// the groups overlapping as little as the shuffle allows, no two asking the
// same triangle in the same place while there are more triangles than groups
// (else `uwaga` says so). A construction's place takes a triangle it can be
// drawn of in whole millimetres while the filter leaves one
// (zapytania/konstrukcja_w_mm.h): on a sheet (`arkusz`) in the rooms of its
// place, the first task under the group's heading, the others on a page of
// their own if need be; in a question bank every triangle, when one of its
// kinds is a construction. Entries the loader reports as invalid are never
// drawn, and a number naming one is a usage error.
WyborTrojkatow wybierz_trojkaty(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno, bool arkusz = true);

// Whether task i of a sheet may take a page of its own: all but a group's first.
inline bool strona_sama(size_t i) { return i > 0; }

}  // namespace dreiecke
