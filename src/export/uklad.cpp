#include "export/uklad.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "arith/trojkat.h"
#include "arith/zakres.h"

namespace dreiecke {

namespace {

// The scale of a figure: the larger of its horizontal candidate (an integer
// quotient the caller forms) and ha / 4. Below 1 the figure is drawn unscaled:
// a scale of 0 would leave it without finite coordinates, a negative one would
// turn it over.
double skala(Stan& s, int64_t poziomy, int32_t ha) {
    s.iloraz_11 = static_cast<double>(poziomy);
    s.iloraz_22 = static_cast<double>(ha / 4);
    if (s.iloraz_22 > s.iloraz_11) s.iloraz_11 = s.iloraz_22;
    if (s.iloraz_11 < 1.0) s.iloraz_11 = 1.0;
    return s.iloraz_11;
}

double przez(int64_t dlugosc, double skala) { return static_cast<double>(dlugosc) / skala; }

// Positions of figure slot j from the centre line outwards, the pieces listed in
// that order. The position next to the line keeps one unit plus a quarter of
// the free room from it: left of it at -1 - margin / 2, right of it at
// margin / 2 + 1.
void umiesc(Stan& s, size_t j, bool lewa, std::initializer_list<double> od_osi) {
    size_t i = lewa ? od_osi.size() : 0;
    s.wsp_x[i][j] = lewa ? -1.0 - s.wartosc / 2.0 : s.wartosc / 2.0 + 1.0;
    for (const double kawalek : od_osi) {
        const size_t dalej = lewa ? i - 1 : i + 1;
        s.wsp_x[dalej][j] = lewa ? s.wsp_x[i][j] - kawalek : s.wsp_x[i][j] + kawalek;
        i = dalej;
    }
}

void poziomy(Stan& s, size_t j) {
    s.wsp_y[0][j] = -3.0;
    s.wsp_y[1][j] = s.wsp_y[0][j] + s.ha_4[j];
}

// Second height of a parallelogram (leg a1 or a2 with ha, onto the side bok) as a
// mixed fraction in entry wpis; worked out in pole, licznik_1 and mianownik_1
// because the reduction operates on that pair.
void druga_wysokosc(Stan& s, int32_t noga, int32_t bok, size_t wpis) {
    s.pole = static_cast<double>(int64_t{noga} * s.ha_3[0]);
    // A side of 0 only comes from zero entries; the whole part is then 0, as in the derivation.
    s.c_hb3[wpis] = bok == 0 ? 0 : obetnij(s.pole / bok);
    s.licznik_1 = obetnij(s.pole - static_cast<double>(int64_t{bok} * s.c_hb3[wpis]));
    s.mianownik_1 = bok;
    if (s.licznik_1 != 0) algorytm_euklidesa(s, s.licznik_1, s.mianownik_1, 1);
    s.l_hb3[wpis] = s.licznik_1;
    s.m_hb3[wpis] = s.mianownik_1;
}

// Right trapezoid of upper base `podstawa` over the leg `noga` (a1 or a2) as
// figure slot j; the upper base lies next to the centre line, the vertical side on it.
void trapez_prostokatny(Stan& s, size_t podstawa, int32_t noga, std::array<double, 8>& noga_4, size_t j,
                        bool lewa) {
    s.d_podst[podstawa] = int64_t{noga} + s.g_podst[podstawa];
    const double sk = skala(s, s.d_podst[podstawa] / 6, s.ha_3[0]);
    s.d_podst4[podstawa] = przez(s.d_podst[podstawa], sk);
    s.g_podst4[podstawa] = przez(s.g_podst[podstawa], sk);
    noga_4[j] = przez(noga, sk);
    s.ha_4[j] = przez(s.ha_3[0], sk);
    // Unlike the trapezoid, the scaled width is the lower base divided by the scale.
    s.wartosc = (6.0 - s.d_podst4[podstawa]) / 2.0;
    umiesc(s, j, lewa, {s.g_podst4[podstawa], noga_4[j]});
    poziomy(s, j);
}

// Parallelogram of the leg `noga` and the side `bok` as figure slot j, with its
// second height in entry wpis.
void rownoleglobok(Stan& s, int32_t noga, int32_t bok, size_t wpis, std::array<double, 8>& noga_4, size_t j,
                   bool lewa) {
    druga_wysokosc(s, noga, bok, wpis);
    // The horizontal candidate noga / 3 is the full width 2 * noga over 6.
    const double sk = skala(s, noga / 3, s.ha_3[0]);
    s.ha_4[j] = przez(s.ha_3[0], sk);
    noga_4[j] = przez(noga, sk);
    s.wartosc = (6.0 - (noga_4[j] + noga_4[j])) / 2.0;
    umiesc(s, j, lewa, {noga_4[j], noga_4[j]});
    poziomy(s, j);
}

}  // namespace

void wyliczenie_wsp(Stan& s, int32_t k) {
    if (k < 0 || k > 1) return;
    const auto t = static_cast<size_t>(k);
    const double sk = skala(s, s.bok_a3[t] / 6, s.ha_3[t]);
    s.bok_a14[t] = przez(s.bok_a13[t], sk);
    s.bok_a24[t] = przez(s.bok_a23[t], sk);
    s.ha_4[t] = przez(s.ha_3[t], sk);
    s.wartosc = ((6.0 - s.bok_a14[t]) - s.bok_a24[t]) / 2.0;
    // a2 lies next to the centre line in both groups: slot 1 mirrors slot 0.
    umiesc(s, t, k == 0, {s.bok_a24[t], s.bok_a14[t]});
    poziomy(s, t);
}

void wyliczenie_wsp_trojkat_trapez(Stan& s) {
    wyliczenie_wsp(s, 0);
    const double sk = skala(s, s.d_podst[0] / 6, s.ha_3[0]);
    s.bok_a14[3] = przez(s.bok_a13[0], sk);
    s.bok_a24[3] = przez(s.bok_a23[0], sk);
    s.g_podst4[0] = przez(s.g_podst[0], sk);
    s.d_podst4[0] = (s.bok_a24[3] + s.bok_a14[3]) + s.g_podst4[0];
    s.wartosc = (6.0 - s.d_podst4[0]) / 2.0;
    // Not mirrored: a1 stays on the left as in the triangle.
    umiesc(s, 3, false, {s.bok_a14[3], s.g_podst4[0], s.bok_a24[3]});
    s.ha_4[3] = przez(s.ha_3[0], sk);
    poziomy(s, 3);
}

void wyliczenie_wsp_trapezy_prostok(Stan& s) {
    trapez_prostokatny(s, 1, s.bok_a13[0], s.bok_a14, 4, true);
    trapez_prostokatny(s, 2, s.bok_a23[0], s.bok_a24, 5, false);
}

void wyliczenie_wsp_rownolegl(Stan& s) {
    rownoleglobok(s, s.bok_a13[0], s.bok_b3[0], 2, s.bok_a14, 6, true);
    rownoleglobok(s, s.bok_a23[0], s.bok_c3[0], 3, s.bok_a24, 7, false);
}

}  // namespace dreiecke
