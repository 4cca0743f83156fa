#include "katalog/odczyt.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <locale>

#include "katalog/plik_katalogu.h"
#include "katalog/sprawdzenie.h"

namespace dreiecke {

namespace {

// One file into one table: opened by itself, as bytes (no newline translation on
// any platform), read with formatted extraction in the classic locale. A failed
// read sets failbit, after which every later extraction fails at once and leaves
// its target unchanged; so the loop simply stops there. A file that cannot be
// opened leaves the table as it was (zero at start).
RaportPliku czytaj_tabele(Stan& s, const std::string& sciezka, std::array<int32_t, 1000>& tabela) {
    RaportPliku raport{sciezka, RaportPliku::Odczyt::czytany, 0};
    OtwartyPlik otwarty = otworz_plik_katalogu(sciezka);
    raport.odczyt = otwarty.odczyt;
    if (!otwarty.strumien) return raport;
    std::istream& plik = *otwarty.strumien;
    plik.imbue(std::locale::classic());
    for (int32_t i = 0; i < s.indeks && static_cast<std::size_t>(i) < tabela.size(); ++i) {
        plik >> tabela[static_cast<std::size_t>(i)];
        if (plik.fail()) break;
        ++raport.liczby;
        plik >> s.srednik;
        if (plik.fail()) break;
    }
    return raport;
}

}  // namespace

RaportKatalogu odczyt_zbiorow_a1_a2_ha(Stan& s) { return odczyt_zbiorow_a1_a2_ha(s, "Daten"); }

RaportKatalogu odczyt_zbiorow_a1_a2_ha(Stan& s, const std::string& folder) {
    s.indeks = LICZBA_TROJKATOW;
    RaportKatalogu raport;
    raport.pliki[0] = czytaj_tabele(s, folder + "/bok_a1.txt", s.bok_a1);
    raport.pliki[1] = czytaj_tabele(s, folder + "/bok_a2.txt", s.bok_a2);
    raport.pliki[2] = czytaj_tabele(s, folder + "/wys_ha.txt", s.wys_ha);
    // Entries past the end of a short file are zeros that the file report
    // already explains; only entries read in all three files are checked.
    int32_t wszystkie = LICZBA_TROJKATOW;
    for (const RaportPliku& p : raport.pliki) wszystkie = std::min(wszystkie, p.liczby);
    sprawdz_wpisy(s, wszystkie, raport);
    return raport;
}

}  // namespace dreiecke
