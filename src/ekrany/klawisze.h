// The command key loop shared by both menus.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "katalog/stan.h"
#include "terminal/konsola.h"

namespace dreiecke {

// Reads keys into s.znak until one of the accepted codes arrives; special keys
// are consumed whole and set znak to 120. At the end of input znak becomes 'E',
// so either menu ends the program as its key E does.
void czytaj_klawisz_menu(Stan& s, Konsola& k, std::initializer_list<uint16_t> przyjete);

}  // namespace dreiecke
