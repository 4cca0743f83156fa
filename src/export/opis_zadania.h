// One figure alone, for a worksheet's solution: the triangle or the trapezoid of
// the triangle-and-trapezoid construction, a right trapezoid or a
// parallelogram, each with its own labels. Taken from its construction's
// description, so the worksheet draws exactly what the
// .svg picture draws. The record must be prepared as for that construction
// (przygotuj_jeden in export/eksport_wyboru.h). No I/O.
#pragma once

#include "export/opis_figury.h"
#include "katalog/stan.h"

namespace dreiecke::rysunek {

// The elements of one side of the centre line (0 left, 1 right) of a whole
// description; the centre line belongs to neither, the figures in catalogue
// units stay with the whole.
Konstrukcja polowa(const Konstrukcja& calosc, int strona);

Konstrukcja opis_trojkata(const Stan& s);   // the triangle of selection 3, left of the centre line
Konstrukcja opis_trapezu(const Stan& s);    // its trapezoid with upper base g_podst[0], right of it

// One of the two right trapezoids (strona 0: over a1 with upper base
// g_podst[1]; 1: over a2 with g_podst[2]) or of the two parallelograms
// (0: of a1 and b; 1: of a2 and c), as their constructions draw them.
Konstrukcja opis_trapezu_prostokatnego(const Stan& s, int strona);
Konstrukcja opis_rownolegloboku(const Stan& s, int strona);

}  // namespace dreiecke::rysunek
