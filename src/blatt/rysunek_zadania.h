// The figures of a task for the sheet, all rendered from the construction's
// one description (export/opis_figury.h):
// - the solution's figure: the half of the description that shows it
//   (export/opis_zadania.h), its labels in the sheet's words ("Dreieck Nr. 76",
//   "a = 39 cm, b = 41 cm", units, subscripts), drawn alone with its labels in
//   one column at a scale a teacher states (blatt/skala.h); a construction at
//   the scale its task sets, with the names of its corners;
// - the sketch (Planfigur, export/szkic.h) of each figure, labelled with the
//   task's given values and the names of what it asks;
// - a construction's steps (export/kroki_konstrukcji.h) in the task's unit
//   and on paper.
// Each of two figures has its own scale, so that neither shrinks below
// legibility beside a large one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "blatt/skala.h"
#include "blatt/zadania.h"
#include "export/kroki_konstrukcji.h"
#include "export/szkic.h"
#include "export/uklad_rysunku.h"
#include "katalog/stan.h"

namespace dreiecke {

// Room around a construction in its answer box: the arcs reach past the
// apex and the base's ends. The box is never lower than the least.
inline constexpr double PLATZ_ZAPAS_MM = 30;
inline constexpr double PLATZ_MIN_MM = 45;
// The narrowest picture: its label column stays readable.
inline constexpr double RYSUNEK_MIN_SZEROKOSC_MM = 85;
// Labels of the sheet's figures shrink to this size at most, then break.
inline constexpr double RYSUNEK_PISMO_MIN_MM = 2.5;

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
    std::string skala;        // as the note states it: "1 cm ≙ 5 mm"; two figures at different scales each
                              // with its name: "1 cm ≙ 1 mm (Parallelogramm 1) und 1 cm ≙ 0,1 mm (Parallelogramm 2)"
    double szer, wys;         // the first figure's extent in length units
    std::vector<WymiarFigury> figury;   // every figure, the first one included
    std::vector<rysunek::Szkic> szkice;   // the sketch of each figure
    // A construction's sketch is what the student draws: it stands with the
    // solution; the others' stand with their task.
    bool szkic_w_rozwiazaniu = false;
    std::vector<rysunek::KrokKonstrukcji> kroki;   // konstruieren: the construction description
};

// Prepares the figure record of z's triangle in `roboczy` (a working copy of the
// state) and draws the figure; `prefiks` keeps the ids of several pictures on
// one page apart.
RysunekZadania rysunek_zadania(Stan& roboczy, const Zadanie& z, const std::string& prefiks);

// The sketches as inline SVG, side by side, each named for a screen reader.
std::string szkice_svg(const RysunekZadania& r);

}  // namespace dreiecke
