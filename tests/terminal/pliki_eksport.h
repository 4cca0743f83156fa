// What the export tests compare written construction files with: the
// hand-written files of tests/eksport/oczekiwane (triangle a1 = 5, a2 = 9,
// ha = 12 beside a1 = 35, a2 = 9, ha = 12; upper bases 10, 20 and 4) with the
// triangle numbers of their titles put in, and the labels of a file by name.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace testy {

// The expected file of that name from tests/eksport/oczekiwane.
std::string plik_wzorcowy(const std::string& nazwa);

// dreieck_7_8.zir with the titles "Dreieck_<p1>" and "Dreieck_<p2>": the two
// triangles differ from the file's only by their numbers.
std::string wzorzec_dwoch_trojkatow(int p1, int p2);
// dreieck_7_trapez.zir with the title "Dreieck_<p3>".
std::string wzorzec_trojkata_z_trapezem(int p3);

// Text labels by name (Text10 ... Text25): the text between the tags.
std::map<std::string, std::string> etykiety(const std::string& plik);

// Every name in a folder, files and folders alike: a leftover shows by name.
std::set<std::string> pliki_w(const std::filesystem::path& folder);

}  // namespace testy
