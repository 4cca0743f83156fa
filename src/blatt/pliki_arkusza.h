// The files of a sheet as (name, bytes), as the command saves them and the
// page offers them: arbeitsblatt.html, or arbeitsblatt.odt with --format odt;
// with --loesungen getrennt the tasks alone there and the solutions in
// loesungen.html or loesungen.odt beside them; with --format moodle the
// question bank fragen.xml. A document that cannot be made carries its
// reason. No I/O.
#pragma once

#include <cstdint>
#include <string>

#include "blatt/arkusz.h"
#include "blatt/opcje_blatt.h"
#include "export/pliki_konstrukcji.h"
#include "katalog/stan.h"

namespace dreiecke {

inline constexpr char PLIK_ARKUSZA_HTML[] = "arbeitsblatt.html";
inline constexpr char PLIK_ARKUSZA_ODT[] = "arbeitsblatt.odt";
inline constexpr char PLIK_ROZWIAZAN_HTML[] = "loesungen.html";
inline constexpr char PLIK_ROZWIAZAN_ODT[] = "loesungen.odt";
inline constexpr char PLIK_PYTAN[] = "fragen.xml";

Pliki pliki_arkusza(const Arkusz& a, const Stan& s, FormatBlatt format);

// What one call of blatt makes.
struct PlikiBlatt {
    std::string blad;    // German usage error; empty when the files are made
    std::string uwaga;   // German notices for standard error, a line each; empty when none
    Pliki pliki;
};

// The sheet or the question bank of the options, drawn with `ziarno` where it draws.
PlikiBlatt pliki_blatt(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno);

}  // namespace dreiecke
