// The catalogue table on a small catalogue worked out by hand: the formats
// and every filter, alone and combined.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "eksport/przyklad.h"
#include "export/tabela_katalogu.h"

namespace {

using dreiecke::FiltrTabeli;
using dreiecke::FormatTabeli;

// Triangles 1 to 5 (a1, a2, ha), derived by hand (2F = a * ha, hb = 2F / b,
// hc = 2F / c):
//   1: 5, 9, 12   a = 14, b = 13, c = 15, 2F = 168: hb = 12 12/13, hc = 11 1/5
//   2: 9, 16, 12  a = 25, b = 15, c = 20, 2F = 300: hb = 20, hc = 15 (whole)
//   3: 16, 5, 12  a = 21, b = 20, c = 13, 2F = 252: hb = 12 3/5, hc = 19 5/13
//   4: 15, 48, 20 a = 63, b = 25, c = 52, 2F = 1260: hb = 50 2/5, hc = 24 3/13
//   5: 16, 9, 12  a = 25, b = 20, c = 15, 2F = 300: hb = 15, hc = 20 (whole)
// The rest of the catalogue is empty; the filters below stop at 5.
std::unique_ptr<dreiecke::Stan> katalog() {
    auto s = std::make_unique<dreiecke::Stan>();
    testy::do_katalogu(*s, 1, 5, 9, 12);
    testy::do_katalogu(*s, 2, 9, 16, 12);
    testy::do_katalogu(*s, 3, 16, 5, 12);
    testy::do_katalogu(*s, 4, 15, 48, 20);
    testy::do_katalogu(*s, 5, 16, 9, 12);
    return s;
}

std::vector<int32_t> numery(const dreiecke::Stan& s, const FiltrTabeli& f) {
    std::vector<int32_t> wynik;
    for (const auto& w : dreiecke::wiersze_tabeli(s, f)) wynik.push_back(w.nr);
    return wynik;
}

struct Filtr {
    const char* opis;
    FiltrTabeli filtr;
    std::vector<int32_t> numery;
};

std::ostream& operator<<(std::ostream& os, const Filtr& f) { return os << f.opis; }

class FiltryTabeli : public ::testing::TestWithParam<Filtr> {};

TEST_P(FiltryTabeli, WybieraTrojkatyPoliczoneRecznie) {
    auto s = katalog();
    EXPECT_EQ(numery(*s, GetParam().filtr), GetParam().numery);
}

// Expected sets from the table above:
//   side 13: b of 1, c of 3; side 15: c of 1, b of 2, c of 5; side 25: a of 2,
//   b of 4, a of 5; side 63: a of 4 only; ha 12: all but 4; ha 20: 4;
//   whole heights: 2 and 5. 16 is a base part (a1 of 3 and 5) but no side.
INSTANTIATE_TEST_SUITE_P(
    Reczne, FiltryTabeli,
    ::testing::Values(Filtr{"zakres", {2, 4, {}, {}, false}, {2, 3, 4}},
                      Filtr{"jeden_numer", {3, 3, {}, {}, false}, {3}},
                      Filtr{"pusty_zakres", {4, 2, {}, {}, false}, {}},
                      Filtr{"bok_13", {1, 5, 13, {}, false}, {1, 3}},
                      Filtr{"bok_15", {1, 5, 15, {}, false}, {1, 2, 5}},
                      Filtr{"bok_25_jako_a_i_b", {1, 5, 25, {}, false}, {2, 4, 5}},
                      Filtr{"bok_63_tylko_a", {1, 5, 63, {}, false}, {4}},
                      Filtr{"bok_16_tylko_jako_a1", {1, 5, 16, {}, false}, {}},
                      Filtr{"ha_12", {1, 5, {}, 12, false}, {1, 2, 3, 5}},
                      Filtr{"ha_20", {1, 5, {}, 20, false}, {4}},
                      Filtr{"cale_wysokosci", {1, 5, {}, {}, true}, {2, 5}},
                      Filtr{"bok_15_i_cale", {1, 5, 15, {}, true}, {2, 5}},
                      Filtr{"bok_15_w_zakresie", {2, 4, 15, {}, false}, {2}},
                      Filtr{"ha_12_i_bok_25", {1, 5, 25, 12, false}, {2, 5}},
                      Filtr{"wszystkie_naraz", {1, 4, 25, 12, true}, {2}}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST(TabelaKatalogu, ZakresPozaKataloguObcietyDoNumerow) {
    auto s = katalog();
    const auto wiersze = dreiecke::wiersze_tabeli(*s, {-5, 5000, {}, {}, false});
    ASSERT_EQ(wiersze.size(), 973u);
    EXPECT_EQ(wiersze.front().nr, 1);
    EXPECT_EQ(wiersze.back().nr, 973);
}

TEST(TabelaKatalogu, TekstWyrownanyDoPrawej) {
    auto s = katalog();
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::tekst, {1, 2, {}, {}, false}),
              "Nr  a1  a2  ha   a   b   c        hb      hc   U    F\n"
              " 1   5   9  12  14  13  15  12 12/13  11 1/5  42   84\n"
              " 2   9  16  12  25  15  20        20      15  60  150\n");
}

TEST(TabelaKatalogu, CsvZNaglowkiemICrlf) {
    auto s = katalog();
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::csv, {3, 4, {}, {}, false}),
              "nr,a1,a2,ha,a,b,c,hb,hc,U,F\r\n"
              "3,16,5,12,21,20,13,12 3/5,19 5/13,54,126\r\n"
              "4,15,48,20,63,25,52,50 2/5,24 3/13,140,630\r\n");
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::csv, {4, 2, {}, {}, false}),
              "nr,a1,a2,ha,a,b,c,hb,hc,U,F\r\n");
}

// A whole height has the numerator 0 over 1, not over its side.
TEST(TabelaKatalogu, JsonZUlamkamiJakoLiczbyCalkowite) {
    auto s = katalog();
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::json, {1, 2, {}, {}, false}),
              "[\n"
              "  {\"nr\": 1, \"a1\": 5, \"a2\": 9, \"ha\": 12, \"a\": 14, \"b\": 13, \"c\": 15, "
              "\"hb\": \"12 12/13\", \"hb_ganz\": 12, \"hb_zaehler\": 12, \"hb_nenner\": 13, "
              "\"hc\": \"11 1/5\", \"hc_ganz\": 11, \"hc_zaehler\": 1, \"hc_nenner\": 5, \"U\": 42, \"F\": 84},\n"
              "  {\"nr\": 2, \"a1\": 9, \"a2\": 16, \"ha\": 12, \"a\": 25, \"b\": 15, \"c\": 20, "
              "\"hb\": \"20\", \"hb_ganz\": 20, \"hb_zaehler\": 0, \"hb_nenner\": 1, "
              "\"hc\": \"15\", \"hc_ganz\": 15, \"hc_zaehler\": 0, \"hc_nenner\": 1, \"U\": 60, \"F\": 150}\n"
              "]\n");
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::json, {1, 5, 99, {}, false}), "[]\n");
}

}  // namespace
