// Loading of the catalogue from Daten/ in the working folder.
#pragma once

#include <string>

#include "katalog/stan.h"

namespace dreiecke {

// Reads "Daten/bok_a1.txt", "Daten/bok_a2.txt" and "Daten/wys_ha.txt" into the
// tables; a missing or bad file leaves (the rest of) its table at 0.
void odczyt_zbiorow_a1_a2_ha(Stan& s);

// The same with another folder in place of "Daten" (tests use small fixtures).
void odczyt_zbiorow_a1_a2_ha(Stan& s, const std::string& folder);

}  // namespace dreiecke
