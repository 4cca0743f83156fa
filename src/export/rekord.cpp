#include "export/rekord.h"

#include "arith/zakres.h"

namespace dreiecke {

void podstaw_wartosci_zrodlo(Stan& s, int32_t slot) {
    if (slot < 0 || slot > 1) return;
    // The catalogue values come from the triangle being described, whatever the slot.
    const bool w_katalogu = s.numer_2 >= 0 && s.numer_2 < static_cast<int32_t>(s.bok_a1.size());
    const auto z_katalogu = [&](const std::array<int32_t, 1000>& tabela) {
        return w_katalogu ? tabela[static_cast<size_t>(s.numer_2)] : 0;
    };
    const auto k = static_cast<size_t>(slot);
    s.bok_a3[k] = s.bok_a;
    s.bok_a13[k] = z_katalogu(s.bok_a1);
    s.bok_a23[k] = z_katalogu(s.bok_a2);
    s.bok_b3[k] = s.bok_b;
    s.bok_c3[k] = s.bok_c;
    s.ha_3[k] = z_katalogu(s.wys_ha);
    s.pole_3[k] = obetnij(s.pole);
    // Catalogue triangles keep the sum far inside 32 bits; absurd sides are clamped.
    s.obw_3[k] = do_int32(int64_t{s.bok_a} + s.bok_b + s.bok_c);
    s.c_hb3[k] = s.calosc_1;
    s.l_hb3[k] = s.licznik_1;
    s.m_hb3[k] = s.mianownik_1;
    s.c_hc3[k] = s.calosc_2;
    s.l_hc3[k] = s.licznik_2;
    s.m_hc3[k] = s.mianownik_2;
}

void podstaw_wartosci(Stan& s, int32_t slot) {
    podstaw_wartosci_zrodlo(s, slot > 1 ? 0 : slot);
}

}  // namespace dreiecke
