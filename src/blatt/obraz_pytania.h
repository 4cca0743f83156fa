// The pictures of a quiz question: the task's sketches (export/szkic.h), each
// an SVG file of its own with a text alternative. A sketch labels the given
// values beside their names and the asked ones by their names alone, so it
// gives no answer away; its text alternative says what it shows and reads
// its labels out.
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

// One picture for each sketch of r, the figures of task z.
std::vector<ObrazPytania> obrazy_pytania(const Zadanie& z, const RysunekZadania& r);

}  // namespace dreiecke
