// What a construction of a catalogue triangle takes on paper: the pupil draws
// a = BC, marks the foot H at a1 from C and erects ha in H, so each of a, a1
// and ha is measured out with a ruler, and a teacher expects each a whole
// number of millimetres. The rooms a construction may take, and its scale:
// the largest of the list at which a, a1 and ha are whole millimetres in the
// first room that allows one, else whole half millimetres, else the largest
// that fits. Which triangles admit whole millimetres is a property the
// sheets' draw asks for. No I/O.
#pragma once

#include <cstdint>

#include "arith/skale.h"
#include "zapytania/zapytanie.h"

namespace dreiecke {

// A construction's drawing (a × ha at its scale) in its answer room, largest
// last: beside other tasks on its page; the width of the text column less
// the solution figure's margins, under a group's heading too; and a page of
// its own, which a group's first task, under the heading, never has.
inline constexpr MiejsceRysunku MIEJSCE_KONSTRUKCJI{150, 100};
inline constexpr MiejsceRysunku MIEJSCE_KONSTRUKCJI_SZEROKIE{162, 100};
inline constexpr MiejsceRysunku MIEJSCE_KONSTRUKCJI_STRONA{162, 140};

struct SkalaKonstrukcji {
    double mm_na_jednostke;
    bool cale_mm;   // a, a1 and ha whole millimetres at it
};

// `strona`: the construction may take a page of its own.
SkalaKonstrukcji skala_konstrukcji(const WierszTabeli& w, bool strona);

// What a task asks of its triangle beyond the filters: nothing, or a
// construction in whole millimetres in the rooms of a place under a
// heading, or of a place that may take its page alone.
enum class Wymog : uint8_t { brak, konstrukcja, konstrukcja_na_stronie };

bool spelnia(const WierszTabeli& w, Wymog m);

}  // namespace dreiecke
