// What the print tests share, whichever program prints the sheet: running a
// command with a time limit, the PDF's text made comparable, and a rendered
// page searched for a figure. POSIX only.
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

// Whitespace runs as one space: the PDF's line breaks fall anywhere.
std::string splaszcz(const std::string& t);

// "a = 14" as a whole: not inside "ha = 14" nor "a = 145".
bool zawiera(const std::string& tekst, const std::string& napis);

// The command's output; a failure (status not 0) fails the test. `robocze`
// holds the output file.
std::string wyjscie(const std::string& polecenie, const std::filesystem::path& robocze);
// The text of page nr of the PDF, whitespace flattened.
std::string strona_pdf(const std::filesystem::path& pdf, int nr, const std::filesystem::path& robocze);

// The printed sheet: A4; each group's task pages (strony_grup, one after the
// other) begin with the heading, name the group, hold every given value of
// that group and no solution value that is not also given; then the
// solutions on strony_rozwiazan pages, with every solution value.
void sprawdz_strony(const std::filesystem::path& pdf, const dreiecke::Arkusz& a, const std::vector<int>& strony_grup,
                    int strony_rozwiazan, const std::filesystem::path& robocze);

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
#endif

}  // namespace testy
#endif
