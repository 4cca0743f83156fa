// The tasks of a worksheet and their solutions, as values and German text; the
// values are the list page's derivation (one row of the catalogue table).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arith/trojkat.h"
#include "blatt/opcje_blatt.h"
#include "zapytania/zapytanie.h"

namespace dreiecke {

// One value as the sheet prints it: "<nazwa> = <tekst>", e.g. "hb = 12 12/13";
// `rachunek` is the working shown after a solution value, empty for given
// values. The text is made from the exact value, which a quiz grades by.
struct Wartosc {
    Wartosc(std::string nazwa, int64_t v, std::string rachunek = {});
    Wartosc(std::string nazwa, const Ulamek& ulamek, std::string rachunek = {});

    std::string nazwa, tekst, rachunek;
    int64_t calosc = 0;                    // the value: whole part
    int32_t licznik = 0, mianownik = 1;    // and proper fraction, licznik 0 when whole
    bool calkowita() const { return licznik == 0; }
    std::string napis() const { return nazwa + " = " + tekst; }
};

struct Zadanie {
    RodzajZadania rodzaj;
    int32_t nr;                      // triangle number
    int32_t a1, a2, ha;
    int32_t g = 0;                   // trapez, rechtwinklig: the upper base
    std::vector<Wartosc> gegeben;    // what the task gives
    std::vector<Wartosc> loesung;    // the solution's values, with their working
    int32_t punkte = 0;              // what the task is worth in a test (punkte_zadania)
    // The names of the values of `loesung` the task asks for, in the order its
    // text asks them; the others are steps on the way (trapez: a, c, d).
    std::vector<std::string> gefragt{};
};

// The upper base of a trapez or rechtwinklig task: half the triangle's base, rounded up.
int32_t gorna_podstawa(const WierszTabeli& w);

// Points of a task of this kind: one per asked value, a construction two more
// (berechnen 7, konstruieren 3, trapez 2, rueckwaerts 5, heron 4,
// parallelogramm 4, rechtwinklig 4, hoehen 3).
int32_t punkte_zadania(RodzajZadania rodzaj);

Zadanie zadanie(const WierszTabeli& w, RodzajZadania rodzaj);

// The kinds a sheet takes in turn: the list; empty, berechnen, konstruieren and trapez.
const std::vector<RodzajZadania>& rodzaje_zadan(const std::vector<RodzajZadania>& aufgaben);

// The kind of task number i (from 0): rodzaje_zadan in turn.
RodzajZadania rodzaj_zadania(const std::vector<RodzajZadania>& aufgaben, size_t i);

// The value of z.loesung named `nazwa`; none when there is no such.
const Wartosc* wartosc_rozwiazania(const Zadanie& z, const std::string& nazwa);

}  // namespace dreiecke
