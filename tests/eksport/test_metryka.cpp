// The DejaVu Sans advance table against the renderer: rsvg-convert draws a
// text between two red bars, and the distance between the bars (the bar's
// advance plus the text's) must match the table. A table from another font,
// another size unit or a shifted glyph map fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "export/metryka_dejavu.h"
#include "wspolne/obraz_png.h"
#include "wspolne/pliki.h"

namespace {

namespace dv = dreiecke::rysunek::dejavu;
namespace fs = std::filesystem;

TEST(MetrykaDejaVu, TabelaUporzadkowanaICala) {
    // Sorted, as the lookup's binary search needs, and holding what labels use.
    for (size_t i = 1; i < dv::LICZBA_SZEROKOSCI; ++i)
        EXPECT_LT(dv::SZEROKOSCI[i - 1].znak, dv::SZEROKOSCI[i].znak) << i;
    const auto w_tabeli = [](char32_t z) {
        return std::any_of(dv::SZEROKOSCI, dv::SZEROKOSCI + dv::LICZBA_SZEROKOSCI,
                           [z](const dv::Szerokosc& s) { return s.znak == z && s.jednostki > 0; });
    };
    for (char32_t z = 0x20; z < 0x7F; ++z) EXPECT_TRUE(w_tabeli(z)) << static_cast<int>(z);
    for (char32_t z : {U'Ä', U'Ö', U'Ü', U'ä', U'ö', U'ü', U'ß', U'°'}) EXPECT_TRUE(w_tabeli(z));
    EXPECT_DOUBLE_EQ(dv::szerokosc_znaku(U'0'), 1303.0 / 2048);   // the font's digit advance
    EXPECT_DOUBLE_EQ(dv::szerokosc_tekstu("a\xC3\xA4"), dv::szerokosc_znaku(U'a') + dv::szerokosc_znaku(U'ä'));
    EXPECT_DOUBLE_EQ(dv::szerokosc_tekstu("\xFF"), 1.0);        // not UTF-8
    EXPECT_DOUBLE_EQ(dv::szerokosc_tekstu("\xC3"), 1.0);        // cut short
    EXPECT_DOUBLE_EQ(dv::szerokosc_znaku(U'\u4E00'), 1.0);      // not in the table
}

#if defined(DREIECKE_PNG) && !defined(_WIN32)
std::string xml(const std::string& t) {
    std::string w;
    for (char z : t) {
        switch (z) {
            case '&': w += "&amp;"; break;
            case '<': w += "&lt;"; break;
            case '>': w += "&gt;"; break;
            default: w += z;
        }
    }
    return w;
}

TEST(MetrykaDejaVu, SzerokosciJakURenderera) {
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert not found: install the Debian package librsvg2-bin";
    constexpr double PISMO = 50;
    const std::vector<std::string> proby{
        "ha =112, hb =223 1/113, hc =105 15/17",
        "a=-2147483634, b =-2147483648, h =12",
        "(15 + 210= 225)",
        "Dreieck_972",
        "Parall_1",
        "Trapez nicht gezeichnet: bei diesen Ma\xC3\x9F" "en zu flach f\xC3\xBCr ein lesbares Bild.",
        "!\"#$%&'()*+,-./0123456789:;<=>?@",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`",
        "abcdefghijklmnopqrstuvwxyz{|}~",
        "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC2\xB0",
    };
    testy::TymczasowyFolder folder;
    for (const std::string& tekst : proby) {
        const fs::path svg = folder.sciezka() / "napis.svg";
        const fs::path png = folder.sciezka() / "napis.png";
        testy::zapisz_plik(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2400\" height=\"100\">"
                                "<rect width=\"2400\" height=\"100\" fill=\"white\"/>"
                                "<text x=\"20\" y=\"70\" font-family=\"DejaVu Sans\" font-size=\"50\">"
                                "<tspan fill=\"red\">|</tspan>" +
                                    xml(tekst) + "<tspan fill=\"red\">|</tspan></text></svg>");
        const std::string polecenie = "rsvg-convert -f png -o '" + png.string() + "' '" + svg.string() + "'";
        ASSERT_EQ(std::system(polecenie.c_str()), 0) << polecenie;
        const testy::ObrazPng o = testy::czytaj_png(png, true);
        ASSERT_EQ(o.szer, 2400u);
        // Redness of each column: red minus green, which black and white lack.
        std::vector<double> czerwien(o.szer, 0.0);
        for (uint32_t y = 0; y < o.wys; ++y)
            for (uint32_t x = 0; x < o.szer; ++x) {
                const uint8_t* p = &o.piksele[(size_t{y} * o.szer + x) * 3];
                czerwien[x] += std::max(0, p[0] - p[1]);
            }
        uint32_t pierwsza = o.szer, ostatnia = 0;
        for (uint32_t x = 0; x < o.szer; ++x)
            if (czerwien[x] > 0) {
                pierwsza = std::min(pierwsza, x);
                ostatnia = x;
            }
        ASSERT_LT(pierwsza, ostatnia) << tekst;
        // Centre of each bar's ink, the left one and the right one.
        const double srodek_podzialu = (pierwsza + ostatnia) / 2.0;
        double suma[2] = {0, 0}, momenty[2] = {0, 0};
        for (uint32_t x = pierwsza; x <= ostatnia; ++x) {
            const int i = x < srodek_podzialu ? 0 : 1;
            suma[i] += czerwien[x];
            momenty[i] += czerwien[x] * (x + 0.5);
        }
        const double zmierzona = momenty[1] / suma[1] - momenty[0] / suma[0];
        const double z_tabeli = (dv::szerokosc_znaku(U'|') + dv::szerokosc_tekstu(tekst)) * PISMO;
        // Kerning only narrows the drawn text (by about 1 % at most in these
        // samples); without it the two agree to a hundredth of a pixel.
        EXPECT_NEAR(zmierzona, z_tabeli, 0.01 * z_tabeli + 1.5) << tekst;
        EXPECT_LE(zmierzona, z_tabeli + 0.5) << tekst;
    }
}
#endif

}  // namespace
