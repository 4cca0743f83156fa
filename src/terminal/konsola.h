// The small console interface that every screen talks through. The terminal
// layer behind it is POSIX (or the Windows console); tests put a terminal
// emulator and scripted keys behind it. The console reports what happened
// (a key, a number entry, a new window size, a request to repaint, the end of
// input); what is shown in answer is the screens' business.
#pragma once

#include <cstdint>
#include <string_view>

namespace dreiecke {

// Key codes besides the codes 0..255 of ordinary keys.
inline constexpr int KLAWISZ_SPECJALNY = -1;   // arrow, function key, lone Esc, multi-byte
                                               // character: consumed whole, never a command
inline constexpr int KONIEC_WEJSCIA = -2;      // input ran dry or the terminal hung up

struct Wpis {
    enum class Rodzaj { liczba, nie_liczba, koniec };
    Rodzaj rodzaj = Rodzaj::koniec;
    int32_t wartosc = 0;   // for liczba; beyond the 32-bit range clamped to its nearest limit
};

// Columns and rows; 0 x 0 when the console does not say.
struct RozmiarOkna {
    int kolumny = 0;
    int wiersze = 0;
};

struct Zdarzenie {
    enum class Rodzaj {
        klawisz,   // kod: 0..255 or KLAWISZ_SPECJALNY
        wpis,      // wpis: a number entry ended by Enter
        rozmiar,   // rozmiar: the window changed size, or the terminal came back
                   // after a stop; what it shows is no longer known
        odswiez,   // the user asked for the screen again (Ctrl+L)
        koniec,    // input ran dry, the terminal hung up, or the input was ended
        cisza,     // nothing within the time given
    };
    Rodzaj rodzaj = Rodzaj::koniec;
    int kod = 0;
    Wpis wpis{};
    RozmiarOkna rozmiar{};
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

    // What was written reaches the terminal (only what changed, where the
    // console keeps a model of the screen).
    virtual void wyslij() = 0;
    // The whole screen again, over whatever the terminal shows.
    virtual void odswiez() = 0;
    // The window's size as the terminal reports it; 0 x 0 when it does not.
    virtual RozmiarOkna rozmiar_okna() const = 0;

    // The next event while keys are read: one key without echo and without
    // Enter, or another event; cisza when none came within limit_ms (-1
    // waits as long as it takes). Pending output reaches the terminal first.
    virtual Zdarzenie czekaj_na_klawisz(int limit_ms = -1) = 0;
    // The next event while a number is typed: the entry with echo, ended by
    // Enter (blank lines are passed over, the rest of the line after the
    // number is dropped), or another event, after which the next call goes
    // on with the same entry where it was. Pending output first.
    virtual Zdarzenie czekaj_na_wpis() = 0;
    // No more input: every further event is the end.
    virtual void zakoncz_wejscie() = 0;

    // The screen written so far is set aside while something else is shown
    // (a notice), and comes back as it was; the caller repaints it.
    virtual void zachowaj_ekran() = 0;
    virtual void przywroc_ekran() = 0;

    // Text at a position: how every screen writes.
    void pisz_w(int kolumna, int wiersz, std::string_view tekst) {
        gotoxy(kolumna, wiersz);
        pisz(tekst);
    }
};

}  // namespace dreiecke
