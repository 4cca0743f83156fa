// A whole number typed by a person (command line or page): the check and the
// German messages both share, so the page speaks the command line's words.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "katalog/stan.h"

namespace dreiecke {

// Bounds and the message words: "<brak>: X" for no number, "<poza> nicht
// zwischen od und do_: X" for one outside the bounds.
struct ZakresLiczby {
    int64_t od, do_;
    const char* brak;
    const char* poza;
};

inline constexpr ZakresLiczby NUMER_TROJKATA{1, LICZBA_TROJKATOW, "keine Dreiecksnummer", "Dreiecksnummer"};
inline constexpr ZakresLiczby LICZBA_CALKOWITA{std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max(), "keine ganze Zahl",
                                               "ganze Zahl"};

struct OdczytLiczby {
    std::optional<int64_t> wartosc;   // set when the text is a number within the bounds
    std::string blad;                 // otherwise the German message
};

// A decimal number: one optional sign, then digits only; 010 is ten and 0x10
// no number at all.
OdczytLiczby liczba_z_tekstu(std::string_view tekst, const ZakresLiczby& z);

// "<poza> nicht zwischen <od> und <do>: <wartosc>", for a value out of z.
std::string blad_zakresu(const ZakresLiczby& z, std::string_view wartosc);

}  // namespace dreiecke
