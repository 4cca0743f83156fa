#include "web/filtr_strony.h"

namespace dreiecke::web {

FiltrTabeli filtr_z_pol(const Pola& p, Bledy& b) {
    FiltrTabeli f;
    const bool bez_bledow = b.puste();
    if (const auto od = liczba_opcjonalna(p, "von", NUMER_TROJKATA, b)) f.od = static_cast<int32_t>(*od);
    if (const auto do_ = liczba_opcjonalna(p, "bis", NUMER_TROJKATA, b)) f.do_ = static_cast<int32_t>(*do_);
    if (const auto bok = liczba_opcjonalna(p, "seite", LICZBA_CALKOWITA, b)) f.bok = static_cast<int32_t>(*bok);
    if (const auto ha = liczba_opcjonalna(p, "ha", LICZBA_CALKOWITA, b)) f.ha = static_cast<int32_t>(*ha);
    f.cale_wysokosci = tekst(p, "ganze") == "1";
    if (bez_bledow && b.puste())
        if (const std::string kolejnosc = blad_kolejnosci(f); !kolejnosc.empty()) b.dodaj("bis", kolejnosc);
    return f;
}

std::string_view pierwszy_filtr(const Pola& p) {
    for (const std::string_view pole : {"von", "bis", "seite", "ha"})
        if (!tekst(p, pole).empty()) return pole;
    return tekst(p, "ganze") == "1" ? "ganze" : "";
}

}  // namespace dreiecke::web
