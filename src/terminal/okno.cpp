/*
 * Holds the program at a notice until the window can show the screens or the user gives up. The
 * size comes from the function passed in, asked anew on each pass, so this code keeps no state
 * between calls.
 */
#include "terminal/okno.h"

#include <string>

#include "arith/liczby_tekst.h"
#include "terminal/systemowa.h"

namespace dreiecke {

namespace {

std::string wymiar(int kolumny, int wiersze) {
    return tekst_calkowity(kolumny) + " x " + tekst_calkowity(wiersze);
}

bool ta_sama(RozmiarOkna a, RozmiarOkna b) { return a.kolumny == b.kolumny && a.wiersze == b.wiersze; }

}  // namespace

bool okno_wystarczy(RozmiarOkna r) {
    // One unreported dimension is enough to pass: 0 x 10 counts as large enough.
    if (r.kolumny == 0 || r.wiersze == 0) return true;
    return r.kolumny >= KOLUMNY_EKRANU && r.wiersze >= WIERSZE_EKRANU;
}

bool czekaj_na_rozmiar(Konsola& konsola, const std::function<RozmiarOkna()>& rozmiar) {
    RozmiarOkna r = rozmiar();
    // 0 x 0 never enters the loop, so the first pass differs from it and draws the notice; later
    // passes redraw only when the size changed.
    RozmiarOkna pokazany{};
    while (!okno_wystarczy(r)) {
        if (!ta_sama(r, pokazany)) {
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
        const int klawisz = konsola.czytaj_klawisz_w_czasie(200);
        if (klawisz == KONIEC_WEJSCIA || klawisz == 'E' || klawisz == 'e') return false;
        r = rozmiar();
    }
    return true;
}

bool po_zmianie_okna(Konsola& konsola, EkranModel& model, const std::function<RozmiarOkna()>& rozmiar) {
    if (okno_wystarczy(rozmiar())) return true;
    // Copied before the wait, whose notice clears the screen; when the user quits, the copy is
    // dropped.
    const EkranModel::Obraz ekran = model.obraz();
    if (!czekaj_na_rozmiar(konsola, rozmiar)) return false;
    model.przywroc(ekran);
    return true;
}

}  // namespace dreiecke
