// The step-by-step view's entry points, built natively: a construction's
// steps are its figures' construction steps, the worksheet's sentences, one
// figure after the other; step k draws what steps 1 to k add and marks what
// step k adds; every step readable in its box; a step that is not there
// refused with its message.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "export/eksport_wyboru.h"
#include "export/kroki_konstrukcji.h"
#include "export/opis_figury.h"
#include "export/teksty_indeksow.h"
#include "katalog/wbudowany.h"
#include "pola_strony/obraz_strony.h"
#include "pola_strony/zapytanie_strony.h"

extern "C" int web_schritt();
extern "C" int web_schritt_dreieck();
extern "C" int web_bilder();

namespace {

namespace r = dreiecke::rysunek;

// The view's picture on a phone, a laptop and a projected screen.
const Pudelko TELEFON{358, 450, 13}, KAFEL{700, 600, 13}, TABLICA{1900, 1000, 30};

struct Krok {
    int wynik;
    size_t anzahl = 0;
    std::string satz, bild, bledy;
};

Krok krok(int (*wejscie)(), const std::string& pola, size_t nr, const Pudelko& p = KAFEL) {
    const Odpowiedz o = zapytaj(wejscie, pola + "schritt=" + std::to_string(nr) + "\n" + p.pola());
    Krok k{o.wynik, 0, {}, {}, {}};
    if (o.wynik != 0) {
        k.bledy = o.tresc;
        return k;
    }
    std::map<std::string, std::string> czesci;
    for (auto& [nazwa, tresc] : pliki(o.tresc)) czesci[nazwa] = tresc;
    k.anzahl = std::stoul(czesci.at("anzahl"));
    k.satz = czesci.at("satz");
    k.bild = czesci.at("bild");
    return k;
}

// A construction of the page: the entry, its fields, and the figures whose
// steps it shows, from the description as the command line makes it.
struct Konstrukcja {
    int (*wejscie)();
    std::string pola;
    std::vector<r::Ksztalt> figury;
};

std::string dlugosc(const std::string& nazwa, int64_t v) { return nazwa + " = " + std::to_string(v); }

class KrokiStrony : public ::testing::Test {
protected:
    void SetUp() override { dreiecke::wczytaj_wbudowany(*s_); }

    // The chosen triangle 6, the pair 6 and 38, and each construction of
    // triangle 120 with its bases, under the picture's name web_bilder gives it.
    std::vector<Konstrukcja> konstrukcje() {
        std::vector<Konstrukcja> w;
        dreiecke::przygotuj_jeden(*s_, 6, {0, 0, 0});
        w.push_back({web_schritt_dreieck, "n=6\n", {r::opis_trojk_trap(*s_).ksztalty.at(0)}});
        const std::string para = "art=paar\nn=6\nm=38\n";
        dreiecke::przygotuj_pare(*s_, 6, 38);
        w.push_back({web_schritt, para + "bild=" + nazwy(para).at(0) + "\n", r::opis_2_trojk(*s_).ksztalty});
        const std::string jeden = "art=trapez\nn=120\ng0=9\ng1=4\ng2=11\n";
        dreiecke::przygotuj_jeden(*s_, 120, {9, 4, 11});
        const std::vector<std::string> obrazy = nazwy(jeden);
        const auto opisy = {r::opis_trojk_trap, r::opis_trap, r::opis_rownol};
        EXPECT_EQ(obrazy.size(), opisy.size());
        size_t i = 0;
        for (auto opis : opisy) w.push_back({web_schritt, jeden + "bild=" + obrazy.at(i++) + "\n", opis(*s_).ksztalty});
        return w;
    }

    static std::vector<std::string> nazwy(const std::string& pola) {
        std::vector<std::string> w;
        for (const auto& [nazwa, svg] : pliki(zapytaj(web_bilder, pola + KAFEL.pola()).tresc)) w.push_back(nazwa);
        return w;
    }

    std::unique_ptr<dreiecke::Stan> s_ = std::make_unique<dreiecke::Stan>();
};

TEST_F(KrokiStrony, ZdaniaKonstrukcjiPoKolei) {
    for (const Konstrukcja& k : konstrukcje()) {
        std::vector<std::string> zdania;
        for (const r::Ksztalt& f : k.figury)
            for (const r::KrokKonstrukcji& krok : r::kroki_konstrukcji(f, dlugosc))
                zdania.push_back(r::tekst_html(krok.zdanie));
        for (size_t nr = 1; nr <= zdania.size(); ++nr) {
            for (const Pudelko& p : {TELEFON, KAFEL, TABLICA}) {
                const Krok o = krok(k.wejscie, k.pola, nr, p);
                ASSERT_EQ(o.wynik, 0) << k.pola << o.bledy;
                EXPECT_EQ(o.anzahl, zdania.size()) << k.pola;
                EXPECT_EQ(o.satz, zdania[nr - 1]) << k.pola << " step " << nr;
                sprawdz(o.bild, p, k.pola + " step " + std::to_string(nr));
            }
        }
        EXPECT_EQ(krok(k.wejscie, k.pola, zdania.size() + 1).wynik, 1) << k.pola;
    }
}

// What a step's picture draws (its dots, segments, marks, helper lines and
// corner names, by id) and what of it stands out as new.
struct Narysowane {
    std::set<std::string> wszystko, nowe;
};

Narysowane narysowane(const std::string& svg) {
    Narysowane n;
    const std::regex element(R"re(<(circle|line|polyline|text) id="([^"]+)"([^>]*)>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
        const std::string id = (*it)[2];
        if ((*it)[1] == "text" && !id.starts_with("Ecke-")) continue;   // the title
        n.wszystko.insert(id);
        if ((*it)[3].str().find("#0050c8") != std::string::npos) n.nowe.insert(id);
    }
    return n;
}

// Triangle 6 (a1 = 5, a2 = 9, ha = 12) step by step as its picture names
// what the construction file names: C = P00, H = P10, B = P20, A = P30; BC
// is S01 and S02, ha S03, b S04, c S05, the right angle at H a2.
TEST_F(KrokiStrony, KrokRysujeCoDodal) {
    const std::vector<std::set<std::string>> DODANE = {
        {"P00", "P20", "S01", "S02", "Ecke-C_1", "Ecke-B_1"},
        {"P10", "Ecke-H_1"},
        {"Senkrechte_1"},
        {"P30", "S03", "a2", "Ecke-A_1"},
        {"S04", "S05"},
    };
    std::set<std::string> dotad;
    for (size_t nr = 1; nr <= DODANE.size(); ++nr) {
        const Krok o = krok(web_schritt_dreieck, "n=6\n", nr);
        ASSERT_EQ(o.wynik, 0) << o.bledy;
        dotad.insert(DODANE[nr - 1].begin(), DODANE[nr - 1].end());
        const Narysowane n = narysowane(o.bild);
        EXPECT_EQ(n.wszystko, dotad) << "step " << nr;
        EXPECT_EQ(n.nowe, DODANE[nr - 1]) << "step " << nr;
    }
    // The perpendicular thin and dashed, upright through H.
    const std::string svg = krok(web_schritt_dreieck, "n=6\n", 3).bild;
    std::smatch h, s;
    ASSERT_TRUE(std::regex_search(svg, h, std::regex(R"re(<circle id="P10" cx="([^"]+)")re")));
    ASSERT_TRUE(std::regex_search(
        svg, s, std::regex(R"re(<line id="Senkrechte_1" x1="([^"]+)" y1="([^"]+)" x2="([^"]+)" y2="([^"]+)"[^>]*stroke-dasharray)re")));
    EXPECT_DOUBLE_EQ(std::stod(s[1]), std::stod(h[1]));
    EXPECT_DOUBLE_EQ(std::stod(s[3]), std::stod(h[1]));
}

TEST_F(KrokiStrony, BledyPrzyPolach) {
    const std::string JEDEN = "art=trapez\nn=6\ng0=10\ng1=20\ng2=4\n";
    const struct {
        int (*wejscie)();
        std::string pola;
        size_t nr;
        const char* bledy;
    } PRZYPADKI[] = {
        {web_schritt_dreieck, "n=6\n", 0, "schritt\tSchritt nicht zwischen 1 und 5: 0\n"},
        {web_schritt_dreieck, "n=6\n", 6, "schritt\tSchritt nicht zwischen 1 und 5: 6\n"},
        {web_schritt_dreieck, "n=974\n", 1, "n\tDreiecksnummer nicht zwischen 1 und 973: 974\n"},
        {web_schritt, "art=paar\nn=6\nm=38\nbild=dreieck_6_38.svg\n", 11, "schritt\tSchritt nicht zwischen 1 und 10: 11\n"},
        {web_schritt, JEDEN + "bild=rechtw_trapez.svg\n", 1,
         "bild\tkeine Konstruktion dieser Auswahl: „rechtw_trapez.svg“\n"},
        {web_schritt, "art=paar\nn=6\nm=0\nbild=x.svg\n", 1, "m\tDreiecksnummer nicht zwischen 1 und 973: 0\n"},
    };
    for (const auto& p : PRZYPADKI) {
        const Krok o = krok(p.wejscie, p.pola, p.nr);
        EXPECT_EQ(o.wynik, 1) << p.pola;
        EXPECT_EQ(o.bledy, p.bledy) << p.pola;
    }
    // A step that is no number, or none at all.
    EXPECT_EQ(zapytaj(web_schritt_dreieck, "n=6\nschritt=x\n" + KAFEL.pola()).tresc, "schritt\tkeine ganze Zahl: x\n");
    EXPECT_EQ(zapytaj(web_schritt_dreieck, "n=6\n" + KAFEL.pola()).tresc, "schritt\tkeine ganze Zahl: \"\"\n");
}

}  // namespace
