/*
 * Turns the arguments into an exit status: the parse fills typed values, the global options go
 * into the shared Stan, and the chosen subcommand runs on the catalogue loaded there. When the
 * parse itself ends with a status, no subcommand runs. An empty status goes back with the --daten
 * folder, so the caller can load the catalogue itself.
 */
#include "app/wykonanie.h"

#include <vector>

#include "app/polecenia.h"
#include "app/polecenie_blatt.h"
#include "app/wiersz_polecen.h"
#include "ekrany/uwaga_katalogu.h"
#include "katalog/zrodlo.h"

namespace dreiecke {

namespace {

int uruchom_polecenie(const WierszPolecen& wiersz, Stan& s, const Strumienie& st) {
    const Wywolanie& w = wiersz.wywolanie();
    for (const std::string& linia : linie_uwagi(wczytaj_katalog(s, wiersz.ustawienia().daten), false))
        if (!linia.empty()) st.bledy << "dreiecke: " << linia << '\n';
    switch (wiersz.polecenie()) {
        case Polecenie::paar: {
            std::vector<Para> pary;
            // Stops before a number without a partner, so w.pary[i + 1] stays in range; 4, 7, 9, 2
            // become (4, 7) and (9, 2).
            for (size_t i = 0; i + 1 < w.pary.size(); i += 2) pary.push_back({w.pary[i], w.pary[i + 1]});
            return polecenie_paar(s, pary, st.wy, st.bledy);
        }
        case Polecenie::trapez: {
            std::vector<Grupa> grupy;
            for (const auto& [n, g0, g1, g2] : w.grupy) grupy.push_back({n, {g0, g1, g2}});
            return polecenie_trapez(s, grupy, st.wy, st.bledy);
        }
        case Polecenie::liste:
            if (w.format == FormatTabeli::csv && st.binarne) st.binarne();
            return polecenie_liste(s, w.format, w.filtr, st.wy, st.bledy, w.porzadek);
        case Polecenie::blatt: return polecenie_blatt(s, w.blatt, st.wy, st.bledy);
        case Polecenie::brak: break;
    }
    return 0;
}

}  // namespace

Przebieg wykonaj_wiersz_polecen(int argc, const char* const* argv, Stan& s, const Strumienie& st) {
    WierszPolecen wiersz;
    std::optional<int> status = wiersz.przetworz(argc, argv, st.wy, st.bledy);
    const Ustawienia& u = wiersz.ustawienia();
    s.folder_zapisu = u.ziel;
    s.rysunki = u.svg;
    s.geogebra = u.ggb;
    if (!status && wiersz.polecenie() != Polecenie::brak) status = uruchom_polecenie(wiersz, s, st);
    if (status) {
        // Buffered output may fail only at the flush, so the stream is tested after it; a status
        // already nonzero is kept.
        st.wy.flush();
        if (!st.wy) {
            st.bledy << "dreiecke: Fehler: Standardausgabe nicht geschrieben\n";
            if (*status == 0) status = STATUS_BLAD_ZAPISU;
        }
    }
    return {status, u.daten};
}

}  // namespace dreiecke
