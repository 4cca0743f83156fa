// The shipped catalogue for the worksheet tests, and options made short.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/opcje_blatt.h"
#include "katalog/stan.h"

namespace testy {

// A fresh state with the built-in catalogue (heap: the state is large).
std::unique_ptr<dreiecke::Stan> stan_blatt();

// Options for the given triangle numbers, one group.
dreiecke::OpcjeBlatt numery(std::initializer_list<int32_t> n);
// Options drawing `anzahl` per group with a seed.
dreiecke::OpcjeBlatt losowanie(int32_t anzahl, uint32_t zufall, int32_t gruppen = 1);
// Triangles 6, 38, 644, 1 and 120 with the kinds beyond the default and
// --punkte (7 + 9 + 8 + 12 + 6 points); triangle 644's parallelograms need two
// scales.
dreiecke::OpcjeBlatt nowe_rodzaje_z_punktami();
// A class test of two groups, three drawn tasks each, with its time and aids,
// squared answer rooms and its solutions apart.
dreiecke::OpcjeBlatt klassenarbeit();

// Writes the sheet through the command into `folder` (made when missing), as
// `dreiecke blatt` does, and gives the sheet as data. The command must succeed
// and name the files it wrote.
dreiecke::Arkusz zapisz_arkusz(const dreiecke::OpcjeBlatt& o, const std::filesystem::path& folder);
// The first of them: arbeitsblatt.html or, with --format odt, arbeitsblatt.odt.
std::filesystem::path plik_arkusza(const dreiecke::OpcjeBlatt& o, const std::filesystem::path& folder);
// With --loesungen getrennt the second: loesungen.html or loesungen.odt.
std::filesystem::path plik_rozwiazan(const dreiecke::OpcjeBlatt& o, const std::filesystem::path& folder);

// A text of the sheet as it reads: subscripts as plain letters, the blanks
// that never break as blanks ("h_b = 12 12/13 cm" -> "hb = 12 12/13 cm").
std::string zwykly(const std::string& t);
std::vector<std::string> zwykle(const std::vector<dreiecke::Wartosc>& w);

}  // namespace testy
