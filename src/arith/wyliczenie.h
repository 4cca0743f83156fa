// Names listed as a German sentence says them: "a, b oder c", "a, b und c".
#pragma once

#include <span>
#include <string>

namespace dreiecke {

inline std::string wyliczenie(std::span<const std::string> nazwy, const char* spojnik = "oder") {
    std::string lista;
    for (size_t i = 0; i < nazwy.size(); ++i)
        lista += (i == 0 ? "" : i + 1 == nazwy.size() ? std::string(" ") + spojnik + " " : std::string(", ")) + nazwy[i];
    return lista;
}

}  // namespace dreiecke
