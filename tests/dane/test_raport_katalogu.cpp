// What the loader reports per file and per entry, where the catalogue comes
// from, and the built-in table against Daten/. Fixtures are the shipped
// catalogue copied into a temporary folder with single files broken. The
// loads that meet a broken file run in a child under an alarm, so a load that
// blocks (on a FIFO) fails its test instead of hanging the suite.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "arith/liczby_tekst.h"
#include "arith/trojkat.h"
#include "katalog/odczyt.h"
#include "katalog/sprawdzenie.h"
#include "katalog/wbudowany.h"
#include "katalog/zrodlo.h"
#include "wspolne/pliki.h"
#include "wspolne/pod_alarmem.h"

namespace {

namespace fs = std::filesystem;
using dreiecke::BlednyWpis;
using dreiecke::LICZBA_TROJKATOW;
using dreiecke::NAJWIEKSZA_WARTOSC;
using dreiecke::RaportKatalogu;
using dreiecke::RaportPliku;
using dreiecke::Stan;
using dreiecke::Wada;
using Odczyt = RaportPliku::Odczyt;
using Tabela = std::array<int32_t, 1000>;

constexpr int32_t N = LICZBA_TROJKATOW;
constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
const char* const PLIKI[] = {"bok_a1.txt", "bok_a2.txt", "wys_ha.txt"};

const Stan& wydany() {
    static const Stan s = [] {
        Stan w;
        dreiecke::odczyt_zbiorow_a1_a2_ha(w, (testy::zrodla() / "Daten").string());
        return w;
    }();
    return s;
}

// Records "v;\n" of the first `ile` entries.
std::string rekordy(const Tabela& t, int32_t ile = N) {
    std::string w;
    for (int32_t i = 0; i < ile; ++i) w += std::to_string(t[static_cast<std::size_t>(i)]) + ";\n";
    return w;
}

// --- the loader's report, one fixture per case ---

struct PlikOczekiwany {
    Odczyt odczyt;
    int32_t liczby;
};

struct PrzypadekRaportu {
    const char* nazwa;
    // Breaks the copy of the shipped catalogue in folder "Daten".
    std::function<void(const fs::path&)> psuj;
    std::array<PlikOczekiwany, 3> pliki;
    int32_t bledne;
    std::vector<BlednyWpis> pierwsze;
};

Tabela z_wpisami(Tabela t, std::initializer_list<std::pair<int32_t, int32_t>> wpisy) {
    for (auto [numer, v] : wpisy) t[static_cast<std::size_t>(numer - 1)] = v;
    return t;
}

const PlikOczekiwany PELNY{Odczyt::czytany, N};

const PrzypadekRaportu PRZYPADKI_RAPORTU[] = {
    {"Komplet", [](const fs::path&) {}, {PELNY, PELNY, PELNY}, 0, {}},
    {"BrakPliku", [](const fs::path& d) { fs::remove(d / "wys_ha.txt"); },
     {PELNY, PELNY, PlikOczekiwany{Odczyt::brak, 0}}, 0, {}},
#ifndef _WIN32
    // A FIFO with no writer would block an open for reading for ever.
    {"Fifo", [](const fs::path& d) {
         fs::remove(d / "bok_a1.txt");
         ASSERT_EQ(::mkfifo((d / "bok_a1.txt").c_str(), 0644), 0);
     },
     {PlikOczekiwany{Odczyt::nieczytelny, 0}, PELNY, PELNY}, 0, {}},
#endif
    {"FolderZamiastPliku", [](const fs::path& d) {
         fs::remove(d / "bok_a2.txt");
         fs::create_directory(d / "bok_a2.txt");
     },
     {PELNY, PlikOczekiwany{Odczyt::nieczytelny, 0}, PELNY}, 0, {}},
    {"Krotki", [](const fs::path& d) { testy::zapisz_plik(d / "bok_a1.txt", rekordy(wydany().bok_a1, N - 1)); },
     {PlikOczekiwany{Odczyt::czytany, N - 1}, PELNY, PELNY}, 0, {}},
    // A token that is no number ends the reading there: 499 numbers.
    {"ZlySymbol", [](const fs::path& d) {
         testy::zapisz_plik(d / "bok_a2.txt", rekordy(wydany().bok_a2, 499) + "x;\n" + rekordy(wydany().bok_a2));
     },
     {PELNY, PlikOczekiwany{Odczyt::czytany, 499}, PELNY}, 0, {}},
    // Triangle 1 is a1 3, a2 3, ha 4; triangle 2 a1 4, a2 4, ha 3.
    {"BledneWpisy", [](const fs::path& d) {
         testy::zapisz_plik(d / "bok_a1.txt", rekordy(z_wpisami(wydany().bok_a1, {{2, 5}, {17, 0}, {40, 46341}})));
         testy::zapisz_plik(d / "bok_a2.txt", rekordy(z_wpisami(wydany().bok_a2, {{1, 4}, {30, -7}, {900, 2}})));
         testy::zapisz_plik(d / "wys_ha.txt", rekordy(z_wpisami(wydany().wys_ha, {{50, MAX32}})));
     },
     {PELNY, PELNY, PELNY}, 7,
     {{1, Wada::bok_c_niecalkowity}, {2, Wada::bok_b_niecalkowity}, {17, Wada::nie_dodatni},
      {30, Wada::nie_dodatni}, {40, Wada::za_duzy}}},
    // Entries past the end of the shortest file are not checked: their zeros
    // are the short file's, told once.
    {"BledneTylkoWPrzeczytanych", [](const fs::path& d) {
         testy::zapisz_plik(d / "wys_ha.txt", rekordy(z_wpisami(wydany().wys_ha, {{3, 1}}), 10));
     },
     {PELNY, PELNY, PlikOczekiwany{Odczyt::czytany, 10}}, 1, {{3, Wada::bok_b_niecalkowity}}},
    // The screen and the files disagreed on such a catalogue; now it is told.
    {"WszystkieNajwieksze", [](const fs::path& d) {
         Tabela t{};
         t.fill(MAX32);
         for (const char* nazwa : PLIKI) testy::zapisz_plik(d / nazwa, rekordy(t));
     },
     {PELNY, PELNY, PELNY}, N,
     {{1, Wada::za_duzy}, {2, Wada::za_duzy}, {3, Wada::za_duzy}, {4, Wada::za_duzy}, {5, Wada::za_duzy}}},
};

class RaportOdczytu : public ::testing::TestWithParam<PrzypadekRaportu> {};

TEST_P(RaportOdczytu, PlikiIWpisy) {
    const PrzypadekRaportu& p = GetParam();
    testy::TymczasowyFolder folder;
    testy::kopiuj_katalog(folder.sciezka());
    const fs::path daten = folder.sciezka() / "Daten";
    ASSERT_NO_FATAL_FAILURE(p.psuj(daten));
    const auto sprawdz = [&] {
        Stan s;
        const RaportKatalogu r = dreiecke::odczyt_zbiorow_a1_a2_ha(s, daten.string());
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(PLIKI[i]);
            EXPECT_EQ(r.pliki[i].sciezka, daten.string() + "/" + PLIKI[i]);
            EXPECT_EQ(r.pliki[i].odczyt, p.pliki[i].odczyt);
            EXPECT_EQ(r.pliki[i].liczby, p.pliki[i].liczby);
        }
        EXPECT_EQ(r.bledne, p.bledne);
        EXPECT_EQ(r.pierwsze_bledne, p.pierwsze);
        EXPECT_FALSE(r.wbudowany);
        const bool komplet =
            p.bledne == 0 && p.pliki[0].liczby == N && p.pliki[1].liczby == N && p.pliki[2].liczby == N;
        EXPECT_EQ(r.kompletny(), komplet);
    };
#ifdef _WIN32
    sprawdz();
#else
    testy::pod_alarmem(testy::SEKUNDY_DO_ALARMU, sprawdz);
#endif
}

INSTANTIATE_TEST_SUITE_P(Katalog, RaportOdczytu, ::testing::ValuesIn(PRZYPADKI_RAPORTU),
                         [](const auto& i) { return std::string(i.param.nazwa); });

#ifndef _WIN32
// A file that cannot be read leaves its table at 0, the others are read in full.
TEST(RaportOdczytu, NieczytelnyPlikZostawiaZera) {
    testy::TymczasowyFolder folder;
    testy::kopiuj_katalog(folder.sciezka());
    const fs::path plik = folder.sciezka() / "Daten" / "bok_a1.txt";
    fs::remove(plik);
    ASSERT_EQ(::mkfifo(plik.c_str(), 0644), 0);
    testy::pod_alarmem(testy::SEKUNDY_DO_ALARMU, [&] {
        Stan s;
        dreiecke::odczyt_zbiorow_a1_a2_ha(s, (folder.sciezka() / "Daten").string());
        EXPECT_EQ(s.bok_a1, Tabela{});
        EXPECT_EQ(s.bok_a2, wydany().bok_a2);
        EXPECT_EQ(s.wys_ha, wydany().wys_ha);
    });
}
#endif

// --- the entries the derivation holds exactly ---

struct PrzypadekWpisu {
    int32_t a1, a2, ha;
    std::optional<Wada> wada;
};

const PrzypadekWpisu PRZYPADKI_WPISU[] = {
    {3, 3, 4, std::nullopt},
    {5, 9, 12, std::nullopt},
    {0, 3, 4, Wada::nie_dodatni},
    {3, -3, 4, Wada::nie_dodatni},
    {3, 3, 0, Wada::nie_dodatni},
    {std::numeric_limits<int32_t>::min(), 3, 4, Wada::nie_dodatni},
    {2, 3, 4, Wada::bok_b_niecalkowity},
    {3, 2, 4, Wada::bok_c_niecalkowity},
    // At the bound: 46340 = 4 * 11585 beside 34755 = 3 * 11585, in every place;
    // whole sides, but the list page could show neither the area (above 10^6,
    // so 1.61055e+09) nor "a = 34755 + 34755 = 69510" before "F" at column 45.
    {NAJWIEKSZA_WARTOSC, NAJWIEKSZA_WARTOSC, 34755, Wada::niewidoczny},
    {34755, 34755, NAJWIEKSZA_WARTOSC, Wada::niewidoczny},
    // The area with six digits: 999936 the largest that shows, 1000350 the
    // smallest that would not.
    {1728, 2240, 504, std::nullopt},
    {2100, 4056, 325, Wada::niewidoczny},
    // "hb = 167 10133/10805" reaches column 29, the blank before "hc"; one of
    // 19 characters, from column 10 up to 28, still fits.
    {10224, 24, 143, std::nullopt},
    {10804, 1540, 147, Wada::niewidoczny},
    {34755, NAJWIEKSZA_WARTOSC, NAJWIEKSZA_WARTOSC, Wada::bok_c_niecalkowity},
    // One above: 46341^2 + 22100^2 = 51341^2, a whole side, still too large.
    {46341, 46341, 22100, Wada::za_duzy},
    {3, 3, NAJWIEKSZA_WARTOSC + 1, Wada::za_duzy},
    {MAX32, MAX32, MAX32, Wada::za_duzy},
};

class WadaWpisu : public ::testing::TestWithParam<PrzypadekWpisu> {};

TEST_P(WadaWpisu, Rozpoznana) {
    const PrzypadekWpisu& p = GetParam();
    EXPECT_EQ(dreiecke::wada_wpisu(p.a1, p.a2, p.ha), p.wada);
}

INSTANTIATE_TEST_SUITE_P(Katalog, WadaWpisu, ::testing::ValuesIn(PRZYPADKI_WPISU));

int64_t pierwiastek(int64_t n) {
    int64_t r = 0;
    for (int64_t krok = int64_t{1} << 31; krok > 0; krok >>= 1)
        if ((r + krok) <= n / (r + krok)) r += krok;
    return r;
}

// Sides, perimeter, area and heights worked out in 64-bit integers.
void oczekuj_dokladnego(int32_t a1, int32_t a2, int32_t ha) {
    SCOPED_TRACE(::testing::Message() << "a1 " << a1 << ", a2 " << a2 << ", ha " << ha);
    const dreiecke::Trojkat t = dreiecke::oblicz_trojkat(a1, a2, ha);
    const int64_t a = int64_t{a1} + a2;
    const int64_t b = pierwiastek(int64_t{ha} * ha + int64_t{a1} * a1);
    const int64_t c = pierwiastek(int64_t{ha} * ha + int64_t{a2} * a2);
    const int64_t podwojne = a * ha;
    EXPECT_EQ(t.bok_a, a);
    EXPECT_EQ(t.bok_b, b);
    EXPECT_EQ(t.bok_c, c);
    EXPECT_EQ(t.pole, static_cast<double>(podwojne / 2));
    EXPECT_LE(podwojne / 2, MAX32);
    EXPECT_LE(a + b + c, MAX32);
    EXPECT_EQ(int64_t{t.hb.calosc} * b + int64_t{t.hb.licznik} * b / t.hb.mianownik, podwojne);
    EXPECT_EQ(int64_t{t.hc.calosc} * c + int64_t{t.hc.licznik} * c / t.hc.mianownik, podwojne);
}

// The bound is the largest M with M * M within 32 bits, the area's bound when
// the base reaches 2M: every valid entry at the bound derives exactly.
TEST(GranicaWartosci, NaGranicyDokladnie) {
    EXPECT_LE(int64_t{NAJWIEKSZA_WARTOSC} * NAJWIEKSZA_WARTOSC, MAX32);
    EXPECT_GT(int64_t{NAJWIEKSZA_WARTOSC + 1} * (NAJWIEKSZA_WARTOSC + 1), MAX32);
    // Entries the screens cannot show still derive exactly (exports, liste).
    for (const PrzypadekWpisu& p : PRZYPADKI_WPISU)
        if (!p.wada || p.wada == Wada::niewidoczny) oczekuj_dokladnego(p.a1, p.a2, p.ha);
}

// Just above the bound the area leaves 32 bits: 20, 20, 21 times 2262 is a
// valid triangle whose largest value is 47502, and its area 2149 million.
TEST(GranicaWartosci, PonadGraniceBlad) {
    const int32_t a1 = 20 * 2262, ha = 21 * 2262;
    ASSERT_GT(int64_t{a1 + a1} * ha / 2, MAX32);
    EXPECT_EQ(dreiecke::wada_wpisu(a1, a1, ha), Wada::za_duzy);
    const dreiecke::Trojkat t = dreiecke::oblicz_trojkat(a1, a1, ha);
    EXPECT_NE(t.pole, static_cast<double>(int64_t{a1 + a1} * ha / 2));
}

// The texts the list page prints for an entry, with the room each has there.
// Every entry that passes the checks fits; every one refused for the screens
// would not.
TEST(GranicaEkranu, PrzechodzaceMieszczaSieWKolumnach) {
    for (const PrzypadekWpisu& p : PRZYPADKI_WPISU) {
        if (p.wada && p.wada != Wada::niewidoczny) continue;
        SCOPED_TRACE(::testing::Message() << "a1 " << p.a1 << ", a2 " << p.a2 << ", ha " << p.ha);
        const dreiecke::Trojkat t = dreiecke::oblicz_trojkat(p.a1, p.a2, p.ha);
        const bool pole_dokladne =
            dreiecke::tekst_rzeczywisty(t.pole) == dreiecke::tekst_calkowity(static_cast<int64_t>(t.pole));
        const std::string podstawa = "a = " + dreiecke::tekst_calkowity(p.a1) + " + " +
                                     dreiecke::tekst_calkowity(p.a2) + " = " +
                                     dreiecke::tekst_calkowity(int64_t{p.a1} + p.a2);
        const std::string hb = "hb = " + dreiecke::tekst_ulamka(t.hb.calosc, t.hb.licznik, t.hb.mianownik);
        // "a = ..." from column 20 and a blank before "F" at 45; "hb = ..."
        // from column 10 and a blank before "hc" at 30.
        const bool miesci = pole_dokladne && 20 + podstawa.size() < 45 && 10 + hb.size() < 30;
        EXPECT_EQ(miesci, !p.wada) << podstawa << " | " << hb << " | F = " << dreiecke::tekst_rzeczywisty(t.pole);
    }
}

// --- the built-in table and where the catalogue comes from ---

TEST(KatalogWbudowany, RownyDaten) {
    const Stan& d = wydany();
    for (int32_t i = 0; i < N; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ASSERT_EQ(dreiecke::WBUDOWANY_BOK_A1[k], d.bok_a1[k]) << "triangle " << i + 1;
        ASSERT_EQ(dreiecke::WBUDOWANY_BOK_A2[k], d.bok_a2[k]) << "triangle " << i + 1;
        ASSERT_EQ(dreiecke::WBUDOWANY_WYS_HA[k], d.wys_ha[k]) << "triangle " << i + 1;
    }
    Stan s;
    dreiecke::wczytaj_wbudowany(s);
    EXPECT_EQ(s.bok_a1, d.bok_a1);
    EXPECT_EQ(s.bok_a2, d.bok_a2);
    EXPECT_EQ(s.wys_ha, d.wys_ha);
    EXPECT_EQ(s.indeks, N);
}

// A catalogue of one triangle repeated, told apart from the shipped one.
void zapisz_katalog(const fs::path& folder, int32_t a1, int32_t a2, int32_t ha) {
    fs::create_directories(folder);
    Tabela t{};
    for (auto [nazwa, v] : {std::pair{"bok_a1.txt", a1}, {"bok_a2.txt", a2}, {"wys_ha.txt", ha}}) {
        t.fill(v);
        testy::zapisz_plik(folder / nazwa, rekordy(t));
    }
}

struct PrzypadekZrodla {
    const char* nazwa;
    bool daten;                        // Daten/ in the working folder (a1 5, a2 9, ha 12)
    std::optional<std::string> opcja;  // --daten; "inny" holds a1 9, a2 16, ha 12
    bool wbudowany;
    int32_t a1_pierwszego;
    const char* sciezka_a1;
};

const PrzypadekZrodla PRZYPADKI_ZRODLA[] = {
    {"Opcja", true, "inny", false, 9, "inny/bok_a1.txt"},
    {"OpcjaBezDaten", false, "inny", false, 9, "inny/bok_a1.txt"},
    {"DatenWFolderze", true, std::nullopt, false, 5, "Daten/bok_a1.txt"},
    {"Wbudowany", false, std::nullopt, true, 3, ""},
    // A folder that does not hold the catalogue is reported, not replaced.
    {"OpcjaPustegoFolderu", true, "pusty", false, 0, "pusty/bok_a1.txt"},
};

class ZrodloKatalogu : public ::testing::TestWithParam<PrzypadekZrodla> {};

TEST_P(ZrodloKatalogu, KolejnoscSzukania) {
    const PrzypadekZrodla& p = GetParam();
    testy::TymczasowyFolder folder;
    if (p.daten) zapisz_katalog(folder.sciezka() / "Daten", 5, 9, 12);
    zapisz_katalog(folder.sciezka() / "inny", 9, 16, 12);
    fs::create_directory(folder.sciezka() / "pusty");
    testy::WFolderze w(folder.sciezka());
    Stan s;
    const RaportKatalogu r = dreiecke::wczytaj_katalog(s, p.opcja);
    EXPECT_EQ(r.wbudowany, p.wbudowany);
    EXPECT_EQ(s.bok_a1[0], p.a1_pierwszego);
    EXPECT_EQ(s.bok_a1[N - 1], p.wbudowany ? wydany().bok_a1[N - 1] : p.a1_pierwszego);
    if (!p.wbudowany) {
        EXPECT_EQ(r.pliki[0].sciezka, p.sciezka_a1);
    }
    EXPECT_EQ(r.kompletny(), p.a1_pierwszego != 0);
}

INSTANTIATE_TEST_SUITE_P(Katalog, ZrodloKatalogu, ::testing::ValuesIn(PRZYPADKI_ZRODLA),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
