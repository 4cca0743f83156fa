// blatt on the command line: its numbers and options bound to OpcjeBlatt.
#pragma once

#include <CLI/CLI.hpp>

#include "blatt/opcje_blatt.h"

namespace dreiecke {

CLI::App* dodaj_blatt(CLI::App& app, OpcjeBlatt& o);

}  // namespace dreiecke
