#include "arith/liczby_tekst.h"

#include <charconv>
#include <cmath>

namespace dreiecke {

void cyfra_cyfra_tekst(Stan& s, int32_t cyfra) {
    if (cyfra >= 0 && cyfra <= 9) s.cyfra_tekst = static_cast<char>('0' + cyfra);
}

void zamiana_liczby_na_tekst(Stan& s, int32_t n) {
    // Three digit slots: anything else has no text here, and the selections never are.
    if (n < 1 || n > 999) return;
    s.dlugosc = static_cast<int32_t>(1.0 + std::log10(static_cast<double>(n)));
    // log10 must give exactly 1 and 2 at 10 and 100; should a runtime library's
    // log10 be off by an ulp there, correct the count rather than lose a digit.
    if (s.dlugosc < 1) s.dlugosc = 1;
    if (s.dlugosc > 3) s.dlugosc = 3;
    while (s.dlugosc < 3 && n >= (s.dlugosc == 1 ? 10 : 100)) ++s.dlugosc;
    while (s.dlugosc > 1 && n < (s.dlugosc == 3 ? 100 : 10)) --s.dlugosc;
    for (int32_t i = 0; i < s.dlugosc; ++i) {
        s.calosc = n / 10;
        s.cyfra[s.dlugosc - 1 - i] = n - 10 * s.calosc;
        n = s.calosc;
    }
    for (int32_t j = 0; j < s.dlugosc; ++j) {
        cyfra_cyfra_tekst(s, s.cyfra[j]);
        s.nazwa_zbioru += s.cyfra_tekst;
    }
}

std::string tekst_calkowity(int64_t v) {
    char buf[24];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, wynik.ptr);
}

std::string tekst_rzeczywisty(double v) {
    // to_chars with a precision behaves as printf's %g in the C locale.
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, wynik.ptr);
}

std::string tekst_ulamka(int32_t calosc, int32_t licznik, int32_t mianownik) {
    if (calosc == 0 && licznik == 0) return "0";
    if (licznik == 0) return tekst_calkowity(calosc);
    std::string ulamek = tekst_calkowity(licznik) + "/" + tekst_calkowity(mianownik);
    if (calosc == 0) return ulamek;
    return tekst_calkowity(calosc) + " " + ulamek;
}

}  // namespace dreiecke
