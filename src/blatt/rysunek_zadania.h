// The figure of a task for the sheet: the half of the construction's
// description that shows it (export/opis_zadania.h), drawn alone by
// rysunek::jako_svg with its labels in one column, inline in HTML, at a scale
// a teacher states: 1 LE ≙ 1 cm, 5 mm, 4 mm, 3 mm, 2 mm, 1,5 mm, 1 mm, 0,5 mm,
// then tenths and hundredths. The scale follows from the figure's own extent
// in length units and the room it may take on the page; each of two figures
// has its own, so that neither shrinks below legibility beside a large one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "blatt/zadania.h"
#include "export/uklad_rysunku.h"
#include "katalog/stan.h"

namespace dreiecke {

// The most room a figure may take, in millimetres.
struct MiejsceRysunku {
    double szer, wys;
};
// A construction is drawn by the student with compass and ruler: large, yet
// with its task on one page.
inline constexpr MiejsceRysunku MIEJSCE_KONSTRUKCJI{150, 100};
// The other figures illustrate a solution beside its values.
inline constexpr MiejsceRysunku MIEJSCE_ILUSTRACJI{70, 45};
// Room around a construction in its answer box: the arcs reach past the
// apex and the base's ends. The box is never lower than the least.
inline constexpr double PLATZ_ZAPAS_MM = 30;
inline constexpr double PLATZ_MIN_MM = 45;
// The narrowest picture: its label column stays readable.
inline constexpr double RYSUNEK_MIN_SZEROKOSC_MM = 85;
// Labels of the sheet's figures shrink to this size at most, then break.
inline constexpr double RYSUNEK_PISMO_MIN_MM = 2.5;

// Millimetres per length unit, largest first; neighbours differ by a factor of
// at most 2, so the chosen scale fills at least half the room one way.
inline constexpr std::array<double, 17> SKALE_ZADAN = {10,  5,   4,   3,   2,    1.5,  1,    0.5, 0.4,
                                                       0.3, 0.2, 0.1, 0.05, 0.04, 0.03, 0.02, 0.01};

// The largest of SKALE_ZADAN at which a figure of szer × wys length units fits
// the room; the smallest when none does.
double skala_rysunku(double szer, double wys, MiejsceRysunku miejsce);

// "1 cm", "5 mm", "1,5 mm": as the task states it after "1 LE ≙ ".
std::string tekst_skali(double mm_na_jednostke);

// One figure of a task as printed.
struct WymiarFigury {
    double mm_na_jednostke;   // millimetres per length unit
    double szer, wys;         // its extent in length units
    rysunek::Rozmieszczenie uklad;   // the picture laid out, for other documents' drawings
};

struct RysunekZadania {
    std::string svg;          // <svg ...>...</svg> for each figure (two for the right trapezoids and the
                              // parallelograms), no XML prolog, ids prefixed
    double mm_na_jednostke;   // the first figure's: millimetres per length unit of the task
    std::string skala;        // as the note states it, tekst_skali; two figures at different scales
                              // each with its name: "1 mm (Parallelogramm 1) und 0,1 mm (Parallelogramm 2)"
    double szer, wys;         // the first figure's extent in length units
    std::vector<WymiarFigury> figury;   // every figure, the first one included
};

// Prepares the figure record of z's triangle in `roboczy` (a working copy of the
// state) and draws the figure; `prefiks` keeps the ids of several pictures on
// one page apart.
RysunekZadania rysunek_zadania(Stan& roboczy, const Zadanie& z, const std::string& prefiks);

}  // namespace dreiecke
