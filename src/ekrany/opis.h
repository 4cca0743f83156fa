// The description screen of the chosen triangles and its save menu.
#pragma once

#include "katalog/stan.h"
#include "terminal/konsola.h"

namespace dreiecke {

void zapis_dwoch_numerow_lub_3(Stan& s, Konsola& k);
void MENU_2(Stan& s, Konsola& k);

}  // namespace dreiecke
