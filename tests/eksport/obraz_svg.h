// Reading back what a picture places: its labels with their font sizes, the
// end points of its segments and dots, its right-angle marks and its page;
// and the checks that the labels neither overlap nor cover an end point, with
// boxes measured from the DejaVu Sans table the pictures are laid out with.
#pragma once

#include <string>
#include <vector>

#include "wspolne/znaki_kata.h"

namespace testy {

struct NapisSvg {
    std::string tekst;
    double x, y, pismo;   // baseline start and font size, in the picture's units
    std::string id;       // the label's or note's name on its first line, empty on the lines after
};

struct KoniecSvg {
    double x, y, promien;   // promien 0 for a segment's end
};

struct ObrazSvg {
    double vx = 0, vy = 0, vw = 0, vh = 0;   // viewBox
    double szer_mm = 0, wys_mm = 0;
    std::vector<NapisSvg> napisy;
    std::vector<KoniecSvg> konce;
    std::vector<ZnakKataRysunku> znaki;
    double mm() const { return szer_mm / vw; }   // millimetres per unit
};

ObrazSvg czytaj_obraz(const std::string& svg);

// Every collision of the picture, described: two labels' boxes meeting, or a
// dot or segment end touching a label's box. Empty when there is none.
std::vector<std::string> kolizje(const ObrazSvg& o);

}  // namespace testy
