// What the subcommands share on the command line: the checks of their values,
// which also bring each value into the plain form CLI11 converts, the filter
// options of liste and blatt, and a subcommand under the German headings.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "export/tabela_katalogu.h"

namespace dreiecke {

// A whole decimal number (an optional sign, then digits only) between od and
// do_. Otherwise the message "<brak>: X" or "<poza> nicht zwischen od und do_: X".
// Written in its plain form, so that 010 is ten and 0x10 no number at all.
CLI::Validator liczba_w_zakresie(int64_t od, int64_t do_, std::string brak, std::string poza);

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
