// Kinds of task as people type them: the reading that the command line and
// the page share, its spellings, and the names it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blatt/rodzaje_z_tekstu.h"

namespace {

using dreiecke::RodzajZadania;
using R = RodzajZadania;

TEST(RodzajeZTekstu, PisownieTegoSamegoRodzaju) {
    const struct {
        const char* tekst;
        std::vector<RodzajZadania> rodzaje;
    } przypadki[] = {
        {"berechnen,konstruieren,trapez,rueckwaerts,heron,parallelogramm,rechtwinklig,hoehen",
         {R::berechnen, R::konstruieren, R::trapez, R::rueckwaerts, R::heron, R::parallelogramm, R::rechtwinklig,
          R::hoehen}},
        {"heron, trapez", {R::heron, R::trapez}},
        {" berechnen ,\tkonstruieren\t", {R::berechnen, R::konstruieren}},
        {"Heron", {R::heron}},
        {"HERON", {R::heron}},
        {"RUECKWAERTS", {R::rueckwaerts}},
        {"rückwärts", {R::rueckwaerts}},
        {"RÜCKWÄRTS", {R::rueckwaerts}},
        {"Rückwaerts", {R::rueckwaerts}},
        {"Höhen, HÖHEN", {R::hoehen, R::hoehen}},
        {"trapez,trapez", {R::trapez, R::trapez}},
    };
    for (const auto& p : przypadki) {
        const dreiecke::OdczytRodzajow o = dreiecke::rodzaje_z_tekstu(p.tekst);
        EXPECT_EQ(o.blad, "") << p.tekst;
        EXPECT_EQ(o.rodzaje, p.rodzaje) << p.tekst;
    }
}

// An empty name is refused as an unknown one, wherever it stands.
TEST(RodzajeZTekstu, NieznaneIPusteNazwy) {
    const std::string lista =
        " (berechnen, konstruieren, trapez, rueckwaerts, heron, parallelogramm, rechtwinklig oder hoehen)";
    const struct {
        const char* tekst;
        const char* nazwa;   // as the message shows it
    } przypadki[] = {
        {"", "\"\""},
        {"heron,", "\"\""},
        {",heron", "\"\""},
        {"heron,,hoehen", "\"\""},
        {" , ", "\"\""},
        {"heron, dreieck", "dreieck"},
        {"heron trapez", "heron trapez"},
        {"Dreieck", "Dreieck"},
        {"rueckwärts2", "rueckwärts2"},
        {"h\xC3", "h\xC3"},                        // a cut umlaut
        {"h\xC3\xA9hen", "h\xC3\xA9hen"},          // é is no umlaut
        {"trapez\xC3\xA4", "trapez\xC3\xA4"},
    };
    for (const auto& p : przypadki) {
        const dreiecke::OdczytRodzajow o = dreiecke::rodzaje_z_tekstu(p.tekst);
        EXPECT_EQ(o.blad, std::string("unbekannte Aufgabenart: ") + p.nazwa + lista) << p.tekst;
        EXPECT_EQ(o.rodzaje, std::vector<RodzajZadania>{}) << p.tekst;
    }
}

}  // namespace
