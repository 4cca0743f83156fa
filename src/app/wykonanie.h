// The command line from the arguments to the exit status: the parse, then the
// subcommand, if one was given. The interactive program is not part of it.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "katalog/stan.h"

namespace dreiecke {

struct Strumienie {
    std::ostream& wy;
    std::ostream& bledy;
    // Called before CSV is written to `wy`, when `wy` is standard output.
    void (*binarne)() = nullptr;
};

struct Przebieg {
    std::optional<int> status;           // none: no subcommand, the interactive program is to run
    std::optional<std::string> daten;    // --daten, for the interactive program's catalogue
};

// Parses the arguments (argv[0] the program) and runs the subcommand given,
// with the catalogue loaded into `s` (its notice on the error stream). Sets
// the target folder and the pictures in `s` in any case. A failed write to
// `wy` is a failed job: a message and status 1.
Przebieg wykonaj_wiersz_polecen(int argc, const char* const* argv, Stan& s, const Strumienie& st);

}  // namespace dreiecke
