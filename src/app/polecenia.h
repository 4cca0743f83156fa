// The subcommands without the menus: paar and trapez write construction files
// as the save menu does, liste prints the catalogue's derived values. Their
// arguments come checked from the command line (triangle numbers 1..973).
// Each returns the exit status:
//   0 all done; 1 a file could not be written (one German message per file on
//   the error stream, the other files are still written); 2 a usage error
//   (message on the error stream, nothing written).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ekrany/zapis_plikow.h"
#include "export/eksport_wyboru.h"
#include "zapytania/tabela_katalogu.h"
#include "katalog/stan.h"

namespace dreiecke {

inline constexpr int STATUS_BLAD_ZAPISU = 1;
inline constexpr int STATUS_BLAD_WYWOLANIA = 2;

// A usage error of `polecenie` ("paar", or empty for the program itself): the
// message and the hint to the right help on `bledy`. STATUS_BLAD_WYWOLANIA.
int zle_wywolanie(std::ostream& bledy, const std::string& polecenie, const std::string& tekst);

// paar N M [N M ...]: dreieck_N_M.zir for each pair.
int polecenie_paar(Stan& s, const std::vector<Para>& pary, std::ostream& wy, std::ostream& bledy);

// trapez N G0 G1 G2 [...]: the three files of selection N with the upper bases
// G0 (trapezoid), G1 and G2 (right trapezoids), for each group.
int polecenie_trapez(Stan& s, const std::vector<Grupa>& grupy, std::ostream& wy, std::ostream& bledy);

// liste: the table of the triangles that pass every filter given, in the order asked.
int polecenie_liste(const Stan& s, FormatTabeli format, const FiltrTabeli& filtr, std::ostream& wy,
                    std::ostream& bledy, Porzadek porzadek = Porzadek::nr);

}  // namespace dreiecke
