// The kinds of task as a person types them, on the command line (--aufgaben)
// and in the page's field alike: one reading and one message for both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "blatt/opcje_blatt.h"

namespace dreiecke {

struct OdczytRodzajow {
    std::vector<RodzajZadania> rodzaje;   // in the order typed; empty when the text is wrong
    std::string blad;                     // otherwise the German message
};

// A comma list of kind names: blanks around each name do not count, nor does
// case, and ä, ö, ü stand for ae, oe, ue ("Rückwärts" is rueckwaerts). An
// empty name ("heron," or "") is refused like an unknown one:
// "unbekannte Aufgabenart: X (berechnen, …, rechtwinklig oder hoehen)".
OdczytRodzajow rodzaje_z_tekstu(std::string_view lista);

}  // namespace dreiecke
