// Saves that cannot be written: the message for the save menu, and nothing
// half-written or temporary left behind. A directory standing in the way stops
// root as well as anyone else.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "eksport/przyklad.h"
#include "export/zapis.h"
#include "wspolne/pliki.h"

namespace {

using testy::zawartosc_folderu;
namespace fs = std::filesystem;
using dreiecke::BladZapisu;
using dreiecke::Stan;

struct Zapis {
    const char* nazwa;
    BladZapisu (*zapisz)(Stan&);
};

std::ostream& operator<<(std::ostream& os, const Zapis& z) { return os << z.nazwa; }

class KatalogZamiastPliku : public ::testing::TestWithParam<Zapis> {};

TEST_P(KatalogZamiastPliku, KomunikatIBezPlikuTymczasowego) {
    const Zapis& z = GetParam();
    testy::TymczasowyFolder folder;
    testy::WFolderze tu(folder.sciezka());
    auto s = testy::przyklad_jednego(10, 20, 4);
    s->pamiec_1 = 7;
    s->pamiec_2 = 8;
    fs::create_directory(z.nazwa);

    const BladZapisu blad = z.zapisz(*s);
    ASSERT_TRUE(blad) << "a directory under the final name cannot have been replaced";
    EXPECT_EQ(*blad, std::string("Fehler: ") + z.nazwa + " nicht geschrieben: Is a directory");
    EXPECT_TRUE(fs::is_directory(z.nazwa));
    EXPECT_TRUE(fs::is_empty(z.nazwa));
    EXPECT_EQ(zawartosc_folderu(folder.sciezka()), std::set<std::string>{z.nazwa});
}

INSTANTIATE_TEST_SUITE_P(
    Pisarze, KatalogZamiastPliku,
    ::testing::Values(Zapis{"dreieck_7_8.zir", dreiecke::zapisz_zbior_2_trojk},
                      Zapis{"dreieck_7_trapez.zir", dreiecke::zapisz_zbiory_trojk_trap},
                      Zapis{"trapez_rechtwinklingen_aus_dreieck_7.zir", dreiecke::zapisz_zbiory_trap},
                      Zapis{"parallel_aus_dreieck_7.zir", dreiecke::zapisz_zbiory_rownol}),
    [](const auto& info) { return "plik" + std::to_string(info.index); });

TEST(NieudanyZapis, StarszyPlikPozostajeNietkniety) {
    testy::TymczasowyFolder folder;
    testy::WFolderze tu(folder.sciezka());
    auto s = testy::przyklad_dwoch();
    const std::string starszy = "<?xml version=\"1.0\"?>\n<CaR/>\n";
    testy::zapisz_plik("dreieck_7_8.zir", starszy);
    // The temporary name is taken, so the new content can go nowhere.
    fs::create_directory("dreieck_7_8.zir.tmp");

    const BladZapisu blad = dreiecke::zapisz_zbior_2_trojk(*s);
    ASSERT_TRUE(blad);
#ifdef _WIN32
    const std::string przyczyna = "Permission denied";
#else
    const std::string przyczyna = "Is a directory";
#endif
    EXPECT_EQ(*blad, "Fehler: dreieck_7_8.zir nicht geschrieben: " + przyczyna);
    EXPECT_EQ(testy::czytaj_plik("dreieck_7_8.zir"), starszy);
    // The directory in the way was not ours to remove, and nothing else was made.
    EXPECT_TRUE(fs::is_directory("dreieck_7_8.zir.tmp"));
    EXPECT_TRUE(fs::is_empty("dreieck_7_8.zir.tmp"));
    EXPECT_EQ(zawartosc_folderu(folder.sciezka()), (std::set<std::string>{"dreieck_7_8.zir", "dreieck_7_8.zir.tmp"}));

    // Once the way is clear the same save succeeds and replaces the older file.
    fs::remove("dreieck_7_8.zir.tmp");
    ASSERT_FALSE(dreiecke::zapisz_zbior_2_trojk(*s));
    EXPECT_EQ(testy::czytaj_plik("dreieck_7_8.zir"), testy::oczekiwany("dreieck_7_8.zir"));
    testy::sprawdz_xmllint("dreieck_7_8.zir");
    EXPECT_EQ(zawartosc_folderu(folder.sciezka()), std::set<std::string>{"dreieck_7_8.zir"});
}

}  // namespace
