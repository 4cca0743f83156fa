// The page's entry points for the list and the worksheet, run natively on the
// fields the page's script sends: each filter field named like its option
// gives what the option gives, and a wrong one its message beside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/strona_html.h"
#include "katalog/wbudowany.h"
#include "pola_strony/zapytanie_strony.h"
#include "zapytania/tabela_katalogu.h"

extern "C" int web_liste();
extern "C" int web_blatt();

namespace {

using dreiecke::FiltrTabeli;

const dreiecke::Stan& katalog() {
    static const dreiecke::Stan* s = [] {
        auto* nowy = new dreiecke::Stan;
        dreiecke::wczytaj_wbudowany(*nowy);
        return nowy;
    }();
    return *s;
}

struct Pola {
    const char* pola;
    FiltrTabeli filtr;
    dreiecke::Porzadek porzadek = dreiecke::Porzadek::nr;
};

std::ostream& operator<<(std::ostream& os, const Pola& p) { return os << p.pola; }

class ListaStrony : public ::testing::TestWithParam<Pola> {};

TEST_P(ListaStrony, JakListeZOpcjami) {
    const Pola& p = GetParam();
    const Odpowiedz o = zapytaj(web_liste, p.pola);
    EXPECT_EQ(o.wynik, 0) << o.tresc;
    EXPECT_EQ(o.tresc, dreiecke::tabela_katalogu(katalog(), dreiecke::FormatTabeli::json, p.filtr, p.porzadek));
}

INSTANTIATE_TEST_SUITE_P(
    Pola, ListaStrony,
    ::testing::Values(Pola{"max-seite=30\n", {.max_bok = 30}},
                      Pola{"min-seite=100\nmax-seite=120\n", {.max_bok = 120, .min_bok = 100}},
                      Pola{"gleichschenklig=1\nwinkel=stumpf\n", {.ramiona = true, .kat = dreiecke::RodzajKata::rozwarty}},
                      Pola{"flaeche=100-300\numfang=-200\n", {.pole = {100, 300}, .obwod = {{}, 200}}},
                      Pola{"flaeche=84\n", {.pole = {84, 84}}},
                      Pola{"ganzes-hb=1\nganzes-hc=1\nohne-spiegelbilder=1\n",
                           {.cale_hb = true, .cale_hc = true, .bez_odbic = true}},
                      Pola{"ganzes-hb=0\ngleichschenklig=\n", {}},
                      Pola{"stufe=basis\nbis=500\n", {.do_ = 500, .stufe = dreiecke::Stufe::basis}},
                      Pola{"stufe=experte\nsortieren=flaeche\n", {.stufe = dreiecke::Stufe::experte},
                           dreiecke::Porzadek::pole},
                      Pola{"sortieren=seite\nwinkel=recht\n", {.kat = dreiecke::RodzajKata::prosty}, dreiecke::Porzadek::bok},
                      Pola{"sortieren=umfang\nseite=25\n", {.bok = 25}, dreiecke::Porzadek::obwod}));

// Every wrong field at once, each beside its field; options named by the
// page's labels.
TEST(ListaStrony, BledyPrzyPolach) {
    const Odpowiedz o = zapytaj(web_liste,
                                "winkel=breit\nflaeche=300-100\numfang=x\nmax-seite=0\nstufe=leicht\nsortieren=groesse\n");
    EXPECT_EQ(o.wynik, 1);
    EXPECT_EQ(o.tresc,
              "max-seite\tSeitenlänge nicht zwischen 1 und 2147483647: 0\n"
              "winkel\tunbekannte Winkelart: breit (spitz, recht oder stumpf)\n"
              "flaeche\tleerer Bereich: 300-100 (VON größer als BIS)\n"
              "umfang\tkein Bereich: x (VON-BIS, VON-, -BIS oder eine Zahl)\n"
              "stufe\tunbekannte Stufe: leicht (basis, standard oder experte)\n"
              "sortieren\tunbekannte Sortierung: groesse (nr, umfang, flaeche oder seite)\n");
    const Odpowiedz boki = zapytaj(web_liste, "min-seite=40\nmax-seite=30\n");
    EXPECT_EQ(boki.wynik, 1);
    EXPECT_EQ(boki.tresc, "max-seite\t„alle Seiten mindestens“ 40 liegt über „alle Seiten höchstens“ 30\n");
    const Odpowiedz numery = zapytaj(web_liste, "von=50\nbis=3\n");
    EXPECT_EQ(numery.wynik, 1);
    EXPECT_EQ(numery.tresc, "bis\t„von Nummer“ 50 liegt hinter „bis Nummer“ 3\n");
}

// The sheet with the new filters is the command's sheet with the same
// options; with numbers every filter field is refused, a switch too.
TEST(ArkuszStrony, FiltryJakBlatt) {
    const Odpowiedz o = zapytaj(web_blatt, "anzahl=4\ngruppen=3\nzufall=9\nstufe=standard\nohne-spiegelbilder=1\numfang=60-\n");
    ASSERT_EQ(o.wynik, 0) << o.tresc;
    dreiecke::OpcjeBlatt opcje;
    opcje.anzahl = 4;
    opcje.gruppen = 3;
    opcje.zufall = 9;
    opcje.filtr = {.obwod = {60, {}}, .bez_odbic = true, .stufe = dreiecke::Stufe::standard};
    opcje.filtr_gegeben = true;
    EXPECT_EQ(o.tresc, dreiecke::strona_html(dreiecke::uloz_arkusz(katalog(), opcje, 9), katalog()));

    // The message stands beside the filter filled in, in the page's words.
    for (const auto& [pole, wartosc] : {std::pair{"stufe", "basis"}, {"gleichschenklig", "1"}, {"flaeche", "84"}}) {
        const Odpowiedz z = zapytaj(web_blatt, std::string("nummern=6 38\n") + pole + "=" + wartosc + "\n");
        EXPECT_EQ(z.wynik, 1) << pole;
        EXPECT_EQ(z.tresc, std::string(pole) + "\tdie Filter für die Ziehung wählen nur mit „Anzahl je Gruppe“ aus\n");
    }
    const Odpowiedz boki = zapytaj(web_blatt, "anzahl=2\nzufall=1\nmin-seite=40\nmax-seite=30\n");
    EXPECT_EQ(boki.tresc, "max-seite\t„alle Seiten mindestens“ 40 liegt über „alle Seiten höchstens“ 30\n");
}

// A question bank refuses what only a sheet on paper has, the message beside
// the field that asked for it, naming the page's controls.
TEST(ArkuszStrony, FragenpoolOhnePapier) {
    struct Przypadek {
        const char* pola;
        const char* pole;
        const char* etykieta;
    };
    for (const auto& [pola, pole, etykieta] :
         {Przypadek{"gruppen=2\n", "gruppen", "„Gruppen“"},
          {"karos=1\n", "karos", "„Antwortfelder kariert“"},
          {"loesungen=getrennt\n", "loesungen", "„Lösungen“"},
          {"test=1\nzeit=45\n", "zeit", "„Bearbeitungszeit“"},
          {"test=1\nhilfsmittel=Zirkel\n", "hilfsmittel", "„Hilfsmittel“"},
          {"test=1\nnotenschluessel=90,80,70,60,50\n", "notenschluessel", "„Notenschlüssel“"}}) {
        const Odpowiedz o = zapytaj(web_blatt, std::string("nummern=6\nformat=moodle\n") + pola);
        EXPECT_EQ(o.wynik, 1) << pola;
        const std::string poczatek = std::string(pole) + "\t" + etykieta + ": ein Fragenpool (Format „Fragen für Moodle“) ";
        EXPECT_EQ(o.tresc.rfind(poczatek, 0), 0u) << o.tresc;
    }
}

}  // namespace
