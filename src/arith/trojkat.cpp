#include "arith/trojkat.h"

#include <cmath>

#include "arith/zakres.h"

namespace dreiecke {

int32_t nwd_odejmowanie(int32_t x, int32_t y) {
    // A non-positive argument would never let the loop end.
    if (x <= 0 || y <= 0) return 1;
    // The subtractive Euclid, each run of equal subtractions taken at once:
    // subtracting x from y while y stays above x leaves y % x, or x itself when x
    // divides y (then the loop ends on x == y exactly as the single steps would).
    // Same steps' end points, so the same result, but (1, 2^31 - 1) no longer
    // takes two billion passes; bases typed by the user reach this too, through the parallelogram heights.
    while (x != y) {
        if (x < y) {
            const int32_t reszta = y % x;
            y = reszta == 0 ? x : reszta;
        } else {
            const int32_t reszta = x % y;
            x = reszta == 0 ? y : reszta;
        }
    }
    return x;
}

namespace {

// Side from the two legs: the sum of squares is exact below 2^53, which covers
// every catalogue that keeps its values within the 32-bit range.
int32_t przeciwprostokatna(int32_t noga, int32_t ha) {
    const double suma = static_cast<double>(int64_t{ha} * ha) + static_cast<double>(int64_t{noga} * noga);
    return obetnij(std::sqrt(suma));
}

}  // namespace

Ulamek wysokosc_ulamek(double podwojne_pole, int32_t bok) {
    Ulamek u;
    // 0/0 has no value; a side of 0 only comes from zero entries (then 2F is 0 as
    // well), so the whole part is 0, and so are the numerator and the denominator.
    if (bok == 0) return u;
    u.calosc = obetnij(podwojne_pole / bok);
    u.licznik = obetnij(podwojne_pole - static_cast<double>(int64_t{u.calosc} * bok));
    u.mianownik = bok;
    if (u.licznik > 0 && u.mianownik > 0) {
        const int32_t g = nwd_odejmowanie(u.licznik, u.mianownik);
        if (g != 1) {
            u.licznik /= g;
            u.mianownik /= g;
        }
    }
    return u;
}

Trojkat oblicz_trojkat(int32_t a1, int32_t a2, int32_t ha) {
    Trojkat t;
    const int64_t a = int64_t{a1} + a2;
    t.bok_a = do_int32(a);
    t.bok_b = przeciwprostokatna(a1, ha);
    t.bok_c = przeciwprostokatna(a2, ha);
    // a * ha fits in 64 bits for any 32-bit a1, a2, ha (|a| <= 2^32, |ha| <= 2^31).
    t.pole = static_cast<double>(do_int32(int64_t{t.bok_a} * ha / 2));
    const double podwojne = t.pole + t.pole;
    t.hb = wysokosc_ulamek(podwojne, t.bok_b);
    t.hc = wysokosc_ulamek(podwojne, t.bok_c);
    return t;
}

void oblicz_boki_wys(Stan& s, int32_t offset) {
    const int64_t k = int64_t{s.numer_2} + offset;
    if (k < 0 || k >= static_cast<int64_t>(s.bok_a1.size())) return;
    const Trojkat t = oblicz_trojkat(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]);
    s.bok_a = t.bok_a;
    s.bok_b = t.bok_b;
    s.bok_c = t.bok_c;
    s.pole = t.pole;
    s.calosc_1 = t.hb.calosc;
    s.licznik_1 = t.hb.licznik;
    s.mianownik_1 = t.hb.mianownik;
    s.calosc_2 = t.hc.calosc;
    s.licznik_2 = t.hc.licznik;
    s.mianownik_2 = t.hc.mianownik;
}

void algorytm_euklidesa(Stan& s, int32_t licznik, int32_t mianownik, int32_t para) {
    if (licznik <= 0 || mianownik <= 0) return;
    const int32_t g = nwd_odejmowanie(licznik, mianownik);
    if (g == 1) return;
    if (para == 1) {
        s.licznik_1 /= g;
        s.mianownik_1 /= g;
    } else {
        s.licznik_2 /= g;
        s.mianownik_2 /= g;
    }
}

}  // namespace dreiecke
