// What both documents of a sheet print, prepared once: for each group its
// tasks with their words, figures, sketches and planned answer rooms and
// page breaks (blatt/uklad_stron.h), and the lines a class test adds to the
// head. The HTML page and the OpenDocument text render this alike.
#pragma once

#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/tresc_zadania.h"
#include "katalog/stan.h"

namespace dreiecke {

struct ZadanieArkusza {
    const Zadanie* zadanie;
    TrescZadania tresc;
    RysunekZadania rysunek;
    double platz_mm;
    bool nowa_strona;   // a planned page break before it
};

struct GrupaArkusza {
    std::vector<ZadanieArkusza> zadania;
    int strony;   // its task pages as planned
};

// Which documents a call writes: the whole sheet, or with --loesungen
// getrennt its tasks or its solutions alone.
enum class CzescArkusza { calosc, zadania, rozwiazania };

// The lines under the name line of a class test, each of its fields: the
// time and the aids where given, then the points and the mark.
std::vector<std::vector<std::string>> wiersze_testu(const Arkusz& a, size_t grupa);

// s: the catalogue the figures are laid out from (left as it is). The ids of
// task i's pictures in group A begin "gA<i + 1>-".
std::vector<GrupaArkusza> zawartosc_arkusza(const Arkusz& a, const Stan& s);

}  // namespace dreiecke
