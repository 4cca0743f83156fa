// Fixtures of the export tests: the state as the description screen leaves it,
// the hand-written expected files, and the checks every construction file must pass.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "katalog/stan.h"

namespace testy {

// Puts a1, a2, ha into the catalogue as triangle number nr.
void do_katalogu(dreiecke::Stan& s, int32_t nr, int32_t a1, int32_t a2, int32_t ha);

// What the description screen does for one chosen triangle: derive it, copy it
// into triangle slot `slot`, lay it out.
void opisz_trojkat(dreiecke::Stan& s, int32_t nr, int32_t slot);

// Two-triangle description of the numbers p1 and p2 (already in the catalogue).
void opis_dwoch(dreiecke::Stan& s, int32_t p1, int32_t p2);

// One-triangle description of number p3 with the upper bases g0, g1, g2: lower
// bases as the screen computes them, the second copy and the whole layout.
void opis_jednego(dreiecke::Stan& s, int32_t p3, int32_t g0, int32_t g1, int32_t g2);

// The worked example: triangle 7 (a1 = 5, a2 = 9, ha = 12) and triangle 8
// (a1 = 35, a2 = 9, ha = 12). Heap-allocated: the state is large.
std::unique_ptr<dreiecke::Stan> przyklad_dwoch();
// Triangle 7 alone with the upper bases given.
std::unique_ptr<dreiecke::Stan> przyklad_jednego(int32_t g0, int32_t g1, int32_t g2);

// tests/eksport/oczekiwane/<nazwa>.
std::string oczekiwany(const std::string& nazwa);

std::vector<std::string> linie(const std::string& tresc);
// The label lines (<Text ...>) in file order.
std::vector<std::string> etykiety(const std::string& tresc);

// Every property a construction file has whatever its values: frame, line
// ends, bytes, line count, finite numbers. Reports through gtest.
void sprawdz_format(const std::string& tresc, size_t liczba_linii);

// Parses the files with xmllint (one run for all); fails when a file is not
// well-formed XML or when xmllint is not installed.
void sprawdz_xmllint(const std::vector<std::filesystem::path>& pliki);
inline void sprawdz_xmllint(const std::filesystem::path& plik) { sprawdz_xmllint(std::vector{plik}); }

}  // namespace testy
