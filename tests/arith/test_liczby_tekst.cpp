// Number text in file names, and the shared number forms.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

#include "arith/liczby_tekst.h"

namespace {

using dreiecke::cyfra_cyfra_tekst;
using dreiecke::Stan;
using dreiecke::tekst_calkowity;
using dreiecke::tekst_rzeczywisty;
using dreiecke::tekst_ulamka;
using dreiecke::zamiana_liczby_na_tekst;

// Both ends of the 32-bit range serve as extreme inputs in the tests below.
constexpr int32_t MAX32 = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN32 = std::numeric_limits<int32_t>::min();

// ---------------------------------------------------------------------------
// zamiana_liczby_na_tekst

struct PrzypadekCyfr {
    int32_t n;
    // The expected digit count, which also limits how many entries of Stan::cyfra the test reads.
    int32_t dlugosc;
    const char* tekst;
};

// GoogleTest prints a failing parameter through this operator; without it the message would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const PrzypadekCyfr& p) { return os << p.n; }

// The values sit on both sides of each change in length, 9 to 10 and 99 to 100, and end at 999,
// the largest number that three digits hold. 101 and 500 have zeros that must not be dropped.
const PrzypadekCyfr PRZYPADKI_CYFR[] = {
    {1, 1, "1"},     {7, 1, "7"},     {9, 1, "9"},     {10, 2, "10"},   {11, 2, "11"},
    {99, 2, "99"},   {100, 3, "100"}, {101, 3, "101"}, {500, 3, "500"}, {973, 3, "973"},
    {999, 3, "999"},
};

class ZamianaLiczby : public ::testing::TestWithParam<PrzypadekCyfr> {};

TEST_P(ZamianaLiczby, LiczbaCyfrIZnaki) {
    const auto& p = GetParam();
    Stan s;
    // The name starts with text so that the check below also proves that it is kept.
    s.nazwa_zbioru = "dreieck_";
    zamiana_liczby_na_tekst(s, p.n);
    EXPECT_EQ(s.dlugosc, p.dlugosc);
    // For 973 the name must be "dreieck_973" and the digits 9, 7, 3.
    EXPECT_EQ(s.nazwa_zbioru, std::string("dreieck_") + p.tekst);
    // Digits most significant first, and the last character appended is the last digit.
    for (int32_t j = 0; j < p.dlugosc; ++j) EXPECT_EQ(s.cyfra[j], p.tekst[j] - '0') << j;
    EXPECT_EQ(s.cyfra_tekst, p.tekst[p.dlugosc - 1]);
    // Repeated division by ten ends at zero: 973, 97, 9, 0.
    EXPECT_EQ(s.calosc, 0);  // the last quotient
}

// The generator names each case after its number, such as n973, so the numbers in the table must
// stay distinct. The prefix registers the suite as Cyfry/ZamianaLiczby, which keeps it apart from
// the plain TEST cases under ZamianaLiczby that use another fixture class.
INSTANTIATE_TEST_SUITE_P(Cyfry, ZamianaLiczby, ::testing::ValuesIn(PRZYPADKI_CYFR),
                         [](const auto& info) { return "n" + std::to_string(info.param.n); });

TEST(ZamianaLiczby, Wszystkie1Do999JakToString) {
    for (int32_t n = 1; n <= 999; ++n) {
        // A fresh state for each number is needed because the conversion appends; a shared one
        // would collect "123" by the third round.
        Stan s;
        zamiana_liczby_na_tekst(s, n);
        // ASSERT stops at the first wrong number instead of reporting up to 999 failures.
        ASSERT_EQ(s.nazwa_zbioru, std::to_string(n));
        ASSERT_EQ(s.dlugosc, static_cast<int32_t>(std::to_string(n).size())) << n;
    }
}

// Two conversions share one state, as a name with two numbers needs. A longer number after a
// shorter one and a shorter after a longer show that no digit or length left by the first call
// leaks into the second.
TEST(ZamianaLiczby, DwieZamianyZPodkreslnikiem) {
    Stan s;
    s.nazwa_zbioru = "dreieck_";
    zamiana_liczby_na_tekst(s, 7);
    s.nazwa_zbioru += "_";
    zamiana_liczby_na_tekst(s, 100);
    EXPECT_EQ(s.nazwa_zbioru, "dreieck_7_100");
    s.nazwa_zbioru = "dreieck_";
    zamiana_liczby_na_tekst(s, 973);
    s.nazwa_zbioru += "_";
    zamiana_liczby_na_tekst(s, 1);
    EXPECT_EQ(s.nazwa_zbioru, "dreieck_973_1");
}

TEST(ZamianaLiczby, TylkoDopisuje) {
    Stan s;
    s.nazwa_zbioru = "abc";
    zamiana_liczby_na_tekst(s, 42);
    EXPECT_EQ(s.nazwa_zbioru, "abc42");
}

// 0 and 1000 lie just outside the accepted range on either side. MIN32 has no positive counterpart
// in 32 bits, so code that negated it first would overflow.
TEST(ZamianaLiczby, PozaZakresemNicNieDopisuje) {
    // Never passed by the program; three digit slots only, so nothing is appended
    // and nothing is written outside them.
    for (int32_t n : {0, -1, -973, 1000, 12345, MIN32, MAX32}) {
        Stan s;
        s.nazwa_zbioru = "x";
        zamiana_liczby_na_tekst(s, n);
        EXPECT_EQ(s.nazwa_zbioru, "x") << n;
    }
}

// ---------------------------------------------------------------------------
// cyfra_cyfra_tekst

TEST(CyfraCyfraTekst, Cyfry0Do9) {
    for (int32_t c = 0; c <= 9; ++c) {
        Stan s;
        cyfra_cyfra_tekst(s, c);
        // 48 is the ASCII code of '0', so digit 7 must give code 55, which is '7'.
        EXPECT_EQ(s.cyfra_tekst, static_cast<char>(48 + c));
    }
}

// 48 and 57 are the character codes of '0' and '9': a code passed in place of a digit must be
// refused too. The 'q' set beforehand shows whether the field was touched.
TEST(CyfraCyfraTekst, InneWartosciZostawiajaZnak) {
    for (int32_t c : {-1, 10, 11, 48, 57, 100, MIN32, MAX32}) {
        Stan s;
        s.cyfra_tekst = 'q';
        cyfra_cyfra_tekst(s, c);
        EXPECT_EQ(s.cyfra_tekst, 'q') << c;
    }
}

// ---------------------------------------------------------------------------
// tekst_calkowity, tekst_rzeczywisty, tekst_ulamka

TEST(TekstCalkowity, Formy) {
    EXPECT_EQ(tekst_calkowity(0), "0");
    EXPECT_EQ(tekst_calkowity(7), "7");
    EXPECT_EQ(tekst_calkowity(-3), "-3");
    EXPECT_EQ(tekst_calkowity(1234567), "1234567");
    EXPECT_EQ(tekst_calkowity(MAX32), "2147483647");
    // The smallest values have a magnitude one above the largest, so a conversion that flips the
    // sign first would fail here and in the 64-bit case below.
    EXPECT_EQ(tekst_calkowity(MIN32), "-2147483648");
    EXPECT_EQ(tekst_calkowity(std::numeric_limits<int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(tekst_calkowity(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

struct PrzypadekRzeczywisty {
    // Names the case in test output and in the generated test name, so it must be unique within
    // the table.
    const char* nazwa;
    double v;
    const char* tekst;
};

// Prints the case name; the default output would be raw bytes, including a pointer that says
// nothing to a reader.
std::ostream& operator<<(std::ostream& os, const PrzypadekRzeczywisty& p) { return os << p.nazwa; }

// The expected texts follow the default stream format: six significant digits, trailing zeros
// dropped, and an exponent once the decimal one is below -4 or at least 6. So 0.0001 stays fixed
// while 0.000012345 becomes 1.2345e-05, and 999999 stays whole while 1e6 becomes 1e+06.
const PrzypadekRzeczywisty PRZYPADKI_RZECZYWISTE[] = {
    {"MinusTrzy", -3.0, "-3"},
    {"DwaIPol", 2.5, "2.5"},
    {"Minus13Przez3", -13.0 / 3.0, "-4.33333"},
    {"JednaTrzecia", 1.0 / 3.0, "0.333333"},
    {"MalaWykladnicza", 0.000012345, "1.2345e-05"},
    {"DuzaWykladnicza", 1234567.0, "1.23457e+06"},
    {"MinusJedenTrzyCzwarte", -1.75, "-1.75"},
    {"Zero", 0.0, "0"},
    {"Szesc cyfr", 123456.0, "123456"},
    {"GranicaNotacji", 0.0001, "0.0001"},
    {"Pole84", 84.0, "84"},
    {"Zaokraglenie", 2.0 / 3.0, "0.666667"},
    {"Minus3Przez2", -1.5, "-1.5"},
    // Whole numbers as digits up to six of them, not past them, not -0 as 0.
    {"PiecDziewiatek", 99999.0, "99999"},
    {"SzescDziewiatek", 999999.0, "999999"},
    {"MinusSzescCyfr", -123456.0, "-123456"},
    {"Milion", 1e6, "1e+06"},
    {"MinusZero", -0.0, "-0"},
    {"Polowka", -0.5, "-0.5"},
    {"NieLiczba", std::numeric_limits<double>::quiet_NaN(), "nan"},
};

class TekstRzeczywisty : public ::testing::TestWithParam<PrzypadekRzeczywisty> {};

TEST_P(TekstRzeczywisty, JakStrumienDomyslny) {
    const auto& p = GetParam();
    EXPECT_EQ(tekst_rzeczywisty(p.v), p.tekst);
}

INSTANTIATE_TEST_SUITE_P(Formy, TekstRzeczywisty, ::testing::ValuesIn(PRZYPADKI_RZECZYWISTE),
                         [](const auto& info) {
                             std::string n = info.param.nazwa;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // generated name, so "Szesc cyfr" becomes Szesc_cyfr.
                             for (char& z : n)
                                 if (z == ' ') z = '_';
                             return n;
                         });

// The forms the files append where they are built, each after the text
// already there. Label places: one decimal, rounded as printf's %.1f rounds
// the exact binary value, no grouping. Coordinates of the pictures: the
// shortest text that reads back as the same double, in fixed notation unless
// the scientific one is shorter. Whole numbers and halves are written from
// their digits up to 10^5, by to_chars beyond.
struct PrzypadekFormy {
    const char* nazwa;
    // The function under test is part of the case, so one table and one test body cover both
    // forms.
    void (*forma)(std::string&, double);
    double v;
    const char* tekst;
};

std::ostream& operator<<(std::ostream& os, const PrzypadekFormy& p) { return os << p.nazwa; }

using dreiecke::dopisz_dokladnie;
using dreiecke::dopisz_jedno_miejsce;

// 0.25 and 0.75 are exact in binary, so they are true ties and go to the even digit: 0.2 and 0.8.
// The doubles for 0.05 and 0.15 lie slightly above and below their ties, so both give 0.1. In the
// exact form 10000 and 1e+04 are equally long and the fixed one wins, whereas 1e+05 is one
// character shorter than 100000.
const PrzypadekFormy PRZYPADKI_FORM[] = {
    {"JednoMiejsceCalkowita", dopisz_jedno_miejsce, 3.0, "3.0"},
    {"JednoMiejsceMinusPolowka", dopisz_jedno_miejsce, -7.5, "-7.5"},
    {"JednoMiejsceMinusPolMniejszeOdJednego", dopisz_jedno_miejsce, -0.5, "-0.5"},
    {"JednoMiejsceZero", dopisz_jedno_miejsce, 0.0, "0.0"},
    {"JednoMiejsceMinusZero", dopisz_jedno_miejsce, -0.0, "-0.0"},
    {"JednoMiejsceCwiercWDolDoParzystej", dopisz_jedno_miejsce, 0.25, "0.2"},
    {"JednoMiejsceTrzyCwierciWGoreDoParzystej", dopisz_jedno_miejsce, 0.75, "0.8"},
    {"JednoMiejsceBinarnieNadPolowa", dopisz_jedno_miejsce, 0.05, "0.1"},
    {"JednoMiejsceBinarniePodPolowa", dopisz_jedno_miejsce, 0.15, "0.1"},
    {"JednoMiejsceTrzecia", dopisz_jedno_miejsce, -1.0 / 3.0, "-0.3"},
    {"JednoMiejscePrzedGranica", dopisz_jedno_miejsce, -99999.5, "-99999.5"},
    {"JednoMiejsceZaGranica", dopisz_jedno_miejsce, 100000.5, "100000.5"},
    {"JednoMiejsceBardzoDuza", dopisz_jedno_miejsce, 1e15, "1000000000000000.0"},
    {"JednoMiejsceDuza", dopisz_jedno_miejsce, 1e20, "100000000000000000000.0"},
    {"JednoMiejsceNieskonczonosc", dopisz_jedno_miejsce, -std::numeric_limits<double>::infinity(), "-inf"},
    {"DokladnieMinusTrzy", dopisz_dokladnie, -3.0, "-3"},
    {"DokladnieZero", dopisz_dokladnie, 0.0, "0"},
    {"DokladnieMinusZero", dopisz_dokladnie, -0.0, "-0"},
    {"DokladnieDziesiecTysiecyRemis", dopisz_dokladnie, 10000.0, "10000"},
    {"DokladniePiecCyfr", dopisz_dokladnie, -99999.0, "-99999"},
    {"DokladnieStoTysiecyKrocejWykladniczo", dopisz_dokladnie, 100000.0, "1e+05"},
    {"DokladniePolowka", dopisz_dokladnie, 2.5, "2.5"},
    {"DokladnieDziesiata", dopisz_dokladnie, 0.1, "0.1"},
    {"DokladnieTrzecia", dopisz_dokladnie, 1.0 / 3.0, "0.3333333333333333"},
};

class FormaPliku : public ::testing::TestWithParam<PrzypadekFormy> {};

TEST_P(FormaPliku, DopisanaZaTekstem) {
    const auto& p = GetParam();
    // A form that assigned to the string instead of appending would lose this prefix and fail.
    std::string t = "x=";
    p.forma(t, p.v);
    EXPECT_EQ(t, std::string("x=") + p.tekst);
}

INSTANTIATE_TEST_SUITE_P(Formy, FormaPliku, ::testing::ValuesIn(PRZYPADKI_FORM),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// The pieces of a line are appended to what stands, each in its form.
TEST(Dopisz, CzesciPoKolei) {
    // The wrapper type of each number selects its form, and the plain pieces mix C strings, a
    // single char and a std::string. The char must come out as a quotation mark and not as its
    // numeric code.
    std::string t = "<P";
    dreiecke::dopisz(t, " x=\"", dreiecke::Rzeczywista{-13.0 / 3.0}, '"', std::string(" y=\""),
                     dreiecke::JednoMiejsce{2.0}, "\" n=\"", dreiecke::Calkowita{-42}, "\" d=\"",
                     dreiecke::Dokladna{0.1}, "\"/>");
    EXPECT_EQ(t, "<P x=\"-4.33333\" y=\"2.0\" n=\"-42\" d=\"0.1\"/>");
}

// A German numeric locale, where the runtime has one; restores the previous
// locales when it goes.
class NiemieckieLiczby {
public:
    // With a null pointer setlocale only reports the current locale. The returned text may be
    // overwritten by a later setlocale call, so it is copied before anything changes.
    NiemieckieLiczby() : poprzedni_c_(std::setlocale(LC_ALL, nullptr)) {
        // Systems spell the locale differently, so the names are tried in turn and the first that
        // works ends the search.
        for (const char* nazwa : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "de_DE@euro", "German_Germany.1252",
                                  "de-DE"}) {
            try {
                // The constructor throws std::runtime_error for a name the system does not know.
                // The empty handler below moves on to the next name, and if none works jest_ stays
                // false.
                std::locale niemiecki(nazwa);
                // global returns the locale it replaces, which the destructor needs.
                poprzedni_ = std::locale::global(niemiecki);
                std::setlocale(LC_NUMERIC, nazwa);
                // Set only after poprzedni_ has been filled, so jest_ being true guarantees that
                // the destructor may dereference it.
                jest_ = true;
                return;
            } catch (const std::runtime_error&) {
            }
        }
    }
    ~NiemieckieLiczby() {
        if (jest_) std::locale::global(*poprzedni_);
        // The C locale is restored last, because std::locale::global also sets it when given a
        // named locale.
        std::setlocale(LC_ALL, poprzedni_c_.c_str());
    }
    bool jest() const { return jest_; }

private:
    std::string poprzedni_c_;
    // Optional because it has a value only when the switch took place.
    std::optional<std::locale> poprzedni_;
    bool jest_ = false;
};

TEST(TekstRzeczywisty, ZostajeKropkaPrzyNiemieckimLocale) {
    // Its destructor restores the locales on every way out of the test, including the early
    // returns of a skip or a failed ASSERT.
    NiemieckieLiczby de;
    if (!de.jest()) GTEST_SKIP() << "no German locale on this machine";
    // The locale really is in force: printf now writes a decimal comma.
    char bufor[32];
    std::snprintf(bufor, sizeof bufor, "%g", 2.5);
    // ASSERT, not EXPECT: without a decimal comma in force the checks below would pass without
    // showing anything about locales.
    ASSERT_STREQ(bufor, "2,5");
    // The same table as in the default locale, so every form must come out unchanged, with a
    // point.
    for (const auto& p : PRZYPADKI_RZECZYWISTE) EXPECT_EQ(tekst_rzeczywisty(p.v), p.tekst) << p.nazwa;
    EXPECT_EQ(tekst_calkowity(1234567), "1234567");  // no grouping either
    EXPECT_EQ(tekst_ulamka(12, 12, 13), "12 12/13");
}

TEST(TekstUlamka, Formy) {
    EXPECT_EQ(tekst_ulamka(12, 12, 13), "12 12/13");  // whole part, blank, N/D
    EXPECT_EQ(tekst_ulamka(11, 1, 5), "11 1/5");
    EXPECT_EQ(tekst_ulamka(0, 4, 5), "4/5");           // whole part 0: N/D alone
    EXPECT_EQ(tekst_ulamka(20, 0, 15), "20");          // numerator 0: the whole part alone
    EXPECT_EQ(tekst_ulamka(0, 0, 3), "0");             // F = 0 with ha = 0
    // With the numerator 0 only the whole part is written, so a denominator of 0 does not matter.
    EXPECT_EQ(tekst_ulamka(0, 0, 0), "0");             // a side of 0
    // The widest 32-bit parts, each of which must appear in full.
    EXPECT_EQ(tekst_ulamka(MAX32, MAX32 - 1, MAX32), "2147483647 2147483646/2147483647");
}

}  // namespace
