// The subcommands paar, trapez and liste and the option --svg on the command
// line. A subcommand runs once the whole line is parsed and ends the parse
// with its exit status (CLI::RuntimeError), so the interactive program does
// not start.
#pragma once

#include <functional>

#include <CLI/CLI.hpp>

#include "katalog/stan.h"

namespace dreiecke {

struct OpcjeRysunkow {
    bool svg = false;   // --svg: a picture beside each construction file
    bool ggb = false;   // --ggb: a GeoGebra file beside each construction file
};

// `stan` gives the state to work on, with the catalogue loaded and the target
// folder and the pictures set; it is called only when a subcommand runs.
void dodaj_polecenia(CLI::App& app, OpcjeRysunkow& rysunki, std::function<Stan&()> stan);

}  // namespace dreiecke
