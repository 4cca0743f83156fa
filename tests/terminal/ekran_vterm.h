// A terminal emulator (libvterm) as the far end of the screens: what the
// program writes is drawn into it, and tests compare what a person would see
// with a picture of the expected rows.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/ekran_model.h"
#include "terminal/konsola_posix.h"

struct VTerm;
struct VTermScreen;

namespace testy {

// A rectangle of the screen, 1-based and inclusive, as gotoxy counts.
struct Obszar {
    int wiersz_od = 1;
    int wiersz_do = 1;
    int kolumna_od = 1;
    int kolumna_do = 1;
};

class EkranVterm : public dreiecke::Wyjscie {
public:
    EkranVterm(int wiersze, int kolumny);
    ~EkranVterm() override;
    EkranVterm(const EkranVterm&) = delete;
    EkranVterm& operator=(const EkranVterm&) = delete;

    // One call is one write that reached the terminal: counted and drawn.
    void zapisz(std::string_view bajty) override;
    // Bytes read from a pseudo-terminal: drawn, not counted (reads split writes).
    void wpisz(std::string_view bajty);

    int wiersze() const { return wiersze_; }
    int kolumny() const { return kolumny_; }
    void zmien_rozmiar(int wiersze, int kolumny);

    // The whole screen or a part of it, one line per row, trailing blanks dropped.
    std::string obraz() const;
    std::string obraz(const Obszar& obszar) const;
    std::string wiersz(int nr) const;
    bool zawiera(std::string_view tekst) const;

    // Cells of the area drawn with other than the default attributes
    // (colours, reverse, bold, underline, italic, blink).
    std::size_t komorki_z_atrybutami(const Obszar& obszar) const;
    // Text written now would have the default attributes.
    bool pioro_domyslne() const;

    // 1-based cursor position.
    int kursor_kolumna() const;
    int kursor_wiersz() const;

    // Cells that the last counted write drew or erased, as a picture with '#'
    // for a touched cell, limited to the cells outside the allowed rectangles.
    std::string zmiany_poza(const std::vector<Obszar>& dozwolone) const;
    // Number of cells the last counted write touched.
    std::size_t zmienione_komorki() const;

    const std::vector<std::string>& zapisy() const { return zapisy_; }
    std::size_t bajty() const;

    // Where the emulator's answers to queries go (the pseudo-terminal).
    void przy_odpowiedzi(std::function<void(std::string_view)> odbiorca) {
        odpowiedz_ = std::move(odbiorca);
    }

private:
    friend struct WywolaniaVterm;
    void wpisz_do_vterm(std::string_view bajty);
    std::string komorka(int wiersz0, int kolumna0) const;

    VTerm* vt_ = nullptr;
    VTermScreen* ekran_ = nullptr;
    int wiersze_;
    int kolumny_;
    std::vector<std::string> zapisy_;
    std::vector<char> zmiany_;   // touched by the last counted write
    std::function<void(std::string_view)> odpowiedz_;
};

// A picture as written in a test: of every line the part after its first '|';
// lines without '|' (the first and last of a raw string) are left out.
// Trailing blanks are dropped, as in EkranVterm::obraz.
std::string obraz_z_tekstu(std::string_view tekst);

// The cells a screen model wants, as a picture in the form of EkranVterm::obraz.
std::string obraz_modelu(const dreiecke::EkranModel& m, int kolumny, int wiersze);

// For EXPECT_PRED_FORMAT3: the part of the screen equals the picture. On a
// mismatch it shows both pictures with row numbers and marks the rows that differ.
::testing::AssertionResult ekran_pokazuje(const char*, const char*, const char*,
                                          const EkranVterm& ekran, const Obszar& obszar,
                                          std::string_view obraz);

#define EXPECT_EKRAN(ekran, obszar, obraz) \
    EXPECT_PRED_FORMAT3(::testy::ekran_pokazuje, ekran, obszar, obraz)

}  // namespace testy
