// The picture of a quiz question: the task's figure as an SVG file of its
// own with a text alternative. The sheet's figure belongs to the solution and
// lists the values beside it; a question shows the figure alone, without
// those labels, cropped to what is drawn, so that it gives no answer away.
#pragma once

#include <string>
#include <vector>

#include "blatt/rysunek_zadania.h"
#include "blatt/zadania.h"

namespace dreiecke {

struct ObrazPytania {
    std::string nazwa;   // the file's name: "trapez-38.svg", "parallelogramm-644-1.svg"
    std::string svg;     // the file
    std::string opis;    // what it shows, for who cannot see it
};

// One picture for each figure of r, the figure of task z.
std::vector<ObrazPytania> obrazy_pytania(const Zadanie& z, const RysunekZadania& r);

}  // namespace dreiecke
