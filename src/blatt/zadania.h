// The tasks of a worksheet and their solutions, as values and German text; the
// values are the list page's derivation (one row of the catalogue table).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "blatt/opcje_blatt.h"
#include "zapytania/zapytanie.h"

namespace dreiecke {

// One value as the sheet prints it: "<nazwa> = <tekst>", e.g. "hb = 12 12/13";
// `rachunek` is the working shown after a solution value, empty for given values.
struct Wartosc {
    std::string nazwa, tekst, rachunek;
    std::string napis() const { return nazwa + " = " + tekst; }
};

struct Zadanie {
    RodzajZadania rodzaj;
    int32_t nr;                      // triangle number
    int32_t a1, a2, ha;
    int32_t g = 0;                   // trapez, rechtwinklig: the upper base
    std::vector<Wartosc> gegeben;    // what the task gives
    std::vector<Wartosc> loesung;    // every asked value, with its working
    int32_t punkte = 0;              // what the task is worth in a test (punkte_zadania)
};

// The upper base of a trapez or rechtwinklig task: half the triangle's base, rounded up.
int32_t gorna_podstawa(const WierszTabeli& w);

// Points of a task of this kind: one per asked value, a construction two more
// (berechnen 7, konstruieren 3, trapez 2, rueckwaerts 5, heron 4,
// parallelogramm 4, rechtwinklig 4, hoehen 3).
int32_t punkte_zadania(RodzajZadania rodzaj);

Zadanie zadanie(const WierszTabeli& w, RodzajZadania rodzaj);

// The kind of task number i (from 0): the list in turn; empty, berechnen,
// konstruieren and trapez in turn.
RodzajZadania rodzaj_zadania(const std::vector<RodzajZadania>& aufgaben, size_t i);

}  // namespace dreiecke
