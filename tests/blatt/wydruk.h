// What the print tests share, whichever program prints the sheet: running a
// command with a time limit, the PDF's text made comparable, the printed
// pages checked against the sheet as data, and a rendered page searched for a
// figure. POSIX only.
#pragma once

#ifndef _WIN32
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "wspolne/obraz_png.h"

namespace testy {

// Runs a shell command, its output into a file; a hanging program is stopped.
int uruchom(const std::string& polecenie, const std::filesystem::path& wyjscie);

// Whitespace runs as one space, the blanks that never break too: the PDF's
// line breaks fall anywhere.
std::string splaszcz(const std::string& t);

// "a = 14" as a whole: not inside "ha = 14" nor "a = 145". `napis` may mark
// subscripts (arith/indeksy.h): the PDF's text may set a lowered letter apart
// from the one before by a blank.
bool zawiera(const std::string& tekst, const std::string& napis);
// How often, as zawiera finds it.
size_t ile_razy(const std::string& tekst, const std::string& napis);

// The command's output; a failure (status not 0) fails the test. `robocze`
// holds the output file.
std::string wyjscie(const std::string& polecenie, const std::filesystem::path& robocze);
// The text of page nr of the PDF, whitespace flattened.
std::string strona_pdf(const std::filesystem::path& pdf, int nr, const std::filesystem::path& robocze);
int liczba_stron(const std::filesystem::path& pdf, const std::filesystem::path& robocze);

// The printed sheet: A4; each group's task pages (strony_grup, one after the
// other) begin with the heading, the first with the name and class line,
// name the group on every page, hold every given value of that group (twice
// where a sketch labels it beside its task), a sketch for each task that has
// one, each subscript lowered, and no solution value that is not also given;
// then each group's solutions from a page of their own with every solution
// value, the heading and the group on each. Every page says "Seite n von N".
// Without tasks (strony_grup empty) the solutions alone, without solutions
// (rozwiazania false) the tasks alone.
void sprawdz_strony(const std::filesystem::path& pdf, const dreiecke::Arkusz& a, const std::vector<int>& strony_grup,
                    bool rozwiazania, const std::filesystem::path& robocze);

// Each group's task pages as the sheet plans them.
std::vector<int> strony_zadan(const dreiecke::Arkusz& a);

// A class test: each group's first page with its time and aids as the sheet
// gives them, the group's total and the line for the mark.
void sprawdz_wiersze_testu(const std::filesystem::path& pdf, const dreiecke::Arkusz& a, const std::vector<int>& strony_grup,
                           const std::filesystem::path& robocze);

// With points: on the solution pages each task's points are its steps'
// together, the group's total ("Insgesamt N Punkte") its tasks'; with --test
// the grading key printed after it is the one the percentages give for that
// total, worked out here anew.
void sprawdz_punkty_i_klucz(const std::filesystem::path& pdf, const dreiecke::Arkusz& a, int pierwsza_strona_rozwiazan,
                            const std::filesystem::path& robocze);

#ifdef DREIECKE_PNG
struct Px {
    double x, y;
};

struct Obraz : ObrazPng {
    // The pixel or a neighbour is dark: the figure's place is rounded to whole pixels.
    bool ciemny(long x, long y) const;
};

Obraz czytaj_obraz(const std::filesystem::path& plik);

// Where on the picture every point of w (pixels from the figure's own origin)
// is dark, shifted by the same offset: the figure's origin. Empty when the
// figure is nowhere drawn whole.
std::optional<Px> znajdz_figure(const Obraz& o, const std::vector<Px>& w);

// The construction as the task sets it, independent of any layout: the base
// a from C to B, the apex above the foot of ha at a1 from C, at `mm`
// millimetres per unit and `px_na_mm` pixels per millimetre; its dots and
// points along its segments.
std::vector<Px> konstrukcja(const dreiecke::Zadanie& z, double mm, double px_na_mm);

// The pages from `od` to `do_` rendered at 10 pixels to the millimetre.
std::vector<Obraz> strony_png(const std::filesystem::path& pdf, int od, int do_, const std::filesystem::path& robocze);

// Task pages whose answer rooms fill them: the lowest thing drawn above the
// footer's margin lies in the last seventh of the text area.
void sprawdz_wypelnienie(const std::vector<Obraz>& strony);

// The rows of the page that cross squared paper's upright lines: grey
// lines 5 mm apart, 25 of them at least in the row.
size_t wiersze_kratek(const Obraz& o);
// Squared paper in the answer rooms: on each of the first `strony` pages
// such rows over 20 mm at least.
void sprawdz_kratki(const std::filesystem::path& pdf, int strony, const std::filesystem::path& robocze);

// The construction of task z, stated at `mm` per unit, found on one of the
// pages at exactly that scale; its base and its height, dot edge to dot edge
// as printed, within half a millimetre of a and ha at that scale.
void sprawdz_konstrukcje(const std::vector<Obraz>& strony, const dreiecke::Zadanie& z, double mm);
// A printed sheet of constructions, one group: its task pages as planned,
// each construction on its solution pages at its own scale.
void sprawdz_arkusz_konstrukcji(const std::filesystem::path& pdf, const dreiecke::Arkusz& a,
                                const std::filesystem::path& robocze);
#endif

// The scale a construction task states ("im Maßstab 1 cm ≙ 3 mm"), in
// millimetres per unit, from the printed text of its page.
double skala_zadania(const std::string& tekst);

}  // namespace testy
#endif
