#include "arith/liczby_tekst.h"

#include <charconv>
#include <cmath>
#include <limits>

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

namespace {

// The text of to_chars into a buffer, appended to cel. The buffer holds the
// longest, a double's 309 integer digits in fixed notation.
template <typename... Sposob>
void dopisz_z_to_chars(std::string& cel, Sposob... sposob) {
    char buf[std::numeric_limits<double>::max_exponent10 + 32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, sposob...);
    cel.append(buf, wynik.ptr);
}

// Whole numbers and halves below 10^5, no negative zero: the most places of
// a construction. Each form below writes them as their digits, so they are
// written from the digits: to_chars costs some hundreds of instructions a
// number, the digits a few dozen; the text is the same.
bool w_polowkach(double v) { return std::fabs(v) < 1e5 && v + v == std::trunc(v + v) && (v != 0 || !std::signbit(v)); }
bool calkowita(double v) { return w_polowkach(v) && v == std::trunc(v); }

}  // namespace

void dopisz_calkowity(std::string& cel, int64_t v) { dopisz_z_to_chars(cel, v); }

// to_chars with a precision behaves as printf's %g in the C locale, which
// writes a whole number of up to six digits as its digits.
void dopisz_rzeczywisty(std::string& cel, double v) {
    if (calkowita(v)) return dopisz_calkowity(cel, static_cast<int64_t>(v));
    dopisz_z_to_chars(cel, v, std::chars_format::general, 6);
}

// A half needs no rounding in one decimal.
void dopisz_jedno_miejsce(std::string& cel, double v) {
    if (!w_polowkach(v)) return dopisz_z_to_chars(cel, v, std::chars_format::fixed, 1);
    if (v < 0) cel += '-';
    const double m = std::fabs(v);
    dopisz_calkowity(cel, static_cast<int64_t>(m));
    cel += m == std::trunc(m) ? ".0" : ".5";
}

// The shortest form is the fixed one where that is no longer than the
// scientific ("1e+05" from 100000 on).
void dopisz_dokladnie(std::string& cel, double v) {
    if (calkowita(v)) return dopisz_calkowity(cel, static_cast<int64_t>(v));
    dopisz_z_to_chars(cel, v);
}

std::string tekst_calkowity(int64_t v) {
    std::string t;
    dopisz_calkowity(t, v);
    return t;
}

std::string tekst_rzeczywisty(double v) {
    std::string t;
    dopisz_rzeczywisty(t, v);
    return t;
}

std::string tekst_ulamka(int32_t calosc, int32_t licznik, int32_t mianownik) {
    if (calosc == 0 && licznik == 0) return "0";
    std::string t;
    if (calosc != 0 || licznik == 0) dopisz(t, Calkowita{calosc});
    if (licznik == 0) return t;
    if (calosc != 0) t += ' ';
    dopisz(t, Calkowita{licznik}, '/', Calkowita{mianownik});
    return t;
}

}  // namespace dreiecke
