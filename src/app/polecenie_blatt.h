// blatt: a worksheet with tasks and their solutions, written as one HTML page
// (arbeitsblatt.html) or an OpenDocument text (arbeitsblatt.odt), with
// --loesungen getrennt the solutions beside it (loesungen.html,
// loesungen.odt), or its tasks as a Moodle question bank (fragen.xml), into
// the target folder. Exit status as the other commands: 0 written, 1 a file
// could not be written, 2 a usage error (nothing written).
#pragma once

#include <ostream>

#include "blatt/opcje_blatt.h"
#include "katalog/stan.h"

namespace dreiecke {

int polecenie_blatt(const Stan& s, const OpcjeBlatt& o, std::ostream& wy, std::ostream& bledy);

}  // namespace dreiecke
