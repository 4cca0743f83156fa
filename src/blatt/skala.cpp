#include "blatt/skala.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "arith/zaokraglenie.h"
#include "arith/zlacz.h"

namespace dreiecke {

namespace {

// Whole length units scaled by a list value may land a hair above a limit
// they meet exactly.
constexpr double ZAPAS = 1 + 1e-9;

bool miesci_sie(double szer, double wys, double mm, MiejsceRysunku miejsce) {
    return szer * mm <= miejsce.szer * ZAPAS && wys * mm <= miejsce.wys * ZAPAS;
}

// Each length times mm a whole multiple of `krok` millimetres.
bool wielokrotnosci(const std::vector<int64_t>& dlugosci, double mm, double krok) {
    return std::all_of(dlugosci.begin(), dlugosci.end(), [&](int64_t d) {
        const double v = static_cast<double>(d) * mm / krok;
        return std::fabs(v - std::round(v)) < 1e-6;
    });
}

}  // namespace

double skala_rysunku(double szer, double wys, MiejsceRysunku miejsce) {
    for (const double mm : SKALE_ZADAN)
        if (miesci_sie(szer, wys, mm, miejsce)) return mm;
    return SKALE_ZADAN.back();
}

double skala_konstrukcji(double szer, double wys, MiejsceRysunku miejsce, const std::vector<int64_t>& dlugosci) {
    for (const double krok : {1.0, 0.5})
        for (const double mm : SKALE_ZADAN)
            if (miesci_sie(szer, wys, mm, miejsce) && wielokrotnosci(dlugosci, mm, krok)) return mm;
    return skala_rysunku(szer, wys, miejsce);
}

std::string tekst_skali(double mm) {
    if (mm >= 10 && std::fmod(mm, 10) == 0) return zlacz(std::to_string(static_cast<int>(mm / 10)), " cm");
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, mm);
    std::string t(buf, wynik.ptr);
    std::replace(t.begin(), t.end(), '.', ',');   // German decimal comma
    return zlacz(t, " mm");
}

std::string maszstab(Jednostka j, double mm) {
    return zlacz("1 ", NAZWY_JEDNOSTEK[static_cast<size_t>(j)], " ≙ ", tekst_skali(mm));
}

std::string mm_na_papierze(double mm) {
    const auto dziesiate = static_cast<int64_t>(std::llround(mm * 10));
    const std::string t = dziesiate % 10 == 0 ? std::to_string(dziesiate / 10) : tekst_zaokraglony(dziesiate, 10, 1);
    return zlacz(t, " mm");
}

}  // namespace dreiecke
