// What a worksheet is made of, as the command line gives it: which triangles,
// how many groups, which kinds of task, the heading.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "arith/liczba_z_tekstu.h"
#include "zapytania/zapytanie.h"

namespace dreiecke {

enum class RodzajZadania {
    berechnen,        // given a1, a2, ha: find a, b, c, U, F, hb, hc
    konstruieren,     // given a, b, ha: construct, measure c
    trapez,           // the triangle and an upper base g: area and perimeter of the trapezoid
    rueckwaerts,      // given b, c, ha: find a1, a2, a, U, F
    heron,            // given a, b, c: find ha, F, hb, hc
    parallelogramm,   // given a1, a2, ha: area and perimeter of the two parallelograms
    rechtwinklig,     // given a1, a2, ha, g: area and perimeter of the two right trapezoids
    hoehen,           // given a, b, c, F: find ha, hb, hc
};

// The kinds as --aufgaben names them, in the order of the enum.
inline constexpr std::array<const char*, 8> NAZWY_RODZAJOW = {
    "berechnen", "konstruieren", "trapez", "rueckwaerts", "heron", "parallelogramm", "rechtwinklig", "hoehen"};

inline const char* nazwa_rodzaju(RodzajZadania r) { return NAZWY_RODZAJOW[static_cast<size_t>(r)]; }

enum class FormatBlatt {
    html,     // arbeitsblatt.html, printed from the browser
    odt,      // arbeitsblatt.odt, edited in an office program
    moodle,   // fragen.xml, questions for Moodle's question bank
};

// The formats as --format names them, in the order of the enum.
inline constexpr std::array<const char*, 3> NAZWY_FORMATOW = {"html", "odt", "moodle"};

inline const char* nazwa_formatu(FormatBlatt f) { return NAZWY_FORMATOW[static_cast<size_t>(f)]; }

inline constexpr int32_t NAJWIECEJ_GRUP = 4;

// The bounds and message words of --anzahl, --zufall and --gruppen.
inline constexpr ZakresLiczby ANZAHL_ZADAN{1, LICZBA_TROJKATOW, "keine ganze Zahl", "Anzahl"};
inline constexpr ZakresLiczby ZIARNO{0, std::numeric_limits<uint32_t>::max(), "keine ganze Zahl", "Startwert"};
inline constexpr ZakresLiczby LICZBA_GRUP{1, NAJWIECEJ_GRUP, "keine ganze Zahl", "Gruppenzahl"};

// How a sheet's messages name what was asked: as the command line spells its
// options, or as a form labels its fields.
struct NazwyOpcji {
    const char* numery = "Dreiecksnummern";
    const char* anzahl = "--anzahl";
    const char* filtry = "die Filter";
};

struct OpcjeBlatt {
    std::vector<int32_t> numery;          // these triangles, one task each, in order; empty: draw `anzahl`
    std::optional<int32_t> anzahl;        // --anzahl: tasks drawn from the catalogue (per group)
    std::optional<uint32_t> zufall;       // --zufall: seed of the draw; none: a fresh seed
    int32_t gruppen = 1;                  // --gruppen: 1 to 4 groups A, B, ...
    std::string titel;                    // --titel: the heading; empty: a default heading
    std::vector<RodzajZadania> aufgaben;  // --aufgaben: kinds in turn; empty: the first three in turn
    FiltrTabeli filtr;                    // --von, --bis, --seite, … --stufe
    bool filtr_gegeben = false;           // one of them on the command line, even at its default
    bool punkte = false;                  // --punkte: the points of each task and the total on the sheet
    FormatBlatt format = FormatBlatt::html;   // --format
    NazwyOpcji nazwy;                     // in the messages
};

}  // namespace dreiecke
