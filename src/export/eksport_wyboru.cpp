/*
 * Prepares the shared state for a chosen pair or single triangle and collects the files built from
 * it. Each triangle is derived, copied into a slot and laid out; a single one then gets its three
 * bases and the remaining figures. The steps pass their results on through Stan, so their order
 * matters, and each new preparation overwrites slot 0.
 */
#include "export/eksport_wyboru.h"

#include <iterator>

#include "arith/trojkat.h"
#include "export/rekord.h"
#include "export/uklad.h"

namespace dreiecke {

namespace {

// The screen derives the triangle by printing its block (offset 0 at numer_2).
void wyprowadz(Stan& s, int32_t wybor) {
    // Triangle numbers count from 1, table indices from 0.
    s.numer_2 = wybor - 1;
    oblicz_boki_wys(s, 0);
}

}  // namespace

void umiesc_trojkat(Stan& s, int32_t slot) {
    podstaw_wartosci(s, slot);
    wyliczenie_wsp(s, slot);
}

void ustaw_podstawe(Stan& s, size_t i, int32_t gorna) {
    s.g_podst[i] = gorna;
    switch (i) {
        // With a1 = 3, a2 = 4 and every upper base 10, the lower bases become 17, 13 and 14.
        case 0: s.d_podst[0] = int64_t{gorna} + s.bok_a13[0] + s.bok_a23[0]; break;
        case 1: s.d_podst[1] = int64_t{s.bok_a13[0]} + gorna; break;
        default: s.d_podst[2] = int64_t{s.bok_a23[0]} + gorna; break;
    }
}

void uloz_figury_jednego(Stan& s) {
    podstaw_wartosci(s, 2);
    wyliczenie_wsp_trojkat_trapez(s);
    wyliczenie_wsp_trapezy_prostok(s);
    wyliczenie_wsp_rownolegl(s);
}

void przygotuj_pare(Stan& s, int32_t n, int32_t m) {
    s.pamiec_1 = n;
    s.pamiec_2 = m;
    s.pamiec_3 = -1;
    wyprowadz(s, n);
    umiesc_trojkat(s, 0);
    wyprowadz(s, m);
    umiesc_trojkat(s, 1);
}

void przygotuj_jeden(Stan& s, int32_t n, const std::array<int32_t, 3>& g) {
    s.pamiec_3 = n;
    wyprowadz(s, n);
    umiesc_trojkat(s, 0);
    // The lower bases read a1 and a2 from slot 0, so the copy must come first.
    for (size_t i = 0; i < g.size(); ++i) ustaw_podstawe(s, i, g[i]);
    uloz_figury_jednego(s);
}

Pliki zbiory_pary(Stan& s, int32_t n, int32_t m) {
    przygotuj_pare(s, n, m);
    return zbior_2_trojk(s);
}

Pliki zbiory_jednego(Stan& s, int32_t n, const std::array<int32_t, 3>& g) {
    przygotuj_jeden(s, n, g);
    Pliki wynik = zbior_trojk_trap(s);
    for (Pliki (*zbior)(Stan&) : {zbior_trap, zbior_rownol}) {
        Pliki dalsze = zbior(s);
        wynik.insert(wynik.end(), std::make_move_iterator(dalsze.begin()), std::make_move_iterator(dalsze.end()));
    }
    return wynik;
}

}  // namespace dreiecke
