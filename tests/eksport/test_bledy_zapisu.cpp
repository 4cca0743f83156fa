// Saves that cannot be written: the message for the save menu, and nothing
// half-written or temporary left behind. A directory standing in the way stops
// root as well as anyone else.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "eksport/przyklad.h"
#include "ekrany/zapis_plikow.h"
#include "wspolne/pliki.h"

namespace {

using testy::zawartosc_folderu;
namespace fs = std::filesystem;
using dreiecke::BladZapisu;
using dreiecke::Stan;

// Pairs a writer with the file name it must choose for the state the test builds.
struct Zapis {
    const char* nazwa;
    BladZapisu (*zapisz)(Stan&);
};

// gtest prints a failing parameter through this instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const Zapis& z) { return os << z.nazwa; }

class KatalogZamiastPliku : public ::testing::TestWithParam<Zapis> {};

TEST_P(KatalogZamiastPliku, KomunikatIBezPlikuTymczasowego) {
    const Zapis& z = GetParam();
    testy::TymczasowyFolder folder;
    // z.nazwa is relative and must resolve inside folder; declared later, tu is destroyed first.
    testy::WFolderze tu(folder.sciezka());
    auto s = testy::przyklad_jednego(10, 20, 4);
    // All four writers share this state; the pair's case expects 7 and 8 in its name.
    s->pamiec_1 = 7;
    s->pamiec_2 = 8;
    fs::create_directory(z.nazwa);

    const BladZapisu blad = z.zapisz(*s);
    // ASSERT stops here on success, since the next line dereferences blad.
    ASSERT_TRUE(blad) << "a directory under the final name cannot have been replaced";
    EXPECT_EQ(*blad, std::string("Fehler: ") + z.nazwa + " nicht geschrieben: Ordner gleichen Namens im Weg");
    EXPECT_TRUE(fs::is_directory(z.nazwa));
    EXPECT_TRUE(fs::is_empty(z.nazwa));
    // Comparing the whole listing catches a leftover temporary file under any name.
    EXPECT_EQ(zawartosc_folderu(folder.sciezka()), std::set<std::string>{z.nazwa});
}

// Cases are named plik0 to plik3 by index, because gtest names cannot hold the dot of a file name.
INSTANTIATE_TEST_SUITE_P(
    Pisarze, KatalogZamiastPliku,
    ::testing::Values(Zapis{"dreieck_7_8.zir", dreiecke::zapisz_zbior_2_trojk},
                      Zapis{"dreieck_7_trapez.zir", dreiecke::zapisz_zbiory_trojk_trap},
                      Zapis{"trapez_rechtwinklingen_aus_dreieck_7.zir", dreiecke::zapisz_zbiory_trap},
                      Zapis{"parallel_aus_dreieck_7.zir", dreiecke::zapisz_zbiory_rownol}),
    [](const auto& info) { return "plik" + std::to_string(info.index); });

}  // namespace
