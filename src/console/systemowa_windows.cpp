/*
 * Opens the console and, before the first screen, holds the program at a notice while the window
 * is too small. czekaj_na_okno measures the window, judges it with wystarczy and repeats, with the
 * key wait serving as the pause between two measurements.
 */
#include <string>

#include "arith/liczby_tekst.h"
#include "console/konsola_windows.h"
#include "console/systemowa.h"

namespace dreiecke {

namespace {

bool wystarczy(KonsolaWindows::Rozmiar r) {
    // Output that is no console has no window to be too small.
    if (r.kolumny == 0 || r.wiersze == 0) return true;
    return r.kolumny >= KOLUMNY_EKRANU && r.wiersze >= WIERSZE_EKRANU;
}

std::string wymiar(int kolumny, int wiersze) {
    return tekst_calkowity(kolumny) + " x " + tekst_calkowity(wiersze);
}

}  // namespace

std::unique_ptr<Konsola> otworz_konsole() { return std::make_unique<KonsolaWindows>(); }

bool czekaj_na_okno(Konsola& konsola) {
    auto* okno = dynamic_cast<KonsolaWindows*>(&konsola);
    // The size query and the timed key read are reached through KonsolaWindows, so another kind of
    // console passes unchecked.
    if (okno == nullptr) return true;
    KonsolaWindows::Rozmiar r = okno->rozmiar_okna();
    KonsolaWindows::Rozmiar pokazany{};
    while (!wystarczy(r)) {
        // Drawn again only after a size change; otherwise the notice would be cleared and
        // rewritten at every turn.
        if (r.kolumny != pokazany.kolumny || r.wiersze != pokazany.wiersze) {
            // Short lines: the window may be very narrow.
            konsola.czysc_ekran();
            const std::string wiersze[] = {
                "Das Fenster ist zu klein.",
                "Gebraucht: " + wymiar(KOLUMNY_EKRANU, WIERSZE_EKRANU),
                "Vorhanden: " + wymiar(r.kolumny, r.wiersze),
                "Bitte das Fenster vergroessern",
                "oder E druecken zum Beenden.",
            };
            for (int i = 0; i < 5; ++i) konsola.pisz_w(1, i + 1, wiersze[i]);
            pokazany = r;
        }
        // The wait is bounded, so the size is measured again even when no key comes. The end of
        // input counts as E, since nobody is left to answer.
        const int klawisz = okno->czytaj_klawisz_w_czasie(200);
        if (klawisz == KONIEC_WEJSCIA || klawisz == 'E' || klawisz == 'e') return false;
        r = okno->rozmiar_okna();
    }
    return true;
}

}  // namespace dreiecke
