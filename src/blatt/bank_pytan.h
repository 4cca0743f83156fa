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

struct BankPytan {
    std::string titel;                          // --titel, shown over each question; empty: none
    std::optional<uint32_t> ziarno;             // the seed, when the triangles were drawn
    std::string powtorka;                       // then the command that makes the same bank again
    std::vector<std::vector<Zadanie>> rodzaje;  // one list per kind, in the order of --aufgaben
    bool punkte = false;                        // --punkte: a question's marks are its task's points
    std::string blad;                           // German usage error; empty when the bank is made
    std::string uwaga;                          // German notice for standard error; empty when none
};

// Each triangle once and each kind once, in the order first named. A bank
// has no groups: --gruppen other than 1 is a usage error.
BankPytan uloz_bank(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno);

}  // namespace dreiecke
