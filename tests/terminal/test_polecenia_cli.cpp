// The subcommands on a command line parsed by CLI11: positional numbers, also
// negative ones, --svg before or after the subcommand, the exit status that a
// subcommand ends the parse with, and the help texts.
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/polecenia_cli.h"
#include "terminal/pliki_eksport.h"
#include "terminal/sesja_ekranow.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

struct Wynik {
    std::optional<int> status;   // none: the interactive program would start
    std::string wy, bledy;
};

class WierszPolecen : public ::testing::Test {
protected:
    Wynik uruchom(std::vector<const char*> argumenty) {
        stan_ = std::make_unique<dreiecke::Stan>(stan_z_katalogiem());
        stan_->folder_zapisu = folder_.sciezka().string();
        CLI::App app("dreiecke", "dreiecke");
        dreiecke::OpcjeRysunkow rysunki;
        dreiecke::dodaj_polecenia(app, rysunki, [&]() -> dreiecke::Stan& {
            stan_->rysunki = rysunki.svg;
            return *stan_;
        });
        argumenty.insert(argumenty.begin(), "dreiecke");
        std::ostringstream wy, bledy;
        auto* stare_wy = std::cout.rdbuf(wy.rdbuf());
        auto* stare_bledy = std::cerr.rdbuf(bledy.rdbuf());
        Wynik w;
        try {
            app.parse(static_cast<int>(argumenty.size()), argumenty.data());
        } catch (const CLI::RuntimeError& e) {
            w.status = e.get_exit_code();
        } catch (const CLI::ParseError& e) {
            w.status = -1;
            w.bledy = e.what();
        }
        std::cout.rdbuf(stare_wy);
        std::cerr.rdbuf(stare_bledy);
        w.wy += wy.str();
        w.bledy += bledy.str();
        rysunki_ = rysunki.svg;
        return w;
    }
    std::set<std::string> pliki() const { return pliki_w(folder_.sciezka()); }

    TymczasowyFolder folder_;
    std::unique_ptr<dreiecke::Stan> stan_;
    bool rysunki_ = false;
};

TEST_F(WierszPolecen, PaarPiszeIKonczyStatusem) {
    const Wynik w = uruchom({"paar", "6", "38"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.wy, (folder_.sciezka() / "dreieck_6_38.zir").string() + "\n");
    EXPECT_EQ(pliki(), std::set<std::string>{"dreieck_6_38.zir"});
}

// Negative bases are numbers, not options; --svg counts on either side.
TEST_F(WierszPolecen, UjemnePodstawyISvgPrzedIPo) {
    for (auto argumenty : {std::vector<const char*>{"--svg", "trapez", "7", "-5", "0", "-2147483648"},
                           std::vector<const char*>{"trapez", "7", "-5", "0", "-2147483648", "--svg"},
                           std::vector<const char*>{"trapez", "--svg", "--", "7", "-5", "0", "-2147483648"}}) {
        const Wynik w = uruchom(argumenty);
        EXPECT_EQ(w.status, 0) << w.bledy;
        EXPECT_TRUE(rysunki_);
        EXPECT_EQ(pliki().size(), 6u) << w.wy;
        EXPECT_EQ(etykiety(czytaj_plik(folder_.sciezka() / "dreieck_7_trapez.zir"))["Text21"],
                  "a=9, b =-5, h =12");
        std::filesystem::remove_all(folder_.sciezka());
        std::filesystem::create_directory(folder_.sciezka());
    }
}

TEST_F(WierszPolecen, BezPoleceniaProgramInteraktywny) {
    EXPECT_EQ(uruchom({"--svg"}).status, std::nullopt);
    EXPECT_TRUE(rysunki_);
    EXPECT_EQ(uruchom({}).status, std::nullopt);
    EXPECT_FALSE(rysunki_);
}

TEST_F(WierszPolecen, ListeZOpcjami) {
    const Wynik w = uruchom({"liste", "--format", "csv", "--von", "6", "--bis", "7"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.wy.substr(0, w.wy.find("\r\n7,")),
              "nr,a1,a2,ha,a,b,c,hb,hc,U,F\r\n6,5,9,12,14,13,15,12 12/13,11 1/5,42,84");
    const Wynik zla = uruchom({"liste", "--seite", "dreizehn"});
    EXPECT_EQ(zla.status, 2);
    EXPECT_EQ(zla.wy, "");
    EXPECT_NE(zla.bledy.find("--seite: keine ganze Zahl: dreizehn"), std::string::npos) << zla.bledy;
}

TEST_F(WierszPolecen, BladWywolaniaNicNieZapisuje) {
    const Wynik w = uruchom({"paar", "6", "38", "7"});
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(pliki(), std::set<std::string>{});
}

TEST(PomocPolecen, KazdePolecenieZPrzykladem) {
    CLI::App app("dreiecke", "dreiecke");
    dreiecke::OpcjeRysunkow rysunki;
    dreiecke::dodaj_polecenia(app, rysunki, []() -> dreiecke::Stan& { throw std::logic_error("not called"); });
    EXPECT_NE(app.help().find("--svg"), std::string::npos);
    for (const char* nazwa : {"paar", "trapez", "liste"}) {
        const std::string pomoc = app.get_subcommand(nazwa)->help();
        EXPECT_NE(pomoc.find(std::string("Beispiel: dreiecke ") + nazwa), std::string::npos) << pomoc;
    }
}

}  // namespace
}  // namespace testy
