// What the loading of the catalogue found: per file whether it was there and
// how many numbers it gave, and the entries that are no triangle of this catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dreiecke {

struct RaportPliku {
    enum class Odczyt { czytany, brak, nieczytelny };
    std::string sciezka;                 // as the folder was given, e.g. "Daten/bok_a1.txt"
    Odczyt odczyt = Odczyt::czytany;
    int32_t liczby = 0;                  // numbers read into the table
};

// Why an entry cannot be a triangle of this catalogue, checked in this order.
// niewidoczny: a triangle, but the screens cannot show all of it exactly.
enum class Wada { nie_dodatni, za_duzy, bok_b_niecalkowity, bok_c_niecalkowity, niewidoczny };

struct BlednyWpis {
    int32_t numer = 0;   // triangle number, 1..973
    Wada wada = Wada::nie_dodatni;
    bool operator==(const BlednyWpis&) const = default;
};

struct RaportKatalogu {
    bool wbudowany = false;              // the built-in table; then nothing else is filled
    std::array<RaportPliku, 3> pliki{};  // bok_a1, bok_a2, wys_ha
    int32_t bledne = 0;                  // entries with a Wada, all of them counted
    std::vector<BlednyWpis> pierwsze_bledne;   // the first few of them

    // Every file read in full and every entry a triangle: nothing to tell.
    bool kompletny() const;
};

}  // namespace dreiecke
