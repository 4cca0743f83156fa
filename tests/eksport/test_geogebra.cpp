// The GeoGebra files read back by real readers: Debian's unzip, Python's
// zipfile and XML parser (tests/eksport/czytaj_ggb.py, which also checks the
// loader's rules, the view and every text against the objects it names),
// xmllint; GeoGebra's own loader opens them in test_geogebra_e2e.cpp. From the points it reads, every side, height and area is compared
// here with the catalogue's values, every "x = N" of the texts with the value
// the .zir shows, every right angle with 90 degrees, every triangle's corners
// and foot with its a1 (both triangles of a file the same way round): for the
// worked example and for every catalogue
// triangle with upper bases from 0 to the 32-bit limits.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "eksport/podstawy_testow.h"
#include "eksport/polecenie.h"
#include "eksport/przyklad.h"
#include "ekrany/zapis_plikow.h"
#include "export/opis_figury.h"
#include "arith/liczby_tekst.h"
#include "export/zapis_ggb.h"
#include "katalog/odczyt.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
namespace r = dreiecke::rysunek;
using dreiecke::Stan;

// What czytaj_ggb.py printed, per file: "seite a_1" -> "14", ...
using Odczyt = std::map<std::string, std::map<std::string, std::string>>;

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
    const std::string tekst = testy::wyjscie_polecenia(polecenie, status);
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

// A figure as the catalogue gives it: its sides (school names without the
// index), twice its area, its height segment and, for a triangle, the foot's
// distance a1 from the left corner C; and every "x = N" its texts show, with
// N as the .zir shows it (a trapezoid's bases, area and perimeter with the
// bases' signs).
struct Oczekiwana {
    std::string nazwa;
    std::map<std::string, int64_t> boki;
    int64_t podwojne_pole;
    std::string wysokosc;   // the height's segment; empty where a side is the height
    int64_t dlugosc_wysokosci;
    std::map<std::string, std::string> teksty;
    std::optional<int64_t> a1{};
    int64_t a2 = 0;
};

std::string modul(int64_t v) { return std::to_string(v < 0 ? -v : v); }
int64_t bez_znaku(int64_t v) { return v < 0 ? -v : v; }
std::string ulamek(int32_t c, int32_t l, int32_t m) { return dreiecke::tekst_ulamka(c, l, m); }

// The texts' F and U: area and perimeter of the figure as drawn.
void pole_i_obwod(Oczekiwana& f) {
    int64_t obwod = 0;
    for (const auto& [bok, dlugosc] : f.boki) obwod += bez_znaku(dlugosc);
    f.teksty["F"] = std::to_string(bez_znaku(f.podwojne_pole) / 2);
    f.teksty["U"] = std::to_string(obwod);
}

// A trapezoid's texts as the .zir's: its bases a = d and c = g, area and
// perimeter with their signs (a base entered below 0 subtracts).
void podstawy_trapezu(Oczekiwana& f, int64_t d, int64_t g, int64_t h, int64_t ramiona) {
    f.teksty["a"] = std::to_string(d);
    f.teksty["c"] = std::to_string(g);
    f.teksty["F"] = std::to_string(h * (d + g) / 2);
    f.teksty["U"] = std::to_string(d + g + ramiona);
}

// The figures of the four constructions, from the figure record. A triangle
// keeps the catalogue's names: b over a1, c over a2.
Oczekiwana trojkat(const Stan& s, size_t k, const std::string& nazwa) {
    const int64_t a = s.bok_a3[k], b = s.bok_b3[k], c = s.bok_c3[k], h = s.ha_3[k];
    Oczekiwana f{nazwa, {{"a", a}, {"b", b}, {"c", c}}, a * h, "ha", h,
                 {{"a", modul(a)}, {"b", modul(b)}, {"c", modul(c)}, {"ha", modul(h)},
                  {"hb", ulamek(s.c_hb3[k], s.l_hb3[k], s.m_hb3[k])}, {"hc", ulamek(s.c_hc3[k], s.l_hc3[k], s.m_hc3[k])}},
                 s.bok_a13[k], s.bok_a23[k]};
    pole_i_obwod(f);
    return f;
}
std::vector<Oczekiwana> figury_2_trojk(const Stan& s) { return {trojkat(s, 0, "Dreieck_1"), trojkat(s, 1, "Dreieck_2")}; }
std::vector<Oczekiwana> figury_trojk_trap(const Stan& s) {
    const int64_t d = s.d_podst[0], g = s.g_podst[0], h = s.ha_3[0];
    Oczekiwana t{"Trapez_2", {{"a", d}, {"b", s.bok_c3[0]}, {"c", g}, {"d", s.bok_b3[0]}}, h * (d + g), "h", h,
                 {{"b", modul(s.bok_c3[0])}, {"d", modul(s.bok_b3[0])}, {"h", modul(h)}}};
    podstawy_trapezu(t, d, g, h, int64_t{s.bok_b3[0]} + s.bok_c3[0]);
    return {trojkat(s, 0, "Dreieck_1"), t};
}
std::vector<Oczekiwana> figury_trap(const Stan& s) {
    const int64_t h = s.ha_3[0];
    const int64_t d1 = s.d_podst[1], g1 = s.g_podst[1], d2 = s.d_podst[2], g2 = s.g_podst[2];
    std::vector<Oczekiwana> w{
        {"Trapez_1", {{"a", d1}, {"b", h}, {"c", g1}, {"d", s.bok_b3[0]}}, h * (d1 + g1), "", h,
         {{"h", modul(h)}, {"d", modul(s.bok_b3[0])}}},
        {"Trapez_2", {{"a", d2}, {"b", s.bok_c3[0]}, {"c", g2}, {"d", h}}, h * (d2 + g2), "", h,
         {{"h", modul(h)}, {"b", modul(s.bok_c3[0])}}}};
    podstawy_trapezu(w[0], d1, g1, h, h + s.bok_b3[0]);
    podstawy_trapezu(w[1], d2, g2, h, h + s.bok_c3[0]);
    return w;
}
std::vector<Oczekiwana> figury_rownol(const Stan& s) {
    const int64_t h = s.ha_3[0];
    std::vector<Oczekiwana> w;
    for (size_t k = 0; k < 2; ++k) {
        const int64_t a = k == 0 ? s.bok_a13[0] : s.bok_a23[0], b = k == 0 ? s.bok_b3[0] : s.bok_c3[0];
        const size_t e = k + 2;   // the entry of its second height
        w.push_back({"Parallelogramm_" + std::to_string(k + 1), {{"a", a}, {"b", b}, {"c", a}, {"d", b}}, 2 * a * h,
                     "ha", h, {{"a", modul(a)}, {"b", modul(b)}, {"ha", modul(h)}, {"hb", ulamek(s.c_hb3[e], s.l_hb3[e], s.m_hb3[e])}}});
        pole_i_obwod(w.back());
    }
    return w;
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
    std::optional<int> obieg;   // which way round the file's first triangle runs
    for (size_t i = 0; i < figury.size(); ++i) {
        const Oczekiwana& f = figury[i];
        std::string indeks = "_";
        indeks += std::to_string(i + 1);
        // A figure without a side or height of length 0 has its right angle.
        bool pelna = f.dlugosc_wysokosci != 0;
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
        if (!f.wysokosc.empty()) {
            const auto it = odczyt.find("strecke " + f.wysokosc + indeks);
            ASSERT_NE(it, odczyt.end()) << f.nazwa;
            EXPECT_EQ(it->second, modul(f.dlugosc_wysokosci)) << f.nazwa;
        }
        // Every "x = N" of its texts, and nothing else, with the .zir's value.
        std::map<std::string, std::string> teksty;
        for (const auto& [klucz, wartosc] : odczyt)
            if (klucz.rfind("wert ", 0) == 0 && klucz.size() > indeks.size() &&
                klucz.compare(klucz.size() - indeks.size(), indeks.size(), indeks) == 0)
                teksty[klucz.substr(5, klucz.size() - 5 - indeks.size())] = wartosc;
        EXPECT_EQ(teksty, f.teksty) << f.nazwa;
        // A triangle stands as the .zir's: apex A above its foot H, C left of
        // B, H a1 from C along the base; every triangle of the file runs the
        // same way round A, B, C.
        if (f.a1) {
            const auto ecke = [&](const char* p) {
                std::istringstream t(odczyt.at(p + indeks));
                std::pair<int64_t, int64_t> xy;
                t >> xy.first >> xy.second;
                return xy;
            };
            const auto [ax, ay] = ecke("ecke A");
            const auto [bx, by] = ecke("ecke B");
            const auto [cx, cy] = ecke("ecke C");
            const auto [hx, hy] = ecke("ecke H");
            const int64_t iloczyn = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
            const int znak = (iloczyn > 0) - (iloczyn < 0);
            if (!obieg) obieg = znak;
            EXPECT_EQ(znak, *obieg) << f.nazwa << ": A, B, C run the other way round than the first triangle";
            EXPECT_EQ(ax, hx) << f.nazwa << ": A is not above the foot H";
            EXPECT_GT(ay, hy) << f.nazwa << ": A is not above the foot H";
            EXPECT_TRUE(by == cy && hy == cy) << f.nazwa << ": B, H and C are not on one base";
            EXPECT_LT(cx, bx) << f.nazwa << ": C is not the left corner";
            EXPECT_EQ(hx - cx, *f.a1) << f.nazwa << ": the foot H";
            EXPECT_EQ(odczyt.at("text Text" + std::to_string(i + 1) + "2"),
                      "(" + std::to_string(*f.a1) + " + " + std::to_string(f.a2) + " = " + modul(f.boki.at("a")) + ")");
        }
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
    // Triangle 7: base from C (0, 0) to B (14, 0), apex (5, 12), foot (5, 0),
    // the right angle at the foot. Triangle 8 (a1 = 35) beside it, its foot
    // 35 from its left corner.
    const auto& trojkaty = odczyt.at(pliki[0].string());
    EXPECT_EQ(trojkaty.at("winkel \xCE\xB7_1"), "90");
    EXPECT_EQ(trojkaty.at("ecke C_1"), "0 0");
    EXPECT_EQ(trojkaty.at("ecke B_1"), "14 0");
    EXPECT_EQ(trojkaty.at("ecke A_1"), "5 12");
    EXPECT_EQ(trojkaty.at("ecke H_1"), "5 0");
    // The texts in the file's names, beside the figure of their side.
    EXPECT_EQ(trojkaty.at("text Text10"), "Dreieck_7");
    EXPECT_EQ(trojkaty.at("text Text11"), "a = 14, b = 13, c = 15");
    EXPECT_EQ(trojkaty.at("text Text12"), "(5 + 9 = 14)");
    EXPECT_EQ(trojkaty.at("text Text13"), "ha = 12, hb = 12 12/13, hc = 11 1/5");
    EXPECT_EQ(trojkaty.at("text Text22"), "(35 + 9 = 44)");
    EXPECT_EQ(trojkaty.at("text Text24"), "F = 264");
    EXPECT_EQ(odczyt.at(pliki[1].string()).at("text Text20"), "Trapez");
}

// Every catalogue triangle, as a pair with another one and alone with upper
// bases from a table that holds 0, negatives and the 32-bit limits: no error,
// whole-number corners, the catalogue's lengths and areas, right angles of 90
// degrees, everything in view.
TEST(GeoGebra, CalyKatalogIPodstawyNaGranicach) {
    BEZ_CZYTNIKOW();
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
        const testy::Podstawy g = testy::podstawy(i);
        testy::opis_jednego(*s, n, g.g0, g.g1, g.g2);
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
