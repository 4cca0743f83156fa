// Text joined from pieces by appending: a new string in one allocation, or
// the pieces appended where a file is being built.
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

inline void dopisz_czesc(std::string& cel, std::string_view t) { cel.append(t); }
inline void dopisz_czesc(std::string& cel, char c) { cel += c; }

// Appends the pieces to cel in order, as a chain of + would join them, with
// no strings between. A piece is a text or a character, or one of the number
// forms of arith/liczby_tekst.h (Calkowita{v}, ...) or the escaped text of
// arith/ucieczka_xml.h (Xml{t}), found by their own dopisz_czesc.
template <typename... Czesci>
void dopisz(std::string& cel, const Czesci&... czesci) {
    (dopisz_czesc(cel, czesci), ...);
}

}  // namespace dreiecke
