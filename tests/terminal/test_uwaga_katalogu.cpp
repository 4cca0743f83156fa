// The lines of the notice on an incomplete catalogue, for reports made by hand:
// what each kind of finding says, the count of invalid entries, and a folder
// name too long for the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ekrany/uwaga_katalogu.h"
#include "katalog/stan.h"
#include "terminal/ekran_model.h"
#include "terminal/systemowa.h"

namespace {

using dreiecke::RaportKatalogu;
using dreiecke::RaportPliku;
using dreiecke::Wada;
using Odczyt = RaportPliku::Odczyt;
using Linie = std::vector<std::string>;

constexpr int N = dreiecke::LICZBA_TROJKATOW;

RaportKatalogu raport(const std::string& folder) {
    RaportKatalogu r;
    const char* nazwy[] = {"/bok_a1.txt", "/bok_a2.txt", "/wys_ha.txt"};
    for (int i = 0; i < 3; ++i) r.pliki[static_cast<std::size_t>(i)] = {folder + nazwy[i], Odczyt::czytany, N};
    return r;
}

const Linie KONIEC = {"", "Das Programm arbeitet mit dem Gelesenen weiter; was fehlt, ist 0.", "",
                      "Weiter mit einer beliebigen Taste.", "E beendet das Programm."};

Linie z_koncem(Linie l) {
    l.insert(l.begin(), {"Der Dreieckskatalog ist unvollstaendig oder fehlerhaft.", ""});
    l.insert(l.end(), KONIEC.begin(), KONIEC.end());
    return l;
}

TEST(UwagaKatalogu, KompletnyIWbudowanyBezUwagi) {
    EXPECT_EQ(dreiecke::linie_uwagi(raport("Daten")), Linie{});
    RaportKatalogu w;
    w.wbudowany = true;
    EXPECT_EQ(dreiecke::linie_uwagi(w), Linie{});
}

TEST(UwagaKatalogu, PlikiIBledneWpisy) {
    RaportKatalogu r = raport("kat");
    r.pliki[0].odczyt = Odczyt::nieczytelny;
    r.pliki[0].liczby = 0;
    r.pliki[1].liczby = 0;
    r.pliki[2].odczyt = Odczyt::brak;
    r.pliki[2].liczby = 0;
    EXPECT_EQ(dreiecke::linie_uwagi(r),
              z_koncem({"kat/bok_a1.txt: nicht lesbar", "kat/bok_a2.txt: 0 von 973 Zahlen gelesen", "kat/wys_ha.txt: fehlt"}));

    r = raport("Daten");
    r.bledne = 1;
    r.pierwsze_bledne = {{973, Wada::za_duzy}};
    EXPECT_EQ(dreiecke::linie_uwagi(r),
              z_koncem({"", "1 Eintrag ist kein Dreieck dieses Katalogs:", "  Dreieck 973: Wert groesser als 46340"}));

    r.bledne = 12;
    r.pierwsze_bledne = {{1, Wada::nie_dodatni},
                         {17, Wada::bok_b_niecalkowity},
                         {18, Wada::bok_c_niecalkowity},
                         {19, Wada::za_duzy},
                         {20, Wada::nie_dodatni}};
    r.pliki[1].liczby = 972;
    EXPECT_EQ(dreiecke::linie_uwagi(r),
              z_koncem({"Daten/bok_a2.txt: 972 von 973 Zahlen gelesen", "", "12 Eintraege sind kein Dreieck dieses Katalogs:",
                        "  Dreieck 1: Wert nicht positiv", "  Dreieck 17: Seite b nicht ganzzahlig",
                        "  Dreieck 18: Seite c nicht ganzzahlig", "  Dreieck 19: Wert groesser als 46340",
                        "  Dreieck 20: Wert nicht positiv", "  und 7 weitere"}));
}

// The notice starts in column 3: a line keeps the end that fits, with "...".
TEST(UwagaKatalogu, DlugiFolderMiesciSie) {
    const std::string folder = "/" + std::string(200, 'o');
    RaportKatalogu r = raport(folder);
    r.pliki[2].odczyt = Odczyt::brak;
    r.pliki[2].liczby = 0;
    const Linie linie = dreiecke::linie_uwagi(r);
    ASSERT_EQ(linie.size(), 3u + KONIEC.size());
    const std::string koniec = "/wys_ha.txt: fehlt";
    EXPECT_EQ(linie[2].size(), static_cast<std::size_t>(dreiecke::KOLUMNY_EKRANU - 2));
    EXPECT_EQ(linie[2].substr(0, 4), "...o");
    EXPECT_EQ(linie[2].substr(linie[2].size() - koniec.size()), koniec);
}

// A folder name in UTF-8 is cut between characters, to the screen's width in
// cells: the notice drawn through the screen model shows no broken character
// and ends at the last column.
TEST(UwagaKatalogu, DlugiFolderUtf8CietyPoZnakach) {
    struct Przypadek {
        const char* opis;
        std::string znak;    // repeated to make the folder's name
        std::string widac;   // what the screen shows of it: a wide emoji as '?', one cell
    };
    const Przypadek przypadki[] = {
        {"two-byte umlaut", "\xc3\xa4", "\xc3\xa4"},
        {"three-byte euro sign", "\xe2\x82\xac", "\xe2\x82\xac"},
        {"four-byte character", "\xf0\x9f\x93\x90", "?"},
        {"ASCII and umlaut mixed", "o\xc3\xb6", "o\xc3\xb6"},
    };
    for (const auto& p : przypadki) {
        std::string folder = "/";
        for (int i = 0; i < 150; ++i) folder += p.znak;
        RaportKatalogu r = raport(folder);
        r.pliki[2].odczyt = Odczyt::brak;
        r.pliki[2].liczby = 0;
        const std::string linia = dreiecke::linie_uwagi(r)[2];

        dreiecke::EkranModel ekran(dreiecke::KOLUMNY_EKRANU, dreiecke::WIERSZE_EKRANU, true);
        ekran.gotoxy(3, 1);
        ekran.pisz(linia);
        EXPECT_EQ(ekran.kursor_kolumna(), dreiecke::KOLUMNY_EKRANU + 1) << p.opis << ": ends at the last column";
        std::string widoczny;
        for (int k = 3; k <= dreiecke::KOLUMNY_EKRANU; ++k) widoczny += ekran.komorka(k, 1);
        std::string oczekiwany = linia;
        for (size_t i = 0; (i = oczekiwany.find(p.znak, i)) != std::string::npos; i += p.widac.size())
            oczekiwany.replace(i, p.znak.size(), p.widac);
        EXPECT_EQ(widoczny, oczekiwany) << p.opis << ": every cell as written, no character cut";
        EXPECT_EQ(linia.substr(0, 3), "...") << p.opis;
        EXPECT_TRUE(linia.ends_with(p.znak + "/wys_ha.txt: fehlt")) << p.opis;
    }
}

}  // namespace
