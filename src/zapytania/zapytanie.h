// The catalogue asked by its properties: each row with its derived values and
// properties, the filters that `liste`, `blatt` and the page share, the levels
// (presets of the filters) and the orders of the list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arith/trojkat.h"
#include "katalog/stan.h"
#include "zapytania/przedzial.h"
#include "zapytania/wlasnosci.h"

namespace dreiecke {

struct WierszTabeli {
    int32_t nr, a1, a2, ha;
    Trojkat t;          // the list page's derivation
    int64_t obwod;      // U = a + b + c
    int64_t pole;       // F, a whole number
    Wlasnosci w;
};

// Levels of difficulty, each a preset of the filters:
//   basis     every side at most BOK_BASIS, and hb and hc whole or the
//             triangle isosceles;
//   standard  every side at most BOK_STANDARD, no obtuse angle;
//   experte   an obtuse angle or a side above BOK_STANDARD, and hb or hc a
//             fraction.
enum class Stufe : uint8_t { basis, standard, experte };
inline constexpr std::array<const char*, 3> NAZWY_STUFEN = {"basis", "standard", "experte"};
inline constexpr int32_t BOK_BASIS = 50;
inline constexpr int32_t BOK_STANDARD = 100;

bool na_stufie(const WierszTabeli& w, Stufe s);

// The orders of the list; ties, and the catalogue itself, run by number
// (which is by perimeter, then ha, a1, a2).
enum class Porzadek : uint8_t { nr, obwod, pole, bok };
inline constexpr std::array<const char*, 4> NAZWY_PORZADKOW = {"nr", "umfang", "flaeche", "seite"};

// The bounds of --max-seite and --min-seite and their message words.
inline constexpr ZakresLiczby DLUGOSC_BOKU{1, std::numeric_limits<int32_t>::max(), "keine ganze Zahl", "Seitenlänge"};

// The filters combine: a triangle is listed when it passes all that are set.
struct FiltrTabeli {
    int32_t od = 1;                    // --von: numbers from
    int32_t do_ = LICZBA_TROJKATOW;    // --bis: to, inclusive
    std::optional<int32_t> bok{};      // --seite: a, b or c equals it
    std::optional<int32_t> ha{};       // --ha: ha equals it
    bool cale_wysokosci = false;       // --ganze-hoehen: hb and hc both whole numbers
    std::optional<int32_t> max_bok{};  // --max-seite: every side at most
    std::optional<int32_t> min_bok{};  // --min-seite: every side at least
    bool ramiona = false;              // --gleichschenklig: two sides equal
    std::optional<RodzajKata> kat{};   // --winkel: the kind of the largest angle
    Przedzial pole{};                  // --flaeche: F within
    Przedzial obwod{};                 // --umfang: U within
    bool cale_hb = false;              // --ganzes-hb
    bool cale_hc = false;              // --ganzes-hc
    bool bez_odbic = false;            // --ohne-spiegelbilder: per congruence class the first row that passes
    std::optional<Stufe> stufe{};      // --stufe
    bool operator==(const FiltrTabeli&) const = default;
};

// "--von N liegt hinter --bis M" when the bounds are the wrong way round;
// empty otherwise.
std::string blad_kolejnosci(const FiltrTabeli& f);
// "--min-seite N liegt über --max-seite M" likewise.
std::string blad_bokow(const FiltrTabeli& f);
// The first of both; empty when the filter can be asked.
std::string blad_filtra(const FiltrTabeli& f);

// Every row of the catalogue with its properties, the congruence classes
// numbered over all 973.
std::vector<WierszTabeli> caly_katalog(const Stan& s);

// The rows that pass f, in order p.
std::vector<WierszTabeli> wiersze_tabeli(const Stan& s, const FiltrTabeli& f, Porzadek p = Porzadek::nr);

// The rows a sheet may draw: those that pass f and are triangles of this
// catalogue (the loader's checks), mirror images left out after both.
std::vector<WierszTabeli> wiersze_do_losowania(const Stan& s, const FiltrTabeli& f);

// Whether catalogue entry nr (1..973) is a triangle of this catalogue; a sheet
// never asks about one that is not.
bool wpis_poprawny(const Stan& s, int32_t nr);

// The options that give f on the command line, each with a blank in front
// (" --von 5 --winkel stumpf"); empty for the default filter.
std::string opcje_filtra(const FiltrTabeli& f);

}  // namespace dreiecke
