#include "export/uklad.h"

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

// Left group: the last position keeps a quarter of the free room plus one unit
// from the centre line; the pieces follow from right to left.
void lewa_grupa(Stan& s, size_t j, std::initializer_list<double> od_prawej) {
    size_t i = od_prawej.size();
    s.wsp_x[i][j] = -1.0 - s.wartosc / 2.0;
    for (const double kawalek : od_prawej) {
        s.wsp_x[i - 1][j] = s.wsp_x[i][j] - kawalek;
        --i;
    }
}

// Right group: the mirror rule, pieces from left to right.
void prawa_grupa(Stan& s, size_t j, std::initializer_list<double> od_lewej) {
    size_t i = 0;
    s.wsp_x[0][j] = s.wartosc / 2.0 + 1.0;
    for (const double kawalek : od_lewej) {
        s.wsp_x[i + 1][j] = s.wsp_x[i][j] + kawalek;
        ++i;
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
    if (k == 0)
        lewa_grupa(s, t, {s.bok_a24[t], s.bok_a14[t]});
    else
        prawa_grupa(s, t, {s.bok_a24[t], s.bok_a14[t]});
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
    prawa_grupa(s, 3, {s.bok_a14[3], s.g_podst4[0], s.bok_a24[3]});
    s.ha_4[3] = przez(s.ha_3[0], sk);
    poziomy(s, 3);
}

void wyliczenie_wsp_trapezy_prostok(Stan& s) {
    s.d_podst[1] = int64_t{s.bok_a13[0]} + s.g_podst[1];
    double sk = skala(s, s.d_podst[1] / 6, s.ha_3[0]);
    s.d_podst4[1] = przez(s.d_podst[1], sk);
    s.g_podst4[1] = przez(s.g_podst[1], sk);
    s.bok_a14[4] = przez(s.bok_a13[0], sk);
    s.ha_4[4] = przez(s.ha_3[0], sk);
    s.wartosc = (6.0 - s.d_podst4[1]) / 2.0;
    lewa_grupa(s, 4, {s.g_podst4[1], s.bok_a14[4]});
    poziomy(s, 4);

    s.d_podst[2] = int64_t{s.bok_a23[0]} + s.g_podst[2];
    sk = skala(s, s.d_podst[2] / 6, s.ha_3[0]);
    s.d_podst4[2] = przez(s.d_podst[2], sk);
    s.g_podst4[2] = przez(s.g_podst[2], sk);
    s.bok_a24[5] = przez(s.bok_a23[0], sk);
    s.ha_4[5] = przez(s.ha_3[0], sk);
    s.wartosc = (6.0 - s.d_podst4[2]) / 2.0;
    prawa_grupa(s, 5, {s.g_podst4[2], s.bok_a24[5]});
    poziomy(s, 5);
}

void wyliczenie_wsp_rownolegl(Stan& s) {
    // The horizontal candidate a1 / 3 is the full width 2 * a1 over 6.
    druga_wysokosc(s, s.bok_a13[0], s.bok_b3[0], 2);
    double sk = skala(s, s.bok_a13[0] / 3, s.ha_3[0]);
    s.ha_4[6] = przez(s.ha_3[0], sk);
    s.bok_a14[6] = przez(s.bok_a13[0], sk);
    s.wartosc = (6.0 - (s.bok_a14[6] + s.bok_a14[6])) / 2.0;
    lewa_grupa(s, 6, {s.bok_a14[6], s.bok_a14[6]});
    poziomy(s, 6);

    druga_wysokosc(s, s.bok_a23[0], s.bok_c3[0], 3);
    sk = skala(s, s.bok_a23[0] / 3, s.ha_3[0]);
    s.ha_4[7] = przez(s.ha_3[0], sk);
    s.bok_a24[7] = przez(s.bok_a23[0], sk);
    s.wartosc = (6.0 - (s.bok_a24[7] + s.bok_a24[7])) / 2.0;
    prawa_grupa(s, 7, {s.bok_a24[7], s.bok_a24[7]});
    poziomy(s, 7);
}

}  // namespace dreiecke
