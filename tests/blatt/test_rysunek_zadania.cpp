// The figures of the tasks: one half of the triangle-and-trapezoid description
// each, drawn at the scale the sheet states.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/tresc_zadania.h"
#include "export/eksport_wyboru.h"
#include "export/opis_zadania.h"
#include "zapytania/konstrukcja_w_mm.h"
#include "zapytania/zapytanie.h"
#include "export/zapis_svg.h"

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

dreiecke::Zadanie zadanie_nr(const dreiecke::Stan& s, int32_t nr, dreiecke::RodzajZadania rodzaj) {
    dreiecke::OpcjeBlatt o = testy::numery({nr});
    o.aufgaben = {rodzaj};
    return dreiecke::uloz_arkusz(s, o, 0).grupy.at(0).at(0);
}

// What the printed picture holds, in millimetres on paper: its size, the
// extent of its dots, its labels' font sizes and the bottom of the lowest.
struct Wydruk {
    double szer = 0, wys = 0, mm_na_jednostke = 0;
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;   // the dots' centres
    double pismo_min = INFINITY, dol_napisow = -INFINITY;
    size_t napisy = 0;
    std::vector<std::array<double, 3>> wierzcholki;   // corner names: x, baseline, font size
};

Wydruk wydruk(const std::string& svg) {
    Wydruk w;
    w.szer = liczba(svg, R"re(style="width:([0-9.]+)mm;)re");
    w.wys = liczba(svg, R"re(;height:([0-9.]+)mm")re");
    w.mm_na_jednostke = w.szer / liczba(svg, R"re(viewBox="\S+ \S+ (\S+) )re");
    const double vx = liczba(svg, R"re(viewBox="(\S+) )re"), vy = liczba(svg, R"re(viewBox="\S+ (\S+) )re");
    const std::regex kolo(R"re(<circle id="[^"]+" cx="([^"]+)" cy="([^"]+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kolo); it != std::sregex_iterator(); ++it) {
        const double x = (std::stod((*it)[1]) - vx) * w.mm_na_jednostke;
        const double y = (std::stod((*it)[2]) - vy) * w.mm_na_jednostke;
        w.x0 = std::min(w.x0, x);
        w.x1 = std::max(w.x1, x);
        w.y0 = std::min(w.y0, y);
        w.y1 = std::max(w.y1, y);
    }
    const std::regex napis(R"re(<text( id="[^"]*")? x="([^"]+)" y="([^"]+)" font-size="([^"]+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), napis); it != std::sregex_iterator(); ++it) {
        const double pismo = std::stod((*it)[4]) * w.mm_na_jednostke;
        const double y = (std::stod((*it)[3]) - vy) * w.mm_na_jednostke;
        if ((*it)[1].str().find("Ecke-") != std::string::npos) {
            w.wierzcholki.push_back({(std::stod((*it)[2]) - vx) * w.mm_na_jednostke, y, pismo});
            continue;
        }
        w.pismo_min = std::min(w.pismo_min, pismo);
        // The baseline plus DejaVu Sans's descent, under a quarter of the size.
        w.dol_napisow = std::max(w.dol_napisow, y + 0.25 * pismo);
        ++w.napisy;
    }
    return w;
}

// The scale from the figure's own extent: the base and its height (the
// trapezoid: a + g and ha), the largest of the list that fits the room, worked
// out by hand. The base as printed, its drawing length times millimetres per
// drawing unit, is the base in length units times that scale.
TEST(RysunekZadania, PodstawaWPodanejSkali) {
    using dreiecke::RodzajZadania;
    struct Przypadek {
        int32_t nr;
        RodzajZadania rodzaj;
        const char* od;
        const char* do_;
        double dlugosc;      // in length units
        const char* skala;   // as the note states it
    };
    const Przypadek przypadki[] = {
        {6, RodzajZadania::konstruieren, "P00", "P20", 14, "1 cm ≙ 5 mm"},    // 14 × 12: 1 cm is 120 mm high
        {38, RodzajZadania::konstruieren, "P00", "P20", 44, "1 cm ≙ 3 mm"},   // 44 × 12: 4 mm is 176 mm wide
        // 43 × 60: 2 mm is 120 mm high, 1,5 mm gives a = 64,5 mm.
        {120, RodzajZadania::konstruieren, "P00", "P20", 43, "1 cm ≙ 1 mm"},
        {6, RodzajZadania::berechnen, "P00", "P20", 14, "1 cm ≙ 3 mm"},       // 14 × 12 beside the values
        {6, RodzajZadania::trapez, "P01", "P31", 21, "1 cm ≙ 3 mm"},          // (14 + 7) × 12
        {120, RodzajZadania::trapez, "P01", "P31", 65, "1 cm ≙ 0,5 mm"},      // (43 + 22) × 60: 1 mm is 60 mm high
        // Two figures, the first's ids after "x-1-", the second's after "x-2-", each
        // at its own scale. Parallelograms 10 × 12 (4 mm is 48 mm high) and
        // 18 × 12 (4 mm is 72 mm wide).
        {6, RodzajZadania::parallelogramm, "1-P10", "1-P20", 5, "1 cm ≙ 3 mm"},
        {6, RodzajZadania::parallelogramm, "2-P21", "2-P31", 9, "1 cm ≙ 3 mm"},
        // 22 × 60 and 64 × 60: 1 mm is 60 mm high.
        {120, RodzajZadania::parallelogramm, "2-P21", "2-P31", 32, "1 cm ≙ 0,5 mm"},
        // 18 × 40 and 396 × 40: at one scale the first would be 2 mm wide.
        {644, RodzajZadania::parallelogramm, "1-P10", "1-P20", 9,
         "1 cm ≙ 1 mm (Parallelogramm 1) und 1 cm ≙ 0,1 mm (Parallelogramm 2)"},
        {644, RodzajZadania::parallelogramm, "2-P21", "2-P31", 198,
         "1 cm ≙ 1 mm (Parallelogramm 1) und 1 cm ≙ 0,1 mm (Parallelogramm 2)"},
        // Right trapezoids (5 + 7) × 12 and (9 + 7) × 12: 4 mm is 48 mm high.
        {6, RodzajZadania::rechtwinklig, "1-P00", "1-P20", 12, "1 cm ≙ 3 mm"},
        {6, RodzajZadania::rechtwinklig, "2-P01", "2-P21", 16, "1 cm ≙ 3 mm"},
        {38, RodzajZadania::heron, "P00", "P20", 44, "1 cm ≙ 1,5 mm"},        // 44 × 12: 2 mm is 88 mm wide
    };
    const auto s = testy::stan_blatt();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nr);
        const auto roboczy = std::make_unique<dreiecke::Stan>(*s);
        const dreiecke::RysunekZadania rys = dreiecke::rysunek_zadania(*roboczy, zadanie_nr(*s, p.nr, p.rodzaj), "x-");
        EXPECT_EQ(rys.svg.rfind("<svg", 0), 0u);
        // The picture that holds the two points.
        const size_t poczatek = rys.svg.rfind("<svg", rys.svg.find(std::string("id=\"x-") + p.od + "\""));
        const std::string svg = rys.svg.substr(poczatek, rys.svg.find("</svg>", poczatek) - poczatek);
        EXPECT_EQ(rys.skala, p.skala);
        const Wydruk w = wydruk(svg);
        const std::string od = std::string(R"re(<circle id="x-)re") + p.od + R"re(" cx="([^"]+)")re";
        const std::string do_ = std::string(R"re(<circle id="x-)re") + p.do_ + R"re(" cx="([^"]+)")re";
        const double dl_mm = std::abs(liczba(svg, do_) - liczba(svg, od)) * w.mm_na_jednostke;
        const size_t figura = std::string(p.od).rfind("2-", 0) == 0 ? 1 : 0;
        ASSERT_LT(figura, rys.figury.size());
        EXPECT_NEAR(dl_mm, p.dlugosc * rys.figury[figura].mm_na_jednostke, 0.01) << rys.skala;
    }
}

TEST(RysunekZadania, SkalaZListyNauczycieli) {
    struct Przypadek {
        double szer, wys;
        dreiecke::MiejsceRysunku miejsce;
        double mm;
    };
    const Przypadek przypadki[] = {
        {15, 10, {150, 100}, 10},      // exactly the room
        {15.5, 10, {150, 100}, 5},
        {150, 10, {150, 100}, 1},      // exactly, at 1 mm
        {151, 10, {150, 100}, 0.5},
        {10, 34, {150, 100}, 2},       // the height decides: 3 mm would be 102 mm
        {300, 20, {150, 100}, 0.5},
        {1e6, 1, {150, 100}, 0.01},    // nothing fits: the smallest
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(dreiecke::skala_rysunku(p.szer, p.wys, p.miejsce), p.mm) << p.szer << " × " << p.wys;

    const std::pair<double, const char*> teksty[] = {
        {10, "1 cm"}, {5, "5 mm"}, {1.5, "1,5 mm"}, {1, "1 mm"}, {0.5, "0,5 mm"}, {0.05, "0,05 mm"}};
    for (const auto& [mm, tekst] : teksty) EXPECT_EQ(dreiecke::tekst_skali(mm), tekst);
}

// Over the whole catalogue and every kind of task: the scale is the largest
// of the list that fits the figure's room (a construction's the largest that
// also makes a, a1 and ha whole millimetres in the first of its rooms where
// one does, else whole half millimetres, else the largest that fits the
// room beside other tasks; a construction with and without a page of its
// own), a construction's longest side prints at least 45 mm long and
// names its four points beside their dots, the picture is cropped to the
// figure (or to the narrowest label column) and fits the sheet's 174 mm, its
// labels print at least 2.5 mm high and stand above the figure.
// The figures of a task, width and height in length units as worked out from
// the triangle: the triangle a × ha, the trapezoid (a + g) × ha, the
// parallelograms 2 a1 × ha and 2 a2 × ha, the right trapezoids (a1 + g) × ha
// and (a2 + g) × ha.
std::vector<std::array<double, 2>> rozmiary(const dreiecke::WierszTabeli& w, const dreiecke::Zadanie& z) {
    const double ha = w.ha;
    switch (z.rodzaj) {
        case dreiecke::RodzajZadania::trapez: return {{1.0 * w.t.bok_a + z.g, ha}};
        case dreiecke::RodzajZadania::parallelogramm: return {{2.0 * w.a1, ha}, {2.0 * w.a2, ha}};
        case dreiecke::RodzajZadania::rechtwinklig: return {{1.0 * w.a1 + z.g, ha}, {1.0 * w.a2 + z.g, ha}};
        default: return {{1.0 * w.t.bok_a, ha}};
    }
}

std::vector<std::string> obrazy(const std::string& svg) {
    std::vector<std::string> w;
    for (size_t i = svg.find("<svg"); i != std::string::npos; i = svg.find("<svg", i + 1))
        w.push_back(svg.substr(i, svg.find("</svg>", i) - i));
    return w;
}

TEST(RysunekZadania, KazdyTrojkatKatalogu) {
    using dreiecke::RodzajZadania;
    const auto s = testy::stan_blatt();
    const auto roboczy = std::make_unique<dreiecke::Stan>(*s);
    size_t rysunki = 0;
    double najkrotsza = INFINITY;
    // Each kind, a construction also where it may take its page alone.
    std::vector<std::pair<RodzajZadania, bool>> rodzaje;
    for (size_t r = 0; r < dreiecke::NAZWY_RODZAJOW.size(); ++r) {
        rodzaje.emplace_back(static_cast<RodzajZadania>(r), false);
        if (rodzaje.back().first == RodzajZadania::konstruieren) rodzaje.emplace_back(RodzajZadania::konstruieren, true);
    }
    for (const dreiecke::WierszTabeli& wiersz : dreiecke::wiersze_tabeli(*s, {})) {
        for (const auto& [rodzaj, strona] : rodzaje) {
            const bool konstrukcja = rodzaj == RodzajZadania::konstruieren;
            const dreiecke::Zadanie z = dreiecke::zadanie(wiersz, rodzaj, {}, strona);
            const dreiecke::RysunekZadania rys = dreiecke::rysunek_zadania(*roboczy, z, "x-");
            const std::string nazwa =
                std::to_string(z.nr) + " " + dreiecke::nazwa_rodzaju(rodzaj) + (strona ? " alone on its page" : "");
            std::vector<dreiecke::MiejsceRysunku> miejsca = {dreiecke::MIEJSCE_ILUSTRACJI};
            if (konstrukcja) miejsca = {dreiecke::MIEJSCE_KONSTRUKCJI, dreiecke::MIEJSCE_KONSTRUKCJI_SZEROKIE};
            if (strona) miejsca.push_back(dreiecke::MIEJSCE_KONSTRUKCJI_STRONA);
            const auto figury = rozmiary(wiersz, z);
            const std::vector<std::string> svg = obrazy(rys.svg);
            ASSERT_EQ(svg.size(), figury.size()) << nazwa;
            ASSERT_EQ(rys.figury.size(), figury.size()) << nazwa;
            ASSERT_NEAR(rys.szer, figury[0][0], 1e-9) << nazwa;
            ASSERT_NEAR(rys.wys, figury[0][1], 1e-9) << nazwa;
            EXPECT_EQ(rys.mm_na_jednostke, rys.figury[0].mm_na_jednostke) << nazwa;
            if (rodzaj == RodzajZadania::konstruieren)
                najkrotsza = std::min(najkrotsza, std::max(figury[0][0], figury[0][1]) * rys.mm_na_jednostke);

            for (size_t f = 0; f < figury.size(); ++f) {
                const auto [szer, wys] = figury[f];
                ASSERT_NEAR(rys.figury[f].szer, szer, 1e-9) << nazwa;
                ASSERT_NEAR(rys.figury[f].wys, wys, 1e-9) << nazwa;
                // The largest scale of the list at which the figure fits (and,
                // for a construction, its given lengths measure out).
                const double mm = rys.figury[f].mm_na_jednostke;
                const auto i = std::find(dreiecke::SKALE_ZADAN.begin(), dreiecke::SKALE_ZADAN.end(), mm);
                ASSERT_NE(i, dreiecke::SKALE_ZADAN.end()) << nazwa;
                const auto miesci = [&](double s, const dreiecke::MiejsceRysunku& m) {
                    return szer * s <= m.szer && wys * s <= m.wys;
                };
                EXPECT_TRUE(std::any_of(miejsca.begin(), miejsca.end(), [&](const auto& m) { return miesci(mm, m); }))
                    << nazwa;
                const auto dobra = [&](double s, const dreiecke::MiejsceRysunku& m, double krok) {
                    if (!miesci(s, m)) return false;
                    if (!konstrukcja || krok == 0) return true;
                    for (const int64_t d : {int64_t{wiersz.t.bok_a}, int64_t{wiersz.a1}, int64_t{wiersz.ha}})
                        if (std::fabs(d * s / krok - std::round(d * s / krok)) > 1e-6) return false;
                    return true;
                };
                double oczekiwana = 0;
                for (const double krok : {1.0, 0.5, 0.0})
                    for (const dreiecke::MiejsceRysunku& m : krok == 0 ? std::vector{miejsca.front()} : miejsca)
                        for (const double s : dreiecke::SKALE_ZADAN)
                            if (oczekiwana == 0 && dobra(s, m, krok)) oczekiwana = s;
                ASSERT_NE(oczekiwana, 0) << nazwa;
                EXPECT_EQ(mm, oczekiwana) << nazwa;
                if (konstrukcja) {
                    const Wydruk w = wydruk(svg[f]);
                    ASSERT_EQ(w.wierzcholki.size(), 4u) << nazwa;
                    for (const auto& [x, y, pismo] : w.wierzcholki) {
                        EXPECT_GE(x, 0) << nazwa;
                        EXPECT_LE(x + pismo, w.szer) << nazwa;
                        EXPECT_GE(y - pismo, w.dol_napisow) << nazwa;
                        EXPECT_LE(y, w.wys) << nazwa;
                    }
                }
                const Wydruk w = wydruk(svg[f]);
                EXPECT_NEAR((w.x1 - w.x0), szer * mm, 0.01) << nazwa;
                EXPECT_NEAR((w.y1 - w.y0), wys * mm, 0.01) << nazwa;
                const double rama = 2 * (dreiecke::rysunek::SVG_MARGINES_MM + dreiecke::rysunek::SVG_PROMIEN_MM);
                EXPECT_LE(w.szer, std::max(dreiecke::RYSUNEK_MIN_SZEROKOSC_MM, szer * mm + rama) + 0.1) << nazwa;
                EXPECT_LE(w.szer, 174.0) << nazwa;
                EXPECT_GE(w.napisy, 2u) << nazwa;
                // Six significant digits in the file.
                EXPECT_GE(w.pismo_min, dreiecke::RYSUNEK_PISMO_MIN_MM * (1 - 1e-5)) << nazwa;
                EXPECT_LT(w.dol_napisow, w.y0 - dreiecke::rysunek::SVG_PROMIEN_MM) << nazwa;
                EXPECT_LE(w.y1 + rama / 2, w.wys + 0.1) << nazwa;
                ++rysunki;
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    // One figure for six kinds, two for the parallelograms and the right
    // trapezoids, a construction's with and without a page of its own.
    EXPECT_EQ(rysunki, 11u * dreiecke::LICZBA_TROJKATOW);
    EXPECT_GE(najkrotsza, 45.0);
}

// The ids of the two figures of one task stay apart.
TEST(RysunekZadania, DwieFiguryRozneId) {
    const auto s = testy::stan_blatt();
    const auto roboczy = std::make_unique<dreiecke::Stan>(*s);
    for (const auto rodzaj : {dreiecke::RodzajZadania::parallelogramm, dreiecke::RodzajZadania::rechtwinklig}) {
        const std::string svg = dreiecke::rysunek_zadania(*roboczy, zadanie_nr(*s, 6, rodzaj), "x-").svg;
        std::set<std::string> id;
        size_t ile = 0;
        const std::regex wzor(R"re( id="([^"]+)")re");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), wzor); it != std::sregex_iterator(); ++it, ++ile)
            id.insert((*it)[1]);
        EXPECT_GT(ile, 10u);
        EXPECT_EQ(id.size(), ile);
    }
}

}  // namespace

namespace {

// The words a task is set in, plain: its paragraphs one after another.
std::string tekst_zadania(const dreiecke::Zadanie& z) {
    std::string w;
    for (const dreiecke::Akapit& a : dreiecke::tresc_zadania(z).akapity) {
        for (const dreiecke::Fragment& f : a) w += f.tekst;
        w += "\n";
    }
    return testy::zwykly(w);
}

// The labels of a solution's figures as printed, their lines in the order of
// the construction file's rows.
std::vector<std::string> etykiety(const dreiecke::RysunekZadania& r) {
    std::vector<std::string> w;
    for (const dreiecke::WymiarFigury& f : r.figury)
        for (const dreiecke::rysunek::Napis& n : f.uklad.napisy) w.push_back(testy::zwykly(n.tekst));
    return w;
}

// The sheet's own words: Heron's formula named and F asked before ha, the
// trapezoid's gap closed by a rectangle, the parallelogram's copy turned
// about the midpoint of ha, a construction asking for its sketch and
// description; the figures titled and labelled in the sheet's words, with
// units, as the construction files are not.
TEST(Wortlaut, ZadaniaIEtykietyRysunkow) {
    using dreiecke::RodzajZadania;
    const auto s = testy::stan_blatt();
    const std::string heron = tekst_zadania(zadanie_nr(*s, 6, RodzajZadania::heron));
    EXPECT_NE(heron.find("den Flächeninhalt F mit der Heron'schen Formel, daraus die Höhe ha"), std::string::npos)
        << heron;
    EXPECT_NE(tekst_zadania(zadanie_nr(*s, 6, RodzajZadania::trapez))
                  .find("die Lücke wird durch ein Rechteck der Breite g geschlossen"),
              std::string::npos);
    EXPECT_NE(tekst_zadania(zadanie_nr(*s, 6, RodzajZadania::parallelogramm))
                  .find("um 180° um den Mittelpunkt M von ha gedreht"),
              std::string::npos);
    const std::string konstrukcja = tekst_zadania(zadanie_nr(*s, 6, RodzajZadania::konstruieren));
    for (const char* t : {"Fertige eine Planfigur an.", "Konstruiere das Dreieck im Maßstab 1 cm ≙ 5 mm",
                          "schreibe eine Konstruktionsbeschreibung.", "Miss die Seite c und gib sie in cm an."})
        EXPECT_NE(konstrukcja.find(t), std::string::npos) << t << "\n" << konstrukcja;
    const std::string berechnen = tekst_zadania(zadanie_nr(*s, 6, RodzajZadania::berechnen));
    EXPECT_NE(berechnen.find("die Höhen hb und hc (als gemischte Zahlen)."), std::string::npos) << berechnen;

    const struct {
        int32_t nr;
        RodzajZadania rodzaj;
        std::vector<std::string> etykiety;
    } przypadki[] = {
        {76, RodzajZadania::berechnen,
         {"Dreieck Nr. 76", "a = 39 cm, b = 41 cm, c = 50 cm", "(9 + 30 = 39)", "F = 780 cm²",
          "ha = 40 cm, hb = 38 2/41 cm, hc = 31 1/5 cm", "U = 130 cm"}},
        {6, RodzajZadania::parallelogramm,
         {"Parallelogramm 1", "a1 = 5 cm, b = 13 cm, ha = 12 cm, hb = 4 8/13 cm", "F1 = 60 cm²", "U1 = 36 cm",
          "Parallelogramm 2", "a2 = 9 cm, c = 15 cm, ha = 12 cm, hc = 7 1/5 cm", "F2 = 108 cm²", "U2 = 48 cm"}},
        {6, RodzajZadania::rechtwinklig,
         {"Trapez 1", "a1 + g = 12 cm, g = 7 cm, ha = 12 cm, b = 13 cm", "F1 = 114 cm²", "U1 = 44 cm", "Trapez 2",
          "a2 + g = 16 cm, g = 7 cm, ha = 12 cm, c = 15 cm", "F2 = 138 cm²", "U2 = 50 cm"}},
        {6, RodzajZadania::trapez,
         {"Trapez", "a = 21 cm, g = 7 cm, ha = 12 cm", "F = 168 cm²", "b = 15 cm, d = 13 cm", "U = 56 cm"}},
    };
    for (const auto& p : przypadki) {
        const auto roboczy = std::make_unique<dreiecke::Stan>(*s);
        std::vector<std::string> napisy = etykiety(dreiecke::rysunek_zadania(*roboczy, zadanie_nr(*s, p.nr, p.rodzaj), "x-"));
        // A label too long for its column breaks into lines: the same words.
        std::string razem, oczekiwane;
        for (const std::string& n : napisy) razem += n + " ";
        for (const std::string& n : p.etykiety) oczekiwane += n + " ";
        EXPECT_EQ(razem, oczekiwane) << p.nr;
    }
}

}  // namespace
