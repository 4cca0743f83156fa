// Names listed as a German sentence says them: "a, b oder c".
#pragma once

#include <span>
#include <string>

namespace dreiecke {

inline std::string wyliczenie(std::span<const std::string> nazwy) {
    std::string lista;
    for (size_t i = 0; i < nazwy.size(); ++i)
        lista += (i == 0 ? "" : i + 1 == nazwy.size() ? " oder " : ", ") + nazwy[i];
    return lista;
}

}  // namespace dreiecke
