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
#include "zapytania/przedzial.h"
#include "zapytania/zapytanie.h"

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

// The filter options of liste and blatt, from --von to --stufe, bound to the
// filter under the heading "Filter"; the options, to see which were given.
std::vector<CLI::Option*> dodaj_filtr(CLI::App& polecenie, FiltrTabeli& filtr);

// The orders of liste --sortieren (zapytania/zapytanie.h).
CLI::Validator wybor_porzadku();

}  // namespace dreiecke
