// One typed line as the number prompt and the base entries read it, on every console.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace dreiecke
