// The derivation over the whole shipped catalogue: every one of the 973 triangles,
// derived as the list page does (numer_2 = first index of the page, offsets 0..4),
// against exact integer arithmetic. The Daten files are read here directly.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "arith/trojkat.h"
#include "wspolne/pliki.h"

namespace {

using dreiecke::LICZBA_TROJKATOW;
using dreiecke::Stan;

// The shipped format, strictly: one "digits;\n" record per line.
std::vector<int64_t> czytaj_kolumne(const char* nazwa) {
    const std::string tresc = testy::czytaj_plik(testy::zrodla() / "Daten" / nazwa);
    std::vector<int64_t> wynik;
    std::size_t poczatek = 0;
    while (poczatek < tresc.size()) {
        // A last record without its newline is not found, so it counts as malformed just like a
        // missing semicolon.
        const std::size_t koniec = tresc.find(";\n", poczatek);
        if (koniec == std::string::npos) break;
        int64_t v = 0;
        const auto [ptr, blad] = std::from_chars(tresc.data() + poczatek, tresc.data() + koniec, v);
        // The number must fill the record: "12 ;" stops ptr at the space, and an empty record sets
        // an error. Either way poczatek stays at the start of the bad record.
        if (blad != std::errc() || ptr != tresc.data() + koniec) break;
        wynik.push_back(v);
        poczatek = koniec + 2;
    }
    // Any early break leaves poczatek short of the end. An empty file passes here with 0 == 0 and
    // is caught by the size checks in the test.
    EXPECT_EQ(poczatek, tresc.size()) << nazwa << ": not all records are \"digits;\\n\"";
    return wynik;
}

// Square root rounded down for n >= 0, set bit by bit from 2^31. Dividing instead of squaring r +
// krok avoids overflow of int64_t. For n = 25: 4 <= 25/4 = 6 is taken, 6 <= 4 is not, 5 <= 5 is,
// giving 5.
int64_t pierwiastek_calkowity(int64_t n) {
    int64_t r = 0;
    for (int64_t krok = int64_t{1} << 31; krok > 0; krok >>= 1)
        if ((r + krok) <= n / (r + krok)) r += krok;
    return r;
}

struct Wysokosc {
    int64_t calosc, licznik, mianownik;
};

// a * ha / bok as whole part and reduced remainder; a remainder 0 keeps the side.
Wysokosc wysokosc_dokladna(int64_t a_razy_ha, int64_t bok) {
    const int64_t q = a_razy_ha / bok, r = a_razy_ha % bok;
    // Without this case gcd(0, bok) = bok would reduce the denominator to 1.
    if (r == 0) return {q, 0, bok};
    // For 168 and side 15: whole part 11, remainder 3, gcd 3, so 11 and 1/5.
    const int64_t g = std::gcd(r, bok);
    return {q, r / g, bok / g};
}

TEST(KatalogWyprowadzenie, Wszystkie973ZgodneZArytmetykaCalkowita) {
    const std::vector<int64_t> a1 = czytaj_kolumne("bok_a1.txt");
    const std::vector<int64_t> a2 = czytaj_kolumne("bok_a2.txt");
    const std::vector<int64_t> ha = czytaj_kolumne("wys_ha.txt");
    // Fatal checks, since the loops below index all three columns by one position.
    ASSERT_EQ(a1.size(), static_cast<std::size_t>(LICZBA_TROJKATOW));
    ASSERT_EQ(a2.size(), a1.size());
    ASSERT_EQ(ha.size(), a1.size());

    Stan s;
    for (std::size_t i = 0; i < a1.size(); ++i) {
        s.bok_a1[i] = static_cast<int32_t>(a1[i]);
        s.bok_a2[i] = static_cast<int32_t>(a2[i]);
        s.wys_ha[i] = static_cast<int32_t>(ha[i]);
    }

    int sprawdzone = 0;
    // With 973 triangles the last page starts at index 970 and holds only offsets 0 to 2; the
    // inner loop's second condition stops there.
    for (int32_t strona = 0; 5 * strona < LICZBA_TROJKATOW; ++strona) {
        s.numer_2 = 5 * strona;
        for (int32_t przesuniecie = 0; przesuniecie < 5 && s.numer_2 + przesuniecie < LICZBA_TROJKATOW;
             ++przesuniecie) {
            const std::size_t k = static_cast<std::size_t>(s.numer_2 + przesuniecie);
            SCOPED_TRACE(::testing::Message() << "triangle " << k + 1);
            const int64_t a = a1[k] + a2[k];
            const int64_t b2 = ha[k] * ha[k] + a1[k] * a1[k];
            const int64_t c2 = ha[k] * ha[k] + a2[k] * a2[k];
            const int64_t b = pierwiastek_calkowity(b2), c = pierwiastek_calkowity(c2);
            // The root is rounded down, so equality holds only for a perfect square; otherwise b
            // would be no exact side to compare with.
            ASSERT_EQ(b * b, b2);
            ASSERT_EQ(c * c, c2);
            // An even product makes the halved area below exact in integers.
            ASSERT_EQ((a * ha[k]) % 2, 0);

            oblicz_boki_wys(s, przesuniecie);
            EXPECT_EQ(s.bok_a, a);
            EXPECT_EQ(s.bok_b, b);
            EXPECT_EQ(s.bok_c, c);
            EXPECT_EQ(s.pole, static_cast<double>(a * ha[k] / 2));
            // a * ha is twice the area and so equals b * hb; dividing by a side gives the height
            // on it.
            const Wysokosc hb = wysokosc_dokladna(a * ha[k], b);
            const Wysokosc hc = wysokosc_dokladna(a * ha[k], c);
            EXPECT_EQ(s.calosc_1, hb.calosc);
            EXPECT_EQ(s.licznik_1, hb.licznik);
            EXPECT_EQ(s.mianownik_1, hb.mianownik);
            EXPECT_EQ(s.calosc_2, hc.calosc);
            EXPECT_EQ(s.licznik_2, hc.licznik);
            EXPECT_EQ(s.mianownik_2, hc.mianownik);
            // The pure form gives the same.
            const dreiecke::Trojkat t = dreiecke::oblicz_trojkat(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]);
            EXPECT_EQ(t.bok_b, s.bok_b);
            EXPECT_EQ(t.hb.licznik, s.licznik_1);
            EXPECT_EQ(t.hc.mianownik, s.mianownik_2);
            ++sprawdzone;
        }
    }
    // Catches page arithmetic that skips or repeats a triangle, which the comparisons inside the
    // loop would not notice.
    EXPECT_EQ(sprawdzone, LICZBA_TROJKATOW);
    // After the last page the derived values belong to triangle 973.
    EXPECT_EQ(s.bok_a, a1[972] + a2[972]);
}

}  // namespace
