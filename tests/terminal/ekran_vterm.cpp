/*
 * Feeds bytes to a libvterm emulator and reads its cells back as text pictures. Counted and
 * uncounted input take the same way into libvterm, which calls back with damaged rectangles while
 * it draws; the callback marks them in zmiany_, and a counted write clears the marks first. Later
 * queries read either the emulator's cells or these marks. Rows and columns are 1-based for
 * callers and 0-based towards libvterm. Pictures written in tests and screen models are brought
 * into the same row form, so a plain string comparison decides a match.
 */
#include "terminal/ekran_vterm.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include <vterm.h>

namespace testy {

namespace {

// Appends one code point as UTF-8: the lead byte carries the top bits and each further byte six
// more. U+0142 takes the two-byte branch: 0x142 >> 6 is 5, giving 0xC5, and the low six bits are
// 2, giving 0x82.
void dopisz_utf8(std::string& wy, uint32_t znak) {
    if (znak < 0x80) {
        wy += static_cast<char>(znak);
    } else if (znak < 0x800) {
        wy += static_cast<char>(0xC0 | (znak >> 6));
        wy += static_cast<char>(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        wy += static_cast<char>(0xE0 | (znak >> 12));
        wy += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        wy += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        wy += static_cast<char>(0xF0 | (znak >> 18));
        wy += static_cast<char>(0x80 | ((znak >> 12) & 0x3F));
        wy += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        wy += static_cast<char>(0x80 | (znak & 0x3F));
    }
}

void obetnij_koniec(std::string& linia) {
    while (!linia.empty() && linia.back() == ' ') linia.pop_back();
}

// The last line end does not start another row: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> linie(const std::string& obraz) {
    std::vector<std::string> wynik;
    std::string linia;
    std::istringstream we(obraz);
    while (std::getline(we, linia)) wynik.push_back(linia);
    return wynik;
}

}  // namespace

// libvterm's callbacks, with access to the screen they report to.
struct WywolaniaVterm {
    // Marks the damaged cells row by row. The end row and column of a VTermRect are exclusive, and
    // the rectangle is clipped to the screen because zmiany_ holds exactly wiersze_ * kolumny_
    // entries. On an 80-column screen, 0-based row 2 and column 5 give index 165.
    static int przy_zmianie(VTermRect p, void* ja) {
        auto* e = static_cast<EkranVterm*>(ja);
        for (int w = std::max(0, p.start_row); w < std::min(e->wiersze_, p.end_row); ++w)
            for (int k = std::max(0, p.start_col); k < std::min(e->kolumny_, p.end_col); ++k)
                e->zmiany_[static_cast<std::size_t>(w * e->kolumny_ + k)] = 1;
        return 1;
    }

    static void przy_wyjsciu(const char* bajty, std::size_t dlugosc, void* ja) {
        auto* e = static_cast<EkranVterm*>(ja);
        // Until przy_odpowiedzi has set a receiver, the emulator's answers are dropped.
        if (e->odpowiedz_) e->odpowiedz_(std::string_view(bajty, dlugosc));
    }
};

// libvterm keeps `this` as the user pointer of both callbacks, so the object must stay at its
// address; the deleted copy operations also rule out moving it.
EkranVterm::EkranVterm(int wiersze, int kolumny)
    : wiersze_(wiersze), kolumny_(kolumny), zmiany_(static_cast<std::size_t>(wiersze * kolumny), 0) {
    vt_ = vterm_new(wiersze, kolumny);
    // Without this, bytes from 0x80 up would not be decoded as UTF-8 sequences.
    vterm_set_utf8(vt_, 1);
    ekran_ = vterm_obtain_screen(vt_);
    // With the alternate screen on, a program that switched to it and back
    // would lose its last screen here as it would in a real terminal.
    vterm_screen_enable_altscreen(ekran_, 1);
    // libvterm stores the pointer and not a copy, so the table has to outlive every emulator,
    // hence static. The callbacks left null are skipped.
    static const VTermScreenCallbacks wywolania = [] {
        VTermScreenCallbacks w{};
        w.damage = &WywolaniaVterm::przy_zmianie;
        return w;
    }();
    vterm_screen_set_callbacks(ekran_, &wywolania, this);
    // Coarser merging would report whole rows or the bounding box of several changes, and zmiany_
    // would then mark cells that nothing touched.
    vterm_screen_set_damage_merge(ekran_, VTERM_DAMAGE_CELL);
    vterm_output_set_callback(vt_, &WywolaniaVterm::przy_wyjsciu, this);
    // libvterm requires a reset before the screen is first used.
    vterm_screen_reset(ekran_, 1);
}

// Frees the screen and the state too; they belong to the VTerm, so ekran_ needs no call of its
// own.
EkranVterm::~EkranVterm() { vterm_free(vt_); }

void EkranVterm::wpisz_do_vterm(std::string_view bajty) {
    vterm_input_write(vt_, bajty.data(), bajty.size());
    // Delivers damage that libvterm may still hold back, so that zmiany_ is complete when the call
    // returns.
    vterm_screen_flush_damage(ekran_);
}

void EkranVterm::zapisz(std::string_view bajty) {
    zapisy_.emplace_back(bajty);
    // The marks go before drawing, so that those left afterwards include nothing from earlier
    // writes. An empty write clears them too and still adds an entry to zapisy_.
    std::fill(zmiany_.begin(), zmiany_.end(), 0);
    wpisz_do_vterm(bajty);
}

// Does not clear zmiany_: cells drawn here are added to the marks already there.
void EkranVterm::wpisz(std::string_view bajty) { wpisz_do_vterm(bajty); }

void EkranVterm::zmien_rozmiar(int wiersze, int kolumny) {
    // The marks and both dimensions change before vterm_set_size, because that call can report
    // damage and przy_zmianie then indexes zmiany_ with the new width. All earlier marks are lost.
    zmiany_.assign(static_cast<std::size_t>(wiersze * kolumny), 0);
    wiersze_ = wiersze;
    kolumny_ = kolumny;
    vterm_set_size(vt_, wiersze, kolumny);
}

// Takes 0-based positions that must lie on the screen; callers check or clip them first. The right
// half of a wide character yields nothing, so such a character appears once in a row though it
// fills two columns.
std::string EkranVterm::komorka(int wiersz0, int kolumna0) const {
    VTermScreenCell c;
    vterm_screen_get_cell(ekran_, VTermPos{wiersz0, kolumna0}, &c);
    if (c.chars[0] == static_cast<uint32_t>(-1)) return {};   // right half of a wide character
    // A cell that is erased or was never written holds no character; a blank keeps the columns
    // after it in place.
    if (c.chars[0] == 0) return " ";
    std::string wynik;
    // A cell can hold a base character followed by combining marks. The count is checked as well
    // because a full array has no closing zero.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i) dopisz_utf8(wynik, c.chars[i]);
    return wynik;
}

// Positions off the screen read as blanks, so an area that reaches past the edge still gives one
// line for each of its rows.
std::string EkranVterm::obraz(const Obszar& o) const {
    std::string wynik;
    for (int w = o.wiersz_od; w <= o.wiersz_do; ++w) {
        std::string linia;
        for (int k = o.kolumna_od; k <= o.kolumna_do; ++k) {
            if (w < 1 || w > wiersze_ || k < 1 || k > kolumny_)
                linia += ' ';
            else
                linia += komorka(w - 1, k - 1);
        }
        obetnij_koniec(linia);
        wynik += linia;
        wynik += '\n';
    }
    return wynik;
}

std::string EkranVterm::obraz() const { return obraz(Obszar{1, wiersze_, 1, kolumny_}); }

std::string EkranVterm::wiersz(int nr) const {
    std::string w = obraz(Obszar{nr, nr, 1, kolumny_});
    // A one-row area always yields one line with its line end, so there is a character to remove
    // even if the row is blank or off the screen.
    w.pop_back();
    return w;
}

// Searches each row by itself, so text that wraps onto the next row is not found.
bool EkranVterm::zawiera(std::string_view tekst) const {
    // Untrimmed rows, so that text ending in a blank is found too.
    for (int w = 0; w < wiersze_; ++w) {
        std::string linia;
        for (int k = 0; k < kolumny_; ++k) linia += komorka(w, k);
        if (linia.find(tekst) != std::string::npos) return true;
    }
    return false;
}

std::size_t EkranVterm::komorki_z_atrybutami(const Obszar& o) const {
    std::size_t ile = 0;
    // Clipped here because vterm_screen_get_cell is called directly, without the range check that
    // obraz makes.
    for (int w = std::max(o.wiersz_od, 1); w <= std::min(o.wiersz_do, wiersze_); ++w)
        for (int k = std::max(o.kolumna_od, 1); k <= std::min(o.kolumna_do, kolumny_); ++k) {
            VTermScreenCell c;
            vterm_screen_get_cell(ekran_, VTermPos{w - 1, k - 1}, &c);
            // A blank cell counts too if, for example, its background is coloured.
            const bool inne = c.attrs.reverse || c.attrs.bold || c.attrs.underline || c.attrs.italic ||
                              c.attrs.blink || !VTERM_COLOR_IS_DEFAULT_FG(&c.fg) || !VTERM_COLOR_IS_DEFAULT_BG(&c.bg);
            if (inne) ++ile;
        }
    return ile;
}

// Asks the state layer, which holds the pen for text still to come; the cells tell only how
// earlier text was drawn.
bool EkranVterm::pioro_domyslne() const {
    VTermState* stan = vterm_obtain_state(vt_);
    VTermValue v;
    for (VTermAttr a : {VTERM_ATTR_REVERSE, VTERM_ATTR_BOLD, VTERM_ATTR_ITALIC, VTERM_ATTR_BLINK}) {
        vterm_state_get_penattr(stan, a, &v);
        if (v.boolean) return false;
    }
    // VTermValue is a union, so each attribute must be read through its own member: underline is a
    // number (0 for none), the four above are booleans.
    vterm_state_get_penattr(stan, VTERM_ATTR_UNDERLINE, &v);
    if (v.number != 0) return false;
    vterm_state_get_penattr(stan, VTERM_ATTR_FOREGROUND, &v);
    if (!VTERM_COLOR_IS_DEFAULT_FG(&v.color)) return false;
    vterm_state_get_penattr(stan, VTERM_ATTR_BACKGROUND, &v);
    return VTERM_COLOR_IS_DEFAULT_BG(&v.color);
}

int EkranVterm::kursor_kolumna() const {
    VTermPos p;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
    return p.col + 1;
}

int EkranVterm::kursor_wiersz() const {
    VTermPos p;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &p);
    return p.row + 1;
}

std::string EkranVterm::zmiany_poza(const std::vector<Obszar>& dozwolone) const {
    std::string wynik;
    bool cos = false;
    for (int w = 1; w <= wiersze_; ++w) {
        std::string linia;
        for (int k = 1; k <= kolumny_; ++k) {
            bool dozwolona = std::any_of(dozwolone.begin(), dozwolone.end(), [&](const Obszar& o) {
                return w >= o.wiersz_od && w <= o.wiersz_do && k >= o.kolumna_od && k <= o.kolumna_do;
            });
            bool zmieniona = zmiany_[static_cast<std::size_t>((w - 1) * kolumny_ + (k - 1))] != 0;
            linia += (zmieniona && !dozwolona) ? '#' : ' ';
            cos = cos || (zmieniona && !dozwolona);
        }
        obetnij_koniec(linia);
        wynik += linia;
        wynik += '\n';
    }
    return cos ? wynik : std::string();
}

std::size_t EkranVterm::zmienione_komorki() const {
    // Marks are just 0 or 1, so a cell drawn several times counts once.
    return static_cast<std::size_t>(std::count(zmiany_.begin(), zmiany_.end(), 1));
}

std::size_t EkranVterm::bajty() const {
    std::size_t suma = 0;
    for (const auto& z : zapisy_) suma += z.size();
    return suma;
}

std::string obraz_z_tekstu(std::string_view tekst) {
    std::string wynik;
    std::size_t poczatek = 0;
    // The <= lets a last line without a line end through; poczatek then becomes size + 1 and the
    // loop stops.
    while (poczatek <= tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string_view::npos) koniec = tekst.size();
        std::string_view linia = tekst.substr(poczatek, koniec - poczatek);
        // Only the first bar separates, so "  3 |a|b" gives "a|b" and a row number in front is
        // ignored.
        std::size_t kreska = linia.find('|');
        if (kreska != std::string_view::npos) {
            std::string l(linia.substr(kreska + 1));
            obetnij_koniec(l);
            wynik += l;
            wynik += '\n';
        }
        poczatek = koniec + 1;
    }
    return wynik;
}

::testing::AssertionResult ekran_pokazuje(const char*, const char*, const char*,
                                          const EkranVterm& ekran, const Obszar& obszar,
                                          std::string_view obraz) {
    std::string oczekiwany = obraz_z_tekstu(obraz);
    std::string widoczny = ekran.obraz(obszar);
    // Both sides have lost their trailing blanks, so a difference in blanks at the end of a row is
    // no mismatch.
    if (oczekiwany == widoczny) return ::testing::AssertionSuccess();

    auto o = linie(oczekiwany);
    auto w = linie(widoczny);
    std::ostringstream opis;
    opis << "screen rows " << obszar.wiersz_od << ".." << obszar.wiersz_do << ", columns "
         << obszar.kolumna_od << ".." << obszar.kolumna_do
         << " (rows that differ are marked with >)\nexpected:\n";
    // The shorter picture is filled up with empty rows. A missing row opposite a blank one
    // therefore gets no mark, and only the row counts at the end reveal it.
    std::size_t n = std::max(o.size(), w.size());
    auto wypisz = [&](const std::vector<std::string>& strona, const std::vector<std::string>& druga) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::string a = i < strona.size() ? strona[i] : "";
            const std::string b = i < druga.size() ? druga[i] : "";
            opis << (a == b ? "  " : "> ");
            // The width holds for the next output only, so it is set again for each row.
            opis.width(3);
            opis << obszar.wiersz_od + static_cast<int>(i) << " |" << a << "\n";
        }
    };
    wypisz(o, w);
    opis << "actual:\n";
    wypisz(w, o);
    if (o.size() != w.size())
        opis << "(the picture has " << o.size() << " rows, the area " << w.size() << ")\n";
    return ::testing::AssertionFailure() << opis.str();
}

std::string obraz_modelu(const dreiecke::EkranModel& m, int kolumny, int wiersze) {
    std::string wynik;
    for (int w = 1; w <= wiersze; ++w) {
        std::string linia;
        // The model is asked with the column first, unlike EkranVterm::komorka, and counts from 1.
        for (int k = 1; k <= kolumny; ++k) linia += m.komorka(k, w);
        while (!linia.empty() && linia.back() == ' ') linia.pop_back();
        wynik += linia + '\n';
    }
    return wynik;
}

}  // namespace testy
