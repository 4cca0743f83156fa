// Sheets printed by a real browser: chromium prints to PDF headless, poppler
// reads the pages back (size, count, text), a screenshot shows the figures,
// and tidy finds no errors in the HTML. The test command installs the three.
// Linux only: the Windows build's tests run under Wine, without a browser.
#ifndef _WIN32
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/wydruk.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
using testy::Obraz;
using testy::Px;
using testy::splaszcz;
using testy::uruchom;
using testy::zawiera;

std::string chromium(const fs::path& folder) {
    return "chromium --headless --no-sandbox --disable-gpu --no-first-run --hide-scrollbars "
           "--force-device-scale-factor=1 --user-data-dir='" +
           (folder / "profil").string() + "'";
}

struct Wydruk {
    std::string html;
    dreiecke::Arkusz arkusz;
    fs::path plik;
};

class Przegladarka : public ::testing::Test {
protected:
    // Writes the sheet through the command, the tasks and solutions alongside.
    Wydruk arkusz(const dreiecke::OpcjeBlatt& o, const std::string& nazwa) {
        const fs::path folder = folder_.sciezka() / nazwa;
        dreiecke::Arkusz a = testy::zapisz_arkusz(o, folder);
        const fs::path plik = testy::plik_arkusza(o, folder);
        return {testy::czytaj_plik(plik), std::move(a), plik};
    }
    fs::path pdf(const Wydruk& w) { return pdf(w.plik); }
    fs::path pdf(const fs::path& plik) {
        fs::path wynik = plik;
        wynik.replace_extension(".pdf");
        EXPECT_EQ(uruchom(chromium(plik.parent_path()) + " --no-pdf-header-footer --print-to-pdf='" + wynik.string() +
                              "' 'file://" + plik.string() + "'",
                          folder_.sciezka() / "chromium.txt"),
                  0)
            << testy::czytaj_plik(folder_.sciezka() / "chromium.txt");
        EXPECT_TRUE(fs::exists(wynik)) << "chromium (Debian package chromium) printed no PDF";
        return wynik;
    }
    std::string wyjscie(const std::string& polecenie) { return testy::wyjscie(polecenie, folder_.sciezka()); }

    testy::TymczasowyFolder folder_;
};

// Pages: each group's tasks from a new page, as many as the sheet plans
// (its answer rooms filling them), then each group's solutions from a new
// page; the heading, the group and "Seite n von N" on every page.
TEST_F(Przegladarka, WydrukA4StronyITekst) {
    struct Przypadek {
        const char* nazwa;
        dreiecke::OpcjeBlatt o;
        const char* suma = nullptr;     // --punkte: the total on each group's first page
    };
    dreiecke::OpcjeBlatt grupy = testy::losowanie(3, 11, 2);
    grupy.titel = "Klasse 8b – Übung";
    // The other kinds with points: 7 + 9 + 8 + 12 + 6; the parallelograms of
    // triangle 644 at two scales, both drawn.
    dreiecke::OpcjeBlatt nowe = testy::numery({6, 38, 120, 1, 644});
    using enum dreiecke::RodzajZadania;
    nowe.aufgaben = {rueckwaerts, heron, parallelogramm, rechtwinklig, hoehen};
    nowe.punkte = true;
    const Przypadek przypadki[] = {{"numery", testy::numery({6, 38, 120})},
                                   {"grupy", grupy},
                                   {"neue Arten mit Punkten", nowe, "/ 42 Punkte"}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Wydruk w = arkusz(p.o, p.nazwa);
        const fs::path plik = pdf(w);
        const std::vector<int> strony = testy::strony_zadan(w.arkusz);
        testy::sprawdz_strony(plik, w.arkusz, strony, true, folder_.sciezka());
#ifdef DREIECKE_PNG
        int zadania = 0;
        for (const int n : strony) zadania += n;
        testy::sprawdz_wypelnienie(testy::strony_png(plik, 1, zadania, folder_.sciezka()));
#endif
        if (!p.suma) continue;
        EXPECT_NE(testy::strona_pdf(plik, 1, folder_.sciezka()).find(p.suma), std::string::npos);
        testy::sprawdz_punkty_i_klucz(plik, w.arkusz, strony[0] + 1, folder_.sciezka());
    }
}

// A class test of two groups with its solutions apart: the tasks' file holds
// no solution, each group's first page its time, aids and mark line; the
// solutions' file the grading key each group's total gives.
TEST_F(Przegladarka, KlassenarbeitLoesungenGetrennt) {
    dreiecke::OpcjeBlatt o = testy::klassenarbeit();
    const fs::path folder = folder_.sciezka() / "test";
    const dreiecke::Arkusz a = testy::zapisz_arkusz(o, folder);
    const fs::path zadania = pdf(testy::plik_arkusza(o, folder)), rozwiazania = pdf(testy::plik_rozwiazan(o, folder));
    const std::vector<int> strony = testy::strony_zadan(a);
    testy::sprawdz_strony(zadania, a, strony, false, folder_.sciezka());
#ifdef DREIECKE_PNG
    int ile = 0;
    for (const int n : strony) ile += n;
    testy::sprawdz_kratki(zadania, ile, folder_.sciezka());
#endif
    testy::sprawdz_wiersze_testu(zadania, a, strony, folder_.sciezka());
    testy::sprawdz_strony(rozwiazania, a, {}, true, folder_.sciezka());
    testy::sprawdz_punkty_i_klucz(rozwiazania, a, 1, folder_.sciezka());
}

TEST_F(Przegladarka, TidyBezBledow) {
    dreiecke::OpcjeBlatt o = testy::losowanie(3, 5, 2);
    o.titel = "Dreiecke & Trapeze <8b>";
    const Wydruk w = arkusz(o, "tidy");
    // And a class test's two files, squared.
    const fs::path test = folder_.sciezka() / "tidy-test";
    testy::zapisz_arkusz(testy::klassenarbeit(), test);
    for (const fs::path& plik : {w.plik, testy::plik_arkusza(testy::klassenarbeit(), test),
                                 testy::plik_rozwiazan(testy::klassenarbeit(), test)}) {
        const fs::path raport = folder_.sciezka() / "tidy.txt";
        const int status = uruchom("tidy -errors -q '" + plik.string() + "'", raport);
        const std::string tekst = testy::czytaj_plik(raport);
        EXPECT_TRUE(status == 0 || status == 1) << "tidy (Debian package tidy) " << status << "\n" << tekst;
        EXPECT_EQ(tekst.find("Error"), std::string::npos) << plik << "\n" << tekst;
    }
}

#ifdef DREIECKE_PNG
// The vertices (the point dots) and nine points along each edge of every inline
// figure in pixels from its top left corner: viewBox units times the printed
// width over the viewBox width, at `px_na_mm` (CSS pixels: 96 to the inch).
std::vector<std::vector<Px>> wierzcholki(const std::string& html, double px_na_mm = 96.0 / 25.4) {
    std::vector<std::vector<Px>> figury;
    // The figures at scale, not the sketches.
    const std::regex svg(R"re(<svg style="width:([0-9.]+)mm;[^"]*"[^>]*viewBox="(\S+) (\S+) (\S+) (\S+)"[^>]*>)re");
    const std::regex kolo(R"re(<circle id="[^"]+" cx="([^"]+)" cy="([^"]+)")re");
    const std::regex linia(R"re(<line id="[^"]+" x1="([^"]+)" y1="([^"]+)" x2="([^"]+)" y2="([^"]+)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), svg); it != std::sregex_iterator(); ++it) {
        const double px_na_jednostke = std::stod((*it)[1]) * px_na_mm / std::stod((*it)[4]);
        const double x0 = std::stod((*it)[2]), y0 = std::stod((*it)[3]);
        const size_t od = static_cast<size_t>(it->position() + it->length());
        const std::string tresc = html.substr(od, html.find("</svg>", od) - od);
        figury.emplace_back();
        for (auto k = std::sregex_iterator(tresc.begin(), tresc.end(), kolo); k != std::sregex_iterator(); ++k)
            figury.back().push_back(
                {(std::stod((*k)[1]) - x0) * px_na_jednostke, (std::stod((*k)[2]) - y0) * px_na_jednostke});
        for (auto l = std::sregex_iterator(tresc.begin(), tresc.end(), linia); l != std::sregex_iterator(); ++l)
            for (int i = 1; i < 10; ++i) {
                const double t = i / 10.0;
                const double x = std::stod((*l)[1]) * (1 - t) + std::stod((*l)[3]) * t;
                const double y = std::stod((*l)[2]) * (1 - t) + std::stod((*l)[4]) * t;
                figury.back().push_back({(x - x0) * px_na_jednostke, (y - y0) * px_na_jednostke});
            }
    }
    return figury;
}

// Somewhere on the screenshot every vertex of the figure is dark, and every
// edge between them along its length: the figure stands drawn.
bool figura_na_obrazie(const Obraz& o, const std::vector<Px>& w) { return testy::znajdz_figure(o, w).has_value(); }

TEST_F(Przegladarka, ZrzutEkranuPokazujeFigury) {
    const Wydruk w = arkusz(testy::numery({6, 38, 120}), "zrzut");
    const fs::path png = w.plik.parent_path() / "zrzut.png";
    EXPECT_EQ(uruchom(chromium(w.plik.parent_path()) + " --window-size=1000,6000 --screenshot='" + png.string() +
                          "' 'file://" + w.plik.string() + "'",
                      folder_.sciezka() / "chromium.txt"),
              0)
        << testy::czytaj_plik(folder_.sciezka() / "chromium.txt");
    const Obraz o = testy::czytaj_obraz(png);
    ASSERT_GT(o.piksele.size(), 0u);
    size_t ciemne = 0;
    for (const uint8_t p : o.piksele) ciemne += p < 110;
    const double udzial = static_cast<double>(ciemne) / static_cast<double>(o.piksele.size());
    EXPECT_GT(udzial, 0.002) << "blank page";
    EXPECT_LT(udzial, 0.5);
    const auto figury = wierzcholki(w.html);
    ASSERT_EQ(figury.size(), 3u);
    for (const auto& f : figury) {
        EXPECT_GE(f.size(), 4u + 5u * 9u);   // four vertices and five edges at least
        EXPECT_TRUE(figura_na_obrazie(o, f)) << "a figure is not drawn";
    }
}

// The printed solution pages, rendered at 10 pixels to the millimetre: every
// figure stands on one of them with its vertices and edges where the stated
// scale puts them (to a pixel), so the print is neither shrunk to fit nor
// enlarged; the construction (triangle 38) as its task sets it, its given
// lengths whole millimetres, base and height within half a millimetre.
TEST_F(Przegladarka, RysunkiWydrukowaneWPodanejSkali) {
    const Wydruk w = arkusz(testy::numery({6, 38, 120}), "skala");
    const fs::path plik = pdf(w);
    std::vector<int> strony = testy::strony_zadan(w.arkusz);
    const int pierwsza = strony[0] + 1;
    const std::vector<Obraz> obrazy = testy::strony_png(plik, pierwsza, testy::liczba_stron(plik, folder_.sciezka()),
                                                        folder_.sciezka());
    const auto figury = wierzcholki(w.html, 10.0);
    ASSERT_EQ(figury.size(), 3u);
    for (const auto& f : figury) {
        bool jest = false;
        for (const Obraz& o : obrazy) jest = jest || figura_na_obrazie(o, f);
        EXPECT_TRUE(jest) << "a figure is not at its scale";
    }
    const dreiecke::Zadanie& z = w.arkusz.grupy[0][1];
    ASSERT_EQ(z.rodzaj, dreiecke::RodzajZadania::konstruieren);
    std::string zadania;
    for (int s = 1; s < pierwsza; ++s) zadania += testy::strona_pdf(plik, s, folder_.sciezka());
    const double mm = testy::skala_zadania(zadania);
    EXPECT_EQ(mm, 3);
    for (const int d : {z.a1 + z.a2, z.a1, z.ha}) EXPECT_EQ(d * mm, std::round(d * mm)) << d;
    testy::sprawdz_konstrukcje(obrazy, z, mm);
}

// Constructions that need more room than a shared page gives, printed: 381
// (a 153) at 1 mm in the text's width, 260 (ha 112) at 1 mm on a page of its
// own, each after 6 beside the heading; the pages fall as planned, every
// given length a whole millimetre, each solution figure at its scale.
TEST_F(Przegladarka, KonstrukcjeWiekszychPokoi) {
    dreiecke::OpcjeBlatt o = testy::numery({6, 381, 260});
    o.aufgaben = {dreiecke::RodzajZadania::konstruieren};
    const Wydruk w = arkusz(o, "pokoje");
    EXPECT_EQ(testy::strony_zadan(w.arkusz), std::vector<int>{3});
    for (const dreiecke::Zadanie& z : w.arkusz.grupy[0]) {
        SCOPED_TRACE(z.nr);
        EXPECT_EQ(z.mm_na_jednostke, z.nr == 6 ? 5 : 1);
        for (const int d : {z.a1 + z.a2, z.a1, z.ha})
            EXPECT_EQ(d * z.mm_na_jednostke, std::round(d * z.mm_na_jednostke)) << d;
    }
    testy::sprawdz_arkusz_konstrukcji(pdf(w), w.arkusz, folder_.sciezka());
}
#endif

// The widths of the word "Aufgabe" in the PDF, in points (pdftotext's boxes).
std::vector<double> szerokosci_aufgabe(const std::string& bbox) {
    std::vector<double> w;
    const std::regex slowo(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">Aufgabe</word>)re");
    for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), slowo); it != std::sregex_iterator(); ++it)
        w.push_back(std::stod((*it)[2]) - std::stod((*it)[1]));
    return w;
}

// A heading wider than the page body would make the browser shrink the whole
// page, and the constructions would no longer be at their stated scale: every
// heading wraps, so "Aufgabe" prints as large as under a short heading.
TEST_F(Przegladarka, DlugiTytulNieZmniejszaStrony) {
    const std::vector<double> wzor = szerokosci_aufgabe(
        wyjscie("pdftotext -bbox '" + pdf(arkusz(testy::numery({6, 38, 120}), "wzor")).string() + "' -"));
    // Three task headings, then three solution headings (smaller).
    ASSERT_EQ(wzor.size(), 6u);
    struct Przypadek {
        const char* nazwa;
        std::string titel;
    };
    const std::string slowo300(300, 'W');
    const Przypadek przypadki[] = {{"one long word", "Dreiecksberechnungswiederholungsaufgabenblatt"},
                                   {"300 characters unbroken", slowo300},
                                   {"a long word among short ones", "Klasse 8b: " + slowo300 + " – Übung"}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        dreiecke::OpcjeBlatt o = testy::numery({6, 38, 120, 6, 38, 120});
        o.gruppen = 2;
        o.titel = p.titel;
        const Wydruk w = arkusz(o, std::string("lang") + std::to_string(&p - przypadki));
        const fs::path plik = pdf(w);
        const std::vector<double> szer = szerokosci_aufgabe(wyjscie("pdftotext -bbox '" + plik.string() + "' -"));
        ASSERT_EQ(szer.size(), 12u);
        for (size_t i = 0; i < szer.size(); ++i) {
            const double oczekiwana = wzor[i < 6 ? 0 : 3];
            EXPECT_NEAR(szer[i], oczekiwana, oczekiwana * 0.002) << "Aufgabe " << i;
        }
#ifdef DREIECKE_PNG
        // The first solution's figure at its scale on the first solution page.
        int strona_rozwiazan = 0;
        for (int n = 1; n <= testy::liczba_stron(plik, folder_.sciezka()) && strona_rozwiazan == 0; ++n)
            if (testy::strona_pdf(plik, n, folder_.sciezka()).rfind("Lösungen", 0) == 0) strona_rozwiazan = n;
        ASSERT_GT(strona_rozwiazan, 0);
        const fs::path png = w.plik.parent_path() / "loesungen";
        const std::string nr = std::to_string(strona_rozwiazan);
        wyjscie("pdftoppm -f " + nr + " -l " + nr + " -r 254 -gray -png -singlefile '" + plik.string() + "' '" +
                png.string() + "'");
        const Obraz obraz = testy::czytaj_obraz(png.string() + ".png");
        const auto figury = wierzcholki(w.html, 10.0);
        ASSERT_EQ(figury.size(), 6u);
        EXPECT_TRUE(figura_na_obrazie(obraz, figury[0])) << "the first solution's figure is not at its scale";
#endif
    }
}

}  // namespace
#endif
