// A zip archive of one file, deflated with zlib: local header, data, central
// directory and end record. The entry's time is fixed, so the same content
// gives the same bytes on every run and every platform.
#pragma once

#include <string>

namespace dreiecke::zip {

// The archive holding `tresc` under `nazwa` (ASCII, at most 65535 bytes).
std::string archiwum_jednego_pliku(const std::string& nazwa, const std::string& tresc);

}  // namespace dreiecke::zip
