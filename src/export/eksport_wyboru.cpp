#include "export/eksport_wyboru.h"

namespace dreiecke {

Zapisane eksportuj_pare(Stan& s, int32_t n, int32_t m) {
    przygotuj_pare(s, n, m);
    return pliki_2_trojk(s);
}

Zapisane eksportuj_jeden(Stan& s, int32_t n, const std::array<int32_t, 3>& g) {
    przygotuj_jeden(s, n, g);
    Zapisane wynik = pliki_trojk_trap(s);
    for (Zapisane (*zapis)(Stan&) : {pliki_trap, pliki_rownol}) {
        Zapisane dalsze = zapis(s);
        wynik.insert(wynik.end(), dalsze.begin(), dalsze.end());
    }
    return wynik;
}

namespace {

// Runs the writers with one batch current, then fills in each file's result:
// the batch keeps the files in the order the writers handed them over.
template <typename Wybor, typename Eksport>
Zapisane w_jednym_wsadzie(Stan& s, const std::vector<Wybor>& wybory, Eksport eksport) {
    ZapisWsadowy wsad(s.folder_zapisu);
    Zapisane wynik;
    for (const Wybor& w : wybory) {
        Zapisane pliki = eksport(s, w);
        wynik.insert(wynik.end(), pliki.begin(), pliki.end());
    }
    const std::vector<BladZapisu> bledy = wsad.zakoncz();
    for (std::size_t i = 0; i < wynik.size() && i < bledy.size(); ++i) wynik[i].blad = bledy[i];
    return wynik;
}

}  // namespace

Zapisane eksportuj_pary(Stan& s, const std::vector<Para>& pary) {
    return w_jednym_wsadzie(s, pary, [](Stan& st, const Para& p) { return eksportuj_pare(st, p.n, p.m); });
}

Zapisane eksportuj_grupy(Stan& s, const std::vector<Grupa>& grupy) {
    return w_jednym_wsadzie(s, grupy, [](Stan& st, const Grupa& g) { return eksportuj_jeden(st, g.n, g.g); });
}

}  // namespace dreiecke
