#include "export/opis_zadania.h"

namespace dreiecke::rysunek {

namespace {

// Point and segment names carry their side of the centre line as a digit:
// points P<number><side> at the end, segments S<side><number> after the S.
bool po_stronie(const std::string& nazwa, char strona, bool punkt) {
    if (nazwa.size() < 2) return false;
    return (punkt ? nazwa.back() : nazwa[1]) == strona;
}

}  // namespace

Konstrukcja polowa(const Konstrukcja& calosc, int strona) {
    const char cyfra = static_cast<char>('0' + strona);
    Konstrukcja k;
    for (const Element& e : calosc.elementy) {
        bool zostaje = false;
        if (const auto* t = std::get_if<Etykieta>(&e)) zostaje = t->strona == strona;
        if (const auto* p = std::get_if<Punkt>(&e)) zostaje = po_stronie(p->nazwa, cyfra, true);
        if (const auto* o = std::get_if<Odcinek>(&e)) zostaje = po_stronie(o->nazwa, cyfra, false);
        if (const auto* kat = std::get_if<Kat>(&e)) zostaje = po_stronie(kat->wierzcholek, cyfra, true);
        if (zostaje) k.elementy.push_back(e);
    }
    return k;
}

Konstrukcja opis_trojkata(const Stan& s) { return polowa(opis_trojk_trap(s), 0); }
Konstrukcja opis_trapezu(const Stan& s) { return polowa(opis_trojk_trap(s), 1); }
Konstrukcja opis_trapezu_prostokatnego(const Stan& s, int strona) { return polowa(opis_trap(s), strona); }
Konstrukcja opis_rownolegloboku(const Stan& s, int strona) { return polowa(opis_rownol(s), strona); }

}  // namespace dreiecke::rysunek
