// Reading one typed number entry, the same on every console.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "terminal/konsola.h"

namespace dreiecke {

// The number prompt's reading of one typed line, fed a character at a time:
// blanks, an optional sign, decimal digits; whatever follows the digits is
// dropped, and values beyond the 32-bit range give the nearest limit. A line
// that starts with Ctrl+Z, the console's end of input, gives koniec.
class CzytnikWpisu {
public:
    void dodaj(char c);
    // No value for a blank line: the prompt waits for the next one.
    std::optional<Wpis> wynik() const;

private:
    enum class Etap { odstepy, po_znaku, cyfry, reszta };
    Etap etap_ = Etap::odstepy;
    bool ujemna_ = false;
    bool cyfry_ = false;
    bool koniec_ = false;
    int64_t wartosc_ = 0;
};

// The same for a whole line.
std::optional<Wpis> wpis_z_wiersza(std::string_view wiersz);

}  // namespace dreiecke
