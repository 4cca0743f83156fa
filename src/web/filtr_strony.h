// The filter fields that the list and the worksheet share: von, bis, seite,
// ha and ganze ("1" for whole heights only).
#pragma once

#include "export/tabela_katalogu.h"
#include "web/protokol.h"

namespace dreiecke::web {

// An empty von or bis keeps its default; a wrong field adds its message,
// bounds the wrong way round add theirs to "bis".
FiltrTabeli filtr_z_pol(const Pola& p, Bledy& b);

// The first filter field filled in, in the form's order; empty when none.
std::string_view pierwszy_filtr(const Pola& p);

}  // namespace dreiecke::web
