// Pictures at unusual upper bases: each figure either prints at a legible size
// at a scale that keeps the labels and the centre line readable, or gives way
// to a note in its column saying why it is not drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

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

}  // namespace
