// The OpenDocument sheet as a package: what a strict reader checks
// (tests/blatt/sprawdz_odt.py: the mimetype entry, the manifest, well-formed
// parts, every style defined), the same bytes for the same sheet, and the
// figures' shapes at the scale the task states; over the whole catalogue in
// every kind of task, the right-angle marks inside their own frames and
// within 45 % of their legs, and every fo:color as #rrggbb. Linux only: Python
// and xmllint do not run beside the Windows tests.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/dokument_odt.h"
#include "blatt/katalog_blatt.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/wydruk.h"
#include "wspolne/atrybut_xml.h"
#include "wspolne/pliki.h"
#include "wspolne/znaki_kata.h"

namespace {

namespace fs = std::filesystem;
using testy::atrybut;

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

// The parts of a document that hold styles and shapes.
struct CzesciOdt {
    std::string nazwa, content, styles;
};

double mm(const std::string& tag, const std::string& nazwa) { return std::strtod(atrybut(tag, nazwa).c_str(), nullptr); }

// Each tag `<nazwa ...>` of the text, in order.
std::vector<std::string> tagi(const std::string& tekst, const std::string& nazwa) {
    std::vector<std::string> w;
    for (size_t p = tekst.find("<" + nazwa + " "); p != std::string::npos; p = tekst.find("<" + nazwa + " ", p + 1))
        w.push_back(tekst.substr(p, tekst.find('>', p) - p + 1));
    return w;
}

// A polyline's points in its own frame, the viewBox's units.
std::vector<testy::PunktRysunku> punkty(const std::string& tag) {
    std::vector<testy::PunktRysunku> w;
    std::istringstream t(atrybut(tag, "draw:points"));
    testy::PunktRysunku p{};
    char przecinek = 0;
    while (t >> p.x >> przecinek >> p.y) w.push_back(p);
    return w;
}

// Every kind of task over the whole catalogue, one sheet each, and a sheet
// whose triangle (684, 684, 37 in place of entry 1) is too flat to draw at
// its scale: its note is written in the note's colour.
class OdtKatalogu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testy::TymczasowyFolder folder;
        std::vector<std::pair<std::string, std::string>> pliki;   // name, package
        auto s = testy::stan_blatt();
        for (size_t r = 0; r < dreiecke::NAZWY_RODZAJOW.size(); ++r) {
            dreiecke::OpcjeBlatt o = jako_odt({});
            for (int32_t n = 1; n <= dreiecke::LICZBA_TROJKATOW; ++n) o.numery.push_back(n);
            o.aufgaben = {static_cast<dreiecke::RodzajZadania>(r)};
            pliki.emplace_back(dreiecke::NAZWY_RODZAJOW[r], *dreiecke::dokument_odt(dreiecke::uloz_arkusz(*s, o, 0), *s));
        }
        auto plaski = testy::stan_blatt();
        plaski->bok_a1[0] = plaski->bok_a2[0] = 684;
        plaski->wys_ha[0] = 37;
        dreiecke::OpcjeBlatt o = jako_odt(testy::numery({1}));
        pliki.emplace_back("zu flach", *dreiecke::dokument_odt(dreiecke::uloz_arkusz(*plaski, o, 0), *plaski));
        std::string polecenie = "python3 -c 'import sys, zipfile\nfor f in sys.argv[1:]: zipfile.ZipFile(f).extractall(f + \".d\")'";
        for (size_t i = 0; i < pliki.size(); ++i) {
            testy::zapisz_plik(folder.sciezka() / std::to_string(i), pliki[i].second);
            polecenie += " '" + (folder.sciezka() / std::to_string(i)).string() + "'";
        }
        ASSERT_EQ(testy::uruchom(polecenie, folder.sciezka() / "raport.txt"), 0)
            << testy::czytaj_plik(folder.sciezka() / "raport.txt");
        for (size_t i = 0; i < pliki.size(); ++i) {
            const fs::path d = folder.sciezka() / (std::to_string(i) + ".d");
            dokumenty_.push_back({pliki[i].first, testy::czytaj_plik(d / "content.xml"), testy::czytaj_plik(d / "styles.xml")});
        }
    }
    static void TearDownTestSuite() { dokumenty_.clear(); }
    static std::vector<CzesciOdt> dokumenty_;
};
std::vector<CzesciOdt> OdtKatalogu::dokumenty_;

// A polyline is drawn from its points within its frame (svg:viewBox), which
// svg:x to svg:height place on the page: a point outside it is drawn outside
// the box the document gives the shape.
TEST_F(OdtKatalogu, ZnakKataWSwojejRamce) {
    ASSERT_EQ(dokumenty_.size(), dreiecke::NAZWY_RODZAJOW.size() + 1);
    for (const CzesciOdt& d : dokumenty_) {
        SCOPED_TRACE(d.nazwa);
        size_t znaki = 0, bledy = 0;
        for (const std::string& tag : tagi(d.content, "draw:polyline")) {
            ++znaki;
            double w = -1, h = -1;
            std::sscanf(atrybut(tag, "svg:viewBox").c_str(), "0 0 %lf %lf", &w, &h);
            bool w_ramce = w > 0 && h > 0;
            for (const testy::PunktRysunku& p : punkty(tag)) w_ramce = w_ramce && p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h;
            if (!w_ramce && ++bledy <= 5) ADD_FAILURE() << tag;
        }
        EXPECT_EQ(bledy, 0u) << "of " << znaki;
        if (d.nazwa != "zu flach") {
            EXPECT_GE(znaki, static_cast<size_t>(dreiecke::LICZBA_TROJKATOW));
        }
    }
}

// Within each figure at scale (a group of style Figur; the sketches have no
// dots), the marks against the dots, in millimetres on the page: the document
// keeps thousandths.
TEST_F(OdtKatalogu, ZnakKataNajwyzej45ProcentRamienia) {
    constexpr std::string_view FIGURA = "<draw:g draw:style-name=\"Figur\" ";
    for (const CzesciOdt& d : dokumenty_) {
        SCOPED_TRACE(d.nazwa);
        size_t znaki = 0;
        std::vector<std::string> bledy;
        for (size_t g = d.content.find(FIGURA); g != std::string::npos; g = d.content.find(FIGURA, g + 1)) {
            const std::string grupa = d.content.substr(g, d.content.find("</draw:g>", g) - g);
            std::vector<testy::PunktRysunku> kropki;
            for (const std::string& tag : tagi(grupa, "draw:circle"))
                kropki.push_back({mm(tag, "svg:x") + mm(tag, "svg:width") / 2, mm(tag, "svg:y") + mm(tag, "svg:height") / 2});
            std::vector<testy::ZnakKataRysunku> naroza;
            for (const std::string& tag : tagi(grupa, "draw:polyline")) {
                double w = 0, h = 0;
                std::sscanf(atrybut(tag, "svg:viewBox").c_str(), "0 0 %lf %lf", &w, &h);
                const auto na_stronie = [&](testy::PunktRysunku p) {
                    return testy::PunktRysunku{mm(tag, "svg:x") + (w > 0 ? p.x * mm(tag, "svg:width") / w : 0),
                                               mm(tag, "svg:y") + (h > 0 ? p.y * mm(tag, "svg:height") / h : 0)};
                };
                const std::vector<testy::PunktRysunku> p = punkty(tag);
                ASSERT_EQ(p.size(), 3u) << tag;
                naroza.push_back({atrybut(tag, "draw:name"), na_stronie(p[0]), na_stronie(p[1]), na_stronie(p[2])});
            }
            znaki += naroza.size();
            for (const std::string& b : testy::bledy_znakow(kropki, naroza, 0.002)) bledy.push_back(b);
        }
        EXPECT_EQ(bledy.size(), 0u) << "of " << znaki << ", first: " << (bledy.empty() ? "" : bledy.front());
        if (d.nazwa != "zu flach") {
            EXPECT_GE(znaki, static_cast<size_t>(dreiecke::LICZBA_TROJKATOW));
        }
    }
}

// fo:color takes the six-digit form only (the schema's color type), in the
// styles and in the automatic styles of the labels and notes.
TEST_F(OdtKatalogu, KoloryJakoRrggbb) {
    const std::regex rrggbb("#[0-9a-fA-F]{6}");
    for (const CzesciOdt& d : dokumenty_) {
        for (const auto& [czesc, xml] : {std::pair{"styles.xml", &d.styles}, std::pair{"content.xml", &d.content}}) {
            SCOPED_TRACE(d.nazwa + ", " + czesc);
            const std::regex kolor(R"re(fo:color="([^"]*)")re");
            size_t kolory = 0;
            for (auto m = std::sregex_iterator(xml->begin(), xml->end(), kolor); m != std::sregex_iterator(); ++m, ++kolory)
                EXPECT_TRUE(std::regex_match((*m)[1].str(), rrggbb)) << (*m)[0];
            EXPECT_GT(kolory, 0u);
        }
    }
    // The note's own paragraph style gives it its colour.
    const std::string& tresc = dokumenty_.back().content;
    const size_t uwaga = tresc.find("nicht gezeichnet");
    ASSERT_NE(uwaga, std::string::npos);
    const size_t akapit = tresc.rfind("<text:p ", uwaga);
    const std::string styl = atrybut(tresc.substr(akapit, tresc.find('>', akapit) - akapit + 1), "text:style-name");
    const size_t definicja = tresc.find("<style:style style:name=\"" + styl + "\"");
    ASSERT_NE(definicja, std::string::npos) << styl;
    const std::string kolor = atrybut(tresc.substr(definicja, tresc.find("</style:style>", definicja) - definicja), "fo:color");
    EXPECT_TRUE(std::regex_match(kolor, rrggbb)) << styl << ": " << kolor;
}

}  // namespace
#endif
