// What all construction files share: the frame, the element forms, the label
// places and the figures as point and segment tables. The four writers only
// say which lines their file holds.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "katalog/stan.h"
#include "export/zapis.h"

namespace dreiecke::konstrukcja {

// Side of the centre line: the figure digit of point and segment names.
enum Strona : int { lewa = 0, prawa = 1 };

// Point P<nr><figure digit> at x position x and level y of the figure slot.
struct Punkt {
    int nr, x, y;
};

// Segments are named S<figure digit><running number from 1> in table order; the
// angle marks the right angle at wierzcholek (point numbers).
struct Figura {
    std::vector<Punkt> punkty;
    std::vector<std::pair<int, int>> odcinki;
    int pierwszy, wierzcholek, drugi;
};

class Obiekty {
public:
    // Label Text<side + 1><i>: i 0 the title, 1 to 5 the data labels. Where it
    // stands and how its tag is spaced follow from its name alone.
    void etykieta(Strona strona, int i, const std::string& tresc);
    // The points of the figure from figure slot `slot`, then its segments.
    void figura(const Stan& s, const Figura& f, int slot, Strona strona);
    // The figure's right angle, under the name the file gives it.
    void kat(const char* nazwa, const Figura& f, Strona strona);
    // The vertical line along x = 0 between the figures.
    void os(const char* gorny, const char* dolny);
    // The whole file: the frame around the object lines.
    std::string plik() const;

private:
    void linia(const std::string& tekst);
    std::string linie_;
};

// Integer text of labels.
std::string liczba(int64_t v);

// Sums and products of the areas and perimeters: exact in 64 bits for every
// 32-bit entry; beyond that range they stop at its limits instead of wrapping.
int64_t suma(int64_t a, int64_t b);
int64_t iloczyn(int64_t a, int64_t b);

// Area of a trapezoid with height h and bases d and g, halved toward zero.
int64_t pole_trapezu(int64_t h, int64_t d, int64_t g);

}  // namespace dreiecke::konstrukcja
