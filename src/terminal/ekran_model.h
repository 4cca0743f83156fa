// The screen as cells: what the screens want shown, and what the terminal is
// known to show. An update sends only the cells that differ, a repaint all of
// them. Text is clipped at the grid's edges; the grid is the screens' area.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dreiecke {

class EkranModel {
public:
    // utf8: cells are decoded from UTF-8 and sent as UTF-8, the byte 30 as
    // U+25B2; otherwise every byte is a cell and the byte 30 shows as "^".
    EkranModel(int kolumny, int wiersze, bool utf8);

    // The screens' side: 1-based positions, text at the cursor, clear.
    void gotoxy(int kolumna, int wiersz);
    void pisz(std::string_view tekst);
    void czysc();

    int kursor_kolumna() const { return kursor_k_; }
    int kursor_wiersz() const { return kursor_w_; }
    int kolumny() const { return kolumny_; }
    int wiersze() const { return wiersze_; }

    // The visible window, when the terminal says (0 x 0 when not): cells and
    // the cursor beyond it are not sent.
    void okno(int kolumny, int wiersze);

    // The bytes that bring the terminal to the wanted screen, the cursor last;
    // afterwards the terminal is taken to show it. Empty when nothing differs.
    // When nothing is known of what the terminal shows (the first paint, a
    // repaint) the attributes are reset first: colours left on by someone
    // else would fill the erased cells.
    std::string aktualizacja();
    // What leaves the terminal to whoever comes next: attributes reset and
    // the cursor at column 1 below the grid, or on the window's last row
    // when there is none below it.
    std::string na_koniec() const;
    // The terminal's content and cursor are no longer known: the next update
    // clears it and sends every cell.
    void zapomnij();
    // Only the cursor is no longer known (something else moved it).
    void zapomnij_kursor() { znany_k_ = 0; }

    // For a console that writes rectangles of cells (Windows): whether nothing
    // is known of what it shows; that it was just blanked; and the smallest
    // rectangle (1-based, inclusive) around every cell that differs, after
    // which the console is taken to show the wanted cells. No value when
    // nothing differs.
    bool nic_nie_wiadomo() const;
    void wyczyszczony();
    struct Prostokat {
        int kolumna_od, kolumna_do, wiersz_od, wiersz_do;
    };
    std::optional<Prostokat> zmieniony_prostokat();
    // The wanted cell's character: the code point, 30 for the glyph.
    char32_t znak(int kolumna, int wiersz) const;

    // The wanted screen, to be put back after something else was shown.
    struct Obraz {
        std::vector<char32_t> komorki;
        int kursor_k = 1;
        int kursor_w = 1;
    };
    Obraz obraz() const { return Obraz{chciany_, kursor_k_, kursor_w_}; }
    void przywroc(const Obraz& o);

    // The wanted cell at a 1-based position, as sent (for tests).
    std::string komorka(int kolumna, int wiersz) const;

private:
    std::string przebieg(const std::vector<char32_t>& znane) const;
    int widoczne_kolumny() const;
    int widoczne_wiersze() const;
    void znany_jak_chciany();
    void dopisz_komorke(std::string& wy, char32_t z) const;
    std::size_t bajty_komorki(char32_t z) const;
    void pisz_znak(char32_t z);

    int kolumny_;
    int wiersze_;
    bool utf8_;
    std::vector<char32_t> chciany_;   // what the screens wrote
    std::vector<char32_t> znany_;     // what the terminal shows
    int kursor_k_ = 1;                // where the screens left the cursor
    int kursor_w_ = 1;
    int znany_k_ = 0;                 // the terminal's cursor; 0: not known
    int znany_w_ = 0;
    int okno_k_ = 0;
    int okno_w_ = 0;
    // A UTF-8 character split across two writes.
    char32_t zaczety_ = 0;
    int brakuje_ = 0;
    int dalszych_ = 0;   // continuation bytes of it read so far
};

}  // namespace dreiecke
