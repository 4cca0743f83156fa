/*
 * Turns typed characters into a number entry. CzytnikWpisu is a state machine that takes
 * characters in one pass and gives its verdict in wynik(). EdycjaWpisu keeps the raw line and its
 * echo, and runs a fresh reader over the whole line at Enter, so editing never has to undo a
 * reader's state.
 */
#include "terminal/wpis_liczby.h"

#include <algorithm>
#include <limits>
#include <string>

namespace dreiecke {

namespace {

constexpr char CTRL_Z = 26;
constexpr int CTRL_D = 4;
constexpr int CTRL_H = 8;
constexpr int CTRL_U = 21;
constexpr int DEL = 127;
// Past this the echo is far beyond any screen's edge; the line is still read whole.
constexpr std::size_t DALEKO = 1000;

bool czy_odstep(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

void CzytnikWpisu::dodaj(char c) {
    switch (etap_) {
    case Etap::odstepy:
        if (czy_odstep(c) || c == '\n') return;
        if (c == CTRL_Z && ctrl_z_konczy_) {
            koniec_ = true;
            etap_ = Etap::reszta;
        } else if (c == '+' || c == '-') {
            ujemna_ = c == '-';
            etap_ = Etap::po_znaku;
        } else {
            etap_ = Etap::cyfry;
            // The same character is fed again in the new state, which takes it as a digit or ends
            // the number.
            dodaj(c);
        }
        return;
    case Etap::po_znaku:
        // Only one sign is taken, directly before the digits: "+-5" and "- 5" end here without a
        // digit and give nie_liczba.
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
    // Tested first: after Ctrl+Z there are no digits, and the entry would pass for nie_liczba.
    if (koniec_) return Wpis{Wpis::Rodzaj::koniec, 0};
    if (etap_ == Etap::odstepy) return std::nullopt;
    if (!cyfry_) return Wpis{Wpis::Rodzaj::nie_liczba, 0};
    const int64_t w = std::clamp<int64_t>(ujemna_ ? -wartosc_ : wartosc_,
                                          std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max());
    return Wpis{Wpis::Rodzaj::liczba, static_cast<int32_t>(w)};
}

std::optional<Wpis> wpis_z_wiersza(std::string_view wiersz, bool ctrl_z_konczy) {
    CzytnikWpisu czytnik(ctrl_z_konczy);
    for (char c : wiersz) czytnik.dodaj(c);
    return czytnik.wynik();
}

int EdycjaWpisu::miejsce(std::size_t i) const { return kolumna_ + static_cast<int>(std::min(i, DALEKO)); }

void EdycjaWpisu::wymaz() {
    // Blanks over the echo, the cursor back at the prompt.
    ekran_.gotoxy(kolumna_, wiersz_);
    // The length is needed here, so the line is cleared last.
    ekran_.pisz(std::string(std::min(linia_.size(), DALEKO), ' '));
    ekran_.gotoxy(kolumna_, wiersz_);
    linia_.clear();
}

std::optional<Wpis> EdycjaWpisu::klawisz(int kod) {
    if (kod == KONIEC_WEJSCIA) return Wpis{Wpis::Rodzaj::koniec, 0};
    if (kod == '\r' || kod == '\n') {
        // Ctrl+Z is an ordinary character here, so a line starting with it gives nie_liczba.
        CzytnikWpisu czytnik(false);
        for (const char c : linia_) czytnik.dodaj(c);
        czytnik.dodaj('\n');
        if (const auto wpis = czytnik.wynik()) return wpis;
        wymaz();
    } else if (kod == CTRL_H || kod == DEL) {
        if (linia_.empty()) return std::nullopt;
        linia_.pop_back();
        // The line is already shorter, so this is the cell of the character taken back.
        ekran_.gotoxy(miejsce(linia_.size()), wiersz_);
        ekran_.pisz(" ");
        ekran_.gotoxy(miejsce(linia_.size()), wiersz_);
    } else if (kod == CTRL_U) {
        wymaz();
    } else if (kod == CTRL_D && ctrl_d_konczy_) {
        // On a line with text Ctrl+D does nothing.
        if (linia_.empty()) return Wpis{Wpis::Rodzaj::koniec, 0};
    } else {
        // What cannot be shown as itself is shown as '?'; it is no digit either.
        const char znak = kod == KLAWISZ_SPECJALNY ? '?' : static_cast<char>(kod);
        const bool widoczny = kod >= 0x20 && kod < 0x7F;
        ekran_.gotoxy(miejsce(linia_.size()), wiersz_);
        // Each key fills exactly one cell, a tab too, so that miejsce() can count cells by
        // characters; the line itself keeps the tab, which the reader skips as a blank.
        ekran_.pisz(kod == '\t' ? " " : widoczny ? std::string(1, znak) : "?");
        linia_ += znak;
    }
    return std::nullopt;
}

}  // namespace dreiecke
