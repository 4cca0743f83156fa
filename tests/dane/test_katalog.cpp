// The shipped catalogue Daten/: it is what the generator writes, in the format
// the loader reads, and every triangle meets the conditions the derivation relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "arith/zlacz.h"
#include "katalog/odczyt.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
using dreiecke::LICZBA_TROJKATOW;
using dreiecke::Stan;

const char* const PLIKI[] = {"bok_a1.txt", "bok_a2.txt", "wys_ha.txt"};
// Held in 64 bits like the values compared with it, so a product that leaves the 32-bit range is
// seen as too large instead of wrapping.
constexpr int64_t MAX32 = 2147483647;

// Whole part of the root, built bit by bit from the highest: a step stays if the square of r +
// krok does not exceed n. This is tested by division, so nothing overflows, and r + krok is at
// least 1. For 169 the steps 8, 4 and 1 stay and give 13.
int64_t pierwiastek_calkowity(int64_t n) {
    int64_t r = 0;
    for (int64_t krok = int64_t{1} << 31; krok > 0; krok >>= 1)
        if ((r + krok) <= n / (r + krok)) r += krok;
    return r;
}

// (U, ha, a1, a2): the catalogue's order.
using Klucz = std::tuple<int64_t, int64_t, int64_t, int64_t>;

// b and c are roots rounded down, so they are true sides only if their squares match;
// WarunkiKazdegoTrojkata checks that. klucz() compares as a tuple, member by member from the
// perimeter on.
struct Wpis {
    int64_t a1, a2, ha, b, c;
    int64_t obwod() const { return a1 + a2 + b + c; }
    Klucz klucz() const { return {obwod(), ha, a1, a2}; }
};

// Each test reads the files anew and shares nothing with the others. The loader leaves entries it
// cannot read at 0, so the list has 973 entries even for a damaged file; it is the checks for
// values above 0 that show the damage.
std::vector<Wpis> katalog() {
    Stan s;
    dreiecke::odczyt_zbiorow_a1_a2_ha(s, (testy::zrodla() / "Daten").string());
    std::vector<Wpis> w;
    for (int32_t i = 0; i < LICZBA_TROJKATOW; ++i) {
        // Widened to 64 bits before any product is formed, since the 32-bit limit is itself among
        // the things tested.
        const int64_t a1 = s.bok_a1[i], a2 = s.bok_a2[i], ha = s.wys_ha[i];
        w.push_back({a1, a2, ha, pierwiastek_calkowity(ha * ha + a1 * a1), pierwiastek_calkowity(ha * ha + a2 * a2)});
    }
    return w;
}

TEST(Katalog, GeneratorOdtwarzaDaten) {
    testy::TymczasowyFolder tymczasowy;
    std::string polecenie =
        dreiecke::zlacz("\"", testy::generator().string(), "\" \"", tymczasowy.sciezka().string(), "\"");
#ifdef _WIN32
    polecenie.insert(polecenie.begin(), '"');
    polecenie += '"';  // cmd strips one pair of outer quotes
#endif
    // Must end the test on failure, as there would be no complete files to compare.
    ASSERT_EQ(std::system(polecenie.c_str()), 0) << polecenie;
    for (const char* nazwa : PLIKI) {
        const std::string wygenerowany = testy::czytaj_plik(tymczasowy.sciezka() / nazwa);
        const std::string wydany = testy::czytaj_plik(testy::zrodla() / "Daten" / nazwa);
        // The sizes are compared on their own to tell a missing or extra part from a changed
        // digit. The contents go through EXPECT_TRUE because EXPECT_EQ would print both files in
        // full.
        EXPECT_EQ(wygenerowany.size(), wydany.size()) << nazwa;
        EXPECT_TRUE(wygenerowany == wydany) << nazwa << " differs from the generator's output";
    }
}

TEST(Katalog, FormatPlikow) {
    // 973 lines "digits;\n": no sign, no leading zero, no carriage return, no mark.
    for (const char* nazwa : PLIKI) {
        const std::string tresc = testy::czytaj_plik(testy::zrodla() / "Daten" / nazwa);
        int linie = 0;
        std::size_t poczatek = 0;
        while (poczatek < tresc.size()) {
            const std::size_t koniec = tresc.find('\n', poczatek);
            ASSERT_NE(koniec, std::string::npos) << nazwa << ": last line has no line feed";
            const std::string linia = tresc.substr(poczatek, koniec - poczatek);
            // At least one digit and the semicolon; this also makes linia[0] and back() below
            // valid and distinct. An empty line at the end of a file fails here.
            ASSERT_GE(linia.size(), 2u) << nazwa << " line " << linie + 1;
            // With a carriage return before the line feed, that would be the last character, so
            // such line ends are caught here.
            ASSERT_EQ(linia.back(), ';') << nazwa << " line " << linie + 1;
            ASSERT_TRUE(linia[0] >= '1' && linia[0] <= '9') << nazwa << " line " << linie + 1;
            for (std::size_t j = 0; j + 1 < linia.size(); ++j)
                ASSERT_TRUE(linia[j] >= '0' && linia[j] <= '9') << nazwa << " line " << linie + 1;
            ++linie;
            poczatek = koniec + 1;
        }
        EXPECT_EQ(linie, LICZBA_TROJKATOW) << nazwa;
    }
}

TEST(Katalog, WarunkiKazdegoTrojkata) {
    const std::vector<Wpis> w = katalog();
    ASSERT_EQ(w.size(), static_cast<std::size_t>(LICZBA_TROJKATOW));
    for (std::size_t i = 0; i < w.size(); ++i) {
        const Wpis& t = w[i];
        SCOPED_TRACE(::testing::Message() << "triangle " << i + 1 << ": a1 " << t.a1 << ", a2 " << t.a2
                                          << ", ha " << t.ha);
        EXPECT_GT(t.a1, 0);
        EXPECT_GT(t.a2, 0);
        EXPECT_GT(t.ha, 0);
        // Squares the stored roots back: for ha = 12 and a1 = 5, b² must be 169, and 13 · 13 is. A
        // sum that is no square leaves the rounded-down root short.
        const int64_t b2 = t.ha * t.ha + t.a1 * t.a1, c2 = t.ha * t.ha + t.a2 * t.a2;
        EXPECT_EQ(t.b * t.b, b2) << "b is not an integer";
        EXPECT_EQ(t.c * t.c, c2) << "c is not an integer";
        const int64_t a = t.a1 + t.a2;
        // Needed for a whole area F = a · ha / 2. It follows from whole sides: if ha is odd, a1
        // and a2 must be even, because the sum of two odd squares is never a square.
        EXPECT_EQ((a * t.ha) % 2, 0) << "a * ha is odd";
        // Every value and every intermediate product within the 32-bit range.
        for (int64_t v : {t.a1, t.a2, t.ha, t.ha * t.ha, t.a1 * t.a1, t.a2 * t.a2, b2, c2, a, t.b, t.c,
                          a * t.ha, t.a1 * t.ha, t.a2 * t.ha, t.obwod()})
            EXPECT_LE(v, MAX32);
    }
}

// Ties the numbering to the index: triangle n is entry n − 1. A catalogue shifted by one line
// could still meet the general conditions, but not these values.
TEST(Katalog, Trojkaty1i6) {
    const std::vector<Wpis> w = katalog();
    ASSERT_EQ(w.size(), static_cast<std::size_t>(LICZBA_TROJKATOW));
    EXPECT_EQ(w[0].a1, 3);
    EXPECT_EQ(w[0].a2, 3);
    EXPECT_EQ(w[0].ha, 4);
    EXPECT_EQ(w[0].a1 + w[0].a2, 6);
    EXPECT_EQ(w[0].b, 5);
    EXPECT_EQ(w[0].c, 5);
    EXPECT_EQ(w[0].obwod(), 16);
    EXPECT_EQ(w[5].a1, 5);
    EXPECT_EQ(w[5].a2, 9);
    EXPECT_EQ(w[5].ha, 12);
    EXPECT_EQ(w[5].a1 + w[5].a2, 14);
    EXPECT_EQ(w[5].b, 13);
    EXPECT_EQ(w[5].c, 15);
    EXPECT_EQ(w[5].obwod(), 42);
}

TEST(Katalog, KolejnoscWedlugObwodu) {
    const std::vector<Wpis> w = katalog();
    for (std::size_t i = 1; i < w.size(); ++i) {
        // Already implied by the strict comparison below, but kept apart it shows whether the
        // perimeter itself is out of order or only the tie-break among equal perimeters.
        EXPECT_LE(w[i - 1].obwod(), w[i].obwod()) << "triangle " << i + 1;
        // Strictly ascending in (U, ha, a1, a2): no triangle twice.
        EXPECT_LT(w[i - 1].klucz(), w[i].klucz()) << "triangle " << i + 1;
    }
}

TEST(Katalog, PierwszeWedlugRegulyBezLuk) {
    // Every triple of the rule that sorts before triangle 973 is in the catalogue;
    // with the order above and 973 entries, the catalogue is the first 973 of the
    // rule. Such a triple has U <= U973, so ha, a1, a2 < U973 / 2.
    const std::vector<Wpis> w = katalog();
    ASSERT_EQ(w.size(), static_cast<std::size_t>(LICZBA_TROJKATOW));
    std::set<Klucz> w_katalogu;
    for (const Wpis& t : w) w_katalogu.insert(t.klucz());
    const Klucz ostatni = w.back().klucz();
    // The bound holds because b and c are each longer than ha, so U > 2 · ha, and b > a1 and c >
    // a2 give U > 2 · (a1 + a2). Searching up to half the last perimeter therefore misses nothing.
    const int64_t granica = std::get<0>(ostatni) / 2;
    int brakujace = 0, przed_ostatnim = 0;
    for (int64_t ha = 1; ha <= granica; ++ha) {
        // All legs that make a whole hypotenuse with this ha. For ha = 12 these are 5, 9, 16 and
        // 35, with 13, 15, 20 and 37.
        std::vector<std::pair<int64_t, int64_t>> nogi;
        for (int64_t a = 1; a <= granica; ++a) {
            const int64_t r = pierwiastek_calkowity(ha * ha + a * a);
            if (r * r == ha * ha + a * a) nogi.emplace_back(a, r);
        }
        // Every ordered pair of legs is a triangle of its own: 5 with 9 and 9 with 5 have the same
        // perimeter but different keys, and a leg may be paired with itself, as in triangle 1.
        for (const auto& [a1, b] : nogi)
            for (const auto& [a2, c] : nogi) {
                const Klucz k{a1 + a2 + b + c, ha, a1, a2};
                // Only keys beyond the last entry are skipped, so that entry counts itself and the
                // total below comes to 973, not 972.
                if (k > ostatni) continue;
                ++przed_ostatnim;
                if (!w_katalogu.count(k)) {
                    ++brakujace;
                    ADD_FAILURE() << "missing: a1 " << a1 << ", a2 " << a2 << ", ha " << ha;
                }
            }
    }
    EXPECT_EQ(brakujace, 0);
    // The opposite direction of the check: with none missing, a smaller count would mean that the
    // catalogue holds an entry the rule does not produce.
    EXPECT_EQ(przed_ostatnim, LICZBA_TROJKATOW);
}

}  // namespace
