// Loading of the catalogue from a folder of three files (Daten/ by default).
#pragma once

#include <string>

#include "katalog/raport.h"
#include "katalog/stan.h"

namespace dreiecke {

// Reads "Daten/bok_a1.txt", "Daten/bok_a2.txt" and "Daten/wys_ha.txt" into the
// tables; a missing or bad file leaves (the rest of) its table at 0. The report
// says per file what was read, and which of the entries read in all three files
// are no triangle of this catalogue.
RaportKatalogu odczyt_zbiorow_a1_a2_ha(Stan& s);

// The same with another folder in place of "Daten"; the report's paths start
// with the folder as given.
RaportKatalogu odczyt_zbiorow_a1_a2_ha(Stan& s, const std::string& folder);

}  // namespace dreiecke
