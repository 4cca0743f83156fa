// The screens sent through the screen model, on a terminal of their own, end
// as they do when written out as they come: the same cells and the cursor in
// the same place, for every screen and every kind of update.
#include <gtest/gtest.h>

#include "terminal/sesja_ekranow.h"

namespace testy {
namespace {

struct Skrypt {
    const char* nazwa;
    const char* klawisze;
};

void PrintTo(const Skrypt& s, std::ostream* os) { *os << s.nazwa; }

class PrzezModel : public ::testing::TestWithParam<Skrypt> {};

TEST_P(PrzezModel, TenSamEkranIKursorCoBezModelu) {
    auto wprost = uruchom_ekrany(GetParam().klawisze);
    auto przez_model = uruchom_ekrany_w_terminalu(GetParam().klawisze);
    EXPECT_EQ(przez_model->ekran->obraz(), wprost->ekran->obraz());
    EXPECT_EQ(przez_model->ekran->kursor_kolumna(), wprost->ekran->kursor_kolumna());
    EXPECT_EQ(przez_model->ekran->kursor_wiersz(), wprost->ekran->kursor_wiersz());
    EXPECT_EQ(przez_model->stan->numer, wprost->stan->numer);
}

INSTANTIATE_TEST_SUITE_P(
    Skrypty, PrzezModel,
    ::testing::Values(Skrypt{"pierwsza_strona", ""}, Skrypt{"N_w_miejscu", "n"},
                      Skrypt{"zmiana_strony", "nnnnn"}, Skrypt{"i_z_powrotem", "nnnnnf"},
                      Skrypt{"skok_na_500", "r500\n"}, Skrypt{"ostatnia_strona", "r973\n"},
                      Skrypt{"zacheta_czeka", "1r"}, Skrypt{"zle_wpisy", "r0\n974\nabc\n"},
                      Skrypt{"znaczniki", "1n2n3"}, Skrypt{"znaczniki_wracaja", "1n2n33"},
                      Skrypt{"opis_dwoch", "1n2b"}, Skrypt{"opis_jednego", "nnnnn3b"},
                      Skrypt{"opis_i_powrot_do_listy", "r500\n1n2bn"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace testy
