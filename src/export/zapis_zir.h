// The construction file (.zir, XML with root element CaR) of a description.
#pragma once

#include <string>

#include "export/opis_figury.h"

namespace dreiecke::rysunek {

std::string jako_zir(const Konstrukcja& k);

}  // namespace dreiecke::rysunek
