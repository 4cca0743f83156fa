#include "arith/liczba_z_tekstu.h"

#include <algorithm>
#include <charconv>

namespace dreiecke {

namespace {

// The value as the messages show it; an empty one would vanish.
std::string pokaz(std::string_view tekst) { return tekst.empty() ? "\"\"" : std::string(tekst); }

}  // namespace

OdczytLiczby liczba_z_tekstu(std::string_view tekst, const ZakresLiczby& z) {
    const char* poczatek = tekst.data();
    const char* koniec = tekst.data() + tekst.size();
    // One sign at most; from_chars takes a minus but no plus.
    const bool plus = poczatek != koniec && *poczatek == '+';
    if (plus) ++poczatek;
    const char* cyfry_od = poczatek + (!plus && poczatek != koniec && *poczatek == '-' ? 1 : 0);
    const bool cyfry =
        cyfry_od != koniec && std::all_of(cyfry_od, koniec, [](char c) { return c >= '0' && c <= '9'; });
    if (!cyfry) return {std::nullopt, std::string(z.brak) + ": " + pokaz(tekst)};
    int64_t wartosc = 0;
    const auto [ptr, blad] = std::from_chars(poczatek, koniec, wartosc);
    if (blad != std::errc() || ptr != koniec || wartosc < z.od || wartosc > z.do_)
        return {std::nullopt, blad_zakresu(z, tekst)};
    return {wartosc, {}};
}

std::string blad_zakresu(const ZakresLiczby& z, std::string_view wartosc) {
    return std::string(z.poza) + " nicht zwischen " + std::to_string(z.od) + " und " + std::to_string(z.do_) + ": " +
           std::string(wartosc);
}

}  // namespace dreiecke
