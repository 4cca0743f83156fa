// The program's GeoGebra files opened by GeoGebra's own loader: its headless
// checker (DREIECKE_GEOGEBRA, by default ../shared/tools/geogebra beside the
// project), driven in one JVM by tests/eksport/OtworzWGeoGebrze.java, which
// counts errors and undefined objects as the checker's check.sh does. The
// program writes pairs and single triangles spread over the catalogue, the
// single ones with the bases of the bases table; then every file opens
// without an error and with every object made, every text reads what the
// .zir beside it says (the heights as the same mixed fractions), every text
// with a value follows when a point is dragged, and all read the same again
// once the points are back. A file of each kind is also opened by check.sh
// itself, whose verdict and texts the driver must repeat, and so is a file
// GeoGebra refuses in part (geogebra_odrzuca/: a segment given to IsInteger,
// as these files once did), whose errors both must count alike.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "arith/zlacz.h"
#include "eksport/podstawy_testow.h"
#include "eksport/polecenie.h"
#include "katalog/stan.h"
#include "wspolne/pliki.h"

namespace {

#ifdef _WIN32
TEST(GeoGebraOtwiera, PlikiProgramuBezBleduITakJakZir) {
    GTEST_SKIP() << "GeoGebra's loader runs beside the Linux tests; the files are the same bytes";
}
#else
namespace fs = std::filesystem;
using dreiecke::zlacz;

// GeoGebra's loader as check.sh starts it.
const char* const JVM = "java -Xshare:auto -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -Djava.awt.headless=true";
const char* const RHINO = "/usr/share/java/rhino.jar";

// One file as GeoGebra read it.
struct Otwarty {
    std::map<std::string, std::string> teksty;   // label -> what it reads on opening
    std::string werdykt;                          // "undefined=N errors=N", as check.sh prints it
    std::set<std::string> podazaja;              // texts that changed while a point was away
    std::map<std::string, std::string> potem;    // the texts once every point is back
    std::string po_ruchach;                       // the verdict of the moves
    std::string blad;                             // why it could not be opened
};

std::map<std::string, Otwarty> czytaj_sterownik(const std::string& wyjscie) {
    std::map<std::string, Otwarty> pliki;
    Otwarty* o = nullptr;
    std::istringstream linie(wyjscie);
    for (std::string linia; std::getline(linie, linia);) {
        const size_t spacja = linia.find(' ');
        const std::string slowo = linia.substr(0, spacja);
        const std::string reszta = spacja == std::string::npos ? "" : linia.substr(spacja + 1);
        if (slowo == "datei") {
            o = &pliki[fs::path(reszta).filename().string()];
            continue;
        }
        if (!o) continue;
        const size_t koniec = reszta.find(' ');
        const std::string etykieta = reszta.substr(0, koniec);
        const std::string wartosc = koniec == std::string::npos ? "" : reszta.substr(koniec + 1);
        if (slowo == "text")
            o->teksty[etykieta] = wartosc;
        else if (slowo == "danach")
            o->potem[etykieta] = wartosc;
        else if (slowo == "folgt")
            o->podazaja.insert(reszta);
        else if (slowo == "bewegt")
            o->po_ruchach = reszta;
        else if (slowo == "LoadFailed")
            o->blad = reszta;
        else if (slowo.rfind("undefined=", 0) == 0)
            o->werdykt = linia;
    }
    return pliki;
}

// check.sh's texts and its last line, the verdict.
Otwarty czytaj_check_sh(const std::string& wyjscie) {
    static const std::regex TEKST(R"re(^Text name="([^"]*)" value="((?:[^"\\]|\\.)*)")re");
    Otwarty o;
    std::istringstream linie(wyjscie);
    for (std::string linia; std::getline(linie, linia);) {
        std::smatch m;
        if (std::regex_search(linia, m, TEKST))
            o.teksty[m[1]] = m[2];
        else if (linia.rfind("undefined=", 0) == 0)
            o.werdykt = linia;
    }
    return o;
}

// The .zir's texts, label -> content.
std::map<std::string, std::string> teksty_zir(const std::string& zir) {
    static const std::regex TEKST(R"re(<Text name="(Text\d\d)"[^>]*>([^<]*)</Text>)re");
    std::map<std::string, std::string> w;
    for (std::sregex_iterator i(zir.begin(), zir.end(), TEKST), koniec; i != koniec; ++i) w[(*i)[1]] = (*i)[2];
    return w;
}

// "name = value" of a text, whatever its spacing ("b =13" in the .zir, "b = 13"
// in GeoGebra); a value is whole, possibly negative, or a mixed fraction.
std::map<std::string, std::string> wartosci(const std::string& t) {
    static const std::regex PARA(R"(([A-Za-z][A-Za-z0-9]*) ?= ?(\d+ \d+/\d+|\d+/\d+|-?\d+))");
    std::map<std::string, std::string> w;
    for (std::sregex_iterator i(t.begin(), t.end(), PARA), koniec; i != koniec; ++i) w[(*i)[1]] = (*i)[2];
    return w;
}

// The numbers of "(a1 + a2 = a)", in order.
std::vector<std::string> liczby(const std::string& t) {
    static const std::regex LICZBA(R"(-?\d+)");
    std::vector<std::string> w;
    for (std::sregex_iterator i(t.begin(), t.end(), LICZBA), koniec; i != koniec; ++i) w.push_back((*i)[0]);
    return w;
}

std::string bez_spacji_na_koncach(const std::string& t) {
    const size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? "" : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

bool konczy_sie(const std::string& t, const std::string& koniec) {
    return t.size() >= koniec.size() && t.compare(t.size() - koniec.size(), koniec.size(), koniec) == 0;
}

// The .zir names a quadrilateral's sides as the program's screens do, the
// .ggb the school way (bases a and c, legs b and d): .zir name -> .ggb name,
// by file and side of the centre line ('1' left, '2' right).
std::map<std::string, std::string> nazwy_ggb(const std::string& plik, char strona) {
    if (konczy_sie(plik, "_trapez.ggb") && strona == '2') return {{"b", "c"}, {"c", "d"}, {"d", "b"}};
    if (plik.rfind("trapez_rechtwinklingen", 0) == 0) {
        if (strona == '1') return {{"b", "c"}, {"c", "d"}};
        return {{"b", "c"}, {"c", "b"}};
    }
    return {};
}

// Every text of the .zir against GeoGebra's text of the same label.
void porownaj_z_zir(const std::string& plik, const std::map<std::string, std::string>& zir,
                    const std::map<std::string, std::string>& ggb) {
    std::set<std::string> etykiety_zir, etykiety_ggb;
    for (const auto& [etykieta, t] : zir) etykiety_zir.insert(etykieta);
    for (const auto& [etykieta, t] : ggb) etykiety_ggb.insert(etykieta);
    EXPECT_EQ(etykiety_ggb, etykiety_zir) << "the texts of the .ggb and the .zir";
    for (const auto& [etykieta, tekst] : zir) {
        const auto it = ggb.find(etykieta);
        if (it == ggb.end()) continue;
        const std::string& w = it->second;
        if (etykieta.back() == '0') {
            EXPECT_EQ(w, bez_spacji_na_koncach(tekst)) << etykieta;
        } else if (tekst.front() == '(') {
            EXPECT_EQ(liczby(w), liczby(tekst)) << etykieta << ": " << w << " against " << tekst;
        } else {
            std::map<std::string, std::string> oczekiwane;
            const std::map<std::string, std::string> nazwy = nazwy_ggb(plik, etykieta[4]);
            for (const auto& [nazwa, v] : wartosci(tekst)) {
                const auto n = nazwy.find(nazwa);
                oczekiwane[n == nazwy.end() ? nazwa : n->second] = v;
            }
            EXPECT_FALSE(oczekiwane.empty()) << etykieta << ": no values in " << tekst;
            EXPECT_EQ(wartosci(w), oczekiwane) << etykieta << ": " << w << " against " << tekst;
        }
    }
}

bool jest_polecenie(const char* nazwa) {
    return std::system(zlacz("command -v ", nazwa, " >/dev/null 2>&1").c_str()) == 0;
}

std::string w_cudzyslowie(const fs::path& p) { return zlacz("'", p.string(), "'"); }

TEST(GeoGebraOtwiera, PlikiProgramuBezBleduITakJakZir) {
    const fs::path ladowarka = DREIECKE_GEOGEBRA;
    if (!fs::exists(ladowarka / "geogebra-loader.jar"))
        GTEST_SKIP() << "GeoGebra's loader not found: no " << (ladowarka / "geogebra-loader.jar").string();
    if (!jest_polecenie("java") || !jest_polecenie("javac") || !fs::exists(RHINO))
        GTEST_SKIP() << "java, javac or " << RHINO
                     << " missing: install the Debian packages default-jdk-headless and librhino-java";

    testy::TymczasowyFolder folder;
    const fs::path pliki = folder.sciezka() / "pliki";
    fs::create_directory(pliki);
    // Pairs and single triangles spread over the catalogue, the single ones
    // with the bases of the table in turn.
    std::string pary = "paar", jedne = "trapez";
    size_t i = 0;
    for (int32_t n = 1; n <= dreiecke::LICZBA_TROJKATOW; n += 9, ++i) {
        pary += zlacz(" ", std::to_string(n), " ", std::to_string(dreiecke::LICZBA_TROJKATOW + 1 - n));
        const testy::Podstawy g = testy::podstawy(i);
        jedne += zlacz(" ", std::to_string(n), " ", std::to_string(g.g0), " ", std::to_string(g.g1), " ",
                       std::to_string(g.g2));
    }
    ASSERT_GE(i, 100u);
    for (const std::string& polecenie : {pary, jedne}) {
        const std::string wywolanie =
            zlacz(w_cudzyslowie(DREIECKE_PROGRAM), " --ggb --ziel ", w_cudzyslowie(pliki), " ", polecenie, " >/dev/null");
        ASSERT_EQ(std::system(wywolanie.c_str()), 0) << wywolanie;
    }
    std::vector<std::string> ggb;
    for (const std::string& nazwa : testy::zawartosc_folderu(pliki))
        if (konczy_sie(nazwa, ".ggb")) ggb.push_back(nazwa);
    ASSERT_EQ(ggb.size(), 4 * i);

    const fs::path klasy = folder.sciezka() / "klasy";
    const fs::path jar = ladowarka / "geogebra-loader.jar";
    const std::string kompilacja = zlacz("javac -nowarn -cp ", w_cudzyslowie(jar), " -d ", w_cudzyslowie(klasy), " ",
                                         w_cudzyslowie(testy::zrodla() / "tests/eksport/OtworzWGeoGebrze.java"));
    ASSERT_EQ(std::system(kompilacja.c_str()), 0) << kompilacja;
    const fs::path odrzucany = testy::zrodla() / "tests/eksport/geogebra_odrzuca/odcinek_w_poleceniu.ggb";
    std::string lista = zlacz(odrzucany.string(), "\n");
    for (const std::string& nazwa : ggb) lista += zlacz((pliki / nazwa).string(), "\n");
    const fs::path plik_listy = folder.sciezka() / "lista.txt";
    testy::zapisz_plik(plik_listy, lista);
    const fs::path komunikaty = folder.sciezka() / "geogebra.txt";
    const std::string klasspath = zlacz(jar.string(), ":", RHINO, ":", klasy.string());
    int status = 0;
    const std::string wyjscie = testy::wyjscie_polecenia(
        zlacz(JVM, " -cp ", w_cudzyslowie(klasspath), " OtworzWGeoGebrze ", w_cudzyslowie(plik_listy), " 2>",
              w_cudzyslowie(komunikaty)),
        status);
    ASSERT_EQ(status, 0) << wyjscie << testy::czytaj_plik(komunikaty);
    const std::map<std::string, Otwarty> otwarte = czytaj_sterownik(wyjscie);
    ASSERT_EQ(otwarte.size(), ggb.size() + 1);

    for (const std::string& nazwa : ggb) {
        SCOPED_TRACE(nazwa);
        const auto it = otwarte.find(nazwa);
        ASSERT_NE(it, otwarte.end());
        const Otwarty& o = it->second;
        EXPECT_EQ(o.blad, "");
        EXPECT_EQ(o.werdykt, "undefined=0 errors=0") << "GeoGebra's messages: " << komunikaty.string();
        EXPECT_EQ(o.po_ruchach, "undefined=0 errors=0") << "while points were dragged";
        const std::string zir = testy::czytaj_plik(pliki / zlacz(nazwa.substr(0, nazwa.size() - 4), ".zir"));
        porownaj_z_zir(nazwa, teksty_zir(zir), o.teksty);
        for (const auto& [etykieta, t] : o.teksty) {
            const bool tytul = etykieta.back() == '0';
            EXPECT_TRUE(tytul || o.podazaja.count(etykieta)) << etykieta << " follows no point";
        }
        EXPECT_EQ(o.potem, o.teksty) << "the texts once the points are back";
        if (::testing::Test::HasFailure()) break;
    }

    // A file of each kind opened by check.sh itself: the driver's verdict and
    // texts are its own. Triangle 64 has the bases 2^31 - 1, -2^31 and 0.
    std::vector<fs::path> proby{odrzucany};
    for (const char* wzor : {"dreieck_64_9", "dreieck_64_trapez.", "trapez_rechtwinklingen_aus_dreieck_64.",
                             "parallel_aus_dreieck_64."}) {
        const auto plik = std::find_if(ggb.begin(), ggb.end(), [&](const std::string& n) { return n.rfind(wzor, 0) == 0; });
        ASSERT_NE(plik, ggb.end()) << wzor;
        proby.push_back(pliki / *plik);
    }
    for (const fs::path& plik : proby) {
        SCOPED_TRACE(plik.filename().string());
        int kod = 0;
        const Otwarty sam = czytaj_check_sh(testy::wyjscie_polecenia(
            zlacz(w_cudzyslowie(ladowarka / "check.sh"), " --strict ", w_cudzyslowie(plik), " 2>/dev/null"), kod));
        const Otwarty& sterownik = otwarte.at(plik.filename().string());
        EXPECT_EQ(sterownik.werdykt, sam.werdykt);
        EXPECT_EQ(sterownik.teksty, sam.teksty);
        if (plik == odrzucany) {
            EXPECT_NE(kod, 0) << "check.sh --strict accepts the refused file";
            EXPECT_NE(sam.werdykt, "undefined=0 errors=0");
        } else {
            EXPECT_EQ(kod, 0) << "check.sh --strict";
        }
    }
}
#endif

}  // namespace
