// A question bank in Moodle's XML question format (fragen.xml): per kind of
// task a category $course$/Dreiecke/<Art>, in it one Cloze question
// ("Lückentext") per triangle, named "Trapez – Dreieck Nr. 38". Its text is
// the task's text with the given values and its sketches (embedded SVG files
// with text alternatives), then one numerical answer field per asked value
// in the order the text asks them, its unit after it: whole values exactly,
// fractions as decimals rounded to the bank's places and taken within half a
// unit of the last place, a construction's measured side in the task's unit
// within TOLERANCJA_KONSTRUKCJI_MM on paper at the task's scale. The general
// feedback is the sheet's worked solution, a construction's description
// with it. The same bank gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "blatt/bank_pytan.h"
#include "blatt/zadania.h"
#include "katalog/stan.h"

namespace dreiecke {

// "Berechnen", "Rückwärts", "Höhen": a kind as a category and a question name show it.
std::string tytul_rodzaju(RodzajZadania rodzaj);

// The marks of z's answer fields, in the order of z.gefragt: one each, or
// with points each value's working step's points (Wartosc::punkte), so that
// a question is worth its task's points. A construction's drawing, sketch
// and description stay on paper and out of the quiz: its one field, the
// side measured, carries that step's own points, since c also follows from
// the givens by Pythagoras without a drawing.
std::vector<int32_t> wagi_pol(const Zadanie& z, bool punkte);

// s: the catalogue the figures are laid out from (left as it is).
std::string pytania_moodle(const BankPytan& b, const Stan& s);

}  // namespace dreiecke
