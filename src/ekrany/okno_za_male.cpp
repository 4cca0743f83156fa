/*
 * Holds the program at a notice while the window is too small for the screens. Both entry points
 * share the loop in czekaj_na_rozmiar: czekaj_na_okno runs it before there is a screen to keep,
 * while po_zmianie_okna saves the screen before it and restores it afterwards.
 */
#include "ekrany/okno_za_male.h"

#include <string>

#include "arith/liczby_tekst.h"
#include "terminal/systemowa.h"

namespace dreiecke {

namespace {

// How often the size is asked for, where a console reports no change of it.
constexpr int ODSTEP_MS = 200;

std::string wymiar(int kolumny, int wiersze) {
    return tekst_calkowity(kolumny) + " x " + tekst_calkowity(wiersze);
}

bool ta_sama(RozmiarOkna a, RozmiarOkna b) { return a.kolumny == b.kolumny && a.wiersze == b.wiersze; }

void pokaz(Konsola& k, RozmiarOkna r) {
    // Short lines: the window may be very narrow.
    k.czysc_ekran();
    const std::string wiersze[] = {
        "Das Fenster ist zu klein.",
        "Gebraucht: " + wymiar(KOLUMNY_EKRANU, WIERSZE_EKRANU),
        "Vorhanden: " + wymiar(r.kolumny, r.wiersze),
        "Bitte das Fenster vergroessern",
        "oder E druecken zum Beenden.",
    };
    for (int i = 0; i < 5; ++i) k.pisz_w(1, i + 1, wiersze[i]);
}

bool czekaj_na_rozmiar(Konsola& k, RozmiarOkna r) {
    RozmiarOkna pokazany{};
    bool odswiezyc = false;
    while (!okno_wystarczy(r)) {
        if (!ta_sama(r, pokazany)) {
            pokaz(k, r);
            pokazany = r;
        }
        // The repaint asked for by the last event waits until here, so that after a size change it
        // comes after the new notice is drawn. If the window has become large enough, the loop
        // ends first and the repaint is left to the caller.
        if (odswiezyc) {
            k.odswiez();
            odswiezyc = false;
        }
        const Zdarzenie z = k.czekaj_na_klawisz(ODSTEP_MS);
        const bool e = z.rodzaj == Zdarzenie::Rodzaj::klawisz && (z.kod == 'E' || z.kod == 'e');
        if (z.rodzaj == Zdarzenie::Rodzaj::koniec || e) {
            // Ends the input for later reads too, so that a menu reached afterwards also finds its
            // end.
            k.zakoncz_wejscie();
            return false;
        }
        odswiezyc = z.rodzaj == Zdarzenie::Rodzaj::odswiez || z.rodzaj == Zdarzenie::Rodzaj::rozmiar;
        // Asked on every turn, also after a plain timeout, so growth is noticed without a size
        // event.
        r = k.rozmiar_okna();
    }
    return true;
}

}  // namespace

bool okno_wystarczy(RozmiarOkna r) {
    // One missing dimension is enough to count as no size reported.
    if (r.kolumny == 0 || r.wiersze == 0) return true;
    return r.kolumny >= KOLUMNY_EKRANU && r.wiersze >= WIERSZE_EKRANU;
}

bool czekaj_na_okno(Konsola& k) { return czekaj_na_rozmiar(k, k.rozmiar_okna()); }

bool po_zmianie_okna(Konsola& k, RozmiarOkna r) {
    if (!okno_wystarczy(r)) {
        // Must precede the wait, whose notice clears the screen. If the user ends the program
        // there, the saved screen is not brought back.
        k.zachowaj_ekran();
        if (!czekaj_na_rozmiar(k, r)) return false;
        k.przywroc_ekran();
    }
    // Reached also when the new size was sufficient from the start, as the screen needs repainting
    // after any change.
    k.odswiez();
    return true;
}

}  // namespace dreiecke
