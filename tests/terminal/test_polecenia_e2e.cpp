// The built program with a subcommand: files, output and exit status as the
// command line promises, and the interactive program never started.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/pliki_eksport.h"
#include "terminal/wywolanie.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

class PolecenieProgramu : public ::testing::Test {
protected:
    TymczasowyFolder folder_;
};

TEST_F(PolecenieProgramu, TrapezZSvgDoFolderuCelu) {
    fs::create_directory(folder_.sciezka() / "ziel");
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"--ziel", "ziel", "trapez", "6", "10", "20", "4", "--svg"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    const std::string z = (fs::path("ziel") / "").string();
    EXPECT_EQ(w.wyjscie, z + "dreieck_6_trapez.zir\n" + z + "dreieck_6_trapez.svg\n" + z +
                             "trapez_rechtwinklingen_aus_dreieck_6.zir\n" + z +
                             "trapez_rechtwinklingen_aus_dreieck_6.svg\n" + z + "parallel_aus_dreieck_6.zir\n" + z +
                             "parallel_aus_dreieck_6.svg\n");
    EXPECT_EQ(czytaj_plik(folder_.sciezka() / "ziel" / "dreieck_6_trapez.zir"), wzorzec_trojkata_z_trapezem(6));
}

TEST_F(PolecenieProgramu, BladWywolaniaStatus2) {
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"paar", "6", "974"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 2);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy, "dreiecke paar: Dreiecksnummer nicht zwischen 1 und 973: 974\n"
                       "Hilfe mit \"dreiecke paar --help\".\n");
    EXPECT_EQ(pliki_w(folder_.sciezka()), std::set<std::string>{});
}

TEST_F(PolecenieProgramu, ListeCsvCalegoKatalogu) {
    const WynikWywolania w = wywolaj(folder_.sciezka(), {"liste", "--format", "csv"});
    ASSERT_TRUE(w.zakonczony);
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.end(), '\n'), 974);
    EXPECT_EQ(w.wyjscie.rfind("nr,a1,a2,ha,a,b,c,hb,hc,U,F\r\n", 0), 0u);
}

}  // namespace
}  // namespace testy
