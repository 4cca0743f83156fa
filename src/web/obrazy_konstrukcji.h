// The descriptions of the constructions a request of the construction tab
// names, each under the name of its .svg file, in the order of its files; the
// record prepared in web::stan() as for them.
#pragma once

#include <string>
#include <vector>

#include "export/opis_figury.h"
#include "web/wybor_konstrukcji.h"

namespace dreiecke::web {

struct ObrazKonstrukcji {
    std::string nazwa;   // "parallel_aus_dreieck_6.svg"
    rysunek::Konstrukcja opis;
};

std::vector<ObrazKonstrukcji> obrazy_konstrukcji(const WyborKonstrukcji& wybor);

}  // namespace dreiecke::web
