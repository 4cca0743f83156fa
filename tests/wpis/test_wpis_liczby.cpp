// One typed line as the number prompt and the base entries read it, on every console.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal/ekran_model.h"
#include "terminal/wpis_liczby.h"

namespace dreiecke {
namespace {

struct PrzypadekWiersza {
    const char* opis;
    std::string wiersz;
    std::optional<Wpis> wynik;
};

constexpr auto liczba = [](int32_t v) { return std::optional<Wpis>(Wpis{Wpis::Rodzaj::liczba, v}); };
const std::optional<Wpis> NIE_LICZBA = Wpis{Wpis::Rodzaj::nie_liczba, 0};
const std::optional<Wpis> KONIEC = Wpis{Wpis::Rodzaj::koniec, 0};
const std::optional<Wpis> PUSTY = std::nullopt;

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
        {"Ctrl+Z first: end of input", "\x1a\n", KONIEC},
        {"Ctrl+Z after a number is just the rest", "7\x1a\n", liczba(7)},
    };
    for (const auto& p : przypadki) {
        const std::optional<Wpis> w = wpis_z_wiersza(p.wiersz);
        ASSERT_EQ(w.has_value(), p.wynik.has_value()) << p.opis;
        if (!w) continue;
        EXPECT_EQ(w->rodzaj, p.wynik->rodzaj) << p.opis;
        EXPECT_EQ(w->wartosc, p.wynik->wartosc) << p.opis;
    }
}

TEST(WpisZWiersza, CtrlZIsAnOrdinaryCharacterWhereItEndsNothing) {
    const std::optional<Wpis> w = wpis_z_wiersza("\x1a\n", false);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->rodzaj, Wpis::Rodzaj::nie_liczba);
}

// Keys fed one at a time to the entry, echoing into a screen model.
struct Wpisywanie {
    EkranModel ekran{117, 27, true};
    EdycjaWpisu edycja{ekran, 100, 14, true};

    Wpisywanie() {
        ekran.gotoxy(70, 14);
        ekran.pisz("Gib die Nummer (od 1 do 973): ");
    }
    // The entry once a key ended it; the end of input when the keys ran out.
    Wpis wpisz(const std::vector<int>& klawisze) {
        for (const int kod : klawisze)
            if (const auto w = edycja.klawisz(kod)) return *w;
        return edycja.klawisz(KONIEC_WEJSCIA).value_or(Wpis{});
    }
    // Row 14 from column 100 to the screen's edge.
    std::string echo() const {
        std::string wynik;
        for (int k = 100; k <= 117; ++k) wynik += ekran.komorka(k, 14);
        while (!wynik.empty() && wynik.back() == ' ') wynik.pop_back();
        return wynik;
    }
};

std::vector<int> klawisze(std::string_view tekst) { return {tekst.begin(), tekst.end()}; }

struct PrzypadekKlawiszy {
    const char* opis;
    std::vector<int> klawisze;
    std::optional<Wpis> wynik;
    std::string echo;            // what stays behind the prompt
};

TEST(WpisZKlawiszy, EditsEchoesAndReadsTheWholeLine) {
    constexpr int S = KLAWISZ_SPECJALNY;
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
        Wpisywanie k;
        const Wpis w = k.wpisz(p.klawisze);
        ASSERT_TRUE(p.wynik.has_value());
        EXPECT_EQ(w.rodzaj, p.wynik->rodzaj) << p.opis;
        EXPECT_EQ(w.wartosc, p.wynik->wartosc) << p.opis;
        EXPECT_EQ(k.echo(), p.echo) << p.opis;
        EXPECT_EQ(k.ekran.komorka(99, 14), " ") << p.opis << ": the prompt stays";
    }
}

}  // namespace
}  // namespace dreiecke
