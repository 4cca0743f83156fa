// One typed line as the number prompt and the base entries read it, on every console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/ekran_model.h"
#include "terminal/wpis_liczby.h"

namespace dreiecke {
namespace {

// One typed line and what it must give; an empty wynik means that the line gives no entry at all.
struct PrzypadekWiersza {
    const char* opis;
    std::string wiersz;
    std::optional<Wpis> wynik;
};

constexpr auto liczba = [](int32_t v) { return std::optional<Wpis>(Wpis{Wpis::Rodzaj::liczba, v}); };
// The kinds without a number carry 0, and the tests compare that value as well.
const std::optional<Wpis> NIE_LICZBA = Wpis{Wpis::Rodzaj::nie_liczba, 0};
const std::optional<Wpis> KONIEC = Wpis{Wpis::Rodzaj::koniec, 0};
const std::optional<Wpis> PUSTY = std::nullopt;

// Expects leading blanks to be skipped, one sign to be taken directly before the digits, and
// reading to stop at the first other character. Numbers outside int32_t become its nearest limit;
// the lowest is spelled -2147483647 - 1 because 2147483648 does not fit an int.
TEST(WpisZWiersza, ReadsTheNumberAtTheStartOfTheLine) {
    const PrzypadekWiersza przypadki[] = {
        {"number", "500\n", liczba(500)},
        {"blanks first", " \t 42\r\n", liczba(42)},
        {"signs", "-12\n", liczba(-12)},
        {"plus", "+3\n", liczba(3)},
        {"rest dropped", "12abc 99\n", liczba(12)},
        {"blank line waits", "  \r\n", PUSTY},
        {"empty line waits", "\n", PUSTY},
        {"text", "abc\n", NIE_LICZBA},
        {"sign alone", "-\n", NIE_LICZBA},
        {"blank between sign and digits", "- 5\n", NIE_LICZBA},
        {"above the range", "99999999999999999999\n", liczba(2147483647)},
        {"below the range", "-99999999999999999999\n", liczba(-2147483647 - 1)},
        {"the limits themselves", "-2147483648\n", liczba(-2147483647 - 1)},
        // 2^64 + 1 and 2^64 + 500: a value that wrapped at 64 bits would land
        // inside the 32-bit range.
        {"20 digits clamp, never wrap", "18446744073709551617\n", liczba(2147483647)},
        {"20 digits, a wrap would give 500", "18446744073709552116\n", liczba(2147483647)},
        {"20 digits below the range", "-18446744073709551617\n", liczba(-2147483647 - 1)},
        {"Ctrl+Z first: end of input", "\x1a\n", KONIEC},
        {"Ctrl+Z after a number is just the rest", "7\x1a\n", liczba(7)},
    };
    for (const auto& p : przypadki) {
        const std::optional<Wpis> w = wpis_z_wiersza(p.wiersz);
        // Must stop the test on a mismatch, since p.wynik is dereferenced below on the strength of
        // w having a value.
        ASSERT_EQ(w.has_value(), p.wynik.has_value()) << p.opis;
        if (!w) continue;
        EXPECT_EQ(w->rodzaj, p.wynik->rodzaj) << p.opis;
        EXPECT_EQ(w->wartosc, p.wynik->wartosc) << p.opis;
    }
}

// The line that gives KONIEC in the table above counts as plain text without a number once the
// second argument is false.
TEST(WpisZWiersza, CtrlZIsAnOrdinaryCharacterWhereItEndsNothing) {
    const std::optional<Wpis> w = wpis_z_wiersza("\x1a\n", false);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->rodzaj, Wpis::Rodzaj::nie_liczba);
}

// Keys fed one at a time to the entry, echoing into a screen model.
struct Wpisywanie {
    // Declared before edycja, which receives it on construction; members are initialised in the
    // order of declaration.
    EkranModel ekran{117, 27, true};
    EdycjaWpisu edycja{ekran, 100, 14, true};

    Wpisywanie() {
        ekran.gotoxy(70, 14);
        // The prompt has 30 characters, so from column 70 it fills 70 to 99, and the entry starts
        // right behind it at 100.
        ekran.pisz("Gib die Nummer (od 1 do 973): ");
    }
    // The entry once a key ended it; the end of input when the keys ran out.
    Wpis wpisz(const std::vector<int>& klawisze) {
        // A key that gives no value leaves the entry open, as the Enter after a blank line does;
        // keys behind the ending one are not fed.
        for (const int kod : klawisze)
            if (const auto w = edycja.klawisz(kod)) return *w;
        return edycja.klawisz(KONIEC_WEJSCIA).value_or(Wpis{});
    }
    // Row 14 from column 100 to the screen's edge.
    std::string echo() const {
        std::string wynik;
        // These are 18 cells. Trailing blanks are cut afterwards, so blanks typed at the end do
        // not show in the result.
        for (int k = 100; k <= 117; ++k) wynik += ekran.komorka(k, 14);
        while (!wynik.empty() && wynik.back() == ' ') wynik.pop_back();
        return wynik;
    }
};

// One key code per character. The texts here stay below 128; a higher byte would come out negative
// where char is signed.
std::vector<int> klawisze(std::string_view tekst) { return {tekst.begin(), tekst.end()}; }

struct PrzypadekKlawiszy {
    const char* opis;
    std::vector<int> klawisze;
    std::optional<Wpis> wynik;
    std::string echo;            // what stays behind the prompt
};

// Checks the value and the visible echo separately, because they may differ. Of 20 zeros and a 9
// only 18 zeros fit on the row, yet the value is 9; after 30 blanks the -3 is read although
// nothing of it shows.
TEST(WpisZKlawiszy, EditsEchoesAndReadsTheWholeLine) {
    constexpr int S = KLAWISZ_SPECJALNY;
    // Some literals are split, as in "\x7f" "3", because a hex escape would otherwise take the
    // following digit into itself.
    const PrzypadekKlawiszy przypadki[] = {
        {"number", klawisze("500\r"), liczba(500), "500"},
        {"line feed ends it too", klawisze("7\n"), liczba(7), "7"},
        {"backspace and delete", klawisze("59\x7f\b12\r"), liczba(12), "12"},
        {"backspace on nothing", klawisze("\x7f\x7f" "3\r"), liczba(3), "3"},
        {"Ctrl+U takes the whole line", klawisze("999\x15" "8\r"), liczba(8), "8"},
        {"blank line: again at the same place", klawisze("  \r4\r"), liczba(4), "4"},
        {"special key is no digit", {S, '5', '\r'}, NIE_LICZBA, "?5"},
        {"special key after the number is the rest", {'5', S, '\r'}, liczba(5), "5?"},
        {"control byte shown as ?", klawisze("\x01" "5\r"), NIE_LICZBA, "?5"},
        {"tab is a blank", klawisze("\t6\r"), liczba(6), " 6"},
        {"Ctrl+D on an empty line ends", klawisze("\x04"), KONIEC, ""},
        {"Ctrl+D after text does nothing", klawisze("5\x04\r"), liczba(5), "5"},
        {"end of input in the middle", klawisze("12"), KONIEC, "12"},
        {"past the edge: not shown, still read", klawisze(std::string(20, '0') + "9\r"), liczba(9),
         std::string(18, '0')},
        {"the rules apply to the whole line", klawisze(std::string(30, ' ') + "-3\r"), liczba(-3), ""},
    };
    for (const auto& p : przypadki) {
        // A new screen and entry for each row, so that no echo is left over from the row before.
        Wpisywanie k;
        const Wpis w = k.wpisz(p.klawisze);
        // The field is optional only to share the constants above; each row here must end with an
        // entry.
        ASSERT_TRUE(p.wynik.has_value());
        EXPECT_EQ(w.rodzaj, p.wynik->rodzaj) << p.opis;
        EXPECT_EQ(w.wartosc, p.wynik->wartosc) << p.opis;
        EXPECT_EQ(k.echo(), p.echo) << p.opis;
        EXPECT_EQ(k.ekran.komorka(99, 14), " ") << p.opis << ": the prompt stays";
    }
}

// Where the cursor waits while the entry is typed: behind the last character,
// also after Backspace and Ctrl+U took characters back.
TEST(WpisZKlawiszy, KursorZaOstatnimZnakiem) {
    struct Przypadek {
        const char* opis;
        std::vector<int> klawisze;
        int kolumna;
    };
    // The column is 100 plus the characters still standing: "59", Backspace and "3" leave two, so
    // 102.
    const Przypadek przypadki[] = {
        {"nothing typed", {}, 100},
        {"two digits", klawisze("59"), 102},
        {"Backspace", klawisze("59\x7f"), 101},
        {"Ctrl+H", klawisze("59\b"), 101},
        {"Backspace to the prompt", klawisze("5\x7f"), 100},
        {"Backspace on nothing", klawisze("\x7f"), 100},
        {"Backspace, then a digit", klawisze("59\x7f" "3"), 102},
        {"Ctrl+U", klawisze("123\x15"), 100},
        {"blank line: back at the prompt", klawisze("  \r"), 100},
    };
    for (const auto& p : przypadki) {
        Wpisywanie k;
        // The row without keys is judged by this position alone.
        k.ekran.gotoxy(100, 14);
        // None of these keys may end the entry, not even Enter on a blank line.
        for (const int kod : p.klawisze) ASSERT_FALSE(k.edycja.klawisz(kod).has_value()) << p.opis;
        EXPECT_EQ(k.ekran.kursor_kolumna(), p.kolumna) << p.opis;
        EXPECT_EQ(k.ekran.kursor_wiersz(), 14) << p.opis;
    }
}

}  // namespace
}  // namespace dreiecke
