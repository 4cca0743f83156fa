// The subcommands without the menus: paar and trapez write construction files
// as the save menu does, liste prints the catalogue's derived values. Each
// takes its arguments as given on the command line, checks all of them before
// anything is written, and returns the exit status:
//   0 all done; 1 a file could not be written (one German message per file on
//   the error stream, the other files are still written); 2 a usage error
//   (message on the error stream, nothing written).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "export/tabela_katalogu.h"
#include "katalog/stan.h"

namespace dreiecke {

inline constexpr int STATUS_BLAD_ZAPISU = 1;
inline constexpr int STATUS_BLAD_WYWOLANIA = 2;

// paar N M [N M ...]: dreieck_N_M.zir for each pair; each number 1..973.
int polecenie_paar(Stan& s, const std::vector<std::string>& argumenty, std::ostream& wy, std::ostream& bledy);

// trapez N G0 G1 G2 [...]: the three files of selection N with the upper bases
// G0 (trapezoid), G1 and G2 (right trapezoids), for each group of four; N in
// 1..973, the bases any 32-bit integers.
int polecenie_trapez(Stan& s, const std::vector<std::string>& argumenty, std::ostream& wy, std::ostream& bledy);

struct OpcjeListy {
    std::string format = "text";   // text, csv or json
    std::optional<int32_t> von, bis, seite, ha;
    bool ganze_hoehen = false;
};

// liste: the table of the triangles that pass every filter given.
int polecenie_liste(const Stan& s, const OpcjeListy& o, std::ostream& wy, std::ostream& bledy);

}  // namespace dreiecke
