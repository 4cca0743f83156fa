// A question bank as data: for each kind of task one question per triangle,
// so that a quiz's random question from a kind's category gives every pupil
// another triangle. The triangles are the sheet's: the numbers given, or
// --anzahl drawn with the seed from those the filters let through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "blatt/opcje_blatt.h"
#include "blatt/zadania.h"
#include "katalog/stan.h"

namespace dreiecke {

// The places a fraction is asked to without --dezimal.
inline constexpr int32_t MIEJSCA_PYTAN = 2;

struct BankPytan {
    std::string titel;                          // --titel, shown over each question; empty: none
    std::optional<uint32_t> ziarno;             // the seed, when the triangles were drawn
    std::string powtorka;                       // then the command that makes the same bank again
    std::vector<std::vector<Zadanie>> rodzaje;  // one list per kind, in the order of --aufgaben
    bool punkte = false;                        // --punkte or --test: the marks are the points of the steps
    std::string blad;                           // German usage error; empty when the bank is made
    std::string uwaga;                          // German notices for standard error, a line each; empty when none
};

// Each triangle once and each kind once, in the order first named, the
// values in --einheit, fractions rounded to --dezimal places (MIEJSCA_PYTAN
// without). What only a sheet on paper has is a usage error, saying where
// Moodle's quiz sets it: --gruppen other than 1 (a random question gives
// each pupil another triangle), --karos, --loesungen getrennt (the solution
// is the feedback, shown as the quiz's review options say), --notenschluessel
// (the quiz's grade boundaries), --zeit (its time limit), --hilfsmittel (its
// description). --test is taken as --punkte: its lines belong to paper.
BankPytan uloz_bank(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno);

}  // namespace dreiecke
