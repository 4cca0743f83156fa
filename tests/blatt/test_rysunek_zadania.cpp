// The figures of the tasks: one half of the triangle-and-trapezoid description
// each, drawn at the scale the sheet states.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <variant>

#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/rysunek_zadania.h"
#include "export/eksport_wyboru.h"
#include "export/opis_zadania.h"

namespace {

namespace r = dreiecke::rysunek;

struct Liczby {
    size_t punkty = 0, odcinki = 0, katy = 0, osie = 0;
    std::set<int> strony;   // of the labels
};

Liczby policz(const r::Konstrukcja& k) {
    Liczby l;
    for (const r::Element& e : k.elementy) {
        if (const auto* t = std::get_if<r::Etykieta>(&e)) l.strony.insert(t->strona);
        l.punkty += std::holds_alternative<r::Punkt>(e);
        l.odcinki += std::holds_alternative<r::Odcinek>(e);
        l.katy += std::holds_alternative<r::Kat>(e);
        l.osie += std::holds_alternative<r::Os>(e);
    }
    return l;
}

TEST(OpisZadania, PolowyOpisuTrojkataITrapezu) {
    const auto s = testy::stan_blatt();
    dreiecke::przygotuj_jeden(*s, 6, {7, 0, 0});
    const r::Konstrukcja calosc = r::opis_trojk_trap(*s);
    const r::Konstrukcja trojkat = r::opis_trojkata(*s);
    const r::Konstrukcja trapez = r::opis_trapezu(*s);
    const Liczby t = policz(trojkat), z = policz(trapez);
    EXPECT_EQ(t.punkty, 4u);
    EXPECT_EQ(t.odcinki, 5u);
    EXPECT_EQ(t.katy, 1u);
    EXPECT_EQ(t.osie, 0u);
    EXPECT_EQ(t.strony, std::set<int>{0});
    EXPECT_EQ(z.punkty, 6u);
    EXPECT_EQ(z.odcinki, 7u);
    EXPECT_EQ(z.katy, 1u);
    EXPECT_EQ(z.osie, 0u);
    EXPECT_EQ(z.strony, std::set<int>{1});
    // The same points at the same places as in the whole construction.
    for (const r::Konstrukcja* k : {&trojkat, &trapez})
        for (const r::Element& e : k->elementy)
            if (const auto* p = std::get_if<r::Punkt>(&e)) {
                const r::Punkt* w = r::znajdz_punkt(calosc, p->nazwa);
                ASSERT_NE(w, nullptr) << p->nazwa;
                EXPECT_EQ(w->x, p->x);
                EXPECT_EQ(w->y, p->y);
            }
    EXPECT_EQ(trojkat.elementy.size() + trapez.elementy.size() + 1, calosc.elementy.size());   // + the centre line
}

double liczba(const std::string& svg, const std::string& wzor) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(svg, m, std::regex(wzor))) << wzor;
    return m.empty() ? 0 : std::stod(m[1]);
}

// The base as printed: its drawing length times millimetres per drawing unit
// is the base in length units times the stated scale.
TEST(RysunekZadania, PodstawaWPodanejSkali) {
    struct Przypadek {
        int32_t nr;
        dreiecke::RodzajZadania rodzaj;
        const char* od;
        const char* do_;
        double dlugosc;   // in length units
    };
    const Przypadek przypadki[] = {{6, dreiecke::RodzajZadania::konstruieren, "P00", "P20", 14},
                                   {38, dreiecke::RodzajZadania::konstruieren, "P00", "P20", 44},
                                   {6, dreiecke::RodzajZadania::trapez, "P01", "P31", 21},
                                   {120, dreiecke::RodzajZadania::trapez, "P01", "P31", 65}};
    const auto s = testy::stan_blatt();
    for (const Przypadek& p : przypadki) {
        dreiecke::OpcjeBlatt o = testy::numery({p.nr});
        o.aufgaben = {p.rodzaj};
        const dreiecke::Zadanie z = dreiecke::uloz_arkusz(*s, o, 0).grupy.at(0).at(0);
        const auto roboczy = std::make_unique<dreiecke::Stan>(*s);
        const dreiecke::RysunekZadania rys = dreiecke::rysunek_zadania(*roboczy, z, "x-");
        const std::string& svg = rys.svg;
        EXPECT_EQ(svg.rfind("<svg", 0), 0u);
        const double szer_mm = liczba(svg, R"re(style="width:([0-9.]+)mm;)re");
        const double wys_mm = liczba(svg, R"re(;height:([0-9.]+)mm")re");
        const double vb_w = liczba(svg, R"re(viewBox="\S+ \S+ (\S+) )re");
        EXPECT_LE(szer_mm, dreiecke::RYSUNEK_SZEROKOSC_MM);
        EXPECT_LE(wys_mm, dreiecke::RYSUNEK_WYSOKOSC_MM);
        const std::string od = std::string(R"re(<circle id="x-)re") + p.od + R"re(" cx="([^"]+)")re";
        const std::string do_ = std::string(R"re(<circle id="x-)re") + p.do_ + R"re(" cx="([^"]+)")re";
        const double dl_mm = std::abs(liczba(svg, do_) - liczba(svg, od)) * szer_mm / vb_w;
        EXPECT_NEAR(dl_mm, p.dlugosc * rys.mm_na_jednostke, 0.1) << p.nr << " " << rys.skala;
    }
}

}  // namespace
