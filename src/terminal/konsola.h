// The small console interface that every screen talks through. The terminal
// layer behind it is POSIX (or the Windows console); tests put a terminal
// emulator and scripted keys behind it.
#pragma once

#include <cstdint>
#include <string_view>

namespace dreiecke {

// Results of czytaj_klawisz() besides the codes 0..255 of ordinary keys.
inline constexpr int KLAWISZ_SPECJALNY = -1;   // arrow, function key, lone Esc, multi-byte
                                               // character: consumed whole, never a command
inline constexpr int KONIEC_WEJSCIA = -2;      // input ran dry or the terminal hung up
inline constexpr int BRAK_KLAWISZA = -3;       // none within the time of czytaj_klawisz_w_czasie()

struct Wpis {
    enum class Rodzaj { liczba, nie_liczba, koniec };
    Rodzaj rodzaj = Rodzaj::koniec;
    int32_t wartosc = 0;   // for liczba; beyond the 32-bit range clamped to its nearest limit
};

class Konsola {
public:
    virtual ~Konsola() = default;

    // 1-based column and row.
    virtual void gotoxy(int kolumna, int wiersz) = 0;
    // Text at the cursor; the byte 30 shows as the triangle glyph.
    virtual void pisz(std::string_view tekst) = 0;
    // Blanks the whole screen and homes the cursor.
    virtual void czysc_ekran() = 0;
    // One key without echo and without Enter. Pending output reaches the
    // terminal first.
    virtual int czytaj_klawisz() = 0;
    // The same, or BRAK_KLAWISZA when no key came within limit_ms.
    virtual int czytaj_klawisz_w_czasie(int limit_ms) = 0;
    // One number entry with echo, ended by Enter: blank lines are passed over,
    // the rest of the line after the number is dropped. Pending output first.
    virtual Wpis czytaj_liczbe() = 0;

    // Text at a position: how every screen writes.
    void pisz_w(int kolumna, int wiersz, std::string_view tekst) {
        gotoxy(kolumna, wiersz);
        pisz(tekst);
    }
};

}  // namespace dreiecke
