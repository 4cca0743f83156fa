// Where the labels of a picture go on the printed page: each side's labels
// flow into its column in the order of the construction file's rows, measured
// with the font's own advance widths. A label too wide for its column first
// shrinks, down to the smallest printed size that stays readable, and is then
// broken into lines rather than shrunk further. All sizes in millimetres.
#pragma once

#include <string>
#include <vector>

namespace dreiecke::rysunek {

inline constexpr double PISMO_MM = 2.8;          // label font size
inline constexpr double PISMO_MIN_MM = 2.2;      // smallest size a label shrinks to
inline constexpr double WIERSZ = 1.3;            // line step, share of PISMO_MM
inline constexpr double ODSTEP_NAPISOW = 0.8;    // gap between labels on a line, share of their size
inline constexpr double ZAPAS_SZEROKOSCI = 1.03; // kerning and rounding allowance on measured widths

// Box of text on the page, y pointing down.
struct Prostokat {
    double x0, y0, x1, y1;
};

// Box of one line of DejaVu Sans text whose baseline starts at (x, y): its
// advance widths across, ascent above and descent below.
Prostokat ramka_napisu(const std::string& tekst, double x, double y, double pismo);

// A label of the construction, or a note of the picture, in its column's order.
struct Wpis {
    std::string id;
    std::string tekst;
    bool nowy_wiersz;   // starts a new line (a new row of the file, or a note)
    bool uwaga;
};

// One placed line: the text, its baseline start and font size.
struct Napis {
    std::string id;   // the entry's id on its first line, empty on the lines after
    std::string tekst;
    double x, y, pismo;
    bool uwaga;
};

// Lays the entries out in the column [x, x + szerokosc] with the first line's
// top at y; appends the lines to `napisy` and returns the bottom of the last.
// A label shrinks down to `pismo_min` before it breaks.
double uloz_kolumne(const std::vector<Wpis>& wpisy, double x, double szerokosc, double y,
                    std::vector<Napis>& napisy, double pismo_min = PISMO_MIN_MM);

}  // namespace dreiecke::rysunek
