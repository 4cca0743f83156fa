// The catalogue table against the list page: for a sample of triangles the
// values the page shows, read off the emulated screen, equal the table's row.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arith/zlacz.h"
#include "zapytania/tabela_katalogu.h"
#include "terminal/sesja_ekranow.h"

namespace testy {
namespace {

std::vector<std::string> dopasuj(const std::string& wiersz, const char* wzor) {
    std::smatch m;
    const std::regex re(wzor);
    if (!std::regex_search(wiersz, m, re)) return {};
    return std::vector<std::string>(m.begin() + 1, m.end());
}

// The block of triangle nr on its page, as the columns of the table.
std::vector<std::string> z_ekranu(int nr) {
    auto s = uruchom_ekrany(dreiecke::zlacz("r", std::to_string(nr), "\n"));
    const int w = 3 + 5 * ((nr - 1) % 5);
    const auto bc = dopasuj(s->ekran->wiersz(w), R"(b = (\d+) +c = (\d+))");
    const char* ulamek = R"(((?:\d+ )?\d+/\d+|\d+))";
    const auto h = dopasuj(s->ekran->wiersz(w + 1),
                           dreiecke::zlacz("hb = ", ulamek, " +hc = ", ulamek).c_str());
    const auto ha_u = dopasuj(s->ekran->wiersz(w + 2), R"(ha = (\d+) +U\S* = (\d+))");
    const auto a_f = dopasuj(s->ekran->wiersz(w + 3), R"(a = (\d+) \+ (\d+) = (\d+) +F\S* = (\d+))");
    if (bc.size() != 2 || h.size() != 2 || ha_u.size() != 2 || a_f.size() != 4) {
        ADD_FAILURE() << "block of " << nr << " not found:\n" << s->ekran->obraz();
        return {};
    }
    return {std::to_string(nr), a_f[0], a_f[1], ha_u[0], a_f[2], bc[0], bc[1], h[0], h[1], ha_u[1], a_f[3]};
}

std::vector<std::string> z_tabeli(int nr) {
    const std::string csv = dreiecke::tabela_katalogu(stan_z_katalogiem(), dreiecke::FormatTabeli::csv,
                                                      {.od = nr, .do_ = nr});
    const std::string wiersz = csv.substr(csv.find("\r\n") + 2);
    std::vector<std::string> pola;
    size_t od = 0;
    for (size_t p; (p = wiersz.find_first_of(",\r", od)) != std::string::npos; od = p + 1)
        pola.push_back(wiersz.substr(od, p - od));
    // The page shows the first eleven columns; the properties follow them.
    pola.resize(11);
    return pola;
}

class TabelaJakStrona : public ::testing::TestWithParam<int> {};

TEST_P(TabelaJakStrona, TeSameWartosci) { EXPECT_EQ(z_tabeli(GetParam()), z_ekranu(GetParam())); }

// Page edges, whole heights (16, 105), and the last page; the catalogue has no
// height below 1.
INSTANTIATE_TEST_SUITE_P(Probka, TabelaJakStrona, ::testing::Values(1, 5, 6, 16, 38, 105, 500, 804, 971, 973));

}  // namespace
}  // namespace testy
