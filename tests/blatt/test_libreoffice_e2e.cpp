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
        Dokument d{testy::zapisz_arkusz(o, folder), testy::plik_arkusza(o, folder), folder / "arbeitsblatt.pdf"};
        testy::wyjscie("soffice -env:UserInstallation=file://" + (folder_.sciezka() / "profil").string() +
                           " --headless --convert-to pdf --outdir '" + folder.string() + "' '" + d.odt.string() + "'",
                       folder_.sciezka());
        EXPECT_TRUE(fs::exists(d.pdf)) << "LibreOffice (Debian package libreoffice-writer-nogui) wrote no PDF";
        return d;
    }

    testy::TymczasowyFolder folder_;
};

// Pages: each group's tasks from a new page, as in the browser's print (three
// fit on one unless the construction's answer room is large), then the
// solutions, each with its figure below its values. With --punkte the total
// stands on the group's first page and over its solutions, each task's points
// beside it there too.
TEST_F(Libreoffice, WydrukA4StronyITekst) {
    struct Przypadek {
        const char* nazwa;
        dreiecke::OpcjeBlatt o;
        std::vector<int> strony_grup;
        int strony_rozwiazan;
        const char* suma = nullptr;   // --punkte: the total on each group's first page
    };
    dreiecke::OpcjeBlatt grupy = testy::losowanie(3, 11, 2);
    grupy.titel = "Klasse 8b – Übung";
    const Przypadek przypadki[] = {{"numery", testy::numery({6, 38, 120}), {1}, 2},
                                   {"grupy", grupy, {2, 2}, 3},
                                   {"neue Arten mit Punkten", testy::nowe_rodzaje_z_punktami(), {2}, 2, "/ 20 Punkte"}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Dokument d = dokument(p.o, p.nazwa);
        testy::sprawdz_strony(d.pdf, d.arkusz, p.strony_grup, p.strony_rozwiazan, folder_.sciezka());
        if (!p.suma) continue;
        EXPECT_NE(testy::strona_pdf(d.pdf, 1, folder_.sciezka()).find(p.suma), std::string::npos);
        std::string rozwiazania;
        for (int s = 3; s <= 4; ++s) rozwiazania += testy::strona_pdf(d.pdf, s, folder_.sciezka()) + " ";
        EXPECT_NE(rozwiazania.find("Zusammen 20 Punkte"), std::string::npos) << rozwiazania;
        // Each solution's points between its head and its values.
        for (size_t i = 0; i < d.arkusz.grupy[0].size(); ++i) {
            const dreiecke::Zadanie& z = d.arkusz.grupy[0][i];
            const size_t glowa = rozwiazania.find("Aufgabe " + std::to_string(i + 1) + " (Dreieck");
            ASSERT_NE(glowa, std::string::npos) << i;
            const size_t nastepna = rozwiazania.find("Aufgabe " + std::to_string(i + 2) + " (Dreieck", glowa);
            EXPECT_TRUE(testy::zawiera(rozwiazania.substr(glowa, nastepna - glowa), std::to_string(z.punkte) + " Punkte"))
                << i;
        }
    }
}

#ifdef DREIECKE_PNG
using testy::Px;

constexpr double PX_NA_MM = 10;   // pdftoppm -r 254

// Each figure of the document as the search wants it: the dots' centres and
// nine points along each segment, in pixels, from the shapes in content.xml.
std::vector<std::vector<Px>> figury_dokumentu(const std::string& tresc) {
    const std::regex grupa(R"re(<draw:g [^>]*>([\s\S]*?)</draw:g>)re");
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

// The construction as the task sets it, independent of any layout: the base
// a from B to C, the apex above the foot of ha at a1 from B (or mirrored, at
// a2), at `mm` millimetres per unit; its dots and points along its segments.
std::vector<Px> konstrukcja(const dreiecke::Zadanie& z, double mm, bool odbita) {
    const double a = (z.a1 + z.a2) * mm * PX_NA_MM;
    const double stopa = (odbita ? z.a2 : z.a1) * mm * PX_NA_MM;
    const Px b{0, 0}, c{a, 0}, w{stopa, -z.ha * mm * PX_NA_MM}, h{stopa, 0};
    std::vector<Px> p = {b, c, w, h};
    for (const auto& [od, do_] : {std::pair{b, c}, std::pair{b, w}, std::pair{w, c}, std::pair{w, h}})
        for (int i = 1; i < 10; ++i) p.push_back({od.x + (do_.x - od.x) * i / 10, od.y + (do_.y - od.y) * i / 10});
    return p;
}

// The pages of the PDF from `od` to `do_`, rendered at 10 pixels to the millimetre.
std::vector<testy::Obraz> strony_png(const Dokument& d, int od, int do_, const fs::path& robocze) {
    std::vector<testy::Obraz> strony;
    for (int nr = od; nr <= do_; ++nr) {
        const fs::path png = d.pdf.parent_path() / ("strona" + std::to_string(nr));
        testy::wyjscie("pdftoppm -f " + std::to_string(nr) + " -l " + std::to_string(nr) +
                           " -r 254 -gray -png -singlefile '" + d.pdf.string() + "' '" + png.string() + "'",
                       robocze);
        strony.push_back(testy::czytaj_obraz(png.string() + ".png"));
        EXPECT_NEAR(strony.back().szer, 2100, 2);
        EXPECT_NEAR(strony.back().wys, 2970, 2);
    }
    return strony;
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
// states) is found as the task describes it, and its base, dot edge to dot
// edge, is a at that scale within half a millimetre.
TEST_F(Libreoffice, RysunkiNaSwoichMiejscachIWSkali) {
    const Dokument d = dokument(testy::numery({6, 38, 120}), "skala");
    const std::vector<testy::Obraz> strony = strony_png(d, 2, 3, folder_.sciezka());
    const auto figury = figury_dokumentu(content_xml(d, folder_.sciezka()));
    ASSERT_EQ(figury.size(), 3u);
    for (const auto& f : figury) {
        EXPECT_GE(f.size(), 4u + 3u * 9u);   // the dots and three segments at least
        EXPECT_TRUE(gdzie(strony, f)) << "a figure is not drawn";
    }

    // The scale as the task page prints it.
    std::smatch m;
    const std::string zadania = testy::strona_pdf(d.pdf, 1, folder_.sciezka());
    ASSERT_TRUE(std::regex_search(zadania, m, std::regex("Konstruiere das Dreieck im Maßstab 1 LE ≙ ([0-9,]+) mm")))
        << zadania;
    const double mm = std::stod(std::regex_replace(m[1].str(), std::regex(","), "."));
    EXPECT_EQ(mm, 3);
    const dreiecke::Zadanie& z = d.arkusz.grupy[0][1];
    ASSERT_EQ(z.rodzaj, dreiecke::RodzajZadania::konstruieren);
    std::optional<std::pair<size_t, Px>> znaleziona;
    for (const bool odbita : {false, true})
        if (!znaleziona) znaleziona = gdzie(strony, konstrukcja(z, mm, odbita));
    ASSERT_TRUE(znaleziona) << "the construction is not drawn at 1 LE = " << mm << " mm";
    const auto& [s, poczatek] = *znaleziona;
    const testy::Obraz& o = strony[s];
    const long y = std::lround(poczatek.y);
    long lewy = std::lround(poczatek.x), prawy = std::lround(poczatek.x + (z.a1 + z.a2) * mm * PX_NA_MM);
    const auto ciemny = [&](long x) { return o.piksele[static_cast<size_t>(y) * o.szer + static_cast<size_t>(x)] < 110; };
    while (lewy > 0 && ciemny(lewy - 1)) --lewy;
    while (prawy + 1 < static_cast<long>(o.szer) && ciemny(prawy + 1)) ++prawy;
    const double podstawa_mm = static_cast<double>(prawy + 1 - lewy) / PX_NA_MM;
    EXPECT_NEAR(podstawa_mm, (z.a1 + z.a2) * mm + 2 * dreiecke::rysunek::SVG_PROMIEN_MM, 0.5);
}

// The other kinds' figures, the two-figure tasks' side by side: all seven
// drawn on the solution pages where their shapes say.
TEST_F(Libreoffice, RysunkiNowychRodzajow) {
    const Dokument d = dokument(testy::nowe_rodzaje_z_punktami(), "nowe");
    const std::vector<testy::Obraz> strony = strony_png(d, 3, 4, folder_.sciezka());
    const auto figury = figury_dokumentu(content_xml(d, folder_.sciezka()));
    ASSERT_EQ(figury.size(), 7u);
    for (size_t i = 0; i < figury.size(); ++i) EXPECT_TRUE(gdzie(strony, figury[i])) << "figure " << i << " is not drawn";
}
#endif

}  // namespace
#endif
