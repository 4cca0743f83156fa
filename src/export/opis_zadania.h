// One figure alone, for a worksheet's solution: the triangle or the trapezoid of
// the triangle-and-trapezoid construction, each with its own labels. Taken from
// that construction's description, so the worksheet draws exactly what the
// .svg picture draws. The record must be prepared as for that construction
// (przygotuj_jeden in export/eksport_wyboru.h). No I/O.
#pragma once

#include "export/opis_figury.h"
#include "katalog/stan.h"

namespace dreiecke::rysunek {

Konstrukcja opis_trojkata(const Stan& s);   // the triangle of selection 3, left of the centre line
Konstrukcja opis_trapezu(const Stan& s);    // its trapezoid with upper base g_podst[0], right of it

}  // namespace dreiecke::rysunek
