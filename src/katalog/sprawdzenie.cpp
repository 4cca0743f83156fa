#include "katalog/sprawdzenie.h"

#include <cstddef>

namespace dreiecke {

namespace {

int64_t pierwiastek(int64_t n) {
    // n is below 2^33 here, so the search over r < 2^17 is enough.
    int64_t r = 0;
    for (int64_t krok = int64_t{1} << 17; krok > 0; krok >>= 1)
        if ((r + krok) * (r + krok) <= n) r += krok;
    return r;
}

bool kwadrat(int64_t n) {
    const int64_t r = pierwiastek(n);
    return r * r == n;
}

std::size_t cyfry(int64_t n) {
    std::size_t ile = 1;
    for (; n >= 10; n /= 10) ++ile;
    return ile;
}

int64_t nwd(int64_t x, int64_t y) {
    while (y != 0) {
        const int64_t r = x % y;
        x = y;
        y = r;
    }
    return x;
}

// The height to side bok as the screens print it: whole part, then the
// reduced remainder over the side.
std::size_t szerokosc_wysokosci(int64_t podwojne_pole, int64_t bok) {
    const int64_t calosc = podwojne_pole / bok, licznik = podwojne_pole % bok;
    if (licznik == 0) return cyfry(calosc);
    const int64_t g = nwd(licznik, bok);
    const std::size_t ulamek = cyfry(licznik / g) + 1 + cyfry(bok / g);
    return calosc == 0 ? ulamek : cyfry(calosc) + 1 + ulamek;
}

// A valid entry (sides whole, values within NAJWIEKSZA_WARTOSC) as the
// triangle block shows it: every value exact and inside its column.
bool widoczny_dokladnie(int32_t a1, int32_t a2, int32_t ha) {
    const int64_t a = int64_t{a1} + a2;
    const int64_t pole = a * ha / 2;
    if (pole > NAJWIEKSZE_POLE) return false;
    if (4 + cyfry(a1) + 3 + cyfry(a2) + 3 + cyfry(a) > SZEROKOSC_PODSTAWY) return false;
    const int64_t b = pierwiastek(int64_t{ha} * ha + int64_t{a1} * a1);
    return 5 + szerokosc_wysokosci(pole + pole, b) <= SZEROKOSC_WYSOKOSCI_HB;
}

}  // namespace

std::optional<Wada> wada_wpisu(int32_t a1, int32_t a2, int32_t ha) {
    if (a1 <= 0 || a2 <= 0 || ha <= 0) return Wada::nie_dodatni;
    if (a1 > NAJWIEKSZA_WARTOSC || a2 > NAJWIEKSZA_WARTOSC || ha > NAJWIEKSZA_WARTOSC) return Wada::za_duzy;
    const int64_t h2 = int64_t{ha} * ha;
    if (!kwadrat(h2 + int64_t{a1} * a1)) return Wada::bok_b_niecalkowity;
    if (!kwadrat(h2 + int64_t{a2} * a2)) return Wada::bok_c_niecalkowity;
    if (!widoczny_dokladnie(a1, a2, ha)) return Wada::niewidoczny;
    return std::nullopt;
}

void sprawdz_wpisy(const Stan& s, int32_t ile, RaportKatalogu& raport) {
    for (int32_t i = 0; i < ile && static_cast<std::size_t>(i) < s.bok_a1.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::optional<Wada> wada = wada_wpisu(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]);
        if (!wada) continue;
        ++raport.bledne;
        if (raport.pierwsze_bledne.size() < NAZWANE_BLEDNE) raport.pierwsze_bledne.push_back({i + 1, *wada});
    }
}

}  // namespace dreiecke
