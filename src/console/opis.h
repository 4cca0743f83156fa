// The description screen of the chosen triangles and its save menu.
#pragma once

#include "app/stan.h"
#include "console/konsola.h"

namespace dreiecke {

void zapis_dwoch_numerow_lub_3(Stan& s, Konsola& k);
void MENU_2(Stan& s, Konsola& k);

}  // namespace dreiecke
