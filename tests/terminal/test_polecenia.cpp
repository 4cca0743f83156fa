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
using Argumenty = std::vector<std::string>;

size_t linie(const std::string& tekst) { return static_cast<size_t>(std::count(tekst.begin(), tekst.end(), '\n')); }

class Polecenia : public ::testing::Test {
protected:
    void SetUp() override { stan_->folder_zapisu = folder_.sciezka().string(); }
    std::string w_folderze(const std::string& nazwa) const { return (folder_.sciezka() / nazwa).string(); }

    TymczasowyFolder folder_;
    std::unique_ptr<dreiecke::Stan> stan_ = std::make_unique<dreiecke::Stan>(stan_z_katalogiem());
    std::ostringstream wy_, bledy_;
};

TEST_F(Polecenia, PaarKilkaParJednymWywolaniem) {
    EXPECT_EQ(dreiecke::polecenie_paar(*stan_, {"6", "38", "7", "12"}, wy_, bledy_), 0);
    EXPECT_EQ(wy_.str(), w_folderze("dreieck_6_38.zir") + "\n" + w_folderze("dreieck_7_12.zir") + "\n");
    EXPECT_EQ(bledy_.str(), "");
    EXPECT_EQ(pliki_w(folder_.sciezka()), (std::set<std::string>{"dreieck_6_38.zir", "dreieck_7_12.zir"}));
    EXPECT_EQ(czytaj_plik(folder_.sciezka() / "dreieck_6_38.zir"), wzorzec_dwoch_trojkatow(6, 38));
}

TEST_F(Polecenia, TrapezZPodstawamiNaGranicach) {
    stan_->rysunki = true;
    EXPECT_EQ(dreiecke::polecenie_trapez(*stan_, {"6", "-5", "2147483647", "-2147483648"}, wy_, bledy_), 0);
    EXPECT_EQ(wy_.str(), w_folderze("dreieck_6_trapez.zir") + "\n" + w_folderze("dreieck_6_trapez.svg") + "\n" +
                             w_folderze("trapez_rechtwinklingen_aus_dreieck_6.zir") + "\n" +
                             w_folderze("trapez_rechtwinklingen_aus_dreieck_6.svg") + "\n" +
                             w_folderze("parallel_aus_dreieck_6.zir") + "\n" +
                             w_folderze("parallel_aus_dreieck_6.svg") + "\n");
    EXPECT_EQ(pliki_w(folder_.sciezka()).size(), 6u);
    EXPECT_EQ(etykiety(czytaj_plik(folder_.sciezka() / "dreieck_6_trapez.zir"))["Text21"], "a=9, b =-5, h =12");
}

struct ZleWywolanie {
    const char* opis;
    bool paar;
    Argumenty argumenty;
    const char* fragment;   // of the message
};

std::ostream& operator<<(std::ostream& os, const ZleWywolanie& z) { return os << z.opis; }

class BladWywolania : public Polecenia, public ::testing::WithParamInterface<ZleWywolanie> {};

// Every argument is checked before the first file: a bad last group writes
// nothing, not even the good groups before it.
TEST_P(BladWywolania, Status2INicNieZapisane) {
    const ZleWywolanie& z = GetParam();
    const int status = z.paar ? dreiecke::polecenie_paar(*stan_, z.argumenty, wy_, bledy_)
                              : dreiecke::polecenie_trapez(*stan_, z.argumenty, wy_, bledy_);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(wy_.str(), "");
    EXPECT_NE(bledy_.str().find(z.fragment), std::string::npos) << bledy_.str();
    EXPECT_EQ(pliki_w(folder_.sciezka()), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, BladWywolania,
    ::testing::Values(
        ZleWywolanie{"paar_bez_liczb", true, {}, "erhalten: 0 Zahlen"},
        ZleWywolanie{"paar_jedna", true, {"6"}, "erhalten: 1 Zahl"},
        ZleWywolanie{"paar_trzy", true, {"6", "38", "7"}, "erhalten: 3 Zahlen"},
        ZleWywolanie{"paar_zero", true, {"0", "5"}, "nicht zwischen 1 und 973: 0"},
        ZleWywolanie{"paar_974", true, {"5", "974"}, "nicht zwischen 1 und 973: 974"},
        ZleWywolanie{"paar_ujemny", true, {"-6", "5"}, "nicht zwischen 1 und 973: -6"},
        ZleWywolanie{"paar_tekst", true, {"sechs", "5"}, "keine Dreiecksnummer: sechs"},
        ZleWywolanie{"paar_ulamek", true, {"6", "3.5"}, "keine Dreiecksnummer: 3.5"},
        ZleWywolanie{"paar_pusty", true, {"6", ""}, "keine Dreiecksnummer: "},
        ZleWywolanie{"paar_zla_druga_para", true, {"6", "38", "7", "x"}, "keine Dreiecksnummer: x"},
        ZleWywolanie{"trapez_trzy", false, {"6", "1", "2"}, "erhalten: 3 Zahlen"},
        ZleWywolanie{"trapez_numer", false, {"974", "1", "2", "3"}, "nicht zwischen 1 und 973: 974"},
        ZleWywolanie{"trapez_podstawa_tekst", false, {"6", "1", "2", "x"}, "keine ganze Zahl: x"},
        ZleWywolanie{"trapez_ponad_32_bity", false, {"6", "1", "2", "2147483648"}, "keine ganze Zahl: 2147483648"},
        ZleWywolanie{"trapez_pod_32_bitami", false, {"6", "-2147483649", "2", "3"}, "keine ganze Zahl: -2147483649"},
        ZleWywolanie{"trapez_zla_druga_grupa", false, {"6", "1", "2", "3", "0", "1", "2", "3"},
                     "nicht zwischen 1 und 973: 0"}),
    [](const auto& info) { return std::string(info.param.opis); });

// A file that cannot be written: its message, the others still written, status 1.
TEST_F(Polecenia, NieudanyPlikZgloszonyPozostaleZapisane) {
    fs::create_directory(folder_.sciezka() / "trapez_rechtwinklingen_aus_dreieck_6.zir");
    EXPECT_EQ(dreiecke::polecenie_trapez(*stan_, {"6", "10", "20", "4"}, wy_, bledy_), 1);
    EXPECT_EQ(wy_.str(), w_folderze("dreieck_6_trapez.zir") + "\n" + w_folderze("parallel_aus_dreieck_6.zir") + "\n");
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
    fs::create_directory(folder_.sciezka() / "dreieck_6_38.ggb");
    EXPECT_EQ(dreiecke::polecenie_paar(*stan_, {"6", "38", "7", "12"}, wy_, bledy_), 1);
    EXPECT_EQ(wy_.str(), w_folderze("dreieck_6_38.zir") + "\n" + w_folderze("dreieck_6_38.svg") + "\n" +
                             w_folderze("dreieck_7_12.zir") + "\n" + w_folderze("dreieck_7_12.svg") + "\n" +
                             w_folderze("dreieck_7_12.ggb") + "\n");
    EXPECT_EQ(bledy_.str().rfind("dreiecke: Fehler: " + w_folderze("dreieck_6_38.ggb") + " nicht geschrieben: ", 0),
              0u)
        << bledy_.str();
    EXPECT_EQ(linie(bledy_.str()), 1u);
    // A second run writes the same bytes.
    const std::string pierwszy = czytaj_plik(folder_.sciezka() / "dreieck_7_12.ggb");
    EXPECT_EQ(dreiecke::polecenie_paar(*stan_, {"7", "12"}, wy_, bledy_), 0);
    EXPECT_EQ(czytaj_plik(folder_.sciezka() / "dreieck_7_12.ggb"), pierwszy);
}

TEST_F(Polecenia, BrakFolderuKazdyPlikZgloszony) {
    stan_->folder_zapisu = (folder_.sciezka() / "fehlt").string();
    EXPECT_EQ(dreiecke::polecenie_paar(*stan_, {"6", "38", "7", "12"}, wy_, bledy_), 1);
    EXPECT_EQ(wy_.str(), "");
    EXPECT_EQ(linie(bledy_.str()), 2u) << bledy_.str();
}

TEST_F(Polecenia, ListeCsvJednegoTrojkata) {
    dreiecke::OpcjeListy o;
    o.format = "csv";
    o.von = o.bis = 6;
    EXPECT_EQ(dreiecke::polecenie_liste(*stan_, o, wy_, bledy_), 0);
    EXPECT_EQ(wy_.str(), "nr,a1,a2,ha,a,b,c,hb,hc,U,F\r\n6,5,9,12,14,13,15,12 12/13,11 1/5,42,84\r\n");
}

TEST_F(Polecenia, ListeBledneOpcje) {
    struct Przypadek {
        dreiecke::OpcjeListy o;
        const char* fragment;
    };
    const Przypadek przypadki[] = {
        {{"xml", {}, {}, {}, {}, false}, "unbekanntes Format: xml"},
        {{"text", 0, {}, {}, {}, false}, "--von: Dreiecksnummer nicht zwischen 1 und 973: 0"},
        {{"text", {}, 974, {}, {}, false}, "--bis: Dreiecksnummer nicht zwischen 1 und 973: 974"},
        {{"text", 10, 9, {}, {}, false}, "--von 10 liegt hinter --bis 9"},
    };
    for (const Przypadek& p : przypadki) {
        std::ostringstream wy, bledy;
        EXPECT_EQ(dreiecke::polecenie_liste(*stan_, p.o, wy, bledy), 2) << p.fragment;
        EXPECT_EQ(wy.str(), "");
        EXPECT_NE(bledy.str().find(p.fragment), std::string::npos) << bledy.str();
    }
}

}  // namespace
}  // namespace testy
