// The page's pictures, built natively: drawn for a box of the screen, every
// label at the requested size once the picture fills the box's width, the
// picture no higher than the box, each figure drawn; the constructions' pictures
// under the names of their .svg files; wrong fields told.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "pola_strony/zapytanie_strony.h"

extern "C" int web_bild();
extern "C" int web_bilder();
extern "C" int web_konstruktion();

namespace {

struct Pudelko {
    int breite, hoehe, schrift;
    std::string pola() const {
        return "breite=" + std::to_string(breite) + "\nhoehe=" + std::to_string(hoehe) + "\nschrift=" +
               std::to_string(schrift) + "\n";
    }
};

// What a picture looks like on the screen when it is shown breite pixels wide.
struct NaEkranie {
    double wysokosc = 0;              // pixels
    double najmniejsze_pismo = 1e9;   // pixels
    size_t napisy = 0;
    bool uwaga = false;               // a figure left out, with its note
};

NaEkranie na_ekranie(const std::string& svg, double breite) {
    NaEkranie e;
    std::smatch m;
    if (!std::regex_search(svg, m, std::regex(R"re(viewBox="\S+ \S+ (\S+) (\S+)")re"))) {
        ADD_FAILURE() << "no viewBox: " << svg.substr(0, 300);
        return e;
    }
    const double piksele = breite / std::stod(m[1]);
    e.wysokosc = std::stod(m[2]) * piksele;
    const std::regex pismo(R"re(font-size="([^"]+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pismo); it != std::sregex_iterator(); ++it) {
        e.najmniejsze_pismo = std::min(e.najmniejsze_pismo, std::stod((*it)[1]) * piksele);
        ++e.napisy;
    }
    e.uwaga = svg.find("nicht gezeichnet") != std::string::npos;
    return e;
}

// The files of an answer in the page's layout: name and bytes, lengths first.
std::vector<std::pair<std::string, std::string>> pliki(const std::string& t) {
    std::vector<std::pair<std::string, std::string>> wynik;
    size_t i = 0;
    const auto dlugosc = [&t, &i] {
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) n |= static_cast<uint32_t>(static_cast<unsigned char>(t[i + k])) << (8 * k);
        i += 4;
        return n;
    };
    while (i < t.size()) {
        const uint32_t dn = dlugosc();
        std::string nazwa = t.substr(i, dn);
        i += dn;
        const uint32_t dt = dlugosc();
        wynik.emplace_back(std::move(nazwa), t.substr(i, dt));
        i += dt;
    }
    return wynik;
}

void sprawdz(const std::string& svg, const Pudelko& p, const std::string& co) {
    const NaEkranie e = na_ekranie(svg, p.breite);
    EXPECT_GT(e.napisy, 0u) << co;
    // Six significant digits in the file: a hair's tolerance.
    EXPECT_GE(e.najmniejsze_pismo, p.schrift * 0.999) << co;
    EXPECT_LE(e.wysokosc, p.hoehe * 1.001) << co;
    EXPECT_FALSE(e.uwaga) << co;
}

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
