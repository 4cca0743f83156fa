// Pictures of the four constructions: well-formed XML, every point of the
// .zir at the same place in the .svg, rendered by a real renderer with the
// vertices where the coordinates say, and written beside the files on request.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "eksport/przyklad.h"
#include "ekrany/zapis_plikow.h"
#include "export/opis_figury.h"
#include "export/zapis_svg.h"
#include "export/zapis_zir.h"
#include "wspolne/obraz_png.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
namespace r = dreiecke::rysunek;

struct XY {
    double x, y;
};

// name -> (a, b) of every match of a pattern with three groups.
std::map<std::string, XY> wspolrzedne(const std::string& tekst, const char* wzor) {
    std::map<std::string, XY> wynik;
    const std::regex re(wzor);
    for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), re); it != std::sregex_iterator(); ++it)
        wynik[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3])};
    return wynik;
}

std::map<std::string, XY> punkty_zir(const std::string& zir) {
    return wspolrzedne(zir, R"re(<Point name="(\w+)" x="([^"]+)" y="([^"]+)")re");
}
std::map<std::string, XY> punkty_svg(const std::string& svg) {
    return wspolrzedne(svg, R"re(<circle id="(\w+)" cx="([^"]+)" cy="([^"]+)")re");
}

struct ViewBox {
    double x, y, w, h;
};
ViewBox viewbox(const std::string& svg) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(svg, m, std::regex(R"re(viewBox="(\S+) (\S+) (\S+) (\S+)")re")));
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

struct Rodzaj {
    const char* nazwa;
    r::Konstrukcja (*opis)(const dreiecke::Stan&);
    bool dwa_trojkaty;
};

std::ostream& operator<<(std::ostream& os, const Rodzaj& r) { return os << r.nazwa; }

const Rodzaj RODZAJE[] = {{"dreieck_7_8", r::opis_2_trojk, true},
                          {"dreieck_7_trapez", r::opis_trojk_trap, false},
                          {"trapez_rechtwinklingen_aus_dreieck_7", r::opis_trap, false},
                          {"parallel_aus_dreieck_7", r::opis_rownol, false}};

class Rysunek : public ::testing::TestWithParam<Rodzaj> {
protected:
    void SetUp() override {
        auto s = GetParam().dwa_trojkaty ? testy::przyklad_dwoch() : testy::przyklad_jednego(10, 20, 4);
        k_ = GetParam().opis(*s);
        zir_ = r::jako_zir(k_);
        svg_ = r::jako_svg(k_);
        plik_ = folder_.sciezka() / (std::string(GetParam().nazwa) + ".svg");
        testy::zapisz_plik(plik_, svg_);
    }

    // The description's coordinate of a point, as both files take it.
    XY dokladnie(const std::string& nazwa) const {
        const r::Punkt* p = r::znajdz_punkt(k_, nazwa);
        EXPECT_NE(p, nullptr) << nazwa;
        return p ? XY{p->x, p->y} : XY{NAN, NAN};
    }

    testy::TymczasowyFolder folder_;
    fs::path plik_;
    r::Konstrukcja k_;
    std::string zir_, svg_;
};

TEST_P(Rysunek, PoprawnyXml) { testy::sprawdz_xmllint(plik_); }

// The same names at the same places, y pointing up: the picture negates it.
// The picture holds the coordinates in full, the .zir to six digits.
TEST_P(Rysunek, KazdyPunktZirWTymSamymMiejscu) {
    const auto zir = punkty_zir(zir_);
    const auto svg = punkty_svg(svg_);
    ASSERT_GE(zir.size(), 6u);
    EXPECT_EQ(svg.size(), zir.size());
    const ViewBox vb = viewbox(svg_);
    for (const auto& [nazwa, p] : zir) {
        const auto it = svg.find(nazwa);
        ASSERT_NE(it, svg.end()) << nazwa << " missing from the picture";
        const XY d = dokladnie(nazwa);
        EXPECT_EQ(it->second.x, d.x) << nazwa;
        EXPECT_EQ(it->second.y, -d.y) << nazwa;
        EXPECT_NEAR(it->second.x, p.x, 5e-6 * std::max(1.0, std::abs(p.x))) << nazwa;
        EXPECT_NEAR(it->second.y, -p.y, 5e-6 * std::max(1.0, std::abs(p.y))) << nazwa;
        EXPECT_GT(it->second.x, vb.x);
        EXPECT_LT(it->second.x, vb.x + vb.w);
        EXPECT_GT(it->second.y, vb.y);
        EXPECT_LT(it->second.y, vb.y + vb.h);
    }
}

// Every segment of the file joins the same two points in the picture.
TEST_P(Rysunek, OdcinkiMiedzyTymiSamymiPunktami) {
    const auto zir = punkty_zir(zir_);
    const std::regex odcinek_zir(R"re(<Segment name="(\w+)" type="thick" from="(\w+)" to="(\w+)")re");
    const std::regex linia_svg(R"re(<line id="(\w+)" x1="([^"]+)" y1="([^"]+)" x2="([^"]+)" y2="([^"]+)")re");
    std::map<std::string, std::vector<double>> linie;
    for (auto it = std::sregex_iterator(svg_.begin(), svg_.end(), linia_svg); it != std::sregex_iterator(); ++it)
        linie[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), std::stod((*it)[5])};
    size_t odcinki = 0;
    for (auto it = std::sregex_iterator(zir_.begin(), zir_.end(), odcinek_zir); it != std::sregex_iterator();
         ++it, ++odcinki) {
        ASSERT_TRUE(zir.count((*it)[2]) && zir.count((*it)[3])) << (*it)[0];
        const XY a = dokladnie((*it)[2]), b = dokladnie((*it)[3]);
        EXPECT_EQ(linie[(*it)[1]], (std::vector<double>{a.x, -a.y, b.x, -b.y})) << (*it)[0];
    }
    EXPECT_EQ(linie.size(), odcinki);
}

// Square at each right angle: its outer corners lie on the two legs, at the
// same distance from the vertex, and the middle corner closes the square.
TEST_P(Rysunek, KwadratKataProstegoNaRamionach) {
    const auto zir = punkty_zir(zir_);
    const std::regex kat_zir(R"re(<Angle name="(\w+)".*first="(\w+)" root="(\w+)" second="(\w+)")re");
    size_t katy = 0;
    for (auto it = std::sregex_iterator(zir_.begin(), zir_.end(), kat_zir); it != std::sregex_iterator(); ++it) {
        ++katy;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(svg_, m, std::regex("<polyline id=\"" + (*it)[1].str() +
                                                          R"re(" points="(\S+),(\S+) (\S+),(\S+) (\S+),(\S+)")re")));
        const XY a{std::stod(m[1]), -std::stod(m[2])}, c{std::stod(m[3]), -std::stod(m[4])},
            b{std::stod(m[5]), -std::stod(m[6])};
        const XY w = zir.at((*it)[3]), p = zir.at((*it)[2]), d = zir.at((*it)[4]);
        const auto wzdluz = [&](XY q, XY ku) {   // q on the ray from w toward ku
            const double kx = ku.x - w.x, ky = ku.y - w.y, qx = q.x - w.x, qy = q.y - w.y;
            EXPECT_NEAR(kx * qy - ky * qx, 0.0, 1e-3 * std::hypot(kx, ky)) << (*it)[1];
            EXPECT_GT(kx * qx + ky * qy, 0.0) << (*it)[1];
            return std::hypot(qx, qy);
        };
        const double bok = wzdluz(a, p);
        EXPECT_NEAR(wzdluz(b, d), bok, 1e-4);
        EXPECT_GT(bok, 0.05);
        EXPECT_NEAR(c.x, a.x + b.x - w.x, 1e-4);
        EXPECT_NEAR(c.y, a.y + b.y - w.y, 1e-4);
    }
    EXPECT_EQ(katy, 2u);
}

// Prints on A4: 180 mm wide, the height in the viewBox's proportion.
TEST_P(Rysunek, RozmiarNaA4) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg_, m, std::regex(R"x(width="(\S+)mm" height="(\S+)mm")x")));
    const ViewBox vb = viewbox(svg_);
    EXPECT_DOUBLE_EQ(std::stod(m[1]), 180.0);
    EXPECT_NEAR(std::stod(m[2]), 180.0 * vb.h / vb.w, 0.05);
    EXPECT_LE(std::stod(m[2]), 260.0);
}

#ifdef DREIECKE_PNG
// The renderer draws every vertex where its coordinates map to in pixels, and
// leaves the free corner of the picture white.
TEST_P(Rysunek, RsvgRysujeWierzcholkiNaMiejscu) {
#ifdef _WIN32
    GTEST_SKIP() << "no renderer beside the Windows test runs";
#else
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert not found: install the Debian package librsvg2-bin";
    const fs::path png = folder_.sciezka() / "obraz.png";
    constexpr uint32_t SZEROKOSC = 1200;
    const std::string polecenie = "rsvg-convert -f png -w " + std::to_string(SZEROKOSC) + " -o '" + png.string() +
                                  "' '" + plik_.string() + "'";
    ASSERT_EQ(std::system(polecenie.c_str()), 0) << polecenie;
    const testy::ObrazPng obraz = testy::czytaj_png(png);
    const uint32_t szer = obraz.szer, wys = obraz.wys;
    const std::vector<uint8_t>& piksele = obraz.piksele;
    ASSERT_EQ(szer, SZEROKOSC);
    const ViewBox vb = viewbox(svg_);
    ASSERT_NEAR(wys, SZEROKOSC * vb.h / vb.w, 1.0);

    const auto piksel = [&](double x, double y) {
        const auto px = static_cast<uint32_t>(std::floor((x - vb.x) / vb.w * szer));
        const auto py = static_cast<uint32_t>(std::floor((-y - vb.y) / vb.h * wys));
        return piksele[size_t{std::min(py, wys - 1)} * szer + std::min(px, szer - 1)];
    };
    for (const auto& [nazwa, p] : punkty_zir(zir_)) EXPECT_LT(piksel(p.x, p.y), 64) << nazwa;
    EXPECT_GT(piksel(vb.x + 0.01, -(vb.y + 0.01)), 250) << "corner not white";
    size_t ciemne = 0;
    for (uint8_t v : piksele) ciemne += v < 128;
    EXPECT_GT(ciemne, piksele.size() / 200) << "picture nearly blank";
    EXPECT_LT(ciemne, piksele.size() / 5) << "picture nearly black";
#endif
}
#endif

INSTANTIATE_TEST_SUITE_P(Cztery, Rysunek, ::testing::ValuesIn(RODZAJE),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// The writers with pictures on: each .svg beside its .zir, the .zir unchanged.
TEST(ZapisZRysunkami, SvgObokKazdegoPliku) {
    testy::TymczasowyFolder folder;
    auto s = testy::przyklad_jednego(10, 20, 4);
    s->rysunki = true;
    s->folder_zapisu = folder.sciezka().string();
    for (auto zapis : {dreiecke::zapisz_zbiory_trojk_trap, dreiecke::zapisz_zbiory_trap, dreiecke::zapisz_zbiory_rownol})
        EXPECT_FALSE(zapis(*s));
    EXPECT_EQ(testy::zawartosc_folderu(folder.sciezka()),
              (std::set<std::string>{"dreieck_7_trapez.zir", "dreieck_7_trapez.svg",
                                     "trapez_rechtwinklingen_aus_dreieck_7.zir",
                                     "trapez_rechtwinklingen_aus_dreieck_7.svg", "parallel_aus_dreieck_7.zir",
                                     "parallel_aus_dreieck_7.svg"}));
    EXPECT_EQ(testy::czytaj_plik(folder.sciezka() / "parallel_aus_dreieck_7.zir"),
              testy::oczekiwany("parallel_aus_dreieck_7.zir"));
    EXPECT_EQ(testy::czytaj_plik(folder.sciezka() / "parallel_aus_dreieck_7.svg"),
              r::jako_svg(r::opis_rownol(*s)));
}

// A picture that cannot be written is reported like a file: by its name, while
// the .zir beside it is written.
TEST(ZapisZRysunkami, NieudanyRysunekZgloszony) {
    testy::TymczasowyFolder folder;
    auto s = testy::przyklad_dwoch();
    s->rysunki = true;
    s->folder_zapisu = folder.sciezka().string();
    fs::create_directory(folder.sciezka() / "dreieck_7_8.svg");   // a folder where the picture belongs
    const dreiecke::Zapisane zapisane = dreiecke::pliki_2_trojk(*s);
    ASSERT_EQ(zapisane.size(), 2u);
    EXPECT_FALSE(zapisane[0].blad);
    ASSERT_TRUE(zapisane[1].blad);
    EXPECT_EQ(zapisane[1].blad->rfind("Fehler: " + (folder.sciezka() / "dreieck_7_8.svg").string() +
                                          " nicht geschrieben: ",
                                      0),
              0u)
        << *zapisane[1].blad;
    EXPECT_EQ(testy::czytaj_plik(folder.sciezka() / "dreieck_7_8.zir"), testy::oczekiwany("dreieck_7_8.zir"));
    EXPECT_EQ(dreiecke::zapisz_zbior_2_trojk(*s), zapisane[1].blad);
}

}  // namespace
