#include "ekrany/zapis_plikow.h"

namespace dreiecke {

namespace {

// A file whose contents could not be made: nothing is written, the same
// message as a failed save with the reason.
ZapisanyPlik niezrobiony(const std::string& folder, const Plik& p) {
    const std::string gdzie = sciezka_zapisu(folder, p.nazwa);
    return {gdzie, komunikat_zapisu(gdzie, p.blad)};
}

BladZapisu bledy(const Zapisane& pliki) {
    BladZapisu wynik;
    for (const ZapisanyPlik& p : pliki) {
        if (!p.blad) continue;
        wynik = wynik ? *wynik + " " + *p.blad : *p.blad;
    }
    return wynik;
}

// The files of every selection handed to one batch as soon as they are built,
// so that the batch's writer writes them while the next are built; then each
// file's result, in the order handed over.
template <typename Wybor, typename Zbiory>
Zapisane w_jednym_wsadzie(Stan& s, const std::vector<Wybor>& wybory, Zbiory zbiory) {
    ZapisWsadowy wsad(s.folder_zapisu);
    Zapisane wynik;
    std::vector<std::size_t> we_wsadzie;   // where each file handed to the batch stands in wynik
    for (const Wybor& w : wybory) {
        for (Plik& p : zbiory(s, w)) {
            if (!p.blad.empty()) {
                wynik.push_back(niezrobiony(s.folder_zapisu, p));
                continue;
            }
            we_wsadzie.push_back(wynik.size());
            wynik.push_back({sciezka_zapisu(s.folder_zapisu, p.nazwa), std::nullopt});
            wsad.dodaj(std::move(p.nazwa), std::move(p.tresc));
        }
    }
    const std::vector<BladZapisu> wyniki = wsad.zakoncz();
    for (std::size_t i = 0; i < we_wsadzie.size() && i < wyniki.size(); ++i) wynik[we_wsadzie[i]].blad = wyniki[i];
    return wynik;
}

}  // namespace

Zapisane zapisz_pliki(const std::string& folder, const Pliki& pliki) {
    Zapisane wynik;
    for (const Plik& p : pliki)
        wynik.push_back(p.blad.empty() ? ZapisanyPlik{sciezka_zapisu(folder, p.nazwa), zapisz_plik(folder, p.nazwa, p.tresc)}
                                       : niezrobiony(folder, p));
    return wynik;
}

Zapisane pliki_2_trojk(Stan& s) { return zapisz_pliki(s.folder_zapisu, zbior_2_trojk(s)); }
Zapisane pliki_trojk_trap(Stan& s) { return zapisz_pliki(s.folder_zapisu, zbior_trojk_trap(s)); }
Zapisane pliki_trap(Stan& s) { return zapisz_pliki(s.folder_zapisu, zbior_trap(s)); }
Zapisane pliki_rownol(Stan& s) { return zapisz_pliki(s.folder_zapisu, zbior_rownol(s)); }

BladZapisu zapisz_zbior_2_trojk(Stan& s) { return bledy(pliki_2_trojk(s)); }
BladZapisu zapisz_zbiory_trojk_trap(Stan& s) { return bledy(pliki_trojk_trap(s)); }
BladZapisu zapisz_zbiory_trap(Stan& s) { return bledy(pliki_trap(s)); }
BladZapisu zapisz_zbiory_rownol(Stan& s) { return bledy(pliki_rownol(s)); }

Zapisane eksportuj_pare(Stan& s, int32_t n, int32_t m) { return zapisz_pliki(s.folder_zapisu, zbiory_pary(s, n, m)); }

Zapisane eksportuj_jeden(Stan& s, int32_t n, const std::array<int32_t, 3>& g) {
    return zapisz_pliki(s.folder_zapisu, zbiory_jednego(s, n, g));
}

Zapisane eksportuj_pary(Stan& s, const std::vector<Para>& pary) {
    return w_jednym_wsadzie(s, pary, [](Stan& st, const Para& p) { return zbiory_pary(st, p.n, p.m); });
}

Zapisane eksportuj_grupy(Stan& s, const std::vector<Grupa>& grupy) {
    return w_jednym_wsadzie(s, grupy, [](Stan& st, const Grupa& g) { return zbiory_jednego(st, g.n, g.g); });
}

}  // namespace dreiecke
