// The catalogue loader on any bytes: the input is cut at its first two NUL
// bytes into the texts of bok_a1.txt, bok_a2.txt and wys_ha.txt (missing
// parts are empty files), written into a folder of their own and loaded as
// the program loads them. Then what the notice relies on must hold: counts
// within their ranges, each named entry really has its fault, and every
// entry that passes shows on the list page exactly and in its column.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "arith/liczby_tekst.h"
#include "arith/trojkat.h"
#include "katalog/odczyt.h"
#include "katalog/raport.h"
#include "katalog/sprawdzenie.h"
#include "katalog/stan.h"
#include "wspolne/folder_roboczy.h"

namespace {

namespace fs = std::filesystem;
using namespace dreiecke;

const fs::path& folder() {
    static const testy::FolderRoboczy f(fs::temp_directory_path(), "dreiecke_fuzz_katalog_");
    return f.sciezka();
}

void zapisz(const fs::path& sciezka, std::string_view tresc) {
    std::ofstream plik(sciezka, std::ios::binary | std::ios::trunc);
    plik.write(tresc.data(), static_cast<std::streamsize>(tresc.size()));
}

void wymagaj(bool warunek) {
    if (!warunek) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    std::string_view reszta(reinterpret_cast<const char*>(dane), rozmiar);
    std::array<std::string_view, 3> teksty{};
    for (std::size_t i = 0; i < teksty.size(); ++i) {
        const std::size_t koniec = i + 1 < teksty.size() ? reszta.find('\0') : std::string_view::npos;
        teksty[i] = reszta.substr(0, koniec);
        reszta = koniec == std::string_view::npos ? std::string_view() : reszta.substr(koniec + 1);
    }
    const char* const nazwy[] = {"bok_a1.txt", "bok_a2.txt", "wys_ha.txt"};
    for (std::size_t i = 0; i < teksty.size(); ++i) zapisz(folder() / nazwy[i], teksty[i]);

    Stan s;
    const RaportKatalogu raport = odczyt_zbiorow_a1_a2_ha(s, folder().string());

    int32_t wszystkie = LICZBA_TROJKATOW;
    for (const RaportPliku& p : raport.pliki) {
        wymagaj(p.odczyt == RaportPliku::Odczyt::czytany);
        wymagaj(p.liczby >= 0 && p.liczby <= LICZBA_TROJKATOW);
        wszystkie = std::min(wszystkie, p.liczby);
    }
    wymagaj(raport.bledne >= 0 && raport.bledne <= wszystkie);
    wymagaj(raport.pierwsze_bledne.size() <= NAZWANE_BLEDNE);
    wymagaj(raport.pierwsze_bledne.size() == std::min<std::size_t>(NAZWANE_BLEDNE, static_cast<std::size_t>(raport.bledne)));
    for (const BlednyWpis& b : raport.pierwsze_bledne) {
        wymagaj(b.numer >= 1 && b.numer <= wszystkie);
        const auto k = static_cast<std::size_t>(b.numer - 1);
        wymagaj(wada_wpisu(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]) == b.wada);
    }
    wymagaj(raport.kompletny() == (wszystkie == LICZBA_TROJKATOW && raport.bledne == 0));

    // Every entry that passes, as the list page prints it.
    for (int32_t i = 0; i < wszystkie; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (wada_wpisu(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k])) continue;
        const Trojkat t = oblicz_trojkat(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]);
        const std::string pole = tekst_rzeczywisty(t.pole);
        wymagaj(pole == tekst_calkowity(static_cast<int64_t>(t.pole)));
        const std::string podstawa = "a = " + tekst_calkowity(s.bok_a1[k]) + " + " + tekst_calkowity(s.bok_a2[k]) +
                                     " = " + tekst_calkowity(int64_t{s.bok_a1[k]} + s.bok_a2[k]);
        wymagaj(podstawa.size() <= SZEROKOSC_PODSTAWY);
        const std::string hb = "hb = " + tekst_ulamka(t.hb.calosc, t.hb.licznik, t.hb.mianownik);
        wymagaj(hb.size() <= SZEROKOSC_WYSOKOSCI_HB);
    }
    return 0;
}
