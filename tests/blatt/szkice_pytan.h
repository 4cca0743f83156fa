// A quiz question's sketch read back from its SVG file: whether it gives an
// answer away. Shared by the bank's own test and Moodle's reading of it.
#pragma once

#include <string>
#include <vector>

#include "blatt/zadania.h"

namespace testy {

// The labels of an SVG file, the subscripts' runs joined to their names ("a1 = 35 cm").
std::vector<std::string> napisy_svg(const std::string& svg);

// What a sketch of task z shows that it should not: a label with a value
// that is not one of z's givens as given, or a label without one that is not
// a name ("b", "a1", "ha", "A", "Parallelogramm 1"). Empty when it shows none.
std::vector<std::string> zdradzone_w_szkicu(const std::string& svg, const dreiecke::Zadanie& z);

}  // namespace testy
