// Base entries at the ends of the 32-bit range and absurd catalogue values: the
// sums leave 32 bits and are written exactly; nothing overflows (the sanitizer
// build turns any undefined step into a failure) and no file holds inf or nan.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "eksport/przyklad.h"
#include "ekrany/zapis_plikow.h"
#include "wspolne/pliki.h"

namespace {

using testy::etykiety;
using dreiecke::Stan;

constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();

void oczekuj_skonczonych(const Stan& s) {
    for (int j : {0, 1, 3, 4, 5, 6, 7}) {
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(s.wsp_x[i][j])) << i << " " << j;
        EXPECT_TRUE(std::isfinite(s.wsp_y[1][j])) << j;
    }
}

void oczekuj_formatu_wszystkich(const Stan& s) {
    testy::sprawdz_format(dreiecke::tresc_2_trojk(s), 43);
    testy::sprawdz_format(dreiecke::tresc_trojk_trap(s), 46);
    testy::sprawdz_format(dreiecke::tresc_trap(s), 41);
    testy::sprawdz_format(dreiecke::tresc_rownol(s), 39);
}

// Triangle 7 (5, 9, 12) with all three upper bases at a limit. Lower bases,
// areas and perimeters worked out by hand:
//   MAX: lower bases 2147483661, 2147483652, 2147483656;
//        areas 6 * 4294967308, 6 * 4294967299, 6 * 4294967303.
//   MIN: lower bases -2147483634, -2147483643, -2147483639;
//        areas 6 * -4294967282, 6 * -4294967291, 6 * -4294967287.
struct Granica {
    int32_t g;
    std::vector<std::string> trapez;        // Text21, Text24, Text25
    std::vector<std::string> prostokatne;   // Text11 ... Text25
};

std::ostream& operator<<(std::ostream& os, const Granica& g) { return os << "upper bases " << g.g; }

class GranicePodstaw : public ::testing::TestWithParam<Granica> {};

TEST_P(GranicePodstaw, SumyPoza32BitamiDokladnie) {
    const Granica& p = GetParam();
    auto s = testy::przyklad_jednego(p.g, p.g, p.g);
    oczekuj_skonczonych(*s);
    oczekuj_formatu_wszystkich(*s);
    const auto trapez = etykiety(dreiecke::tresc_trojk_trap(*s));
    EXPECT_EQ((std::vector<std::string>{trapez[7], trapez[9], trapez[10]}), p.trapez);
    const auto prostokatne = etykiety(dreiecke::tresc_trap(*s));
    EXPECT_EQ(std::vector<std::string>(prostokatne.begin() + 2, prostokatne.end()), p.prostokatne);
}

INSTANTIATE_TEST_SUITE_P(
    Zakres, GranicePodstaw,
    ::testing::Values(
        Granica{MAX32,
                {R"(<Text name="Text21"  x="2.0" y="3.0">a=2147483661, b =2147483647, h =12</Text>)",
                 R"(<Text name="Text24" x="6.0" y="3.0">F =25769803848 </Text>)",
                 R"(<Text name="Text25" x="6.0" y="2.5">U =4294967336</Text>)"},
                {R"(<Text name="Text11"  x="-6.0" y="3.0">a=2147483652, b =2147483647, h =12, c =13</Text>)",
                 R"(<Text name="Text14" x="-2.0" y="3.0">F =25769803794 </Text>)",
                 R"(<Text name="Text15" x="-2.0" y="2.5">U =4294967324</Text>)",
                 R"(<Text name="Text21"  x="2.0" y="3.0">a=2147483656, b =2147483647, h =12, c =15</Text>)",
                 R"(<Text name="Text24" x="6.0" y="3.0">F =25769803818 </Text>)",
                 R"(<Text name="Text25" x="6.0" y="2.5">U =4294967330</Text>)"}},
        Granica{MIN32,
                {R"(<Text name="Text21"  x="2.0" y="3.0">a=-2147483634, b =-2147483648, h =12</Text>)",
                 R"(<Text name="Text24" x="6.0" y="3.0">F =-25769803692 </Text>)",
                 R"(<Text name="Text25" x="6.0" y="2.5">U =-4294967254</Text>)"},
                {R"(<Text name="Text11"  x="-6.0" y="3.0">a=-2147483643, b =-2147483648, h =12, c =13</Text>)",
                 R"(<Text name="Text14" x="-2.0" y="3.0">F =-25769803746 </Text>)",
                 R"(<Text name="Text15" x="-2.0" y="2.5">U =-4294967266</Text>)",
                 R"(<Text name="Text21"  x="2.0" y="3.0">a=-2147483639, b =-2147483648, h =12, c =15</Text>)",
                 R"(<Text name="Text24" x="6.0" y="3.0">F =-25769803722 </Text>)",
                 R"(<Text name="Text25" x="6.0" y="2.5">U =-4294967260</Text>)"}}),
    [](const auto& info) { return info.param.g > 0 ? std::string("max") : std::string("min"); });

// Catalogue entries far beyond any real triangle, with bases at both limits:
// any result will do as long as every step is defined and the files stay well-formed.
TEST(AbsurdalnyKatalog, WszystkiePlikiZdefiniowane) {
    const int32_t trojkaty[][3] = {
        {MAX32, MAX32, MAX32}, {MIN32, MIN32, MIN32}, {0, 0, 0},        {MAX32, MIN32, -1},
        {-5, -9, -12},         {1, MAX32, 2},         {MIN32, 3, MAX32}, {3, 4, MIN32},
    };
    testy::TymczasowyFolder folder;
    std::vector<std::filesystem::path> zapisane;
    int przypadek = 0;
    for (const auto& t : trojkaty) {
        for (int32_t g : {MIN32, 0, MAX32}) {
            // A folder per case: the names repeat.
            const auto podfolder = folder.sciezka() / std::to_string(++przypadek);
            std::filesystem::create_directory(podfolder);
            testy::WFolderze tu(podfolder);
            SCOPED_TRACE(std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]) +
                         ", upper bases " + std::to_string(g));
            auto s = std::make_unique<Stan>();
            testy::do_katalogu(*s, 1, t[0], t[1], t[2]);
            testy::do_katalogu(*s, 2, t[2], t[0], t[1]);
            testy::opis_dwoch(*s, 1, 2);
            testy::opis_jednego(*s, 1, g, g, g);
            oczekuj_skonczonych(*s);
            oczekuj_formatu_wszystkich(*s);
            for (auto zapisz : {dreiecke::zapisz_zbior_2_trojk, dreiecke::zapisz_zbiory_trojk_trap,
                                dreiecke::zapisz_zbiory_trap, dreiecke::zapisz_zbiory_rownol}) {
                const dreiecke::BladZapisu blad = zapisz(*s);
                ASSERT_FALSE(blad) << *blad;
                zapisane.push_back(podfolder / s->nazwa_zbioru);
            }
        }
    }
    testy::sprawdz_xmllint(zapisane);
}

}  // namespace
