// The files of each construction as (name, bytes): the .zir under its name in
// nazwa_zbioru and, with s.rysunki set, its picture (the same name ending in
// .svg), with s.geogebra set, its GeoGebra file (ending in .ggb, after the
// picture). Nothing is written here: the program saves these pairs, the page
// offers them for download.
#pragma once

#include <string>
#include <vector>

#include "katalog/stan.h"

namespace dreiecke {

struct Plik {
    std::string nazwa;
    std::string tresc;
    std::string blad;   // why the file could not be made (its archive); empty when made
};
using Pliki = std::vector<Plik>;

// Each sets nazwa_zbioru to the .zir's name; the .zir first.
Pliki zbior_2_trojk(Stan& s);       // dreieck_<p1>_<p2>.zir
Pliki zbior_trojk_trap(Stan& s);    // dreieck_<p3>_trapez.zir
Pliki zbior_trap(Stan& s);          // trapez_rechtwinklingen_aus_dreieck_<p3>.zir
Pliki zbior_rownol(Stan& s);        // parallel_aus_dreieck_<p3>.zir

// The .zir contents alone.
std::string tresc_2_trojk(const Stan& s);
std::string tresc_trojk_trap(const Stan& s);
std::string tresc_trap(const Stan& s);
std::string tresc_rownol(const Stan& s);

}  // namespace dreiecke
