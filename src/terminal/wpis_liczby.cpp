#include "terminal/wpis_liczby.h"

#include <algorithm>
#include <limits>

namespace dreiecke {

namespace {

constexpr char CTRL_Z = 26;

bool czy_odstep(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

void CzytnikWpisu::dodaj(char c) {
    switch (etap_) {
    case Etap::odstepy:
        if (czy_odstep(c) || c == '\n') return;
        if (c == CTRL_Z) {
            koniec_ = true;
            etap_ = Etap::reszta;
        } else if (c == '+' || c == '-') {
            ujemna_ = c == '-';
            etap_ = Etap::po_znaku;
        } else {
            etap_ = Etap::cyfry;
            dodaj(c);
        }
        return;
    case Etap::po_znaku:
        etap_ = Etap::cyfry;
        dodaj(c);
        return;
    case Etap::cyfry:
        if (c >= '0' && c <= '9') {
            constexpr int64_t granica = int64_t{std::numeric_limits<int32_t>::max()} + 1;
            cyfry_ = true;
            // Past the limit the value only has to stay past it.
            if (wartosc_ <= granica) wartosc_ = wartosc_ * 10 + (c - '0');
        } else {
            etap_ = Etap::reszta;
        }
        return;
    case Etap::reszta:
        return;
    }
}

std::optional<Wpis> CzytnikWpisu::wynik() const {
    if (koniec_) return Wpis{Wpis::Rodzaj::koniec, 0};
    if (etap_ == Etap::odstepy) return std::nullopt;
    if (!cyfry_) return Wpis{Wpis::Rodzaj::nie_liczba, 0};
    const int64_t w = std::clamp<int64_t>(ujemna_ ? -wartosc_ : wartosc_,
                                          std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max());
    return Wpis{Wpis::Rodzaj::liczba, static_cast<int32_t>(w)};
}

std::optional<Wpis> wpis_z_wiersza(std::string_view wiersz) {
    CzytnikWpisu czytnik;
    for (char c : wiersz) czytnik.dodaj(c);
    return czytnik.wynik();
}

}  // namespace dreiecke
