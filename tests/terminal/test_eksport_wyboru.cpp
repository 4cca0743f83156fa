// The export without the menus writes the same bytes as the save menu: each
// case runs the screens with its keys in one folder and the export functions
// on the same catalogue in another, then compares the folders file by file.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "arith/zlacz.h"
#include "ekrany/zapis_plikow.h"
#include "terminal/pliki_eksport.h"
#include "terminal/sesja_ekranow.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

// Two routes to the same saved files are compared here: keys typed through the screens, and direct
// calls of eksportuj_pare or eksportuj_jeden. A Wybor describes one selection; klawisze turns it
// into keys for the first route, and the test passes its numbers to the second. tresci reads each
// folder into a map, so names and bytes are compared together. The last test compares an export
// with pictures to one without.
constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();

struct Wybor {
    const char* opis;
    int32_t n;
    int32_t m;                      // second triangle; 0 for a single selection
    std::array<int32_t, 3> g;       // upper bases of a single selection
};

std::ostream& operator<<(std::ostream& os, const Wybor& w) { return os << w.opis; }

// A non-zero m marks a pair, as catalogue numbers start at 1. The pair 6 and 38 becomes r6, Enter,
// 1, r38, Enter, 2, b, b. The single selection 6 with bases 10, 20, 4 becomes r6, Enter, 3, b, the
// three numbers each closed by Enter, and b.
std::string klawisze(const Wybor& w) {
    using dreiecke::zlacz;
    using std::to_string;
    if (w.m != 0) return zlacz("r", to_string(w.n), "\n1r", to_string(w.m), "\n2bb");
    return zlacz("r", to_string(w.n), "\n3b", to_string(w.g[0]), "\n", to_string(w.g[1]), "\n", to_string(w.g[2]),
                 "\nb");
}

// Name and bytes of every file in the folder.
std::map<std::string, std::string> tresci(const fs::path& folder) {
    std::map<std::string, std::string> wynik;
    for (const std::string& nazwa : pliki_w(folder)) wynik[nazwa] = czytaj_plik(folder / nazwa);
    return wynik;
}

class EksportBezMenu : public ::testing::TestWithParam<Wybor> {};

TEST_P(EksportBezMenu, TeSameBajtyCoMenuZapisu) {
    const Wybor& w = GetParam();
    TymczasowyFolder z_menu, bez_menu;
    {
        WFolderze tu(z_menu.sciezka());
        uruchom_ekrany(klawisze(w));
    }
    auto s = std::make_unique<dreiecke::Stan>(stan_z_katalogiem());
    s->folder_zapisu = bez_menu.sciezka().string();
    const dreiecke::Zapisane zapisane =
        w.m != 0 ? dreiecke::eksportuj_pare(*s, w.n, w.m) : dreiecke::eksportuj_jeden(*s, w.n, w.g);

    const auto oczekiwane = tresci(z_menu.sciezka());
    // Two empty folders would compare equal, so the count comes first: a pair gives one file, a
    // single selection three.
    ASSERT_EQ(oczekiwane.size(), w.m != 0 ? 1u : 3u) << "the menus wrote nothing for " << klawisze(w);
    EXPECT_EQ(tresci(bez_menu.sciezka()), oczekiwane);
    ASSERT_EQ(zapisane.size(), oczekiwane.size());
    for (const dreiecke::ZapisanyPlik& p : zapisane) {
        // The message is built only when the expectation fails, so blad is dereferenced only when
        // it holds a value.
        EXPECT_FALSE(p.blad) << *p.blad;
        EXPECT_TRUE(oczekiwane.count(fs::path(p.sciezka).filename().string())) << p.sciezka;
        EXPECT_EQ(fs::path(p.sciezka).parent_path(), bez_menu.sciezka());
    }
}

// The numbers reach both ends of the catalogue, 1 and 973, and the bases cover zero, negative
// values and the int32_t limits. opis becomes part of the test name, so it must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Wybory, EksportBezMenu,
    ::testing::Values(Wybor{"para_6_38", 6, 38, {}}, Wybor{"para_38_6", 38, 6, {}},
                      Wybor{"para_1_973", 1, 973, {}}, Wybor{"para_973_500", 973, 500, {}},
                      Wybor{"jeden_6", 6, 0, {10, 20, 4}}, Wybor{"jeden_zera", 973, 0, {0, 0, 0}},
                      Wybor{"jeden_ujemne", 1, 0, {-5, -1, -40}},
                      Wybor{"jeden_maks", 500, 0, {MAX32, MAX32, MAX32 - 1}},
                      Wybor{"jeden_min", 12, 0, {MIN32, MIN32 + 1, MIN32}},
                      Wybor{"jeden_mieszane", 100, 0, {MIN32, 0, MAX32}}),
    [](const auto& info) { return std::string(info.param.opis); });

// Pictures add a .svg beside each file and change no byte of the .zir.
TEST(EksportBezMenu, ZRysunkamiTeSameZirIObokSvg) {
    TymczasowyFolder bez, z;
    auto s = std::make_unique<dreiecke::Stan>(stan_z_katalogiem());
    s->folder_zapisu = bez.sciezka().string();
    dreiecke::eksportuj_jeden(*s, 6, {10, 20, 4});
    s->folder_zapisu = z.sciezka().string();
    s->rysunki = true;
    const dreiecke::Zapisane zapisane = dreiecke::eksportuj_jeden(*s, 6, {10, 20, 4});

    std::vector<std::string> nazwy;
    for (const auto& p : zapisane) nazwy.push_back(fs::path(p.sciezka).filename().string());
    EXPECT_EQ(nazwy, (std::vector<std::string>{"dreieck_6_trapez.zir", "dreieck_6_trapez.svg",
                                               "trapez_rechtwinklingen_aus_dreieck_6.zir",
                                               "trapez_rechtwinklingen_aus_dreieck_6.svg",
                                               "parallel_aus_dreieck_6.zir", "parallel_aus_dreieck_6.svg"}));
    auto bez_rysunkow = tresci(bez.sciezka());
    auto z_rysunkami = tresci(z.sciezka());
    // operator[] adds an empty entry for a missing name, so a lost .zir shows up as a difference
    // in bytes.
    for (const auto& [nazwa, tresc] : bez_rysunkow) EXPECT_EQ(z_rysunkami[nazwa], tresc) << nazwa;
    EXPECT_EQ(z_rysunkami.size(), 6u);
}

}  // namespace
}  // namespace testy
