// Subscripts in the sheets' own texts: "h_a", "a_1", "F_2". An underscore
// before an ASCII letter or digit lowers that one character; any other
// underscore stands for itself ("Name: ______"). Only texts the program writes
// carry the mark, never a heading or anything else a person typed, so each
// writer renders them in its own way (<sub> in HTML, a subscript style in
// OpenDocument, a lowered run in a drawing). Pure text, no I/O.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dreiecke {

struct Bieg {
    std::string tekst;
    bool indeks = false;   // lowered and smaller
};

// The runs of t, neighbours of the same kind joined.
std::vector<Bieg> biegi(std::string_view t);

// t without the marks: "h_a = 12" as the screens write it, "ha = 12".
std::string bez_indeksow(std::string_view t);

}  // namespace dreiecke
