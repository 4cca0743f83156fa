// Keys from the bytes a terminal sends: escape sequences and multi-byte
// characters are consumed whole. The bytes come from a source that may wait,
// so the parsing is the same for a terminal and for bytes held in memory.
#pragma once

namespace dreiecke {

inline constexpr int BAJT_KONIEC = -1;   // no more input will come
inline constexpr int BAJT_BRAK = -2;     // none within the time given

class ZrodloBajtow {
public:
    virtual ~ZrodloBajtow() = default;
    // The next byte (0..255), BAJT_KONIEC, or BAJT_BRAK when none came within
    // limit_ms (-1 waits as long as it takes).
    virtual int bajt(int limit_ms) = 0;
};

class CzytnikKlawiszy {
public:
    explicit CzytnikKlawiszy(ZrodloBajtow& zrodlo) : zrodlo_(zrodlo) {}

    // The next byte, one put back by the parsing first.
    int bajt(int limit_ms);
    // The key that starts with this byte, its rest read from the source:
    // the byte itself for a plain key, KLAWISZ_SPECJALNY for a sequence or a
    // multi-byte character, KONIEC_WEJSCIA for BAJT_KONIEC.
    int klawisz_od(int pierwszy);

private:
    int pomin_sekwencje();   // rest of an escape sequence after Esc

    ZrodloBajtow& zrodlo_;
    int odlozony_ = BAJT_BRAK;   // a byte read ahead and not yet used
};

}  // namespace dreiecke
