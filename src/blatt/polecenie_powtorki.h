// The command that makes a drawn sheet again: the seed alone is not enough,
// the count, the groups, the kinds, the filters and the heading shape the draw
// and the page too.
#pragma once

#include <cstdint>
#include <string>

#include "blatt/opcje_blatt.h"

namespace dreiecke {

// "dreiecke blatt --anzahl 6 --zufall 42 …": every option that differs from
// its default, the heading quoted for a POSIX shell.
std::string polecenie_powtorki(const OpcjeBlatt& o, uint32_t ziarno);

// t as one word of a POSIX shell: as it is when it holds only characters no
// shell reads specially, else in single quotes.
std::string slowo_powloki(const std::string& t);

}  // namespace dreiecke
