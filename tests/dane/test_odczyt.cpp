// The loader's reading rules, one table of small fixtures written into a
// temporary folder. Every fixture is made from a formula, and its expected tables
// are worked out here from the rules, not by reading the fixture back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "katalog/odczyt.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
using dreiecke::LICZBA_TROJKATOW;
using dreiecke::Stan;
using Tabela = std::array<int32_t, 1000>;

constexpr int32_t N = LICZBA_TROJKATOW;
constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();

// Values of the three columns: of different lengths, and none of them repeats.
int32_t wartosc_a1(int32_t i) { return i + 1; }              // 1 .. 1000
int32_t wartosc_a2(int32_t i) { return 7 * i + 20; }         // 20 .. 7013
int32_t wartosc_ha(int32_t i) { return 100000 - 97 * i; }    // 100000 .. 3097
using Wzor = int32_t (*)(int32_t);

// `ile` records: przed + number + po, the number from the formula.
std::string rekordy(Wzor wzor, int32_t ile, const std::string& po, const std::string& przed = "") {
    std::string wynik;
    for (int32_t i = 0; i < ile; ++i) wynik += przed + std::to_string(wzor(i)) + po;
    return wynik;
}

// The same records, with record k replaced by the given token.
std::string rekordy_z(Wzor wzor, int32_t ile, const std::string& po, int32_t k, const std::string& token) {
    std::string wynik;
    for (int32_t i = 0; i < ile; ++i) wynik += (i == k ? token : std::to_string(wzor(i))) + po;
    return wynik;
}

// Entries 0 .. ile-1 from the formula, the rest 0.
Tabela tabela(Wzor wzor, int32_t ile = N) {
    Tabela t{};
    for (int32_t i = 0; i < ile; ++i) t[static_cast<std::size_t>(i)] = wzor(i);
    return t;
}

Tabela z_wpisem(Tabela t, int32_t k, int32_t v) {
    t[static_cast<std::size_t>(k)] = v;
    return t;
}

struct Przypadek {
    std::string nazwa;
    bool jest_folder = true;
    // File contents; nullopt: the file does not exist.
    std::optional<std::string> a1, a2, ha;
    Tabela ocz_a1{}, ocz_a2{}, ocz_ha{};
    char ocz_srednik = 0;  // the separator read last
};

std::ostream& operator<<(std::ostream& os, const Przypadek& p) { return os << p.nazwa; }

std::vector<Przypadek> przypadki() {
    const Tabela A1 = tabela(wartosc_a1), A2 = tabela(wartosc_a2), HA = tabela(wartosc_ha);
    const std::string a1_lf = rekordy(wartosc_a1, N, ";\n");
    const std::string a2_lf = rekordy(wartosc_a2, N, ";\n");
    const std::string ha_lf = rekordy(wartosc_ha, N, ";\n");
    std::vector<Przypadek> p;

    // The shipped format: "number;\n".
    p.push_back({"JedenNaLinie", true, a1_lf, a2_lf, ha_lf, A1, A2, HA, ';'});
    // All 973 records on one line, each number directly followed by ";".
    p.push_back({"WszystkieWJednejLinii", true, rekordy(wartosc_a1, N, ";"), rekordy(wartosc_a2, N, ";"),
                 rekordy(wartosc_ha, N, ";"), A1, A2, HA, ';'});
    // One per line with carriage return and line feed.
    p.push_back({"Crlf", true, rekordy(wartosc_a1, N, ";\r\n"), rekordy(wartosc_a2, N, ";\r\n"),
                 rekordy(wartosc_ha, N, ";\r\n"), A1, A2, HA, ';'});
    // Commas instead of semicolons, on one line and per line.
    p.push_back({"Przecinki", true, rekordy(wartosc_a1, N, ","), rekordy(wartosc_a2, N, ",\n"),
                 rekordy(wartosc_ha, N, ",\r\n"), A1, A2, HA, ','});
    // Any non-blank character separates; the last one read is kept.
    p.push_back({"InneSeparatory", true, rekordy(wartosc_a1, N, "x"), rekordy(wartosc_a2, N, "|"),
                 rekordy(wartosc_ha, N, "#\n"), A1, A2, HA, '#'});
    // A control-Z separator: read as a byte (a text-mode stream on Windows would end there).
    p.push_back({"CtrlZJakoSeparator", true, rekordy(wartosc_a1, N, "\x1a"), a2_lf,
                 rekordy(wartosc_ha, N, "\x1a\r\n"), A1, A2, HA, '\x1a'});
    // White space of every kind before the number and before the separator.
    p.push_back({"BialeZnaki", true, rekordy(wartosc_a1, N, " \t;", " \t\v\f\r\n"),
                 rekordy(wartosc_a2, N, "\r\n;\n\n", "\t"), rekordy(wartosc_ha, N, "\v;\f", "  "), A1, A2, HA,
                 ';'});
    // The separator after the 973rd number may be missing.
    {
        std::string ha = rekordy(wartosc_ha, N, ";\n");
        ha.resize(ha.size() - 2);
        p.push_back({"BezOstatniegoSeparatora", true, rekordy(wartosc_a1, N - 1, ";") +
                                                          std::to_string(wartosc_a1(N - 1)),
                     a2_lf, ha, A1, A2, HA, ';'});
    }
    // Only 972 records: the entry of triangle 973 stays 0; the other tables are full.
    p.push_back({"Rekordow972", true, rekordy(wartosc_a1, N - 1, ";\n"), a2_lf, ha_lf,
                 tabela(wartosc_a1, N - 1), A2, HA, ';'});
    // Only 972 records in the last file: the separator read last is the one after its 972nd.
    p.push_back({"Rekordow972WOstatnim", true, a1_lf, a2_lf, rekordy(wartosc_ha, N - 1, ",\n"), A1, A2,
                 tabela(wartosc_ha, N - 1), ','});
    // More than 973 records (as many as the tables hold, and more): the rest is never read.
    p.push_back({"WiecejNiz973", true, rekordy(wartosc_a1, 1000, ";\n"), rekordy(wartosc_a2, 1200, ";"),
                 rekordy(wartosc_ha, 974, ";\n") + "x", A1, A2, HA, ';'});
    // A byte-order mark: not white space, not part of a number: the whole table stays 0.
    p.push_back({"ZnakKolejnosciBajtow", true, a1_lf, "\xEF\xBB\xBF" + a2_lf, ha_lf, A1, Tabela{}, HA, ';'});
    // Numbers divided by blanks only: after each number the first digit of the next is
    // taken as the separator. With the numbers 1000 + i: entry 0 is 1000, and entry i
    // from 1 on is the rest of 1000 + i after its leading 1, i.e. i. The last read
    // separator is the leading 1 of 1972.
    {
        Tabela t{};
        t[0] = 1000;
        for (int32_t i = 1; i < N; ++i) t[static_cast<std::size_t>(i)] = i;
        p.push_back({"TylkoSpacje", true, a1_lf, a2_lf,
                     rekordy([](int32_t i) { return 1000 + i; }, N, " "), A1, A2, t, '1'});
    }
    // Blanks only, with line ends: the same misreading, line structure does not matter.
    {
        Tabela t{};
        t[0] = 1000;
        for (int32_t i = 1; i < N; ++i) t[static_cast<std::size_t>(i)] = i;
        p.push_back({"TylkoKonceLinii", true, rekordy([](int32_t i) { return 1000 + i; }, N, "\r\n"), a2_lf,
                     ha_lf, t, A2, HA, ';'});
    }
    // A token that is not a number at record 500: entry 500 and all later are 0.
    p.push_back({"NieLiczba", true, rekordy_z(wartosc_a1, N, ";\n", 500, "x"), a2_lf, ha_lf,
                 tabela(wartosc_a1, 500), A2, HA, ';'});
    // A lone sign, and a separator where the number belongs: both are not numbers.
    p.push_back({"SamZnakIPustyRekord", true, a1_lf, rekordy_z(wartosc_a2, N, ";\n", 10, "-"),
                 rekordy_z(wartosc_ha, N, ";\n", 900, ""), A1, tabela(wartosc_a2, 10), tabela(wartosc_ha, 900),
                 ';'});
    // A letter after a number is taken as its separator; the real separator then
    // stands where the next number belongs, and the reading of that file stops.
    p.push_back({"LiteraPoLiczbie", true, rekordy_z(wartosc_a1, N, ";\n", 3, "9x"), a2_lf, ha_lf,
                 z_wpisem(tabela(wartosc_a1, 3), 3, 9), A2, HA, ';'});
    // Signs and leading zeros: "+5" is 5, "-5" is -5, "007" is 7 (decimal, not octal).
    p.push_back({"ZnakiIZeraWiodace", true, rekordy(wartosc_a1, N, ";\n", "+"),
                 rekordy(wartosc_a2, N, ";\n", "-"), rekordy(wartosc_ha, N, ";\n", "000"), A1,
                 tabela([](int32_t i) { return -wartosc_a2(i); }), HA, ';'});
    // The 32-bit limits themselves are read exactly.
    p.push_back({"Granice32", true, rekordy_z(wartosc_a1, N, ";\n", 0, "2147483647"),
                 rekordy_z(wartosc_a2, N, ";\n", 972, "-2147483648"), ha_lf, z_wpisem(A1, 0, MAX32),
                 z_wpisem(A2, 972, MIN32), HA, ';'});
    // Beyond the 32-bit range: the read fails with the entry at the nearest limit, and
    // the rest of that table stays 0 (also for a number beyond 64 bits).
    p.push_back({"PozaZakresem32", true, rekordy_z(wartosc_a1, N, ";\n", 300, "2147483648"),
                 rekordy_z(wartosc_a2, N, ";\n", 400, "-2147483649"),
                 rekordy_z(wartosc_ha, N, ";\n", 5, "123456789012345678901234567890"),
                 z_wpisem(tabela(wartosc_a1, 300), 300, MAX32), z_wpisem(tabela(wartosc_a2, 400), 400, MIN32),
                 z_wpisem(tabela(wartosc_ha, 5), 5, MAX32), ';'});
    // A missing file leaves its table at 0; the others are read.
    p.push_back({"BrakPlikuWysokosci", true, a1_lf, a2_lf, std::nullopt, A1, A2, Tabela{}, ';'});
    p.push_back({"BrakPlikuA1", true, std::nullopt, rekordy(wartosc_a2, N, ","), ha_lf, Tabela{}, A2, HA, ';'});
    // An empty file likewise.
    p.push_back({"PustyPlik", true, a1_lf, "", ha_lf, A1, Tabela{}, HA, ';'});
    // A file of blanks only.
    p.push_back({"TylkoBiale", true, a1_lf, a2_lf, " \r\n\t\n", A1, A2, Tabela{}, ';'});
    // No folder at all: everything 0, no separator read.
    p.push_back({"BrakFolderu", false, std::nullopt, std::nullopt, std::nullopt, Tabela{}, Tabela{}, Tabela{},
                 0});
    return p;
}

// Tells the first entries that differ, rather than printing 1000 numbers.
::testing::AssertionResult takie_same(const Tabela& jest, const Tabela& ma_byc) {
    int roznic = 0;
    std::string opis;
    for (std::size_t i = 0; i < jest.size(); ++i)
        if (jest[i] != ma_byc[i]) {
            if (++roznic <= 5)
                opis += " [" + std::to_string(i) + "] " + std::to_string(jest[i]) + " instead of " +
                        std::to_string(ma_byc[i]) + ";";
        }
    if (roznic == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << roznic << " entries differ:" << opis;
}

class Odczyt : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Odczyt, WypelniaTabele) {
    const Przypadek& p = GetParam();
    testy::TymczasowyFolder tymczasowy;
    const fs::path folder = tymczasowy.sciezka() / "Daten";
    if (p.jest_folder) {
        fs::create_directory(folder);
        if (p.a1) testy::zapisz_plik(folder / "bok_a1.txt", *p.a1);
        if (p.a2) testy::zapisz_plik(folder / "bok_a2.txt", *p.a2);
        if (p.ha) testy::zapisz_plik(folder / "wys_ha.txt", *p.ha);
    }
    Stan s;
    dreiecke::odczyt_zbiorow_a1_a2_ha(s, folder.string());
    EXPECT_EQ(s.indeks, LICZBA_TROJKATOW);
    EXPECT_TRUE(takie_same(s.bok_a1, p.ocz_a1)) << "bok_a1";
    EXPECT_TRUE(takie_same(s.bok_a2, p.ocz_a2)) << "bok_a2";
    EXPECT_TRUE(takie_same(s.wys_ha, p.ocz_ha)) << "wys_ha";
    EXPECT_EQ(s.srednik, p.ocz_srednik);
    // Only the catalogue, the count and the separator are touched.
    EXPECT_EQ(s.numer, 0);
    EXPECT_EQ(s.pamiec_1, 0);
    EXPECT_EQ(s.bok_a, 0);
}

INSTANTIATE_TEST_SUITE_P(Czesc13, Odczyt, ::testing::ValuesIn(przypadki()),
                         [](const auto& info) { return info.param.nazwa; });

// The form without a folder reads "Daten" in the working folder.
TEST(OdczytDaten, CzytaDatenZFolderuRoboczego) {
    testy::TymczasowyFolder tymczasowy;
    testy::kopiuj_katalog(tymczasowy.sciezka());
    Stan oczekiwany;
    dreiecke::odczyt_zbiorow_a1_a2_ha(oczekiwany, (testy::zrodla() / "Daten").string());
    Stan s;
    {
        testy::WFolderze w(tymczasowy.sciezka());
        dreiecke::odczyt_zbiorow_a1_a2_ha(s);
    }
    EXPECT_EQ(s.indeks, LICZBA_TROJKATOW);
    EXPECT_TRUE(takie_same(s.bok_a1, oczekiwany.bok_a1));
    EXPECT_TRUE(takie_same(s.bok_a2, oczekiwany.bok_a2));
    EXPECT_TRUE(takie_same(s.wys_ha, oczekiwany.wys_ha));
    EXPECT_EQ(s.srednik, ';');
    EXPECT_EQ(s.bok_a1[0], 3);
    EXPECT_EQ(s.wys_ha[972], oczekiwany.wys_ha[972]);
    EXPECT_NE(s.wys_ha[972], 0);
}

TEST(OdczytDaten, BezFolderuDatenWszystkoZero) {
    testy::TymczasowyFolder tymczasowy;
    Stan s;
    {
        testy::WFolderze w(tymczasowy.sciezka());
        dreiecke::odczyt_zbiorow_a1_a2_ha(s);
    }
    EXPECT_EQ(s.indeks, LICZBA_TROJKATOW);
    EXPECT_TRUE(takie_same(s.bok_a1, Tabela{}));
    EXPECT_TRUE(takie_same(s.bok_a2, Tabela{}));
    EXPECT_TRUE(takie_same(s.wys_ha, Tabela{}));
    EXPECT_EQ(s.srednik, 0);
}

TEST(OdczytDaten, KlasyczneLocaleMimoNiemieckiegoGlobalnego) {
    // A German global locale groups thousands with a full stop; the loader reads in the
    // classic locale all the same, so "1.000;" is the number 1, the separator ".", the
    // number 0 (from "000") and the separator ";".
    std::optional<std::locale> poprzedni;
    for (const char* nazwa : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252", "de-DE"}) {
        try {
            poprzedni = std::locale::global(std::locale(nazwa));
            break;
        } catch (const std::runtime_error&) {
        }
    }
    if (!poprzedni) GTEST_SKIP() << "no German locale on this machine";

    testy::TymczasowyFolder tymczasowy;
    const fs::path folder = tymczasowy.sciezka() / "Daten";
    fs::create_directory(folder);
    testy::zapisz_plik(folder / "bok_a1.txt", rekordy(wartosc_a1, N, ".000;\n"));
    testy::zapisz_plik(folder / "bok_a2.txt", rekordy(wartosc_a2, N, ";\n"));
    testy::zapisz_plik(folder / "wys_ha.txt", rekordy(wartosc_ha, N, ";\n"));
    Stan s;
    dreiecke::odczyt_zbiorow_a1_a2_ha(s, folder.string());
    std::locale::global(*poprzedni);

    Tabela a1{};
    for (int32_t i = 0; i < N; i += 2) a1[static_cast<std::size_t>(i)] = i / 2 + 1;
    EXPECT_TRUE(takie_same(s.bok_a1, a1));
    EXPECT_TRUE(takie_same(s.bok_a2, tabela(wartosc_a2)));
    EXPECT_TRUE(takie_same(s.wys_ha, tabela(wartosc_ha)));
}

}  // namespace
