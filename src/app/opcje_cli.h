// What the subcommands share on the command line: the checks of their values,
// which also bring each value into the plain form CLI11 converts, the filter
// options of liste and blatt, and a subcommand under the German headings.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "arith/liczba_z_tekstu.h"
#include "export/tabela_katalogu.h"

namespace dreiecke {

// A whole number within z (arith/liczba_z_tekstu.h), with its messages;
// written in its plain form for CLI11 to convert.
CLI::Validator liczba_w_zakresie(const ZakresLiczby& z);

CLI::Validator numer_trojkata();     // 1..973
CLI::Validator liczba_calkowita();   // any 32-bit integer

// One of the named values, replaced by its mapping (the text CLI11 converts);
// otherwise "unbekannt<opis>: X (a, b oder c)".
CLI::Validator wybor(std::vector<std::pair<std::string, std::string>> wartosci, std::string opis);

// A subcommand under the German headings that also takes the global options.
CLI::App* nowe_polecenie(CLI::App& app, const char* nazwa, const char* opis);

// --von, --bis, --seite, --ha and --ganze-hoehen bound to the filter.
void dodaj_filtr(CLI::App& polecenie, FiltrTabeli& filtr);

}  // namespace dreiecke
