// The screen model's updates drawn into a terminal emulator: whatever the
// screens write, in whatever order, the terminal ends up showing the wanted
// cells with the cursor where the screens left it, and an update with nothing
// new sends nothing.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "terminal/ekran_model.h"
#include "terminal/ekran_vterm.h"

namespace testy {
namespace {

using dreiecke::EkranModel;

constexpr int KOLUMNY = 117;
constexpr int WIERSZE = 27;

// Texts that the screens write, and some that they never should: the glyph,
// multi-byte characters, control bytes, a broken UTF-8 sequence, long lines.
const std::vector<std::string> TEKSTY = {
    "DREIECKE", "U\x1e = 42", "*****************************************************************",
    " ", "   ", "1)* ", ")m1", "Gib die Nummer (od 1 do 973): ", "\xc3\xa4\xe2\x82\xac", "a\nb\tc",
    "\xff\xfe", std::string(48, ' '), std::string(130, 'x'), "E - Ende Programm",
};

struct Okno {
    const char* nazwa;
    int terminal_kolumny;
    int terminal_wiersze;
    bool podane;   // the model is told the window's size
};

void PrintTo(const Okno& o, std::ostream* os) { *os << o.nazwa; }

class LosoweZapisy : public ::testing::TestWithParam<Okno> {};

TEST_P(LosoweZapisy, TerminalPokazujeChcianyEkranIKursor) {
    const Okno o = GetParam();
    EkranModel m(KOLUMNY, WIERSZE, true);
    if (o.podane) m.okno(o.terminal_kolumny, o.terminal_wiersze);
    EkranVterm ekran(o.terminal_wiersze, o.terminal_kolumny);
    const int widoczne_k = std::min(KOLUMNY, o.terminal_kolumny);
    const int widoczne_w = std::min(WIERSZE, o.terminal_wiersze);

    std::mt19937 los(20240611);
    auto z = [&](int od, int do_) { return std::uniform_int_distribution<int>(od, do_)(los); };
    for (int krok = 0; krok < 400; ++krok) {
        const int ile = z(1, 12);
        for (int i = 0; i < ile; ++i) {
            const int rodzaj = z(0, 20);
            if (rodzaj == 0)
                m.czysc();
            else if (rodzaj < 10)
                m.gotoxy(z(-2, KOLUMNY + 5), z(-2, WIERSZE + 3));
            else
                m.pisz(TEKSTY[static_cast<std::size_t>(z(0, static_cast<int>(TEKSTY.size()) - 1))]);
        }
        ekran.zapisz(m.aktualizacja());
        ASSERT_EQ(ekran.obraz(Obszar{1, widoczne_w, 1, widoczne_k}), obraz_modelu(m, widoczne_k, widoczne_w))
            << "step " << krok;
        const int kolumna = std::min(m.kursor_kolumna(), o.podane ? o.terminal_kolumny : KOLUMNY + 1);
        const int wiersz = std::min(m.kursor_wiersz(), o.podane ? o.terminal_wiersze : WIERSZE);
        ASSERT_EQ(ekran.kursor_kolumna(), kolumna) << "step " << krok;
        ASSERT_EQ(ekran.kursor_wiersz(), wiersz) << "step " << krok;
        ASSERT_EQ(m.aktualizacja(), "") << "step " << krok;
    }
    // Nothing was drawn outside the grid or the window, and nothing scrolled.
    if (o.terminal_wiersze > WIERSZE) {
        EXPECT_EQ(ekran.obraz(Obszar{WIERSZE + 1, o.terminal_wiersze, 1, o.terminal_kolumny}),
                  std::string(static_cast<std::size_t>(o.terminal_wiersze - WIERSZE), '\n'));
    }
    if (o.terminal_kolumny > KOLUMNY) {
        EXPECT_EQ(ekran.obraz(Obszar{1, WIERSZE, KOLUMNY + 1, o.terminal_kolumny}), std::string(WIERSZE, '\n'));
    }
}

INSTANTIATE_TEST_SUITE_P(Okna, LosoweZapisy,
                         ::testing::Values(Okno{"wiekszy_terminal_bez_rozmiaru", 120, 30, false},
                                           Okno{"wiekszy_terminal", 120, 30, true},
                                           // The last column: the cursor waits there for the wrap.
                                           Okno{"dokladnie_117x27", KOLUMNY, WIERSZE, true},
                                           Okno{"za_male_80x24", 80, 24, true}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(EkranModel, PoZapomnieniuRysujeWszystkoOdNowaNaZepsutymEkranie) {
    EkranModel m(KOLUMNY, WIERSZE, true);
    EkranVterm ekran(30, 120);
    m.czysc();
    m.gotoxy(45, 1);
    m.pisz("DREIECKE");
    m.gotoxy(70, 14);
    m.pisz("Gib die Nummer (od 1 do 973): 12");
    ekran.zapisz(m.aktualizacja());
    const std::string przed = ekran.obraz();

    // Something else wrote over the terminal (a resize, a shell while stopped).
    ekran.wpisz("\x1b[3;1Hgarbage\r\nmore garbage\x1b[29;110Hx\x1b[1;1H");
    m.zapomnij();
    const std::string odswiezenie = m.aktualizacja();
    ekran.zapisz(odswiezenie);
    EXPECT_EQ(odswiezenie.rfind("\x1b[0m\x1b[2J", 0), 0u) << "a repaint resets the attributes and clears first";
    EXPECT_EQ(ekran.obraz(), przed);
    EXPECT_EQ(ekran.kursor_kolumna(), 102);
    EXPECT_EQ(ekran.kursor_wiersz(), 14);
}

TEST(EkranModel, BezUtf8KazdyBajtToKomorkaATrojkatToDaszek) {
    EkranModel m(KOLUMNY, WIERSZE, false);
    m.gotoxy(45, 5);
    m.pisz("U\x1e = 16 \xe4");
    const std::string bajty = m.aktualizacja();
    EXPECT_NE(bajty.find("U^ = 16 \xe4"), std::string::npos) << bajty;
    EXPECT_EQ(m.kursor_kolumna(), 45 + 9);
}

// The size notice is shown over a screen, which then comes back whole.
TEST(EkranModel, ObrazWracaPoInnymEkranie) {
    EkranModel m(KOLUMNY, WIERSZE, true);
    EkranVterm ekran(30, 120);
    m.gotoxy(70, 14);
    m.pisz("Gib die Nummer (od 1 do 973): 50");
    ekran.zapisz(m.aktualizacja());
    const std::string strona = ekran.obraz();
    const EkranModel::Obraz zachowany = m.obraz();

    m.czysc();
    m.gotoxy(1, 1);
    m.pisz("Das Fenster ist zu klein.");
    ekran.zapisz(m.aktualizacja());
    EXPECT_FALSE(ekran.zawiera("Gib die Nummer"));

    m.przywroc(zachowany);
    ekran.zapisz(m.aktualizacja());
    EXPECT_EQ(ekran.obraz(), strona);
    EXPECT_EQ(ekran.kursor_kolumna(), 102);
    EXPECT_EQ(ekran.kursor_wiersz(), 14);
}

// For a console that writes rectangles: the smallest one around the changes,
// and none when nothing changed.
TEST(EkranModel, ProstokatWokolZmian) {
    EkranModel m(KOLUMNY, WIERSZE, true);
    EXPECT_TRUE(m.nic_nie_wiadomo());
    m.wyczyszczony();
    EXPECT_FALSE(m.nic_nie_wiadomo());
    EXPECT_FALSE(m.zmieniony_prostokat().has_value());

    m.gotoxy(4, 3);
    m.pisz("*");
    m.gotoxy(70, 21);
    m.pisz("Beschreiben nr 3: 3");
    m.gotoxy(2, 13);
    m.pisz(" ");   // a blank over a blank changes nothing
    const auto p = m.zmieniony_prostokat();
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->kolumna_od, 4);
    EXPECT_EQ(p->kolumna_do, 88);
    EXPECT_EQ(p->wiersz_od, 3);
    EXPECT_EQ(p->wiersz_do, 21);
    EXPECT_EQ(m.znak(4, 3), U'*');
    EXPECT_FALSE(m.zmieniony_prostokat().has_value());
}

// A row written again with less text: what is left of the old text is erased
// from the first cell after the new text on, not one cell sooner.
TEST(EkranModel, KrotszyWierszKasujeOdWlasciwejKomorki) {
    struct Przypadek {
        const char* opis;
        std::string przed;
        std::string po;   // written at the same place
    };
    const Przypadek przypadki[] = {
        {"shorter text, then blanks", "abcdefgh", "abc     "},
        {"a blank row", "Beschreiben nr 3: 3", std::string(19, ' ')},
        {"one character left", "12345678", "1       "},
        {"up to the last column", std::string(57, 'x'), std::string(1, 'x').append(56, ' ')},
    };
    for (const auto& p : przypadki) {
        EkranModel m(KOLUMNY, WIERSZE, true);
        EkranVterm ekran(30, 120);
        m.gotoxy(45, 1);
        m.pisz("DREIECKE");   // something else on the screen, so that no clear is shorter
        m.gotoxy(61, 14);
        m.pisz(p.przed);
        ekran.zapisz(m.aktualizacja());
        m.gotoxy(61, 14);
        m.pisz(p.po);
        const std::string bajty = m.aktualizacja();
        ekran.zapisz(bajty);
        EXPECT_EQ(bajty.find("\x1b[2J"), std::string::npos) << p.opis << ": an update, not a repaint";
        // The row as the emulator shows it: trailing blanks dropped.
        std::string wiersz(60, ' ');
        wiersz.append(p.po);
        while (!wiersz.empty() && wiersz.back() == ' ') wiersz.pop_back();
        wiersz.push_back('\n');
        EXPECT_EQ(ekran.obraz(Obszar{14, 14, 1, 120}), wiersz)
            << p.opis << "\n" << bajty;
    }
}

// A control byte would move the terminal's cursor behind the model's back:
// each one, DEL too, shows as '?'.
TEST(EkranModel, BajtySterujaceJakoZnakZapytania) {
    for (const bool utf8 : {true, false}) {
        EkranModel m(KOLUMNY, WIERSZE, utf8);
        EkranVterm ekran(30, 120);
        m.gotoxy(1, 5);
        m.pisz("a\x7f" "b\x01\x1b[2Jc\rd\x08" "e\x7f");
        ekran.zapisz(m.aktualizacja());
        EXPECT_EQ(ekran.wiersz(5), "a?b??[2Jc?d?e?") << (utf8 ? "UTF-8" : "bytes");
        EXPECT_EQ(m.komorka(2, 5), "?");
        EXPECT_EQ(ekran.kursor_kolumna(), 15);
    }
}

// Typed text is echoed through the model: a character that is not exactly
// one cell wide on the terminal (a format character, a combining mark, a wide
// one, a C1 control) or an overlong form (which could carry ESC) shows as '?',
// so the terminal's cursor stays where the model has it.
TEST(EkranModel, ZnakiSpozaJednejKomorkiJakoZnakZapytania) {
    struct Przypadek {
        const char* opis;
        const char* tekst;
        const char* widac;
    };
    const Przypadek PRZYPADKI[] = {
        {"German text and signs", "Ä ö ß – ≙ … ▲ é", "Ä ö ß – ≙ … ▲ é"},
        {"pop directional formatting", "a\xE2\x80\xAC" "b", "a?b"},
        {"zero width space", "a\xE2\x80\x8B" "b", "a?b"},
        {"combining acute", "e\xCC\x81" "x", "e?x"},
        {"wide CJK", "a\xE4\xB8\x80" "b", "a?b"},
        {"C1 control", "a\xC2\x9B" "2Jb", "a?2Jb"},
        {"overlong ESC", "a\xE0\x80\x9B" "[2Jb", "a?[2Jb"},
        {"overlong slash", "a\xC0\xAF" "b", "a??b"},
        // Overlong forms of printable characters too: a terminal shows them as
        // replacement signs, not as the character the model would keep.
        {"overlong A, two bytes", "a\xC1\x81" "b", "a??b"},
        {"overlong A, three bytes", "a\xE0\x81\x81" "b", "a?b"},
        {"overlong e acute, three bytes", "a\xE0\x83\xA9" "b", "a?b"},
        {"overlong A, four bytes", "a\xF0\x80\x81\x81" "b", "a?b"},
        {"overlong euro sign, four bytes", "a\xF0\x82\x82\xAC" "b", "a?b"},
    };
    for (const Przypadek& p : PRZYPADKI) {
        EkranModel m(KOLUMNY, WIERSZE, true);
        EkranVterm ekran(30, 120);
        m.gotoxy(1, 5);
        m.pisz(p.tekst);
        const std::string bajty = m.aktualizacja();
        ekran.zapisz(bajty);
        EXPECT_EQ(ekran.wiersz(5), p.widac) << p.opis;
        EXPECT_EQ(ekran.kursor_kolumna(), m.kursor_kolumna()) << p.opis;
        EXPECT_EQ(bajty.find('\x1b', bajty.rfind('H') + 1), std::string::npos) << p.opis << ": escape in the text";
    }
}

// A terminal that changed size has reflowed or cut what it showed: the next
// update paints the whole screen again, whatever it showed before.
TEST(EkranModel, NowyRozmiarOknaRysujeWszystkoOdNowa) {
    EkranModel m(KOLUMNY, WIERSZE, true);
    m.okno(120, 30);
    EkranVterm ekran(30, 120);
    m.gotoxy(45, 1);
    m.pisz("DREIECKE");
    m.gotoxy(70, 14);
    m.pisz("Gib die Nummer (od 1 do 973): ");
    ekran.zapisz(m.aktualizacja());
    const std::string przed = ekran.obraz();

    ekran.zmien_rozmiar(30, 118);
    ekran.wpisz("\x1b[1;1Hreflowed\x1b[14;70Hjunk");
    m.okno(118, 30);
    ekran.zapisz(m.aktualizacja());
    EXPECT_EQ(ekran.obraz(), przed);
    EXPECT_EQ(ekran.kursor_kolumna(), 100);
    EXPECT_EQ(ekran.kursor_wiersz(), 14);
}

// Colours left on by someone else (a shell, `printf '\033[7;33m'`) never fill
// the screens: the first paint and every repaint reset the attributes first,
// and leaving resets them for whoever comes next.
TEST(EkranModel, AtrybutyDomyslnePrzyRysowaniuOdNowaIKoncu) {
    EkranModel m(KOLUMNY, WIERSZE, true);
    EkranVterm ekran(30, 120);
    const Obszar wszystko{1, 30, 1, 120};
    ekran.wpisz("\x1b[7;33m");
    m.gotoxy(45, 1);
    m.pisz("DREIECKE");
    ekran.zapisz(m.aktualizacja());
    EXPECT_TRUE(ekran.zawiera("DREIECKE"));
    EXPECT_EQ(ekran.komorki_z_atrybutami(wszystko), 0u) << "first paint";

    ekran.wpisz("\x1b[41m\x1b[5;5Hwall\x1b[7m");
    m.zapomnij();
    ekran.zapisz(m.aktualizacja());
    EXPECT_FALSE(ekran.zawiera("wall"));
    EXPECT_EQ(ekran.komorki_z_atrybutami(wszystko), 0u) << "repaint";

    ekran.wpisz("\x1b[1;32m");
    ekran.zapisz(m.na_koniec());
    EXPECT_TRUE(ekran.pioro_domyslne()) << "leaving";
}

// Leaving puts the cursor in column 1 below the screens, or on the window's
// last row when the window has none below them.
TEST(EkranModel, KursorNaKoncuWOstatnimWierszuOkna) {
    struct Przypadek {
        int wiersze_okna;   // 0: the terminal reports no size
        std::string bajty;
    };
    const Przypadek przypadki[] = {
        {0, "\x1b[0m\x1b[28;1H"},
        {30, "\x1b[0m\x1b[28;1H"},
        {28, "\x1b[0m\x1b[28;1H"},
        {27, "\x1b[0m\x1b[27;1H"},
        {24, "\x1b[0m\x1b[24;1H"},
    };
    for (const auto& p : przypadki) {
        EkranModel m(KOLUMNY, WIERSZE, true);
        m.okno(p.wiersze_okna == 0 ? 0 : 120, p.wiersze_okna);
        EXPECT_EQ(m.na_koniec(), p.bajty) << p.wiersze_okna << " rows";
    }
}

}  // namespace
}  // namespace testy
