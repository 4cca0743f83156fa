// A question bank in Moodle's XML question format (fragen.xml): per kind of
// task a category $course$/Dreiecke/<Art>, in it one Cloze question
// ("Lückentext") per triangle, named "Trapez – Dreieck Nr. 38". Its text is
// the task's text with the given values and the figure (an embedded SVG file
// with a text alternative), then one numerical answer field per asked value
// in the order the text asks them: whole values exactly, fractions as
// decimals rounded to two places and taken within half a unit of the last
// place, a construction's measured value within TOLERANCJA_KONSTRUKCJI_MM
// on paper. The general feedback is the sheet's worked solution. With
// --punkte a question is worth its task's points, shared by its fields;
// without, one mark per field. The same bank gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "blatt/bank_pytan.h"
#include "blatt/zadania.h"
#include "katalog/stan.h"

namespace dreiecke {

// How far a length measured on a construction may be off, on paper.
inline constexpr double TOLERANCJA_KONSTRUKCJI_MM = 1.0;

// "Berechnen", "Rückwärts", "Höhen": a kind as a category and a question name show it.
std::string tytul_rodzaju(RodzajZadania rodzaj);

// The marks of z's answer fields, in the order of z.gefragt: one each, or
// with points the task's points shared out as evenly as whole marks allow,
// the first fields taking the rest (one each when there are fewer points
// than fields).
std::vector<int32_t> wagi_pol(const Zadanie& z, bool punkte);

// s: the catalogue the figures are laid out from (left as it is).
std::string pytania_moodle(const BankPytan& b, const Stan& s);

}  // namespace dreiecke
