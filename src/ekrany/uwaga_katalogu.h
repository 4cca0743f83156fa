// The notice before the first list page when the catalogue folder was
// incomplete or held entries that are no triangle: what was read, per file.
#pragma once

#include <string>
#include <vector>

#include "katalog/raport.h"
#include "terminal/konsola.h"

namespace dreiecke {

// The lines of the notice, each cut to the screen's width; none for a
// complete catalogue. For a text stream (na_ekran false): whole lines with
// proper umlauts and without the key prompt, since nothing waits for a key.
std::vector<std::string> linie_uwagi(const RaportKatalogu& raport, bool na_ekran = true);

// Shows the notice and waits for a key. False when the user ends the program
// there (E or the end of input). A complete catalogue shows nothing: true.
bool uwaga_katalogu(const RaportKatalogu& raport, Konsola& k);

}  // namespace dreiecke
