// A worksheet as data: heading, the tasks of each group, the seed of the draw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "blatt/opcje_blatt.h"
#include "blatt/zadania.h"
#include "katalog/stan.h"

namespace dreiecke {

inline constexpr char TYTUL_DOMYSLNY[] = "Dreiecke mit ganzzahligen Seiten";

struct Arkusz {
    std::string titel;
    std::optional<uint32_t> ziarno;             // the seed, when the triangles were drawn
    std::string powtorka;                       // then the command that makes the same sheet again
    std::vector<std::vector<Zadanie>> grupy;    // group A, B, ...: the same kinds in the same order
    std::vector<int32_t> punkte_grup;           // the points of each group's tasks together
    bool punkte = false;                        // --punkte or --test: the sheet shows the points
    bool test = false;                          // --test: mark and time lines, a grading key with the solutions
    Notenschluessel klucz = KLUCZ_DOMYSLNY;     // with --test
    std::optional<int32_t> zeit;                // minutes, with --test
    std::string hilfsmittel;                    // with --test; empty when not given
    Zapis zapis;                                // the unit and --dezimal
    bool karos = false;                         // squared answer rooms
    Loesungen loesungen = Loesungen::zusammen;
    std::string blad;                           // German usage error; empty when the sheet is made
    std::string uwaga;                          // German notices for standard error, a line each; empty when none
};

// Adds a line to such notices.
void dodaj_uwage(std::string& uwagi, const std::string& uwaga);

Arkusz uloz_arkusz(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno);

// "A", "B", ... for group i from 0.
std::string nazwa_grupy(size_t i);

}  // namespace dreiecke
