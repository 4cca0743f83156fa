// Measuring text with the generated DejaVu Sans table (metryka_dejavu.cpp).
#include <algorithm>
#include <array>

#include "export/metryka_dejavu.h"

namespace dreiecke::rysunek::dejavu {

namespace {

double z_tabeli(char32_t znak) {
    const Szerokosc* koniec = SZEROKOSCI + LICZBA_SZEROKOSCI;
    const Szerokosc* it =
        std::lower_bound(SZEROKOSCI, koniec, znak, [](const Szerokosc& s, char32_t z) { return s.znak < z; });
    if (it == koniec || it->znak != znak) return 1.0;
    return static_cast<double>(it->jednostki) / JEDNOSTKI_EM;
}

}  // namespace

// ASCII, nearly every character of a label, looked up once; a picture
// measures its labels again and again while it lays them out.
double szerokosc_znaku(char32_t znak) {
    static const std::array<double, 128> ASCII = [] {
        std::array<double, 128> t{};
        for (char32_t z = 0; z < t.size(); ++z) t[z] = z_tabeli(z);
        return t;
    }();
    return znak < ASCII.size() ? ASCII[znak] : z_tabeli(znak);
}

double szerokosc_tekstu(std::string_view t) {
    double suma = 0;
    size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start a character,
        // such as the continuation byte 0x80.
        const size_t dlugosc = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        char32_t znak = dlugosc == 1 ? b : dlugosc == 2 ? b & 0x1F : dlugosc == 3 ? b & 0x0F : b & 0x07;
        bool poprawny = dlugosc != 0 && i + dlugosc <= t.size();
        for (size_t j = 1; poprawny && j < dlugosc; ++j) {
            const auto c = static_cast<unsigned char>(t[i + j]);
            poprawny = (c & 0xC0) == 0x80;
            znak = (znak << 6) | (c & 0x3F);
        }
        // A broken or cut-off sequence counts one em and skips a single byte, so decoding resumes
        // at the next byte: a lone 0xC3 at the end adds 1.0 and the loop still ends.
        suma += poprawny ? szerokosc_znaku(znak) : 1.0;
        i += poprawny ? dlugosc : 1;
    }
    return suma;
}

}  // namespace dreiecke::rysunek::dejavu
