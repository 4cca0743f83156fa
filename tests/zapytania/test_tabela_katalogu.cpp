// The catalogue query on a small catalogue worked out by hand: every filter,
// alone and combined, the levels, the orders, and the table's three formats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zapytania/tabela_katalogu.h"

namespace {

using dreiecke::FiltrTabeli;
using dreiecke::FormatTabeli;
using dreiecke::Porzadek;
using dreiecke::RodzajKata;
using dreiecke::Stufe;

// Triangles 1 to 9 (a1, a2, ha), derived by hand (2F = a * ha, hb = 2F / b,
// hc = 2F / c; the angle from the largest side's square against the others'):
//   1: 5, 9, 12   a = 14, b = 13, c = 15, 2F = 168: hb = 12 12/13, hc = 11 1/5; 225 < 365 acute
//   2: 9, 16, 12  a = 25, b = 15, c = 20, 2F = 300: hb = 20, hc = 15 (whole); 625 = 625 right
//   3: 16, 5, 12  a = 21, b = 20, c = 13, 2F = 252: hb = 12 3/5, hc = 19 5/13; acute
//   4: 15, 48, 20 a = 63, b = 25, c = 52, 2F = 1260: hb = 50 2/5, hc = 24 3/13; 3969 > 3329 obtuse
//   5: 16, 9, 12  a = 25, b = 20, c = 15: 2 mirrored (whole heights, right)
//   6: 5, 5, 12   a = 10, b = c = 13, 2F = 120: hb = hc = 9 3/13; acute
//   7: 8, 8, 6    a = 16, b = c = 10, 2F = 96: hb = hc = 9 3/5; 256 > 200 obtuse
//   8: 7, 18, 24  a = b = 25, c = 30, 2F = 600: hb = 24, hc = 20; 900 < 1250 acute
//   9: 15, 15, 20 a = 30, b = c = 25: 8 standing on its other side (hb = hc = 24)
// Classes: 1, 2, 3, 4, 2, 5, 6, 7, 7. The rest of the catalogue is empty
// (one more class of zeros); the filters below stop at 9.
std::unique_ptr<dreiecke::Stan> katalog() {
    auto s = std::make_unique<dreiecke::Stan>();
    const int32_t wpisy[][3] = {{5, 9, 12}, {9, 16, 12}, {16, 5, 12}, {15, 48, 20}, {16, 9, 12},
                                {5, 5, 12}, {8, 8, 6},   {7, 18, 24}, {15, 15, 20}};
    for (size_t i = 0; i < std::size(wpisy); ++i) {
        s->bok_a1[i] = wpisy[i][0];
        s->bok_a2[i] = wpisy[i][1];
        s->wys_ha[i] = wpisy[i][2];
    }
    return s;
}

std::vector<int32_t> numery(const dreiecke::Stan& s, const FiltrTabeli& f, Porzadek p = Porzadek::nr) {
    std::vector<int32_t> wynik;
    for (const auto& w : dreiecke::wiersze_tabeli(s, f, p)) wynik.push_back(w.nr);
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

dreiecke::Przedzial od_do(std::optional<int64_t> od, std::optional<int64_t> do_) { return {od, do_}; }

// Expected sets from the table above:
//   side 13: b of 1, c of 3, b and c of 6; side 15: c of 1, b of 2, c of 5;
//   side 25: a of 2, b of 4, a of 5, a and b of 8, b and c of 9; side 63: a of
//   4 only; ha 12: 1, 2, 3, 5, 6; ha 20: 4 and 9; whole hb: 2, 5, 8, 9; whole
//   hc: the same; largest sides 15 25 21 63 25 13 16 30 30, smallest 13 15 13
//   25 15 10 10 25 25; F 84 150 126 630 150 60 48 300 300; U 42 60 54 140 60
//   36 36 80 80. 16 is a base part (a1 of 3 and 5) but no side.
INSTANTIATE_TEST_SUITE_P(
    Reczne, FiltryTabeli,
    ::testing::Values(Filtr{"zakres", {.od = 2, .do_ = 4}, {2, 3, 4}},
                      Filtr{"jeden_numer", {.od = 3, .do_ = 3}, {3}},
                      Filtr{"pusty_zakres", {.od = 4, .do_ = 2}, {}},
                      Filtr{"bok_13", {.do_ = 9, .bok = 13}, {1, 3, 6}},
                      Filtr{"bok_15", {.do_ = 9, .bok = 15}, {1, 2, 5}},
                      Filtr{"bok_25_jako_a_b_i_c", {.do_ = 9, .bok = 25}, {2, 4, 5, 8, 9}},
                      Filtr{"bok_63_tylko_a", {.do_ = 9, .bok = 63}, {4}},
                      Filtr{"bok_16_tylko_jako_a1", {.do_ = 5, .bok = 16}, {}},
                      Filtr{"ha_12", {.do_ = 9, .ha = 12}, {1, 2, 3, 5, 6}},
                      Filtr{"ha_20", {.do_ = 9, .ha = 20}, {4, 9}},
                      Filtr{"cale_wysokosci", {.do_ = 9, .cale_wysokosci = true}, {2, 5, 8, 9}},
                      Filtr{"bok_15_i_cale", {.do_ = 9, .bok = 15, .cale_wysokosci = true}, {2, 5}},
                      Filtr{"bok_15_w_zakresie", {.od = 2, .do_ = 4, .bok = 15}, {2}},
                      Filtr{"ha_12_i_bok_25", {.do_ = 9, .bok = 25, .ha = 12}, {2, 5}},
                      Filtr{"max_bok_25", {.do_ = 9, .max_bok = 25}, {1, 2, 3, 5, 6, 7}},
                      Filtr{"max_bok_rowny_najdluzszemu", {.do_ = 9, .max_bok = 15}, {1, 6}},
                      Filtr{"min_bok_25", {.do_ = 9, .min_bok = 25}, {4, 8, 9}},
                      Filtr{"min_bok_14_tylko_najkrotszy", {.do_ = 9, .min_bok = 14}, {2, 4, 5, 8, 9}},
                      Filtr{"boki_od_13_do_21", {.do_ = 9, .max_bok = 21, .min_bok = 13}, {1, 3}},
                      Filtr{"ramiona", {.do_ = 9, .ramiona = true}, {6, 7, 8, 9}},
                      Filtr{"kat_ostry", {.do_ = 9, .kat = RodzajKata::ostry}, {1, 3, 6, 8, 9}},
                      Filtr{"kat_prosty", {.do_ = 9, .kat = RodzajKata::prosty}, {2, 5}},
                      Filtr{"kat_rozwarty", {.do_ = 9, .kat = RodzajKata::rozwarty}, {4, 7}},
                      Filtr{"pole_od_do", {.do_ = 9, .pole = od_do(60, 150)}, {1, 2, 3, 5, 6}},
                      Filtr{"pole_jedna_wartosc", {.do_ = 9, .pole = od_do(84, 84)}, {1}},
                      Filtr{"pole_od", {.do_ = 9, .pole = od_do(300, {})}, {4, 8, 9}},
                      Filtr{"pole_do", {.do_ = 9, .pole = od_do({}, 60)}, {6, 7}},
                      Filtr{"obwod_od_do", {.do_ = 9, .obwod = od_do(54, 80)}, {2, 3, 5, 8, 9}},
                      Filtr{"obwod_do", {.do_ = 9, .obwod = od_do({}, 41)}, {6, 7}},
                      Filtr{"cale_hb", {.do_ = 4, .cale_hb = true}, {2}},
                      Filtr{"cale_hc_i_ramiona", {.do_ = 9, .ramiona = true, .cale_hc = true}, {8, 9}},
                      Filtr{"bez_odbic", {.do_ = 9, .bez_odbic = true}, {1, 2, 3, 4, 6, 7, 8}},
                      // The first row that passes the others, not the class's first.
                      Filtr{"bez_odbic_od_5", {.od = 5, .do_ = 9, .bez_odbic = true}, {5, 6, 7, 8}},
                      Filtr{"bez_odbic_ha_20", {.do_ = 9, .ha = 20, .bez_odbic = true}, {4, 9}},
                      Filtr{"stufe_basis", {.do_ = 9, .stufe = Stufe::basis}, {2, 5, 6, 7, 8, 9}},
                      Filtr{"stufe_standard", {.do_ = 9, .stufe = Stufe::standard}, {1, 2, 3, 5, 6, 8, 9}},
                      Filtr{"stufe_experte", {.do_ = 9, .stufe = Stufe::experte}, {4, 7}},
                      Filtr{"stufe_i_filtr", {.do_ = 9, .kat = RodzajKata::ostry, .stufe = Stufe::basis}, {6, 8, 9}},
                      Filtr{"wszystkie_naraz", {.od = 1, .do_ = 4, .bok = 25, .ha = 12, .cale_wysokosci = true}, {2}}),
    [](const auto& info) { return std::string(info.param.opis); });

TEST(TabelaKatalogu, ZakresPozaKataloguObcietyDoNumerow) {
    auto s = katalog();
    const auto wiersze = dreiecke::wiersze_tabeli(*s, {.od = -5, .do_ = 5000});
    ASSERT_EQ(wiersze.size(), 973u);
    EXPECT_EQ(wiersze.front().nr, 1);
    EXPECT_EQ(wiersze.back().nr, 973);
}

// Each class is numbered by its first row; mirror images and the triangle on
// another side join the class of the first.
TEST(TabelaKatalogu, KlasyKongruencji) {
    auto s = katalog();
    std::vector<std::pair<int32_t, bool>> klasy;
    for (const auto& w : dreiecke::wiersze_tabeli(*s, {.do_ = 10})) klasy.emplace_back(w.w.klasa, w.w.pierwszy);
    EXPECT_EQ(klasy, (std::vector<std::pair<int32_t, bool>>{
                         {1, true}, {2, true}, {3, true}, {4, true}, {2, false}, {5, true}, {6, true}, {7, true}, {7, false},
                         {8, true}}));
}

// Ties keep the catalogue's order.
TEST(TabelaKatalogu, Porzadki) {
    auto s = katalog();
    const FiltrTabeli f{.do_ = 9};
    EXPECT_EQ(numery(*s, f, Porzadek::nr), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(numery(*s, f, Porzadek::obwod), (std::vector<int32_t>{6, 7, 1, 3, 2, 5, 8, 9, 4}));
    EXPECT_EQ(numery(*s, f, Porzadek::pole), (std::vector<int32_t>{7, 6, 1, 3, 2, 5, 8, 9, 4}));
    EXPECT_EQ(numery(*s, f, Porzadek::bok), (std::vector<int32_t>{6, 1, 7, 3, 2, 5, 8, 9, 4}));
}

TEST(TabelaKatalogu, BledyFiltra) {
    EXPECT_EQ(dreiecke::blad_filtra({.od = 9, .do_ = 8}), "--von 9 liegt hinter --bis 8");
    EXPECT_EQ(dreiecke::blad_filtra({.max_bok = 30, .min_bok = 40}), "--min-seite 40 liegt über --max-seite 30");
    EXPECT_EQ(dreiecke::blad_filtra({.max_bok = 30, .min_bok = 30}), "");
    EXPECT_EQ(dreiecke::blad_filtra({.min_bok = 40}), "");
}

// The command line words of a filter read back by the same options; a value
// that starts with a dash is joined with "=".
TEST(TabelaKatalogu, OpcjeFiltra) {
    EXPECT_EQ(dreiecke::opcje_filtra({}), "");
    EXPECT_EQ(dreiecke::opcje_filtra({.od = 5,
                                      .do_ = 300,
                                      .bok = 15,
                                      .ha = 12,
                                      .cale_wysokosci = true,
                                      .max_bok = 80,
                                      .min_bok = 10,
                                      .ramiona = true,
                                      .kat = RodzajKata::rozwarty,
                                      .pole = od_do({}, 300),
                                      .obwod = od_do(100, {}),
                                      .cale_hb = true,
                                      .cale_hc = true,
                                      .bez_odbic = true,
                                      .stufe = Stufe::experte}),
              " --von 5 --bis 300 --seite 15 --ha 12 --ganze-hoehen --max-seite 80 --min-seite 10 --gleichschenklig"
              " --winkel stumpf --flaeche=-300 --umfang 100- --ganzes-hb --ganzes-hc --ohne-spiegelbilder --stufe experte");
    EXPECT_EQ(dreiecke::opcje_filtra({.pole = od_do(84, 84), .obwod = od_do(40, 60)}), " --flaeche 84 --umfang 40-60");
}

TEST(TabelaKatalogu, TekstWyrownanyDoPrawej) {
    auto s = katalog();
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::tekst, {.od = 1, .do_ = 2}),
              "Nr  a1  a2  ha   a   b   c        hb      hc   U    F  klasse  erstes  gleichschenklig  winkel  "
              "ganzes_hb  ganzes_hc  max_seite\n"
              " 1   5   9  12  14  13  15  12 12/13  11 1/5  42   84       1      ja                -   spitz  "
              "     nein       nein         15\n"
              " 2   9  16  12  25  15  20        20      15  60  150       2      ja                -   recht  "
              "       ja         ja         25\n");
}

TEST(TabelaKatalogu, CsvZNaglowkiemICrlf) {
    const std::string naglowek =
        "nr,a1,a2,ha,a,b,c,hb,hc,U,F,klasse,erstes,gleichschenklig,winkel,ganzes_hb,ganzes_hc,max_seite\r\n";
    auto s = katalog();
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::csv, {.od = 4, .do_ = 5}),
              naglowek +
              "4,15,48,20,63,25,52,50 2/5,24 3/13,140,630,4,1,,stumpf,0,0,63\r\n"
              "5,16,9,12,25,20,15,15,20,60,150,2,0,,recht,1,1,25\r\n");
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::csv, {.od = 8, .do_ = 9}),
              naglowek +
              "8,7,18,24,25,25,30,24,20,80,300,7,1,a=b,spitz,1,1,30\r\n"
              "9,15,15,20,30,25,25,24,24,80,300,7,0,b=c,spitz,1,1,30\r\n");
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::csv, {.od = 4, .do_ = 2}),
              naglowek);
}

// A whole height has the numerator 0 over 1, not over its side; no equal
// sides is null.
TEST(TabelaKatalogu, JsonZUlamkamiJakoLiczbyCalkowite) {
    auto s = katalog();
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::json, {.od = 1, .do_ = 2}),
              "[\n"
              "  {\"nr\": 1, \"a1\": 5, \"a2\": 9, \"ha\": 12, \"a\": 14, \"b\": 13, \"c\": 15, "
              "\"hb\": \"12 12/13\", \"hb_ganz\": 12, \"hb_zaehler\": 12, \"hb_nenner\": 13, "
              "\"hc\": \"11 1/5\", \"hc_ganz\": 11, \"hc_zaehler\": 1, \"hc_nenner\": 5, \"U\": 42, \"F\": 84, "
              "\"klasse\": 1, \"erstes\": true, \"gleichschenklig\": null, \"winkel\": \"spitz\", "
              "\"ganzes_hb\": false, \"ganzes_hc\": false, \"max_seite\": 15},\n"
              "  {\"nr\": 2, \"a1\": 9, \"a2\": 16, \"ha\": 12, \"a\": 25, \"b\": 15, \"c\": 20, "
              "\"hb\": \"20\", \"hb_ganz\": 20, \"hb_zaehler\": 0, \"hb_nenner\": 1, "
              "\"hc\": \"15\", \"hc_ganz\": 15, \"hc_zaehler\": 0, \"hc_nenner\": 1, \"U\": 60, \"F\": 150, "
              "\"klasse\": 2, \"erstes\": true, \"gleichschenklig\": null, \"winkel\": \"recht\", "
              "\"ganzes_hb\": true, \"ganzes_hc\": true, \"max_seite\": 25}\n"
              "]\n");
    EXPECT_NE(dreiecke::tabela_katalogu(*s, FormatTabeli::json, {.od = 7, .do_ = 7}).find("\"gleichschenklig\": \"b=c\""),
              std::string::npos);
    EXPECT_EQ(dreiecke::tabela_katalogu(*s, FormatTabeli::json, {.do_ = 5, .bok = 99}), "[]\n");
}

}  // namespace
