// The figure of a task for the sheet: the .svg picture of the triangle or the
// trapezoid (export/opis_zadania.h rendered by rysunek::jako_svg), inline in
// HTML, at a scale a teacher can state: one length unit is a round number of
// millimetres (10, 8, 6, 5, 4, 3, 2, 1.5, 1, then tenths and hundredths).
#pragma once

#include <string>

#include "blatt/zadania.h"
#include "katalog/stan.h"

namespace dreiecke {

// Largest size of a figure on the sheet.
inline constexpr double RYSUNEK_SZEROKOSC_MM = 112.0;
inline constexpr double RYSUNEK_WYSOKOSC_MM = 80.0;

struct RysunekZadania {
    std::string svg;        // <svg ...>...</svg>, no XML prolog, ids prefixed
    double mm_na_jednostke; // millimetres per length unit of the task
    std::string skala;      // the same as text: "5 mm", "0,5 mm"
};

// Prepares the figure record of z's triangle in `roboczy` (a working copy of the
// state) and draws the figure; `prefiks` keeps the ids of several pictures on
// one page apart.
RysunekZadania rysunek_zadania(Stan& roboczy, const Zadanie& z, const std::string& prefiks);

}  // namespace dreiecke
