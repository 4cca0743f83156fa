// The GeoGebra files read back by real readers: Debian's unzip, Python's
// zipfile and XML parser (tests/eksport/czytaj_ggb.py, which also checks the
// loader's rules and the view), xmllint. From the points it reads, every side,
// height and area is compared here with the catalogue's values, every right
// angle with 90 degrees: for the worked example and for every catalogue
// triangle with upper bases from 0 to the 32-bit limits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "eksport/przyklad.h"
#include "ekrany/zapis_plikow.h"
#include "export/opis_figury.h"
#include "export/zapis_ggb.h"
#include "katalog/odczyt.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
namespace r = dreiecke::rysunek;
using dreiecke::Stan;

constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();

// What czytaj_ggb.py printed, per file: "seite a_1" -> "14", ...
using Odczyt = std::map<std::string, std::map<std::string, std::string>>;

std::string wyjscie_polecenia(const std::string& polecenie, int& status) {
    std::string wynik;
    FILE* potok = ::popen(polecenie.c_str(), "r");
    if (!potok) {
        status = -1;
        return wynik;
    }
    char bufor[4096];
    for (size_t n; (n = std::fread(bufor, 1, sizeof bufor, potok)) > 0;) wynik.append(bufor, n);
    status = ::pclose(potok);
    return wynik;
}

// The paths go in a file beside the first one: a whole catalogue's are longer
// than one command line may be.
Odczyt czytaj_ggb(const std::vector<fs::path>& pliki) {
    std::string lista;
    for (const fs::path& p : pliki) lista += p.string() + "\n";
    const fs::path plik_listy = pliki.front().parent_path() / "pliki.txt";
    testy::zapisz_plik(plik_listy, lista);
    const std::string polecenie = "python3 '" + (testy::zrodla() / "tests/eksport/czytaj_ggb.py").string() +
                                  "' --liste '" + plik_listy.string() + "'";
    int status = 0;
    const std::string tekst = wyjscie_polecenia(polecenie, status);
    EXPECT_EQ(status, 0) << "czytaj_ggb.py rejected a file (message above)";
    Odczyt wynik;
    std::istringstream linie(tekst);
    std::string plik;
    for (std::string linia; std::getline(linie, linia);) {
        const size_t a = linia.find(' ');
        const size_t b = linia.find(' ', a + 1);
        if (linia.compare(0, a, "datei") == 0) {
            plik = linia.substr(a + 1);
            continue;
        }
        wynik[plik][linia.substr(0, b)] = b == std::string::npos ? "" : linia.substr(b + 1);
    }
    return wynik;
}

std::string modul(int64_t v) { return std::to_string(v < 0 ? -v : v); }

// A figure as the catalogue gives it: its sides (school names without the
// index), twice its area, its height and the F of its label.
struct Oczekiwana {
    std::string nazwa;
    std::map<std::string, int64_t> boki;
    int64_t podwojne_pole;
    bool wysokosc_osobno;   // not a side of the polygon
    int64_t wysokosc;
};

// The figures of the four constructions, from the figure record.
std::vector<Oczekiwana> figury_2_trojk(const Stan& s) {
    std::vector<Oczekiwana> w;
    for (size_t k = 0; k < 2; ++k)
        w.push_back({"Dreieck_" + std::to_string(k + 1),
                     {{"a", s.bok_a3[k]}, {"b", s.bok_b3[k]}, {"c", s.bok_c3[k]}},
                     int64_t{s.bok_a3[k]} * s.ha_3[k], true, s.ha_3[k]});
    return w;
}
std::vector<Oczekiwana> figury_trojk_trap(const Stan& s) {
    std::vector<Oczekiwana> w = figury_2_trojk(s);
    w.pop_back();
    const int64_t d = s.d_podst[0], g = s.g_podst[0], h = s.ha_3[0];
    w.push_back({"Trapez_2", {{"a", d}, {"b", s.bok_c3[0]}, {"c", g}, {"d", s.bok_b3[0]}}, h * (d + g), true, h});
    return w;
}
std::vector<Oczekiwana> figury_trap(const Stan& s) {
    const int64_t h = s.ha_3[0];
    const int64_t d1 = s.d_podst[1], g1 = s.g_podst[1], d2 = s.d_podst[2], g2 = s.g_podst[2];
    return {{"Trapez_1", {{"a", d1}, {"b", h}, {"c", g1}, {"d", s.bok_b3[0]}}, h * (d1 + g1), false, h},
            {"Trapez_2", {{"a", d2}, {"b", s.bok_c3[0]}, {"c", g2}, {"d", h}}, h * (d2 + g2), false, h}};
}
std::vector<Oczekiwana> figury_rownol(const Stan& s) {
    const int64_t h = s.ha_3[0], a1 = s.bok_a13[0], a2 = s.bok_a23[0];
    return {{"Parallelogramm_1", {{"a", a1}, {"b", s.bok_b3[0]}, {"c", a1}, {"d", s.bok_b3[0]}}, 2 * a1 * h, true, h},
            {"Parallelogramm_2", {{"a", a2}, {"b", s.bok_c3[0]}, {"c", a2}, {"d", s.bok_c3[0]}}, 2 * a2 * h, true, h}};
}

struct Rodzaj {
    const char* nazwa;
    r::Konstrukcja (*opis)(const Stan&);
    std::vector<Oczekiwana> (*figury)(const Stan&);
};
const Rodzaj RODZAJE[] = {{"2_trojk", r::opis_2_trojk, figury_2_trojk},
                          {"trojk_trap", r::opis_trojk_trap, figury_trojk_trap},
                          {"trap", r::opis_trap, figury_trap},
                          {"rownol", r::opis_rownol, figury_rownol}};

// Everything read back from one file against the figure record.
void porownaj(const std::map<std::string, std::string>& odczyt, const std::vector<Oczekiwana>& figury) {
    ASSERT_FALSE(odczyt.empty()) << "file not read";
    size_t katy = 0;
    for (const auto& [klucz, wartosc] : odczyt) {
        if (klucz.rfind("winkel ", 0) == 0) {
            EXPECT_EQ(wartosc, "90") << klucz;
            ++katy;
        }
        if (klucz.rfind("ecke ", 0) == 0) {
            EXPECT_EQ(wartosc.find_first_not_of("-0123456789 "), std::string::npos) << klucz;
        }
    }
    EXPECT_LE(katy, figury.size()) << "one right angle per figure at most";
    for (size_t i = 0; i < figury.size(); ++i) {
        const Oczekiwana& f = figury[i];
        std::string indeks = "_";
        indeks += std::to_string(i + 1);
        // A figure without a side or height of length 0 has its right angle.
        bool pelna = f.wysokosc != 0;
        for (const auto& [bok, dlugosc] : f.boki) pelna = pelna && dlugosc != 0;
        if (pelna) {
            const bool kat = std::any_of(odczyt.begin(), odczyt.end(), [&](const auto& w) {
                return w.first.rfind("winkel ", 0) == 0 && w.first.size() > indeks.size() &&
                       w.first.compare(w.first.size() - indeks.size(), indeks.size(), indeks) == 0;
            });
            EXPECT_TRUE(kat) << f.nazwa << ": no right angle";
        }
        ASSERT_TRUE(odczyt.count("vieleck " + f.nazwa)) << f.nazwa;
        EXPECT_EQ(odczyt.at("vieleck " + f.nazwa), modul(f.podwojne_pole)) << f.nazwa;
        for (const auto& [bok, dlugosc] : f.boki) {
            const auto it = odczyt.find("seite " + bok + indeks);
            ASSERT_NE(it, odczyt.end()) << f.nazwa << " side " << bok;
            EXPECT_EQ(it->second, modul(dlugosc)) << f.nazwa << " side " << bok;
        }
        if (f.wysokosc_osobno) {
            const auto it = odczyt.find("strecke h" + indeks);
            ASSERT_NE(it, odczyt.end()) << f.nazwa;
            EXPECT_EQ(it->second, modul(f.wysokosc)) << f.nazwa;
        }
        // The F of the label is the area, halved toward zero where it is not whole.
        const std::string text_f = "text Text" + std::to_string(i + 1) + "4";
        ASSERT_TRUE(odczyt.count(text_f)) << f.nazwa;
        const int64_t pole = std::stoll(odczyt.at(text_f).substr(3));
        EXPECT_EQ(pole, f.podwojne_pole / 2) << f.nazwa;
    }
}

fs::path zapisz_ggb(const fs::path& folder, const std::string& nazwa, const r::Konstrukcja& k) {
    const fs::path plik = folder / (nazwa + ".ggb");
    testy::zapisz_plik(plik, r::jako_ggb(k).value());
    return plik;
}

// No Python, unzip or xmllint beside the Windows test runs: there the bytes
// are compared with the expected file instead, which the Linux runs read.
#ifdef _WIN32
#define BEZ_CZYTNIKOW() GTEST_SKIP() << "the readers run on Linux; the bytes are the same (ZapisObokZir)"
#else
#define BEZ_CZYTNIKOW() static_cast<void>(0)
#endif

// The worked example (triangles 7 and 8, bases 10, 20, 4): the figures as
// described for the teacher, every reader agreeing.
TEST(GeoGebra, PrzykladCzytanyPrzezCzytnikiZipIXml) {
    BEZ_CZYTNIKOW();
    testy::TymczasowyFolder folder;
    auto dwa = testy::przyklad_dwoch();
    auto jeden = testy::przyklad_jednego(10, 20, 4);
    std::vector<fs::path> pliki, xml;
    for (const Rodzaj& rodzaj : RODZAJE) {
        const Stan& s = rodzaj.opis == r::opis_2_trojk ? *dwa : *jeden;
        pliki.push_back(zapisz_ggb(folder.sciezka(), rodzaj.nazwa, rodzaj.opis(s)));
        xml.push_back(folder.sciezka() / (std::string(rodzaj.nazwa) + ".xml"));
        testy::zapisz_plik(xml.back(), r::jako_geogebra_xml(rodzaj.opis(s)));
    }
    testy::sprawdz_xmllint(xml);
    pliki.push_back(testy::zrodla() / "tests/eksport/oczekiwane/parallel_aus_dreieck_7.ggb");
    for (const fs::path& p : pliki) {
        const std::string polecenie = "unzip -tq '" + p.string() + "' >/dev/null";
        EXPECT_EQ(std::system(polecenie.c_str()), 0) << polecenie;
    }
    const Odczyt odczyt = czytaj_ggb(pliki);
    EXPECT_EQ(odczyt.at(pliki[4].string()), odczyt.at(pliki[3].string())) << "the expected file";
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(RODZAJE[i].nazwa);
        const Stan& s = RODZAJE[i].opis == r::opis_2_trojk ? *dwa : *jeden;
        porownaj(odczyt.at(pliki[i].string()), RODZAJE[i].figury(s));
    }
    // Triangle 7: base (0, 0) to (14, 0), apex (5, 12), foot (5, 0), the right
    // angle at the foot from the apex counter-clockwise to C.
    const auto& trojkaty = odczyt.at(pliki[0].string());
    EXPECT_EQ(trojkaty.at("winkel \xCE\xB7_1"), "90");
    EXPECT_EQ(trojkaty.at("ecke C_1"), "0 0");
    EXPECT_EQ(trojkaty.at("ecke B_1"), "14 0");
    EXPECT_EQ(trojkaty.at("ecke A_1"), "5 12");
    EXPECT_EQ(trojkaty.at("ecke H_1"), "5 0");
    // The texts with the .zir's wording, beside the figure of their side.
    EXPECT_EQ(trojkaty.at("text Text10"), "Dreieck_7");
    EXPECT_EQ(trojkaty.at("text Text13"), "ha =12, hb =12 12/13, hc =11 1/5");
    EXPECT_EQ(trojkaty.at("text Text24"), "F =264 ");
}

// Every catalogue triangle, as a pair with another one and alone with upper
// bases from a table that holds 0, negatives and the 32-bit limits: no error,
// whole-number corners, the catalogue's lengths and areas, right angles of 90
// degrees, everything in view.
TEST(GeoGebra, CalyKatalogIPodstawyNaGranicach) {
    BEZ_CZYTNIKOW();
    const int32_t podstawy[] = {0, 1, -1, 10, -13, 1000, -100000, MAX32, MIN32, MAX32 - 1, MIN32 + 1, 7};
    constexpr size_t n_podstaw = sizeof podstawy / sizeof podstawy[0];
    auto s = std::make_unique<Stan>();
    dreiecke::odczyt_zbiorow_a1_a2_ha(*s, (testy::zrodla() / "Daten").string());
    testy::TymczasowyFolder folder;
    std::vector<fs::path> pliki;
    std::vector<std::vector<Oczekiwana>> oczekiwane;
    for (int32_t n = 1; n <= dreiecke::LICZBA_TROJKATOW; ++n) {
        const auto i = static_cast<size_t>(n);
        testy::opis_dwoch(*s, n, dreiecke::LICZBA_TROJKATOW + 1 - n);
        pliki.push_back(zapisz_ggb(folder.sciezka(), std::to_string(n) + "_2_trojk", r::opis_2_trojk(*s)));
        oczekiwane.push_back(figury_2_trojk(*s));
        testy::opis_jednego(*s, n, podstawy[i % n_podstaw], podstawy[(i + 1) % n_podstaw],
                            podstawy[(i + 5) % n_podstaw]);
        for (size_t k = 1; k < 4; ++k) {
            pliki.push_back(zapisz_ggb(folder.sciezka(), std::to_string(n) + "_" + RODZAJE[k].nazwa,
                                       RODZAJE[k].opis(*s)));
            oczekiwane.push_back(RODZAJE[k].figury(*s));
        }
    }
    const Odczyt odczyt = czytaj_ggb(pliki);
    for (size_t i = 0; i < pliki.size(); ++i) {
        SCOPED_TRACE(pliki[i].filename().string());
        ASSERT_TRUE(odczyt.count(pliki[i].string()));
        porownaj(odczyt.at(pliki[i].string()), oczekiwane[i]);
        if (::testing::Test::HasFailure()) break;
    }
}

// The same construction gives the same bytes every time and on every
// platform (the expected file was written on Linux and is read above); the
// .zir is not touched by the GeoGebra file beside it.
TEST(GeoGebra, ZapisObokZirTeSameBajty) {
    testy::TymczasowyFolder folder;
    auto s = testy::przyklad_jednego(10, 20, 4);
    s->rysunki = true;
    s->geogebra = true;
    s->folder_zapisu = folder.sciezka().string();
    const dreiecke::Zapisane pliki = dreiecke::pliki_rownol(*s);
    ASSERT_EQ(pliki.size(), 3u);
    EXPECT_EQ(pliki[2].sciezka, (folder.sciezka() / "parallel_aus_dreieck_7.ggb").string());
    for (const auto& p : pliki) EXPECT_FALSE(p.blad) << *p.blad;
    EXPECT_EQ(testy::czytaj_plik(folder.sciezka() / "parallel_aus_dreieck_7.zir"),
              testy::oczekiwany("parallel_aus_dreieck_7.zir"));
    const std::string pierwszy = testy::czytaj_plik(folder.sciezka() / "parallel_aus_dreieck_7.ggb");
    EXPECT_EQ(pierwszy, testy::oczekiwany("parallel_aus_dreieck_7.ggb"));
    ASSERT_FALSE(dreiecke::zapisz_zbiory_rownol(*s));
    EXPECT_EQ(testy::czytaj_plik(folder.sciezka() / "parallel_aus_dreieck_7.ggb"), pierwszy);
}

// A GeoGebra file that cannot be written is reported like the .zir: by its
// path, while the files before it are written.
TEST(GeoGebra, NieudanyZapisZgloszony) {
    testy::TymczasowyFolder folder;
    auto s = testy::przyklad_dwoch();
    s->geogebra = true;
    s->folder_zapisu = folder.sciezka().string();
    fs::create_directory(folder.sciezka() / "dreieck_7_8.ggb");
    const dreiecke::Zapisane zapisane = dreiecke::pliki_2_trojk(*s);
    ASSERT_EQ(zapisane.size(), 2u);
    EXPECT_FALSE(zapisane[0].blad);
    ASSERT_TRUE(zapisane[1].blad);
    EXPECT_EQ(zapisane[1].blad->rfind("Fehler: " + (folder.sciezka() / "dreieck_7_8.ggb").string() +
                                          " nicht geschrieben: ",
                                      0),
              0u)
        << *zapisane[1].blad;
}

}  // namespace
