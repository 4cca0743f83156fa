// The filter fields that the list and the worksheet share, named like the
// options of liste and blatt: von, bis, seite, ha, max-seite, min-seite,
// winkel (spitz, recht, stumpf), flaeche and umfang (VON-BIS), stufe (basis,
// standard, experte), and "1" for the switches ganze (--ganze-hoehen),
// ganzes-hb, ganzes-hc, gleichschenklig and ohne-spiegelbilder.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "web/protokol.h"
#include "zapytania/zapytanie.h"

namespace dreiecke::web {

// An empty field keeps its default; a wrong field adds its message, bounds
// the wrong way round add theirs to "bis" or "max-seite".
FiltrTabeli filtr_z_pol(const Pola& p, Bledy& b);

// The first filter field filled in, in the form's order; empty when none.
std::string_view pierwszy_filtr(const Pola& p);

// The field as one of the names, by its place among them; an empty field is
// none. An unknown name adds "unbekannt<opis>: X (a, b oder c)", the command
// line's message.
std::optional<size_t> wybor(const Pola& p, std::string_view pole, std::span<const char* const> nazwy,
                            std::string_view opis, Bledy& b);

}  // namespace dreiecke::web
