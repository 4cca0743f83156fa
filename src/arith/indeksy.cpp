/*
 * Splits a text into plain and lowered runs in one pass; dropping the marks is then just joining
 * those runs.
 */
#include "arith/indeksy.h"

namespace dreiecke {

namespace {

bool znak_indeksu(char z) { return (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z') || (z >= '0' && z <= '9'); }

}  // namespace

std::vector<Bieg> biegi(std::string_view t) {
    std::vector<Bieg> w;
    const auto dodaj = [&w](char z, bool indeks) {
        if (w.empty() || w.back().indeks != indeks) w.push_back({"", indeks});
        w.back().tekst += z;
    };
    for (size_t i = 0; i < t.size(); ++i) {
        // The bounds test keeps a final underscore as text. In "a__1" the first underscore stays
        // and the second lowers the 1.
        if (t[i] == '_' && i + 1 < t.size() && znak_indeksu(t[i + 1])) {
            dodaj(t[++i], true);
        } else {
            dodaj(t[i], false);
        }
    }
    return w;
}

std::string bez_indeksow(std::string_view t) {
    std::string w;
    for (const Bieg& b : biegi(t)) w += b.tekst;
    return w;
}

}  // namespace dreiecke
