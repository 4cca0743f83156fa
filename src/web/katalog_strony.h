// The page's one program state, on the built-in catalogue.
#pragma once

#include "katalog/stan.h"

namespace dreiecke::web {

Stan& stan();

}  // namespace dreiecke::web
