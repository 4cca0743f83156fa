// Pictures at unusual upper bases: each figure either prints at a legible size
// at a scale that keeps the labels and the centre line readable, or gives way
// to a note in its column saying why it is not drawn, the right reason given.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "eksport/obraz_svg.h"
#include "eksport/przyklad.h"
#include "export/opis_figury.h"
#include "export/zapis_svg.h"

namespace {

namespace r = dreiecke::rysunek;
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();
constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();

// One row of the table: g holds the three upper bases in the order przyklad_jednego takes them,
// for the trapezoid and then right trapezoids 1 and 2.
struct Przypadek {
    std::array<int32_t, 3> g;
    // Drawn (true) or replaced by a note, per picture (trapezoid, right
    // trapezoids, parallelograms) and side.
    std::array<std::array<bool, 2>, 3> rysowane;
};

std::ostream& operator<<(std::ostream& os, const Przypadek& p) {
    return os << "trapez 7 " << p.g[0] << " " << p.g[1] << " " << p.g[2];
}

class NietypowePodstawy : public ::testing::TestWithParam<Przypadek> {};

// Takes each point's position from the description and looks in the SVG text only for whether it
// was drawn, so a figure left out can still be counted and measured.
TEST_P(NietypowePodstawy, FiguraCzytelnaAlboUwaga) {
    const Przypadek& p = GetParam();
    auto s = testy::przyklad_jednego(p.g[0], p.g[1], p.g[2]);
    const r::Konstrukcja opisy[] = {r::opis_trojk_trap(*s), r::opis_trap(*s), r::opis_rownol(*s)};
    for (size_t i = 0; i < 3; ++i) {
        const std::string svg = r::jako_svg(opisy[i]);
        const testy::ObrazSvg o = testy::czytaj_obraz(svg);
        EXPECT_GE(o.mm(), r::SVG_SKALA_MIN) << i;
        EXPECT_GE(o.wys_mm, 40.0) << i;
        // The picture negates y, so a zero could come out as a negative zero. The closing quote
        // keeps values such as -0.5 from matching.
        EXPECT_EQ(svg.find("\"-0\""), std::string::npos) << i;
        for (int strona = 0; strona < 2; ++strona) {
            // Inverted infinite bounds let the first point set all four. They mean nothing until a
            // point is found, hence the assertion on punkty before they are used.
            double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
            size_t punkty = 0, narysowane = 0;
            for (const r::Element& e : opisy[i].elementy) {
                const auto* pt = std::get_if<r::Punkt>(&e);
                // The last character of a point's name tells its side, '0' or '1', so a point with
                // an empty name would break this test.
                if (!pt || pt->nazwa.back() != static_cast<char>('0' + strona)) continue;
                ++punkty;
                narysowane += svg.find("<circle id=\"" + pt->nazwa + "\"") != std::string::npos;
                x0 = std::min(x0, pt->x);
                x1 = std::max(x1, pt->x);
                y0 = std::min(y0, pt->y);
                y1 = std::max(y1, pt->y);
            }
            // Sides count from 0 but note ids from 1: side 0 has Hinweis1.
            const bool uwaga = svg.find("id=\"Hinweis" + std::to_string(strona + 1) + "\"") != std::string::npos;
            ASSERT_GT(punkty, 0u);
            if (p.rysowane[i][static_cast<size_t>(strona)]) {
                EXPECT_EQ(narysowane, punkty) << i << " " << strona;
                EXPECT_FALSE(uwaga) << i << " " << strona;
                // The shorter extent decides: a figure can be very wide and still too flat to
                // read.
                EXPECT_GE(std::min(x1 - x0, y1 - y0) * o.mm(), r::SVG_FIGURA_MIN_MM) << i << " " << strona;
            } else {
                // A figure is replaced as a whole; a single circle left beside the note fails
                // here.
                EXPECT_EQ(narysowane, 0u) << i << " " << strona;
                EXPECT_TRUE(uwaga) << i << " " << strona;
                EXPECT_NE(svg.find("nicht gezeichnet"), std::string::npos) << i;
            }
        }
    }
}

constexpr std::array<bool, 2> OBA{true, true};
constexpr std::array<bool, 2> LEWY{true, false};
constexpr std::array<bool, 2> ZADEN{false, false};

// The bases don't affect the triangle on the left of the first picture or the parallelograms, so
// those stay drawn in every row. With MAX32 the trapezoid's lower base is 5 + 9 + 2147483647 =
// 2147483661 against a height of 12.
INSTANTIATE_TEST_SUITE_P(
    Tabela, NietypowePodstawy,
    ::testing::Values(Przypadek{{10, 20, 4}, {OBA, OBA, OBA}},
                      Przypadek{{-100, -100, -100}, {OBA, OBA, OBA}},          // wide but readable
                      Przypadek{{-1000, -1000, -1000}, {LEWY, ZADEN, OBA}},    // was 4.8 mm high
                      Przypadek{{-100000, -100000, -100000}, {LEWY, ZADEN, OBA}},   // was 0.0 mm
                      Przypadek{{MIN32, 0, 0}, {LEWY, OBA, OBA}},
                      Przypadek{{MAX32, MAX32, MAX32}, {LEWY, ZADEN, OBA}}));  // flat slivers

// Which figure gives way, and what its note says, when the page cannot hold
// both: two boxes beside the centre line, made by hand, each with its title.
// Where the width limits the scale the widest goes, called too wide, even
// beside a narrow figure higher than it is wide; where the height does, the
// highest, called too high.
struct Pudlo {
    double x0, y0, x1, y1;
};

struct Ustapienie {
    const char* nazwa;
    Pudlo lewe, prawe;
    std::array<const char*, 2> uwagi;   // per side: the note's reason, nullptr while drawn
};

std::ostream& operator<<(std::ostream& os, const Ustapienie& u) { return os << u.nazwa; }

r::Konstrukcja dwa_pudla(const Pudlo& lewe, const Pudlo& prawe) {
    r::Konstrukcja k;
    const char* tytuly[] = {"Links", "Rechts"};
    const Pudlo* pudla[] = {&lewe, &prawe};
    for (int strona = 0; strona < 2; ++strona) {
        k.elementy.emplace_back(r::Etykieta{strona, 0, strona ? 0.5 : -7.5, 3.0, tytuly[strona]});
        const Pudlo& p = *pudla[strona];
        const std::pair<double, double> rogi[] = {{p.x0, p.y0}, {p.x1, p.y0}, {p.x1, p.y1}, {p.x0, p.y1}};
        for (int i = 0; i < 4; ++i) {
            const char nazwa[] = {'P', static_cast<char>('0' + i), static_cast<char>('0' + strona), '\0'};
            k.elementy.emplace_back(r::Punkt{nazwa, rogi[i].first, rogi[i].second});
        }
    }
    k.elementy.emplace_back(r::Os{{"P101", 0.0, 4.0}, {"P102", 0.0, -4.0}, "S00"});
    return k;
}

class UstapienieFigury : public ::testing::TestWithParam<Ustapienie> {};

TEST_P(UstapienieFigury, NajwiekszaWOgraniczajacymWymiarze) {
    const Ustapienie& u = GetParam();
    const r::Rozmieszczenie ro = r::rozmiesc(dwa_pudla(u.lewe, u.prawe), r::UkladSvg{});
    std::string uwagi;   // the notes' lines joined
    for (const r::Napis& n : ro.napisy)
        if (n.uwaga) uwagi.append(uwagi.empty() ? "" : " ").append(n.tekst);
    const char* tytuly[] = {"Links", "Rechts"};
    for (size_t strona = 0; strona < 2; ++strona) {
        const bool narysowana = std::any_of(ro.rysowane.begin(), ro.rysowane.end(), [&](const r::Rysowany& e) {
            const auto* k = std::get_if<r::Kropka>(&e);
            return k && k->nazwa.size() == 3 && k->nazwa.back() == static_cast<char>('0' + strona);   // not P101, P102
        });
        const std::string uwaga = std::string(tytuly[strona]) + " nicht gezeichnet: bei diesen Ma\xC3\x9F" "en zu ";
        if (u.uwagi[strona]) {
            EXPECT_FALSE(narysowana) << tytuly[strona];
            EXPECT_NE(uwagi.find(uwaga + u.uwagi[strona] + " f\xC3\xBCr ein lesbares Bild."), std::string::npos) << uwagi;
        } else {
            EXPECT_TRUE(narysowana) << tytuly[strona];
            EXPECT_EQ(uwagi.find(tytuly[strona]), std::string::npos) << uwagi;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, UstapienieFigury,
    ::testing::Values(
        // 54 units across: the width limits the scale; the tall box alone fits.
        Ustapienie{"breit_neben_hoch", {-3, -3, -2, 42}, {2, -3, 46, -2}, {nullptr, "breit"}},
        Ustapienie{"breit", {-5, -3, -2, 1}, {2, -3, 80, 1}, {nullptr, "breit"}},
        // Higher than wide itself, yet it is the width that does not fit.
        Ustapienie{"breit_aber_hoeher", {-5, -3, -2, 1}, {2, -3, 50, 55}, {nullptr, "breit"}},
        // 104 units high: the height limits it.
        Ustapienie{"hoch", {-3, -3, -2, 100}, {2, -3, 5, 1}, {"hoch", nullptr}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
