// Text joined from pieces by appending, in one allocation.
#pragma once

#include <string>
#include <string_view>

namespace dreiecke {

// zlacz("P", a, b) in place of "P" + a + b: a chain that starts with a literal
// inserts in front of a temporary string, which GCC 12 at -O3 mistakes for an
// overlapping copy.
template <typename... Czesci>
std::string zlacz(const Czesci&... czesci) {
    std::string wynik;
    wynik.reserve((std::string_view(czesci).size() + ... + 0));
    (wynik.append(std::string_view(czesci)), ...);
    return wynik;
}

}  // namespace dreiecke
