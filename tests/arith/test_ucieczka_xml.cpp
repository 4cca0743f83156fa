// Text for XML and HTML: the markup characters as entities, valid UTF-8 kept
// byte for byte, and what a page declared UTF-8 cannot hold replaced.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "arith/ucieczka_xml.h"

namespace {

struct Przypadek {
    const char* opis;
    // Strings with their own length, because the NUL case has a zero byte in the middle.
    std::string wejscie, wynik;
};

// The description stands for the case, since the texts hold control bytes and broken UTF-8.
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.opis; }

class UcieczkaXml : public ::testing::TestWithParam<Przypadek> {};

TEST_P(UcieczkaXml, Tekst) { EXPECT_EQ(dreiecke::ucieczka_xml(GetParam().wejscie), GetParam().wynik); }

const std::string FFFD = "\xEF\xBF\xBD";

// A well-formed but forbidden character gives one U+FFFD, a broken sequence one per byte: C2 85
// becomes one, the surrogate ED A0 80 three and F4 90 80 80 four. Some literals are split after a
// hex escape because the escape would swallow a following hex digit, such as the b after 01.
INSTANTIATE_TEST_SUITE_P(
    Tekst, UcieczkaXml,
    ::testing::Values(
        Przypadek{"markup", "a<b & \"c\">", "a&lt;b &amp; &quot;c&quot;&gt;"},
        Przypadek{"valid UTF-8 of every length kept", "Klasse 8b – Übung ≙ 𝔸 'x'", "Klasse 8b – Übung ≙ 𝔸 'x'"},
        Przypadek{"tab and line feed kept", "a\tb\nc", "a\tb\nc"},
        Przypadek{"C0 controls, DEL and C1", std::string("a\x01" "b\x0b" "c\r\x7f") + "\xC2\x85" + "d",
                  "a" + FFFD + "b" + FFFD + "c" + FFFD + FFFD + FFFD + "d"},
        Przypadek{"NUL", std::string("a\0b", 3), "a" + FFFD + "b"},
        Przypadek{"stray and cut-off bytes", "a\xff" "b\x80" "c\xC3", "a" + FFFD + "b" + FFFD + "c" + FFFD},
        Przypadek{"a lead byte before a non-continuation", "\xE2\x82" "x", FFFD + FFFD + "x"},
        Przypadek{"overlong forms", "\xC0\xAF" "\xE0\x81\x81", FFFD + FFFD + FFFD + FFFD + FFFD},
        Przypadek{"surrogate and beyond U+10FFFF", "\xED\xA0\x80" "\xF4\x90\x80\x80",
                  FFFD + FFFD + FFFD + FFFD + FFFD + FFFD + FFFD},
        Przypadek{"largest code point kept", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"}));

// A heading in a style sheet's string: its quotes and backslashes, and what
// could end the style element, as hex; the same replacements as above.
TEST(NapisCss, Tekst) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"Klasse 8b – Übung", "\"Klasse 8b – Übung\""},
        {"8b's \"Test\" \\ x", "\"8b's \\22 Test\\22  \\5c  x\""},
        {"</style><script>", "\"\\3c /style\\3e \\3c script\\3e \""},
        {"a&b", "\"a\\26 b\""},
        {"a\nb\tc", "\"a\\a b\\9 c\""},
        {std::string("a\x01" "b\xff"), "\"a" + FFFD + "b" + FFFD + "\""},
        {"", "\"\""},
    };
    for (const auto& [wejscie, wynik] : przypadki) EXPECT_EQ(dreiecke::napis_css(wejscie), wynik) << wejscie;
}

}  // namespace
