// The four construction-file writers. Each builds its name in nazwa_zbioru and
// writes the whole file under a temporary name in the same folder, renamed over
// the final name only once complete, so no half-written file ever carries it.
// With s.rysunki set, each also writes the picture of its construction beside
// the file: the same name ending in .svg; with s.geogebra set, its GeoGebra
// file, ending in .ggb (after the picture).
#pragma once

#include <string>
#include <vector>

#include "export/zapis_atomowy.h"
#include "katalog/stan.h"

namespace dreiecke {

// One file a writer attempted: its path as the messages name it (folder/name,
// or the name alone in the working folder) and the message when it failed.
struct ZapisanyPlik {
    std::string sciezka;
    BladZapisu blad;
};
using Zapisane = std::vector<ZapisanyPlik>;

// Every file attempted, the .zir first.
Zapisane pliki_2_trojk(Stan& s);       // dreieck_<p1>_<p2>.zir
Zapisane pliki_trojk_trap(Stan& s);    // dreieck_<p3>_trapez.zir
Zapisane pliki_trap(Stan& s);          // trapez_rechtwinklingen_aus_dreieck_<p3>.zir
Zapisane pliki_rownol(Stan& s);        // parallel_aus_dreieck_<p3>.zir

// The same for the save menu: the messages of the failed files in one, joined
// by a blank; empty when all were written.
BladZapisu zapisz_zbior_2_trojk(Stan& s);
BladZapisu zapisz_zbiory_trojk_trap(Stan& s);
BladZapisu zapisz_zbiory_trap(Stan& s);
BladZapisu zapisz_zbiory_rownol(Stan& s);

// The file contents alone, for tests and for the writers above.
std::string tresc_2_trojk(const Stan& s);
std::string tresc_trojk_trap(const Stan& s);
std::string tresc_trap(const Stan& s);
std::string tresc_rownol(const Stan& s);

}  // namespace dreiecke
