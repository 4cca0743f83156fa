#include "ekrany/zdarzenia.h"

#include "ekrany/okno_za_male.h"

namespace dreiecke {

namespace {

// An event that is neither the key nor the entry asked for. False when the
// program is to end.
bool obsluz(Konsola& k, const Zdarzenie& z) {
    switch (z.rodzaj) {
        case Zdarzenie::Rodzaj::koniec: return false;
        case Zdarzenie::Rodzaj::odswiez: k.odswiez(); return true;
        case Zdarzenie::Rodzaj::rozmiar: return po_zmianie_okna(k, z.rozmiar);
        case Zdarzenie::Rodzaj::klawisz:
        case Zdarzenie::Rodzaj::wpis:
        case Zdarzenie::Rodzaj::cisza: return true;
    }
    return true;
}

}  // namespace

int czytaj_klawisz(Konsola& k) {
    for (;;) {
        const Zdarzenie z = k.czekaj_na_klawisz();
        if (z.rodzaj == Zdarzenie::Rodzaj::klawisz) return z.kod;
        if (!obsluz(k, z)) return KONIEC_WEJSCIA;
    }
}

Wpis czytaj_liczbe(Konsola& k) {
    for (;;) {
        const Zdarzenie z = k.czekaj_na_wpis();
        if (z.rodzaj == Zdarzenie::Rodzaj::wpis) return z.wpis;
        if (!obsluz(k, z)) return Wpis{Wpis::Rodzaj::koniec, 0};
    }
}

}  // namespace dreiecke
