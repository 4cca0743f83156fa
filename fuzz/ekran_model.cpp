// The screen model against a terminal emulator (libvterm) as the oracle:
// random writes, clears, window sizes and spoilt screens; after every update
// the emulator must show the wanted cells of the visible window with the
// cursor where the screens left it, and a second update must send nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "terminal/ekran_model.h"
#include "terminal/ekran_vterm.h"

namespace {

constexpr int KOLUMNY = 117;
constexpr int WIERSZE = 27;

void sprawdz(bool warunek) {
    if (!warunek) std::abort();
}

struct Bajty {
    const uint8_t* p;
    std::size_t n;
    int nastepny() {
        if (n == 0) return -1;
        --n;
        return *p++;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    Bajty we{dane, rozmiar};
    // UTF-8 as the emulator reads it; without UTF-8 the model sends bytes
    // that only a terminal of the same code page reads as it means them.
    dreiecke::EkranModel m(KOLUMNY, WIERSZE, true);
    int okno_k = 120;
    int okno_w = 30;
    testy::EkranVterm ekran(okno_w, okno_k);
    m.okno(okno_k, okno_w);
    for (;;) {
        const int rozkaz = we.nastepny();
        if (rozkaz < 0) break;
        switch (rozkaz % 8) {
            case 0: m.czysc(); break;
            case 1: case 2: {
                const int k = we.nastepny();
                const int w = we.nastepny();
                m.gotoxy(k < 0 ? 1 : k - 5, w < 0 ? 1 : w % 40 - 5);
                break;
            }
            case 3: case 4: {
                const int dlugosc = std::max(we.nastepny(), 0) % 140;
                std::string tekst;
                for (int i = 0; i < dlugosc; ++i) {
                    const int b = we.nastepny();
                    if (b < 0) break;
                    tekst += static_cast<char>(b);
                }
                m.pisz(tekst);
                break;
            }
            case 5: {
                // A new window size; the terminal reflows or cuts what it showed.
                okno_k = 20 + std::max(we.nastepny(), 0) % 110;
                okno_w = 5 + std::max(we.nastepny(), 0) % 30;
                ekran.zmien_rozmiar(okno_w, okno_k);
                m.okno(okno_k, okno_w);
                break;
            }
            case 6:
                // Someone else wrote over the screen and asked for it again.
                ekran.wpisz("\x1b[7;33m\x1b[3;1Hgarbage\r\nmore\x1b[2;5H");
                m.zapomnij();
                break;
            default: {
                ekran.zapisz(m.aktualizacja());
                const int widoczne_k = std::min(KOLUMNY, okno_k);
                const int widoczne_w = std::min(WIERSZE, okno_w);
                sprawdz(ekran.obraz(testy::Obszar{1, widoczne_w, 1, widoczne_k}) ==
                        testy::obraz_modelu(m, widoczne_k, widoczne_w));
                sprawdz(ekran.kursor_kolumna() == std::min(m.kursor_kolumna(), okno_k));
                sprawdz(ekran.kursor_wiersz() == std::min(m.kursor_wiersz(), okno_w));
                sprawdz(m.aktualizacja().empty());
                break;
            }
        }
    }
    return 0;
}
