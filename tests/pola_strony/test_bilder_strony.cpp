// The page's pictures, built natively: drawn for a box of the screen, every
// label at the requested size once the picture fills the box's width, the
// picture no higher than the box, each figure drawn; the constructions' pictures
// under the names of their .svg files; wrong fields told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pola_strony/obraz_strony.h"
#include "pola_strony/zapytanie_strony.h"

extern "C" int web_bild();
extern "C" int web_bilder();
extern "C" int web_konstruktion();

namespace {

// A phone's column, a tablet's and a projected screen.
const Pudelko PUDELKA[] = {{340, 500, 13}, {700, 600, 13}, {1900, 1000, 30}};

TEST(BildStrony, KazdeDreieckCzytelneWKazdymPudelku) {
    for (const Pudelko& p : PUDELKA)
        for (int nr = 1; nr <= 973; ++nr) {
            const Odpowiedz o = zapytaj(web_bild, "n=" + std::to_string(nr) + "\n" + p.pola());
            ASSERT_EQ(o.wynik, 0) << o.tresc;
            sprawdz(o.tresc, p, "Dreieck " + std::to_string(nr) + " in " + p.pola());
        }
}

// The pictures of a construction: one for each of its .zir files, named as
// its .svg file, in the same order.
TEST(BildStrony, KonstrukcjePodNazwamiPlikow) {
    for (const std::string zadanie :
         {"art=paar\nn=6\nm=38\n", "art=paar\nn=1\nm=973\n", "art=trapez\nn=6\ng0=10\ng1=20\ng2=4\n",
          "art=trapez\nn=120\ng0=0\ng1=1\ng2=-3\n"}) {
        const Odpowiedz konstrukcja = zapytaj(web_konstruktion, zadanie);
        ASSERT_EQ(konstrukcja.wynik, 0) << konstrukcja.tresc;
        std::vector<std::string> oczekiwane;
        for (const auto& [nazwa, tresc] : pliki(konstrukcja.tresc))
            if (nazwa.ends_with(".svg")) oczekiwane.push_back(nazwa);
        for (const Pudelko& p : PUDELKA) {
            const Odpowiedz o = zapytaj(web_bilder, zadanie + p.pola());
            ASSERT_EQ(o.wynik, 0) << o.tresc;
            std::vector<std::string> nazwy;
            for (const auto& [nazwa, svg] : pliki(o.tresc)) {
                nazwy.push_back(nazwa);
                sprawdz(svg, p, nazwa + " in " + p.pola());
            }
            EXPECT_EQ(nazwy, oczekiwane) << zadanie;
        }
    }
}

// The picture is made for the box: a wider box gives a page as wide in
// millimetres as its pixels hold at the labels' size.
TEST(BildStrony, StronaNaMiareEkranu) {
    const Odpowiedz waski = zapytaj(web_bild, "n=6\nbreite=350\nhoehe=700\nschrift=14\n");
    const Odpowiedz szeroki = zapytaj(web_bild, "n=6\nbreite=700\nhoehe=700\nschrift=14\n");
    EXPECT_NE(waski.tresc.find("width=\"70.0mm\""), std::string::npos) << waski.tresc.substr(0, 200);
    EXPECT_NE(szeroki.tresc.find("width=\"140.0mm\""), std::string::npos) << szeroki.tresc.substr(0, 200);
}

TEST(BildStrony, BledyPrzyPolach) {
    const struct {
        int (*wejscie)();
        const char* pola;
        const char* bledy;
    } PRZYPADKI[] = {
        {web_bild, "n=0\nbreite=199\nhoehe=x\nschrift=11\n",
         "n\tDreiecksnummer nicht zwischen 1 und 973: 0\nbreite\tBildgröße in Pixeln nicht zwischen 200 und 20000: 199\n"
         "hoehe\tkeine ganze Zahl: x\nschrift\tSchriftgröße in Pixeln nicht zwischen 12 und 400: 11\n"},
        {web_bild, "n=6\nbreite=400\n", "hoehe\tkeine ganze Zahl: \"\"\nschrift\tkeine ganze Zahl: \"\"\n"},
        {web_bilder, "art=paar\nn=6\nm=974\nbreite=400\nhoehe=400\nschrift=13\n",
         "m\tDreiecksnummer nicht zwischen 1 und 973: 974\n"},
        {web_bilder, "art=trapez\nn=6\ng0=1\ng1=2147483648\ng2=3\nbreite=400\nhoehe=400\nschrift=401\n",
         "g1\tganze Zahl nicht zwischen -2147483648 und 2147483647: 2147483648\n"
         "schrift\tSchriftgröße in Pixeln nicht zwischen 12 und 400: 401\n"},
    };
    for (const auto& p : PRZYPADKI) {
        const Odpowiedz o = zapytaj(p.wejscie, p.pola);
        EXPECT_EQ(o.wynik, 1) << p.pola;
        EXPECT_EQ(o.tresc, p.bledy) << p.pola;
    }
}

}  // namespace
