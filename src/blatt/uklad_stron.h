// Where a group's tasks fall on its printed pages and how high each answer
// room is. A room takes at least what its task asks: a line of working for
// each asked value, a construction its figure at scale with room for the
// arcs and its description. On each page the space the tasks leave is then
// shared among its rooms in proportion to that, so that no page stays half
// empty; with squared paper every room is a whole number of squares. Both
// sheets print from this plan, their typography from the measures below, so
// the pages fall alike; the heights of the texts are estimated with the
// font's own advance widths, on the safe side. No I/O.
#pragma once

#include <vector>

#include "blatt/rysunek_zadania.h"
#include "blatt/tresc_zadania.h"
#include "blatt/zadania.h"

namespace dreiecke {

// The page: A4 portrait, its text area.
inline constexpr double STRONA_SZER_MM = 210;
inline constexpr double STRONA_WYS_MM = 297;
inline constexpr double MARGINES_PIONOWY_MM = 15;
inline constexpr double MARGINES_POZIOMY_MM = 18;
inline constexpr double TEKST_SZER_MM = STRONA_SZER_MM - 2 * MARGINES_POZIOMY_MM;
inline constexpr double TEKST_WYS_MM = STRONA_WYS_MM - 2 * MARGINES_PIONOWY_MM;

// The typography both sheets print with (points for fonts, millimetres else).
inline constexpr double PISMO_PT = 11;
inline constexpr double INTERLINIA = 1.35;          // line height, share of the font size
inline constexpr double TYTUL_PT = 16;
inline constexpr double AUFGABE_PT = 12.5;
inline constexpr double HINWEIS_PT = 9;
inline constexpr double PO_AKAPICIE_MM = 1.5;
inline constexpr double PO_TYTULE_MM = 1.5;
inline constexpr double PO_ZADANIU_MM = 5;
inline constexpr double NAD_PLATZEM_MM = 2;
inline constexpr double PO_NAZWISKU_MM = 6;
inline constexpr double KOPF_MM = 2 + 0.4 + 3;      // under the heading: padding, rule, gap
inline constexpr double ODSTEP_SZKICU_MM = 5;       // between a task's text and its sketch
// A line of working for each asked value, at least.
inline constexpr double PLATZ_WARTOSC_MM = 8;
// A construction's description: a line for each of its steps.
inline constexpr double PLATZ_BESCHREIBUNG_MM = 40;
// Squared paper.
inline constexpr double KARO_MM = 5;
// What the estimates may fall short by on a page.
inline constexpr double ZAPAS_STRONY_MM = 8;

double mm_z_pt(double pt);
double wysokosc_linii_mm(double pt);

// How many lines the paragraph takes in a column of `szer_mm`.
int wiersze(const Akapit& a, double szer_mm, double pismo_pt = PISMO_PT);

// A task as the plan sees it: all but its room, and the least room.
struct MiaryZadania {
    double tresc_mm;
    double platz_min_mm;
};
MiaryZadania miary_zadania(const Zadanie& z, const TrescZadania& t, const RysunekZadania& r);

// The head of a group's first page, down to its first task.
double wysokosc_naglowka(size_t wiersze_testu);

struct PlanGrupy {
    std::vector<double> platz_mm;    // each task's room
    std::vector<bool> nowa_strona;   // the task starts a page of its own (never the first)
    int strony = 1;
};
PlanGrupy plan_grupy(const std::vector<MiaryZadania>& zadania, double naglowek_mm, bool karos);

// The sketch's width beside the text: the wider of the task's sketches, none
// when there is none or two (those stand under the text).
double szerokosc_szkicu_obok(const RysunekZadania& r);

}  // namespace dreiecke
