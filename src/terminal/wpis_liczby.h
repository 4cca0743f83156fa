// Reading one typed number entry, the same on every console.
#pragma once

#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/ekran_model.h"
#include "terminal/konsola.h"

namespace dreiecke {

// The number prompt's reading of one typed line, fed a character at a time:
// blanks, an optional sign, decimal digits; whatever follows the digits is
// dropped, and values beyond the 32-bit range give the nearest limit. On the
// Windows console a line that starts with Ctrl+Z, its end of input, gives
// koniec; elsewhere Ctrl+Z is a character like any other.
class CzytnikWpisu {
public:
    explicit CzytnikWpisu(bool ctrl_z_konczy = true) : ctrl_z_konczy_(ctrl_z_konczy) {}
    void dodaj(char c);
    // No value for a blank line: the prompt waits for the next one.
    std::optional<Wpis> wynik() const;

private:
    enum class Etap { odstepy, po_znaku, cyfry, reszta };
    bool ctrl_z_konczy_;
    Etap etap_ = Etap::odstepy;
    bool ujemna_ = false;
    bool cyfry_ = false;
    bool koniec_ = false;
    int64_t wartosc_ = 0;
};

// One number entry typed key by key on a console of ours, fed a key at a
// time: each key is echoed into the screen from the prompt's place (kolumna,
// wiersz) on, where the screen clips what passes its edge; Backspace takes
// the last character back, Ctrl+U the whole line, Enter ends it. The line is
// read by the rules above, as a whole: a blank line starts again at the same
// place. A special key counts as a character that is no digit. With
// ctrl_d_konczy, Ctrl+D on an empty line is the end of input, as a
// terminal's own line editing has it.
class EdycjaWpisu {
public:
    EdycjaWpisu(EkranModel& ekran, int kolumna, int wiersz, bool ctrl_d_konczy)
        : ekran_(ekran), kolumna_(kolumna), wiersz_(wiersz), ctrl_d_konczy_(ctrl_d_konczy) {}
    // One key, or KONIEC_WEJSCIA: the entry when this key ended it.
    std::optional<Wpis> klawisz(int kod);

private:
    int miejsce(std::size_t i) const;
    void wymaz();

    EkranModel& ekran_;
    int kolumna_;
    int wiersz_;
    bool ctrl_d_konczy_;
    std::string linia_;
};

// The same for a whole line.
std::optional<Wpis> wpis_z_wiersza(std::string_view wiersz, bool ctrl_z_konczy = true);

}  // namespace dreiecke
