#include "terminal/klawisze_z_bajtow.h"

#include "terminal/konsola.h"

namespace dreiecke {

namespace {

// How long the rest of an escape sequence or of a UTF-8 character may take to
// arrive before the bytes seen so far count as complete.
constexpr int LIMIT_SEKWENCJI_MS = 50;

constexpr int ESC = 0x1b;

bool czy_kontynuacja(int bajt) { return (bajt & 0xC0) == 0x80; }

}  // namespace

int CzytnikKlawiszy::bajt(int limit_ms) {
    if (odlozony_ != BAJT_BRAK) {
        const int b = odlozony_;
        odlozony_ = BAJT_BRAK;
        return b;
    }
    return zrodlo_.bajt(limit_ms);
}

int CzytnikKlawiszy::pomin_sekwencje() {
    const int drugi = bajt(LIMIT_SEKWENCJI_MS);
    if (drugi < 0) return KLAWISZ_SPECJALNY;   // a lone Esc
    if (drugi == ESC) {
        odlozony_ = drugi;   // Esc Esc: the second one starts a sequence of its own
        return KLAWISZ_SPECJALNY;
    }
    if (drugi == 'O') {   // SS3: one final byte
        bajt(LIMIT_SEKWENCJI_MS);
        return KLAWISZ_SPECJALNY;
    }
    if (drugi != '[') return KLAWISZ_SPECJALNY;   // Alt with a key
    // CSI: parameter and intermediate bytes, then one final byte.
    for (;;) {
        const int b = bajt(LIMIT_SEKWENCJI_MS);
        if (b < 0) break;
        if (b >= 0x40 && b <= 0x7E) break;
        if (b < 0x20 || b > 0x3F) {
            odlozony_ = b;   // not part of a sequence: left for the next key
            break;
        }
    }
    return KLAWISZ_SPECJALNY;
}

int CzytnikKlawiszy::klawisz_od(int pierwszy) {
    if (pierwszy < 0) return KONIEC_WEJSCIA;
    if (pierwszy == ESC) return pomin_sekwencje();
    if (pierwszy < 0x80) return pierwszy;
    // A multi-byte character: its continuation bytes belong to the same key.
    const int dalsze = pierwszy >= 0xF0 ? 3 : pierwszy >= 0xE0 ? 2 : pierwszy >= 0xC0 ? 1 : 0;
    for (int i = 0; i < dalsze; ++i) {
        const int b = bajt(LIMIT_SEKWENCJI_MS);
        if (b < 0) break;
        if (!czy_kontynuacja(b)) {
            odlozony_ = b;
            break;
        }
    }
    return KLAWISZ_SPECJALNY;
}

}  // namespace dreiecke
