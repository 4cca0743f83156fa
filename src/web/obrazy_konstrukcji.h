// What the page's pictures are drawn from: the chosen triangle, or the
// constructions a request of the construction tab names, the record prepared
// in web::stan() as for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/opis_figury.h"
#include "export/uklad_rysunku.h"
#include "web/protokol.h"
#include "web/wybor_konstrukcji.h"

namespace dreiecke::web {

struct ObrazKonstrukcji {
    std::string nazwa;   // "parallel_aus_dreieck_6.svg"
    rysunek::Konstrukcja opis;
};

// Each under the name of its .svg file, in the order of its files.
std::vector<ObrazKonstrukcji> obrazy_konstrukcji(const WyborKonstrukcji& wybor);

// The fields n and the box (web/uklad_ekranu.h) of the chosen triangle's
// picture: its labels in one column above it, the record prepared for
// triangle n. A wrong field adds its message.
std::optional<rysunek::UkladSvg> przygotuj_trojkat(const Pola& p, Bledy& b);

}  // namespace dreiecke::web
