// The four construction-file writers. Each builds its name in nazwa_zbioru and
// writes the whole file under a temporary name in the same folder, renamed over
// the final name only once complete, so no half-written file ever carries it.
#pragma once

#include <string>

#include "export/zapis_atomowy.h"
#include "katalog/stan.h"

namespace dreiecke {

BladZapisu zapisz_zbior_2_trojk(Stan& s);       // dreieck_<p1>_<p2>.zir
BladZapisu zapisz_zbiory_trojk_trap(Stan& s);   // dreieck_<p3>_trapez.zir
BladZapisu zapisz_zbiory_trap(Stan& s);         // trapez_rechtwinklingen_aus_dreieck_<p3>.zir
BladZapisu zapisz_zbiory_rownol(Stan& s);       // parallel_aus_dreieck_<p3>.zir

// The file contents alone, for tests and for the writers above.
std::string tresc_2_trojk(const Stan& s);
std::string tresc_trojk_trap(const Stan& s);
std::string tresc_trap(const Stan& s);
std::string tresc_rownol(const Stan& s);

}  // namespace dreiecke
