// The construction a request of the construction tab names: "art" paar with
// the triangles n and m, else (trapez) triangle n with its upper bases g0, g1
// and g2, checked as the command line checks them.
#pragma once

#include <optional>
#include <variant>

#include "export/eksport_wyboru.h"
#include "web/protokol.h"

namespace dreiecke::web {

using WyborKonstrukcji = std::variant<Para, Grupa>;

// A wrong field adds its message.
std::optional<WyborKonstrukcji> wybor_konstrukcji(const Pola& p, Bledy& b);

}  // namespace dreiecke::web
