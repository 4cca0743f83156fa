// The page plan of a group: each answer room at least what its task asks, a
// page's tasks and rooms within the page, the space left shared out so that
// the page is full, squared rooms in whole squares; and the estimate of a
// paragraph's lines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/katalog_blatt.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/tresc_zadania.h"
#include "blatt/uklad_stron.h"
#include "blatt/zawartosc_arkusza.h"

namespace {

using dreiecke::RodzajZadania;

TEST(PlanStron, PokojeWystarczajaIStronyPelne) {
    for (const bool karos : {false, true}) {
        SCOPED_TRACE(karos ? "karos" : "");
        dreiecke::OpcjeBlatt o = testy::losowanie(16, 5, 2);
        using enum RodzajZadania;
        o.aufgaben = {berechnen, konstruieren, trapez, rueckwaerts, heron, parallelogramm, rechtwinklig, hoehen};
        o.karos = karos;
        o.test = true;
        const auto s = testy::stan_blatt();
        const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 5);
        const std::vector<dreiecke::GrupaArkusza> grupy = dreiecke::zawartosc_arkusza(a, *s);
        ASSERT_EQ(grupy.size(), 2u);
        for (size_t g = 0; g < grupy.size(); ++g) {
            double strona = dreiecke::wysokosc_naglowka(dreiecke::wiersze_testu(a, g).size());
            int strony = 1;
            double pokoje = 0;
            const auto koniec_strony = [&] {
                EXPECT_LE(strona, dreiecke::TEKST_WYS_MM - dreiecke::ZAPAS_STRONY_MM + 0.1) << "page " << strony;
                // Full: less than a square left, or a tenth of a millimetre for each room.
                EXPECT_GT(strona, dreiecke::TEKST_WYS_MM - dreiecke::ZAPAS_STRONY_MM - (karos ? 5 : pokoje * 0.1))
                    << "page " << strony;
                pokoje = 0;
            };
            for (size_t i = 0; i < grupy[g].zadania.size(); ++i) {
                const dreiecke::ZadanieArkusza& za = grupy[g].zadania[i];
                const dreiecke::Zadanie& z = *za.zadanie;
                if (za.nowa_strona) {
                    koniec_strony();
                    strona = 0;
                    ++strony;
                }
                EXPECT_FALSE(i == 0 && za.nowa_strona);
                ++pokoje;
                const dreiecke::MiaryZadania m = dreiecke::miary_zadania(z, za.tresc, za.rysunek);
                strona += m.tresc_mm + za.platz_mm;
                // What the task asks: a line for each value, a construction its
                // figure with room for the arcs and its description.
                double najmniej = dreiecke::PLATZ_WARTOSC_MM * static_cast<double>(z.loesung.size());
                if (z.rodzaj == RodzajZadania::konstruieren)
                    najmniej = za.rysunek.wys * z.mm_na_jednostke + dreiecke::PLATZ_ZAPAS_MM + dreiecke::PLATZ_BESCHREIBUNG_MM;
                EXPECT_GE(za.platz_mm, (karos ? std::floor(najmniej / 5) * 5 : najmniej) - 0.1)
                    << i << " " << dreiecke::nazwa_rodzaju(z.rodzaj);
                if (karos) {
                    EXPECT_EQ(std::fmod(za.platz_mm, dreiecke::KARO_MM), 0) << za.platz_mm;
                }
            }
            koniec_strony();
            EXPECT_EQ(strony, grupy[g].strony);
        }
    }
}

// Every triangle of the catalogue as a construction, in every unit, fits its
// page: in the rooms of a group's first task under the heading with a class
// test's two lines, in the room of a page of its own alone on a page. And a
// sheet of constructions only gives each its least room: the first beside
// the heading, those that need their page alone on one.
TEST(PlanStron, KonstrukcjaMiesciSieNaStronie) {
    const auto s = testy::stan_blatt();
    const auto roboczy = std::make_unique<dreiecke::Stan>(*s);
    const double pojemnosc = dreiecke::TEKST_WYS_MM - dreiecke::ZAPAS_STRONY_MM;
    for (const dreiecke::WierszTabeli& w : dreiecke::caly_katalog(*s))
        for (const dreiecke::Jednostka j :
             {dreiecke::Jednostka::mm, dreiecke::Jednostka::cm, dreiecke::Jednostka::m, dreiecke::Jednostka::LE})
            for (const bool strona : {false, true}) {
                const dreiecke::Zadanie z = dreiecke::zadanie(w, RodzajZadania::konstruieren, {j, std::nullopt}, strona);
                const dreiecke::MiaryZadania m = dreiecke::miary_zadania(z, dreiecke::tresc_zadania(z),
                                                                         dreiecke::rysunek_zadania(*roboczy, z, ""));
                const double naglowek = strona ? 0 : dreiecke::wysokosc_naglowka(2);
                ASSERT_LE(naglowek + m.tresc_mm + m.platz_min_mm, pojemnosc)
                    << w.nr << " " << dreiecke::NAZWY_JEDNOSTEK[static_cast<size_t>(j)] << " " << strona;
            }
    // 737 and 260 need their page alone after the first task.
    dreiecke::OpcjeBlatt o = testy::numery({737, 260, 6, 737});
    o.aufgaben = {RodzajZadania::konstruieren};
    o.test = true;
    const dreiecke::Arkusz a = dreiecke::uloz_arkusz(*s, o, 0);
    const std::vector<dreiecke::GrupaArkusza> grupy = dreiecke::zawartosc_arkusza(a, *s);
    ASSERT_EQ(grupy.size(), 1u);
    for (size_t i = 0; i < grupy[0].zadania.size(); ++i) {
        const dreiecke::ZadanieArkusza& za = grupy[0].zadania[i];
        const dreiecke::MiaryZadania m = dreiecke::miary_zadania(*za.zadanie, za.tresc, za.rysunek);
        EXPECT_GE(za.platz_mm, m.platz_min_mm - 0.1) << i;
    }
    EXPECT_EQ(grupy[0].strony, 4);
}

// The lines of a paragraph: words wrap whole at the column's width, a run
// without a blank stays with the word before, the blanks that never break
// hold their words together.
TEST(PlanStron, WierszeAkapitu) {
    const std::string slowo = "Flächeninhalt ";   // about 31 mm at 11 pt
    dreiecke::Akapit dlugi;
    for (int i = 0; i < 10; ++i) dlugi.push_back({slowo});
    EXPECT_EQ(dreiecke::wiersze({{"Gegeben:", true}}, 174), 1);
    EXPECT_EQ(dreiecke::wiersze(dlugi, 174), 2);   // five to a line
    EXPECT_EQ(dreiecke::wiersze(dlugi, 45), 10);
    EXPECT_EQ(dreiecke::wiersze({}, 60), 0);
    EXPECT_EQ(dreiecke::wiersze({{"h_a\u00A0=\u00A012\u00A0cm"}}, 10), 1);   // too wide, but one word
    // "Berechne" bold about 21 mm, " die" 7 mm more.
    EXPECT_EQ(dreiecke::wiersze({{"Berech", true}, {"ne die"}}, 30), 1);
    EXPECT_EQ(dreiecke::wiersze({{"Berech", true}, {"ne die"}}, 22), 2);
    EXPECT_EQ(dreiecke::wiersze({{"Berech", true}, {"ne"}}, 21), 1);
    EXPECT_EQ(dreiecke::wiersze({{"Berech ", true}, {"ne"}}, 21), 2);
}

}  // namespace
