// The emulator harness itself, fed with hand-made sequences: if it drew or
// compared wrongly, every screen test would be worthless.
#include <gtest/gtest.h>

#include "terminal/ekran_vterm.h"

namespace testy {
namespace {

TEST(EkranVterm, RysujePozycjonowanyTekstIPorownujeObraz) {
    EkranVterm e(5, 20);
    // The triangle is three bytes of UTF-8 but one cell, so after it and the x the cursor stands
    // in column 3 of row 4.
    e.zapisz("\x1b[2J\x1b[H\x1b[2;3Habc\x1b[4;1H\xE2\x96\xB2x");
    EXPECT_EKRAN(e, (Obszar{1, 5, 1, 20}), R"(
        |
        |  abc
        |
        |▲x
        |
    )");
    EXPECT_EQ(e.kursor_kolumna(), 3);
    EXPECT_EQ(e.kursor_wiersz(), 4);
    // Rows come first in the area, then columns: abc starts in column 3, so columns 4 to 5 hold
    // "bc".
    EXPECT_EQ(e.obraz(Obszar{2, 2, 4, 5}), "bc\n");
}

TEST(EkranVterm, RozbieznoscPokazujeObaObrazy) {
    EkranVterm e(3, 10);
    e.zapisz("\x1b[2;1Hxyz");
    // Called directly, the comparison returns its result, so the wanted mismatch (q against z in
    // row 2) can be inspected without failing this test.
    auto wynik = ekran_pokazuje("", "", "", e, Obszar{1, 3, 1, 10}, "|\n|xyq\n|\n");
    ASSERT_FALSE(wynik);
    std::string opis = wynik.message();
    EXPECT_NE(opis.find(">   2 |xyq"), std::string::npos) << opis;
    EXPECT_NE(opis.find(">   2 |xyz"), std::string::npos) << opis;
}

TEST(EkranVterm, ZmianyOstatniegoZapisu) {
    EkranVterm e(4, 10);
    e.zapisz("\x1b[2J\x1b[1;1Hwszystko");
    e.zapisz("\x1b[3;2Hab");
    EXPECT_EQ(e.zmienione_komorki(), 2u);
    EXPECT_EQ(e.zmiany_poza({Obszar{3, 3, 2, 3}}), "");
    // The area now covers column 3 only, so the a in column 2 of row 3 is left over and marked
    // with #.
    EXPECT_EQ(e.zmiany_poza({Obszar{3, 3, 3, 3}}), "\n\n #\n\n");
    // A clear touches every cell, blank or not.
    e.zapisz("\x1b[2J");
    EXPECT_EQ(e.zmienione_komorki(), 40u);
    EXPECT_EQ(e.zapisy().size(), 3u);
    EXPECT_EQ(e.bajty(), std::string("\x1b[2J\x1b[1;1Hwszystko\x1b[3;2Hab\x1b[2J").size());
}

TEST(EkranVterm, EkranAlternatywnyZnikaPoPowrocie) {
    EkranVterm e(3, 10);
    // Both texts start at the same cell; stary survives because the clear and nowy go to the
    // alternate screen.
    e.wpisz("\x1b[1;1Hstary\x1b[?1049h\x1b[2J\x1b[1;1Hnowy");
    EXPECT_TRUE(e.zawiera("nowy"));
    e.wpisz("\x1b[?1049l");
    EXPECT_TRUE(e.zawiera("stary"));
    EXPECT_FALSE(e.zawiera("nowy"));
}

}  // namespace
}  // namespace testy
