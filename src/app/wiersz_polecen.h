// The command line: the global options and their checks. A subcommand is added
// to the App by its own module (app.add_subcommand) and runs from its callback;
// without one, the interactive program runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace dreiecke {

struct Ustawienia {
    std::optional<std::string> daten;   // --daten: the catalogue folder
    std::string ziel;                   // --ziel: where files are written; empty: the working folder
};

// The parser with the global options bound to u; each folder is checked as it
// is parsed, so that nothing runs with an unusable one.
std::unique_ptr<CLI::App> zbuduj_wiersz_polecen(Ustawienia& u);

// Parses the arguments. Nothing when the program is to go on; otherwise its
// exit status, after the help or the version on standard output (0) or a
// one-line error and a hint on standard error (2).
std::optional<int> przetworz_wiersz_polecen(CLI::App& app, int argc, const char* const* argv);

}  // namespace dreiecke
