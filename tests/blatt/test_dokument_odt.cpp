// The OpenDocument sheet as a package: what a strict reader checks
// (tests/blatt/sprawdz_odt.py: the mimetype entry, the manifest, well-formed
// parts, every style defined), the same bytes for the same sheet, and the
// figures' shapes at the scale the task states. Linux only: Python and
// xmllint do not run beside the Windows tests.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/dokument_odt.h"
#include "blatt/katalog_blatt.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/wydruk.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;

dreiecke::OpcjeBlatt jako_odt(dreiecke::OpcjeBlatt o) {
    o.format = dreiecke::FormatBlatt::odt;
    return o;
}

// Writes the sheet through the command and returns the file.
fs::path zapisz(const fs::path& folder, const dreiecke::OpcjeBlatt& o) {
    testy::zapisz_arkusz(o, folder);
    return testy::plik_arkusza(o, folder);
}

TEST(DokumentOdt, PakietDlaScislegoCzytnika) {
    testy::TymczasowyFolder folder;
    dreiecke::OpcjeBlatt grupy = testy::losowanie(4, 7, 3);
    grupy.titel = "Dreiecke & Trapeze <8b> – \"Übung\"";
    const std::pair<const char*, dreiecke::OpcjeBlatt> przypadki[] = {{"numery", testy::numery({6, 38, 120})},
                                                                      {"grupy", grupy},
                                                                      {"neue Arten mit Punkten", testy::nowe_rodzaje_z_punktami()},
                                                                      {"Klassenarbeit", testy::klassenarbeit()}};
    for (const auto& [nazwa, o] : przypadki) {
        const fs::path plik = zapisz(folder.sciezka() / nazwa, jako_odt(o));
        std::vector<fs::path> pliki = {plik};
        if (o.loesungen == dreiecke::Loesungen::getrennt) pliki.push_back(testy::plik_rozwiazan(jako_odt(o), plik.parent_path()));
        for (const fs::path& p : pliki) {
            const fs::path raport = folder.sciezka() / "raport.txt";
            EXPECT_EQ(testy::uruchom("python3 '" + (testy::zrodla() / "tests/blatt/sprawdz_odt.py").string() + "' '" +
                                         p.string() + "'",
                                     raport),
                      0)
                << nazwa << " " << p.filename() << ": " << testy::czytaj_plik(raport);
        }
    }
}

TEST(DokumentOdt, TenSamArkuszTeSameBajty) {
    testy::TymczasowyFolder folder;
    const dreiecke::OpcjeBlatt o = jako_odt(testy::losowanie(3, 2024, 2));
    const std::string pierwszy = testy::czytaj_plik(zapisz(folder.sciezka() / "1", o));
    EXPECT_EQ(testy::czytaj_plik(zapisz(folder.sciezka() / "2", o)), pierwszy);
    auto s = testy::stan_blatt();
    EXPECT_EQ(dreiecke::dokument_odt(dreiecke::uloz_arkusz(*s, o, 2024), *s), pierwszy);
}

// Unpacks one part with Python's zip reader.
std::string czesc(const fs::path& plik, const char* nazwa) {
    const fs::path wynik = plik.parent_path() / "czesc.xml";
    EXPECT_EQ(testy::uruchom("python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1])"
                             ".read(sys.argv[2]))' '" +
                                 plik.string() + "' '" + nazwa + "'",
                             wynik),
              0);
    return testy::czytaj_plik(wynik);
}

// The construction's figure in the document: its segments span the base,
// the foot of ha lying on it, a · (the stated millimetres per unit) wide to
// the document's thousandth of a millimetre; every figure is a group of
// shapes. Triangle 38 (a = 44) is set at 3 mm: 132 mm.
TEST(DokumentOdt, KonstrukcjaWPodanejSkali) {
    testy::TymczasowyFolder folder;
    const std::string tresc = czesc(zapisz(folder.sciezka(), jako_odt(testy::numery({6, 38, 120}))), "content.xml");
    EXPECT_NE(tresc.find("im Maßstab 1 cm ≙ 3 mm und "), std::string::npos);
    const std::regex grupa(R"re(<draw:g [^>]*draw:name="Figur A(\d)">([\s\S]*?)</draw:g>)re");
    const std::regex linia(
        R"re(<draw:line [^>]*svg:x1="([-0-9.]+)mm" svg:y1="([-0-9.]+)mm" svg:x2="([-0-9.]+)mm" svg:y2="([-0-9.]+)mm")re");
    std::vector<double> szerokosci;
    for (auto g = std::sregex_iterator(tresc.begin(), tresc.end(), grupa); g != std::sregex_iterator(); ++g) {
        const std::string ksztalty = (*g)[2];
        double x0 = INFINITY, x1 = -INFINITY;
        for (auto l = std::sregex_iterator(ksztalty.begin(), ksztalty.end(), linia); l != std::sregex_iterator(); ++l)
            for (const int i : {1, 3}) {
                x0 = std::min(x0, std::stod((*l)[i]));
                x1 = std::max(x1, std::stod((*l)[i]));
            }
        EXPECT_NE(ksztalty.find("<draw:circle"), std::string::npos);
        EXPECT_NE(ksztalty.find("<draw:polyline"), std::string::npos) << "the right angle's mark";
        EXPECT_NE(ksztalty.find("<draw:frame"), std::string::npos) << "the labels";
        szerokosci.push_back(x1 - x0);
    }
    ASSERT_EQ(szerokosci.size(), 3u);
    EXPECT_NEAR(szerokosci[1], 44 * 3.0, 0.002);
}

// Millimetres per unit as the note states them: "1 cm ≙ 1 cm", "1 cm ≙
// 0,5 mm"; two for the two figures when they differ.
std::vector<double> skale_z_opisu(const std::string& opis) {
    std::vector<double> mm;
    const std::regex skala(R"re(≙ ([0-9]+(?:,[0-9]+)?) (mm|cm))re");
    for (auto m = std::sregex_iterator(opis.begin(), opis.end(), skala); m != std::sregex_iterator(); ++m)
        mm.push_back(std::stod(std::regex_replace((*m)[1].str(), std::regex(","), ".")) * ((*m)[2] == "cm" ? 10 : 1));
    return mm;
}

// The other kinds with --punkte (7 + 9 + 8 + 12 + 6 points): each task's
// points beside its heading and again beside its solution's, the total on
// the group's page and over its solutions. The parallelograms and the right
// trapezoids draw both figures, each at the scale its note states (triangle
// 644's parallelograms at two): each stands ha high between its dots.
// Without --punkte no point is written.
TEST(DokumentOdt, NoweRodzajeZPunktami) {
    testy::TymczasowyFolder folder;
    const dreiecke::OpcjeBlatt o = jako_odt(testy::nowe_rodzaje_z_punktami());
    const std::string tresc = czesc(zapisz(folder.sciezka() / "punkte", o), "content.xml");

    std::string punkty;
    const std::regex naglowek(R"re(>Aufgabe (\d)[^<]*<text:tab/><text:span text:style-name="Punkte">([^<]*)</text:span>)re");
    for (auto m = std::sregex_iterator(tresc.begin(), tresc.end(), naglowek); m != std::sregex_iterator(); ++m)
        punkty += (*m)[1].str() + ": " + (*m)[2].str() + "; ";
    EXPECT_EQ(punkty, "1: 7 Punkte; 2: 9 Punkte; 3: 8 Punkte; 4: 12 Punkte; 5: 6 Punkte; "
                      "1: 7 Punkte; 2: 9 Punkte; 3: 8 Punkte; 4: 12 Punkte; 5: 6 Punkte; ");
    const size_t suma = tresc.find("Datum: ________________<text:tab/><text:span text:style-name=\"Punkte\">______ / "
                                   "42 Punkte</text:span>");
    EXPECT_LT(suma, tresc.find(">Aufgabe 1<"));
    EXPECT_GT(tresc.find("Insgesamt 42 Punkte"), tresc.find(">Lösungen<"));
    EXPECT_EQ(czesc(zapisz(folder.sciezka() / "bez", jako_odt(testy::numery({6, 38, 644, 1, 120}))), "content.xml")
                  .find("Punkte"),
              std::string::npos);

    auto s = testy::stan_blatt();
    const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 0);
    const std::regex grupa(R"re(<draw:g [^>]*draw:name="([^"]*)">([\s\S]*?)</draw:g>)re");
    const std::regex kolo(R"re(<draw:circle [^>]*svg:y="([-0-9.]+)mm" svg:width="[0-9.]+mm" svg:height="([0-9.]+)mm")re");
    size_t od = tresc.find(">Lösungen<");
    for (size_t i = 0; i < a.grupy[0].size(); ++i) {
        const dreiecke::Zadanie& z = a.grupy[0][i];
        SCOPED_TRACE(i + 1);
        const size_t koniec = std::min(tresc.find("Loesungstitel", tresc.find("Loesungstitel", od) + 1), tresc.size());
        const std::string rozwiazanie = tresc.substr(od, koniec - od);
        od = koniec;
        const std::string znacznik = " im Maßstab 1 cm ≙ ";
        const size_t i_opisu = rozwiazanie.find(znacznik);
        ASSERT_NE(i_opisu, std::string::npos);
        const std::string opis = rozwiazanie.substr(i_opisu, rozwiazanie.find("</text:p>", i_opisu) - i_opisu);
        const std::vector<double> skale = skale_z_opisu(opis);
        std::vector<std::string> nazwy;
        std::vector<double> wysokosci;
        for (auto g = std::sregex_iterator(rozwiazanie.begin(), rozwiazanie.end(), grupa); g != std::sregex_iterator();
             ++g) {
            nazwy.push_back((*g)[1]);
            const std::string k = (*g)[2];
            double y0 = INFINITY, y1 = -INFINITY;
            for (auto c = std::sregex_iterator(k.begin(), k.end(), kolo); c != std::sregex_iterator(); ++c) {
                const double y = std::stod((*c)[1]) + std::stod((*c)[2]) / 2;
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
            wysokosci.push_back(y1 - y0);
        }
        const std::string nr = std::to_string(i + 1);
        if (z.rodzaj != dreiecke::RodzajZadania::parallelogramm && z.rodzaj != dreiecke::RodzajZadania::rechtwinklig) {
            EXPECT_EQ(nazwy, std::vector<std::string>{"Figur A" + nr});
            EXPECT_EQ(skale.size(), 1u) << opis;
            continue;
        }
        EXPECT_EQ(nazwy, (std::vector<std::string>{"Figur A" + nr + ".1", "Figur A" + nr + ".2"}));
        ASSERT_EQ(wysokosci.size(), 2u);
        ASSERT_FALSE(skale.empty());
        for (size_t f = 0; f < 2; ++f)
            EXPECT_NEAR(wysokosci[f], z.ha * skale[std::min(f, skale.size() - 1)], 0.002) << opis;
        if (z.nr == 644) {
            EXPECT_EQ(skale.size(), 2u) << opis;
        }
    }
}

// The command the note names carries the format and the points.
TEST(DokumentOdt, NotatkaZCalymPoleceniem) {
    testy::TymczasowyFolder folder;
    dreiecke::OpcjeBlatt o = jako_odt(testy::losowanie(3, 2024, 2));
    o.punkte = true;
    EXPECT_NE(czesc(zapisz(folder.sciezka(), o), "content.xml")
                  .find("Dieses Blatt erneut erzeugen: dreiecke blatt --anzahl 3 --zufall 2024 --gruppen 2 --punkte "
                        "--format odt</text:p>"),
              std::string::npos);
}

}  // namespace
#endif
