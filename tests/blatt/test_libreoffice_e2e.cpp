// The OpenDocument sheet opened by a real office program: Debian's LibreOffice
// (libreoffice-writer-nogui) converts it headless to PDF, poppler reads the
// pages back (size, count, text) and renders them, and the figures are found
// drawn on the solution pages at their scale. The test command installs both.
// Linux only: the Windows build's tests run under Wine.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/wydruk.h"
#include "export/uklad_rysunku.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;

struct Dokument {
    dreiecke::Arkusz arkusz;
    fs::path odt, pdf;
};

class Libreoffice : public ::testing::Test {
protected:
    // Writes the sheet through the command and converts it with its own
    // LibreOffice profile, so no user's settings take part.
    Dokument dokument(dreiecke::OpcjeBlatt o, const std::string& nazwa) {
        o.format = dreiecke::FormatBlatt::odt;
        const fs::path folder = folder_.sciezka() / nazwa;
        Dokument d{testy::zapisz_arkusz(o, folder), testy::plik_arkusza(o, folder), {}};
        d.pdf = pdf(d.odt);
        return d;
    }
    fs::path pdf(const fs::path& odt) {
        testy::wyjscie("soffice -env:UserInstallation=file://" + (folder_.sciezka() / "profil").string() +
                           " --headless --convert-to pdf --outdir '" + odt.parent_path().string() + "' '" + odt.string() +
                           "'",
                       folder_.sciezka());
        fs::path wynik = odt;
        wynik.replace_extension(".pdf");
        EXPECT_TRUE(fs::exists(wynik)) << "LibreOffice (Debian package libreoffice-writer-nogui) wrote no PDF";
        return wynik;
    }

    testy::TymczasowyFolder folder_;
};

// Pages: each group's tasks from a new page, as many as the sheet plans
// (the same plan as the browser's print), then each group's solutions from a
// new page, each with its figure below its values; the heading, the group
// and "Seite n von N" (page-number fields) on every page. With --punkte the
// total stands on the group's first page and over its solutions, each
// task's points beside it there too, its steps' beside them.
TEST_F(Libreoffice, WydrukA4StronyITekst) {
    struct Przypadek {
        const char* nazwa;
        dreiecke::OpcjeBlatt o;
        const char* suma = nullptr;   // --punkte: the total on each group's first page
    };
    dreiecke::OpcjeBlatt grupy = testy::losowanie(3, 11, 2);
    grupy.titel = "Klasse 8b – Übung";
    const Przypadek przypadki[] = {{"numery", testy::numery({6, 38, 120})},
                                   {"grupy", grupy},
                                   {"neue Arten mit Punkten", testy::nowe_rodzaje_z_punktami(), "/ 42 Punkte"}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Dokument d = dokument(p.o, p.nazwa);
        const std::vector<int> strony = testy::strony_zadan(d.arkusz);
        testy::sprawdz_strony(d.pdf, d.arkusz, strony, true, folder_.sciezka());
#ifdef DREIECKE_PNG
        int zadania = 0;
        for (const int n : strony) zadania += n;
        testy::sprawdz_wypelnienie(testy::strony_png(d.pdf, 1, zadania, folder_.sciezka()));
#endif
        if (!p.suma) continue;
        EXPECT_NE(testy::strona_pdf(d.pdf, 1, folder_.sciezka()).find(p.suma), std::string::npos);
        testy::sprawdz_punkty_i_klucz(d.pdf, d.arkusz, strony[0] + 1, folder_.sciezka());
    }
}

// A class test of two groups with its solutions apart, as the browser's print.
TEST_F(Libreoffice, KlassenarbeitLoesungenGetrennt) {
    dreiecke::OpcjeBlatt o = testy::klassenarbeit();
    o.notenschluessel = dreiecke::Notenschluessel{90, 75, 60, 45, 20};
    const Dokument d = dokument(o, "test");
    const fs::path rozwiazania = pdf(d.odt.parent_path() / "loesungen.odt");
    const std::vector<int> strony = testy::strony_zadan(d.arkusz);
    testy::sprawdz_strony(d.pdf, d.arkusz, strony, false, folder_.sciezka());
#ifdef DREIECKE_PNG
    int ile = 0;
    for (const int n : strony) ile += n;
    testy::sprawdz_kratki(d.pdf, ile, folder_.sciezka());
#endif
    testy::sprawdz_wiersze_testu(d.pdf, d.arkusz, strony, folder_.sciezka());
    testy::sprawdz_strony(rozwiazania, d.arkusz, {}, true, folder_.sciezka());
    testy::sprawdz_punkty_i_klucz(rozwiazania, d.arkusz, 1, folder_.sciezka());
}

#ifdef DREIECKE_PNG
using testy::Px;

constexpr double PX_NA_MM = 10;   // pdftoppm -r 254

// Each figure of the document as the search wants it: the dots' centres and
// nine points along each segment, in pixels, from the shapes in content.xml.
std::vector<std::vector<Px>> figury_dokumentu(const std::string& tresc) {
    // The figures at scale, not the sketches nor the squares.
    const std::regex grupa(R"re(<draw:g [^>]*draw:name="Figur [^"]*">([\s\S]*?)</draw:g>)re");
    const std::regex kolo(
        R"re(<draw:circle [^>]*svg:x="([-0-9.]+)mm" svg:y="([-0-9.]+)mm" svg:width="([0-9.]+)mm" svg:height="([0-9.]+)mm")re");
    const std::regex linia(
        R"re(<draw:line [^>]*svg:x1="([-0-9.]+)mm" svg:y1="([-0-9.]+)mm" svg:x2="([-0-9.]+)mm" svg:y2="([-0-9.]+)mm")re");
    std::vector<std::vector<Px>> figury;
    for (auto g = std::sregex_iterator(tresc.begin(), tresc.end(), grupa); g != std::sregex_iterator(); ++g) {
        const std::string k = (*g)[1];
        figury.emplace_back();
        for (auto c = std::sregex_iterator(k.begin(), k.end(), kolo); c != std::sregex_iterator(); ++c)
            figury.back().push_back({(std::stod((*c)[1]) + std::stod((*c)[3]) / 2) * PX_NA_MM,
                                     (std::stod((*c)[2]) + std::stod((*c)[4]) / 2) * PX_NA_MM});
        for (auto l = std::sregex_iterator(k.begin(), k.end(), linia); l != std::sregex_iterator(); ++l)
            for (int i = 1; i < 10; ++i) {
                const double t = i / 10.0;
                figury.back().push_back({(std::stod((*l)[1]) * (1 - t) + std::stod((*l)[3]) * t) * PX_NA_MM,
                                         (std::stod((*l)[2]) * (1 - t) + std::stod((*l)[4]) * t) * PX_NA_MM});
            }
    }
    return figury;
}

// Where on the pages the figure is drawn whole: the page's index and its origin.
std::optional<std::pair<size_t, Px>> gdzie(const std::vector<testy::Obraz>& strony, const std::vector<Px>& f) {
    for (size_t s = 0; s < strony.size(); ++s)
        if (const auto p = testy::znajdz_figure(strony[s], f)) return std::pair{s, *p};
    return std::nullopt;
}

std::string content_xml(const Dokument& d, const fs::path& robocze) {
    return testy::wyjscie(
        "python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(\"content.xml\"))' '" +
            d.odt.string() + "'",
        robocze);
}

// The solution pages rendered at 10 pixels to the millimetre: every figure
// of the document stands drawn on one of them, its dots and segments where
// its shapes say; the construction (triangle 38, set at the scale its task
// states, its given lengths whole millimetres) is found as the task
// describes it, its base and height within half a millimetre of that scale.
TEST_F(Libreoffice, RysunkiNaSwoichMiejscachIWSkali) {
    const Dokument d = dokument(testy::numery({6, 38, 120}), "skala");
    const int pierwsza = testy::strony_zadan(d.arkusz)[0] + 1;
    const std::vector<testy::Obraz> strony =
        testy::strony_png(d.pdf, pierwsza, testy::liczba_stron(d.pdf, folder_.sciezka()), folder_.sciezka());
    const auto figury = figury_dokumentu(content_xml(d, folder_.sciezka()));
    ASSERT_EQ(figury.size(), 3u);
    for (const auto& f : figury) {
        EXPECT_GE(f.size(), 4u + 3u * 9u);   // the dots and three segments at least
        EXPECT_TRUE(gdzie(strony, f)) << "a figure is not drawn";
    }
    std::string zadania;
    for (int s = 1; s < pierwsza; ++s) zadania += testy::strona_pdf(d.pdf, s, folder_.sciezka());
    const double mm = testy::skala_zadania(zadania);
    EXPECT_EQ(mm, 3);
    const dreiecke::Zadanie& z = d.arkusz.grupy[0][1];
    ASSERT_EQ(z.rodzaj, dreiecke::RodzajZadania::konstruieren);
    for (const int dl : {z.a1 + z.a2, z.a1, z.ha}) EXPECT_EQ(dl * mm, std::round(dl * mm)) << dl;
    testy::sprawdz_konstrukcje(strony, z, mm);
}

// Constructions that need more room than a shared page gives, as the
// browser prints them: 381 in the text's width, 260 on a page of its own,
// the pages as planned, each solution figure at its scale.
TEST_F(Libreoffice, KonstrukcjeWiekszychPokoi) {
    dreiecke::OpcjeBlatt o = testy::numery({6, 381, 260});
    o.aufgaben = {dreiecke::RodzajZadania::konstruieren};
    const Dokument d = dokument(o, "pokoje");
    EXPECT_EQ(testy::strony_zadan(d.arkusz), std::vector<int>{3});
    testy::sprawdz_arkusz_konstrukcji(d.pdf, d.arkusz, folder_.sciezka());
}

// The other kinds' figures, the two-figure tasks' side by side: all seven
// drawn on the solution pages where their shapes say.
TEST_F(Libreoffice, RysunkiNowychRodzajow) {
    const Dokument d = dokument(testy::nowe_rodzaje_z_punktami(), "nowe");
    const int pierwsza = testy::strony_zadan(d.arkusz)[0] + 1;
    const std::vector<testy::Obraz> strony =
        testy::strony_png(d.pdf, pierwsza, testy::liczba_stron(d.pdf, folder_.sciezka()), folder_.sciezka());
    const auto figury = figury_dokumentu(content_xml(d, folder_.sciezka()));
    ASSERT_EQ(figury.size(), 7u);
    for (size_t i = 0; i < figury.size(); ++i) EXPECT_TRUE(gdzie(strony, figury[i])) << "figure " << i << " is not drawn";
}
#endif

}  // namespace
#endif
