// The subcommands' handlers on the shipped catalogue: what they print, which
// files they write, and their exit statuses. Triangle 6 is a1 = 5, a2 = 9,
// ha = 12 (b = 13, c = 15, hb = 12 12/13, hc = 11 1/5, U = 42, F = 84).
#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/polecenia.h"
#include "terminal/pliki_eksport.h"
#include "terminal/sesja_ekranow.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

namespace fs = std::filesystem;

// Counts newline characters, so a last line without one does not count. The tests use it to tell
// how many messages were written, since each message ends in one newline.
size_t linie(const std::string& tekst) { return static_cast<size_t>(std::count(tekst.begin(), tekst.end(), '\n')); }

// Each test gets its own folder and its own state, because GoogleTest builds a new fixture per
// test. The handlers are called directly here, past the command line's parser, so the arguments
// are already numbers and filters.
class Polecenia : public ::testing::Test {
protected:
    // Runs before each test body. Expected paths come from the same folder through w_folderze, so
    // the printed names can be compared whole.
    void SetUp() override { stan_->folder_zapisu = folder_.sciezka().string(); }
    std::string w_folderze(const std::string& nazwa) const { return (folder_.sciezka() / nazwa).string(); }

    TymczasowyFolder folder_;
    std::unique_ptr<dreiecke::Stan> stan_ = std::make_unique<dreiecke::Stan>(stan_z_katalogiem());
    std::ostringstream wy_, bledy_;
};

TEST_F(Polecenia, PaarKilkaParJednymWywolaniem) {
    EXPECT_EQ(dreiecke::polecenie_paar(*stan_, {{6, 38}, {7, 12}}, wy_, bledy_), 0);
    // The paths come in the order of the pairs, one to a line.
    EXPECT_EQ(wy_.str(), w_folderze("dreieck_6_38.zir") + "\n" + w_folderze("dreieck_7_12.zir") + "\n");
    EXPECT_EQ(bledy_.str(), "");
    // Comparing the whole set also catches a file that was written without being asked for.
    EXPECT_EQ(pliki_w(folder_.sciezka()), (std::set<std::string>{"dreieck_6_38.zir", "dreieck_7_12.zir"}));
    EXPECT_EQ(czytaj_plik(folder_.sciezka() / "dreieck_6_38.zir"), wzorzec_dwoch_trojkatow(6, 38));
}

TEST_F(Polecenia, TrapezZPodstawamiNaGranicach) {
    stan_->rysunki = true;
    // The smallest 32-bit value is written as -2147483647 - 1, because 2147483648 alone does not
    // fit an int and the minus sign would be applied only afterwards.
    EXPECT_EQ(dreiecke::polecenie_trapez(*stan_, {{6, {-5, 2147483647, -2147483647 - 1}}}, wy_, bledy_), 0);
    // With pictures on, each .zir is followed by its .svg: three drawings times two formats give
    // six lines and six files.
    EXPECT_EQ(wy_.str(), w_folderze("dreieck_6_trapez.zir") + "\n" + w_folderze("dreieck_6_trapez.svg") + "\n" +
                             w_folderze("trapez_rechtwinklingen_aus_dreieck_6.zir") + "\n" +
                             w_folderze("trapez_rechtwinklingen_aus_dreieck_6.svg") + "\n" +
                             w_folderze("parallel_aus_dreieck_6.zir") + "\n" +
                             w_folderze("parallel_aus_dreieck_6.svg") + "\n");
    EXPECT_EQ(pliki_w(folder_.sciezka()).size(), 6u);
    // The first of the three bases, -5, is the b of this label; a=9 and h=12 are the triangle's a2
    // and ha.
    EXPECT_EQ(etykiety(czytaj_plik(folder_.sciezka() / "dreieck_6_trapez.zir"))["Text21"], "a=9, b =-5, h =12");
}

// A file that cannot be written: its message, the others still written, status 1.
TEST_F(Polecenia, NieudanyPlikZgloszonyPozostaleZapisane) {
    // A directory that already bears the file's name makes the write fail. It blocks the second of
    // the three files, so the test sees both one before and one after the failure.
    fs::create_directory(folder_.sciezka() / "trapez_rechtwinklingen_aus_dreieck_6.zir");
    EXPECT_EQ(dreiecke::polecenie_trapez(*stan_, {{6, {10, 20, 4}}}, wy_, bledy_), 1);
    EXPECT_EQ(wy_.str(), w_folderze("dreieck_6_trapez.zir") + "\n" + w_folderze("parallel_aus_dreieck_6.zir") + "\n");
    // Searching with rfind from position 0 can match only at the start, so this checks a prefix.
    // The reason after the colon is left open and shown if the check fails.
    EXPECT_EQ(bledy_.str().rfind("dreiecke: Fehler: " + w_folderze("trapez_rechtwinklingen_aus_dreieck_6.zir") +
                                     " nicht geschrieben: ",
                                 0),
              0u)
        << bledy_.str();
    EXPECT_EQ(linie(bledy_.str()), 1u);
}

// With GeoGebra files on: each listed after its picture; a failed one is
// reported like a .zir, with status 1, and the files around it are written.
TEST_F(Polecenia, GeoGebraWypisaneINieudaneZgloszone) {
    stan_->rysunki = true;
    stan_->geogebra = true;
    // Only the first pair's .ggb is blocked, so that pair still lists two files and the second
    // pair all three.
    fs::create_directory(folder_.sciezka() / "dreieck_6_38.ggb");
    EXPECT_EQ(dreiecke::polecenie_paar(*stan_, {{6, 38}, {7, 12}}, wy_, bledy_), 1);
    EXPECT_EQ(wy_.str(), w_folderze("dreieck_6_38.zir") + "\n" + w_folderze("dreieck_6_38.svg") + "\n" +
                             w_folderze("dreieck_7_12.zir") + "\n" + w_folderze("dreieck_7_12.svg") + "\n" +
                             w_folderze("dreieck_7_12.ggb") + "\n");
    EXPECT_EQ(bledy_.str().rfind("dreiecke: Fehler: " + w_folderze("dreieck_6_38.ggb") + " nicht geschrieben: ", 0),
              0u)
        << bledy_.str();
    EXPECT_EQ(linie(bledy_.str()), 1u);
    // A second run writes the same bytes.
    const std::string pierwszy = czytaj_plik(folder_.sciezka() / "dreieck_7_12.ggb");
    // The streams still hold the first run's text, so only the status and the file's bytes are
    // compared. The existing .ggb has to be overwritten without an error.
    EXPECT_EQ(dreiecke::polecenie_paar(*stan_, {{7, 12}}, wy_, bledy_), 0);
    EXPECT_EQ(czytaj_plik(folder_.sciezka() / "dreieck_7_12.ggb"), pierwszy);
}

TEST_F(Polecenia, BrakFolderuKazdyPlikZgloszony) {
    // The folder is named but not created, so both pairs fail, with one message each and no path
    // printed.
    stan_->folder_zapisu = (folder_.sciezka() / "fehlt").string();
    EXPECT_EQ(dreiecke::polecenie_paar(*stan_, {{6, 38}, {7, 12}}, wy_, bledy_), 1);
    EXPECT_EQ(wy_.str(), "");
    EXPECT_EQ(linie(bledy_.str()), 2u) << bledy_.str();
}

TEST_F(Polecenia, ListeCsvJednegoTrojkata) {
    dreiecke::FiltrTabeli f;
    // Both ends of the range belong to it, so equal ends select exactly one triangle.
    f.od = f.do_ = 6;
    // Expected row: a = 5 + 9 = 14, and the heights follow from twice the area, hb = 168/13 = 12
    // 12/13 and hc = 168/15 = 11 1/5. The field for gleichschenklig stays empty, and every line
    // ends in CR LF.
    EXPECT_EQ(dreiecke::polecenie_liste(*stan_, dreiecke::FormatTabeli::csv, f, wy_, bledy_), 0);
    EXPECT_EQ(wy_.str(),
              "nr,a1,a2,ha,a,b,c,hb,hc,U,F,klasse,erstes,gleichschenklig,winkel,ganzes_hb,ganzes_hc,max_seite\r\n"
              "6,5,9,12,14,13,15,12 12/13,11 1/5,42,84,6,1,,spitz,0,0,15\r\n");
}

// The one check the parse cannot make: the range's ends in the wrong order.
TEST_F(Polecenia, ListeVonHinterBis) {
    dreiecke::FiltrTabeli f;
    f.od = 10;
    f.do_ = 9;
    // A wrong call gives status 2, unlike the 1 of a failed write, and leaves the output empty. 10
    // and 9 miss the right order by just one.
    EXPECT_EQ(dreiecke::polecenie_liste(*stan_, dreiecke::FormatTabeli::tekst, f, wy_, bledy_), 2);
    EXPECT_EQ(wy_.str(), "");
    EXPECT_EQ(bledy_.str(), "dreiecke liste: --von 10 liegt hinter --bis 9\nHilfe mit \"dreiecke liste --help\".\n");
}

}  // namespace
}  // namespace testy
