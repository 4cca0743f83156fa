// Where the catalogue comes from: a folder named on the command line, else
// Daten/ in the working folder, else the table built into the program.
#pragma once

#include <optional>
#include <string>

#include "katalog/raport.h"
#include "katalog/stan.h"

namespace dreiecke {

RaportKatalogu wczytaj_katalog(Stan& s, const std::optional<std::string>& folder);

}  // namespace dreiecke
