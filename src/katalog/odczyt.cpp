#include "katalog/odczyt.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <locale>

namespace dreiecke {

namespace {

// One file into one table: opened by itself, as bytes (no newline translation on
// any platform), read with formatted extraction in the classic locale. A failed
// read sets failbit, after which every later extraction fails at once and leaves
// its target unchanged; so the loop simply stops there. A file that cannot be
// opened leaves the table as it was (zero at start).
void czytaj_tabele(Stan& s, const std::string& sciezka, std::array<int32_t, 1000>& tabela) {
    std::ifstream plik(sciezka, std::ios::in | std::ios::binary);
    if (!plik.is_open()) return;
    plik.imbue(std::locale::classic());
    for (int32_t i = 0; i < s.indeks && static_cast<std::size_t>(i) < tabela.size(); ++i) {
        plik >> tabela[static_cast<std::size_t>(i)];
        plik >> s.srednik;
        if (plik.fail()) break;
    }
}

}  // namespace

void odczyt_zbiorow_a1_a2_ha(Stan& s) { odczyt_zbiorow_a1_a2_ha(s, "Daten"); }

void odczyt_zbiorow_a1_a2_ha(Stan& s, const std::string& folder) {
    s.indeks = LICZBA_TROJKATOW;
    czytaj_tabele(s, folder + "/bok_a1.txt", s.bok_a1);
    czytaj_tabele(s, folder + "/bok_a2.txt", s.bok_a2);
    czytaj_tabele(s, folder + "/wys_ha.txt", s.wys_ha);
}

}  // namespace dreiecke
