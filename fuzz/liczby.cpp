// The arithmetic floor over any 32-bit values: the derivation of a triangle,
// the reduction of fractions and the text of numbers. Besides the sanitizers'
// checks, each result must keep what the screens rely on: a reduced proper
// fraction that still equals the height, a text that reads back as the
// number it was made from, and the construction files' forms as printf's.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

#include "arith/liczby_tekst.h"
#include "arith/trojkat.h"
#include "katalog/stan.h"

namespace {

using dreiecke::Ulamek;

// The input read from the front in this machine's layout, missing bytes zero,
// so that a seed is easy to write by hand (Python: struct.pack("<qdiiiii", ...)).
struct Wejscie {
    int64_t calkowita;   // an integer to write
    double rzeczywista;  // a real number to write
    int32_t a1, a2, ha;  // one catalogue entry
    int32_t x, y;        // a fraction to reduce; x also a file name's number
};

[[noreturn]] void blad(const char* co, const Wejscie& w) {
    std::fprintf(stderr, "%s (a1 %d, a2 %d, ha %d, x %d, y %d, v %lld, d %.17g)\n", co, w.a1, w.a2, w.ha, w.x,
                 w.y, static_cast<long long>(w.calkowita), w.rzeczywista);
    std::abort();
}

int64_t odczytaj_calkowita(std::string_view tekst) {
    int64_t v = 0;
    const auto wynik = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
    if (wynik.ec != std::errc() || wynik.ptr != tekst.data() + tekst.size()) return std::numeric_limits<int64_t>::min();
    return v;
}

// The height over side bok as the mixed fraction of the twice-area.
void sprawdz_wysokosc(const Ulamek& u, int32_t bok, double podwojne_pole, const Wejscie& w) {
    if (bok == 0) {
        if (u != Ulamek{}) blad("a side of 0 must give 0, 0, 0", w);
        return;
    }
    if (u.mianownik <= 0 || bok % u.mianownik != 0) blad("the denominator is no divisor of the side", w);
    if (u.licznik == 0 && u.mianownik != bok) blad("a whole height must keep the side as denominator", w);
    if (u.licznik > 0 && std::gcd(u.licznik, u.mianownik) != 1) blad("the fraction is not reduced", w);
    // A height beyond the 32-bit range (2^31 from a1 = -2^31, ha = -1) has its
    // whole part clamped by design; every other one is a proper fraction that
    // equals the height exactly.
    if (u.calosc == std::numeric_limits<int32_t>::max() || u.calosc == std::numeric_limits<int32_t>::min()) return;
    if (std::abs(int64_t{u.licznik}) >= u.mianownik) blad("the numerator is not below the denominator", w);
    const int64_t wartosc = int64_t{u.calosc} * bok + int64_t{u.licznik} * (bok / u.mianownik);
    if (static_cast<double>(wartosc) != podwojne_pole) blad("the fraction lost the height's value", w);
    // The screens' text of it names the parts in order.
    const std::string tekst = dreiecke::tekst_ulamka(u.calosc, u.licznik, u.mianownik);
    if (u.licznik > 0 && u.calosc > 0 &&
        tekst != std::to_string(u.calosc) + " " + std::to_string(u.licznik) + "/" + std::to_string(u.mianownik))
        blad("the mixed fraction's text", w);
}

void sprawdz_trojkat(const Wejscie& w) {
    const dreiecke::Trojkat t = dreiecke::oblicz_trojkat(w.a1, w.a2, w.ha);
    if (t.bok_b < 0 || t.bok_c < 0) blad("a negative side", w);
    if (!std::isfinite(t.pole) || t.pole != std::trunc(t.pole)) blad("the area is no whole number", w);
    sprawdz_wysokosc(t.hb, t.bok_b, t.pole + t.pole, w);
    sprawdz_wysokosc(t.hc, t.bok_c, t.pole + t.pole, w);
}

void sprawdz_skracanie(const Wejscie& w) {
    const int32_t g = dreiecke::nwd_odejmowanie(w.x, w.y);
    if (w.x <= 0 || w.y <= 0) {
        if (g != 1) blad("a non-positive argument must give 1", w);
        return;
    }
    if (g != std::gcd(w.x, w.y)) blad("nwd_odejmowanie differs from the gcd", w);
    dreiecke::Stan s;
    s.licznik_1 = w.x;
    s.mianownik_1 = w.y;
    dreiecke::algorytm_euklidesa(s, w.x, w.y, 1);
    if (std::gcd(s.licznik_1, s.mianownik_1) != 1 || int64_t{s.licznik_1} * w.y != int64_t{s.mianownik_1} * w.x)
        blad("algorytm_euklidesa did not reduce to the same value", w);
}

void sprawdz_teksty(const Wejscie& w) {
    if (odczytaj_calkowita(dreiecke::tekst_calkowity(w.calkowita)) != w.calkowita) blad("tekst_calkowity", w);

    const std::string tekst = dreiecke::tekst_rzeczywisty(w.rzeczywista);
    if (tekst.find(',') != std::string::npos) blad("a comma in a real number", w);
    if (std::isfinite(w.rzeczywista)) {
        double odczytana = 0;
        const auto wynik = std::from_chars(tekst.data(), tekst.data() + tekst.size(), odczytana);
        if (wynik.ec != std::errc() || wynik.ptr != tekst.data() + tekst.size())
            blad("tekst_rzeczywisty does not read back", w);
        // Six significant digits: within half a unit of the sixth digit.
        if (std::fabs(odczytana - w.rzeczywista) > 5e-6 * std::fabs(w.rzeczywista)) blad("tekst_rzeczywisty's value", w);
    }

    // The forms of the construction files are printf's in the C locale, the
    // whole numbers and halves written from their digits too; the nearest
    // half of the input reaches those.
    for (const double v : {w.rzeczywista, std::round(w.rzeczywista * 2) / 2}) {
        char printf_g[64], printf_f[400];
        std::snprintf(printf_g, sizeof printf_g, "%g", v);
        std::snprintf(printf_f, sizeof printf_f, "%.1f", v);
        char najkrotszy[64];
        *std::to_chars(najkrotszy, najkrotszy + sizeof najkrotszy - 1, v).ptr = '\0';
        std::string g, f, d;
        dreiecke::dopisz_rzeczywisty(g, v);
        dreiecke::dopisz_jedno_miejsce(f, v);
        dreiecke::dopisz_dokladnie(d, v);
        if (g != printf_g) blad("dopisz_rzeczywisty differs from %g", w);
        if (f != printf_f) blad("dopisz_jedno_miejsce differs from %.1f", w);
        if (d != najkrotszy) blad("dopisz_dokladnie differs from the shortest to_chars", w);
    }

    // File names carry the digits of 1..999 and nothing else.
    dreiecke::Stan s;
    s.nazwa_zbioru = "x";
    dreiecke::zamiana_liczby_na_tekst(s, w.x);
    const std::string oczekiwana = w.x >= 1 && w.x <= 999 ? "x" + std::to_string(w.x) : "x";
    if (s.nazwa_zbioru != oczekiwana) blad("zamiana_liczby_na_tekst", w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, std::size_t rozmiar) {
    Wejscie w{};
    if (rozmiar > 0) std::memcpy(&w, dane, std::min(rozmiar, sizeof w));
    sprawdz_trojkat(w);
    sprawdz_skracanie(w);
    sprawdz_teksty(w);
    return 0;
}
