// What a worksheet is made of, as the command line gives it: which triangles,
// how many groups, which kinds of task, the heading, the unit, and for a class
// test its grading key, time and aids.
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

// --einheit: the unit of every length; LE counts areas in FE.
enum class Jednostka { mm, cm, m, LE };
inline constexpr std::array<const char*, 4> NAZWY_JEDNOSTEK = {"mm", "cm", "m", "LE"};

// --loesungen: the solutions after the tasks, or in a file of their own.
enum class Loesungen { zusammen, getrennt };
inline constexpr std::array<const char*, 2> NAZWY_LOESUNGEN = {"zusammen", "getrennt"};

// --notenschluessel: the least percentage of the total for the grades 1 to 5.
using Notenschluessel = std::array<int32_t, 5>;
inline constexpr Notenschluessel KLUCZ_DOMYSLNY = {92, 81, 67, 50, 30};

inline constexpr int32_t NAJWIECEJ_GRUP = 4;

// The bounds and message words of --anzahl, --zufall and --gruppen.
inline constexpr ZakresLiczby ANZAHL_ZADAN{1, LICZBA_TROJKATOW, "keine ganze Zahl", "Anzahl"};
inline constexpr ZakresLiczby ZIARNO{0, std::numeric_limits<uint32_t>::max(), "keine ganze Zahl", "Startwert"};
inline constexpr ZakresLiczby LICZBA_GRUP{1, NAJWIECEJ_GRUP, "keine ganze Zahl", "Gruppenzahl"};
// --dezimal and --zeit.
inline constexpr ZakresLiczby MIEJSCA_PO_PRZECINKU{1, 6, "keine ganze Zahl", "Nachkommastellen"};
inline constexpr ZakresLiczby CZAS_PRACY{1, 600, "keine ganze Zahl", "Bearbeitungszeit"};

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
    Jednostka einheit = Jednostka::cm;        // --einheit
    std::optional<int32_t> dezimal;           // --dezimal: fractional results also rounded to this many places
    bool karos = false;                       // --karos: squared paper in the answer rooms
    Loesungen loesungen = Loesungen::zusammen;   // --loesungen
    bool test = false;                        // --test: a class test, points by step, grading key, mark line
    std::optional<Notenschluessel> notenschluessel;   // --notenschluessel (with --test)
    std::optional<int32_t> zeit;              // --zeit: minutes (with --test)
    std::optional<std::string> hilfsmittel;   // --hilfsmittel (with --test)
    NazwyOpcji nazwy;                     // in the messages
};

}  // namespace dreiecke
