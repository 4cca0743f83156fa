/*
 * Pulls the labels out of a sketch's SVG with regular expressions and checks each against the
 * task's givens, collecting those that would reveal an answer.
 */
#include "blatt/szkice_pytan.h"

#include <map>
#include <regex>

#include "arith/indeksy.h"

namespace testy {

std::vector<std::string> napisy_svg(const std::string& svg) {
    std::vector<std::string> w;
    // The lazy match ends at the first closing tag, and [\s\S] also spans line breaks, which a dot
    // would not.
    const std::regex napis(R"re(<text[^>]*>([\s\S]*?)</text>)re"), znacznik("<[^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), napis); it != std::sregex_iterator(); ++it)
        w.push_back(std::regex_replace((*it)[1].str(), znacznik, ""));
    return w;
}

std::vector<std::string> zdradzone_w_szkicu(const std::string& svg, const dreiecke::Zadanie& z) {
    std::map<std::string, std::string> dane;   // the givens as a sketch labels them
    for (const dreiecke::Wartosc& w : z.gegeben) dane[dreiecke::bez_indeksow(w.nazwa)] = w.tekst;
    const std::regex nazwa(R"re([A-Za-z][0-9a-z]?|(Parallelogramm|Trapez) [12])re");
    std::vector<std::string> zle;
    for (const std::string& t : napisy_svg(svg)) {
        const size_t rowna = t.find(" = ");
        const auto dana = rowna == std::string::npos ? dane.end() : dane.find(t.substr(0, rowna));
        // "a1 = 35 cm" splits into "a1" and "35 cm", and both must agree with a given; a bare
        // label must match the name pattern as a whole, so "12" is reported.
        const bool dobra = rowna == std::string::npos ? std::regex_match(t, nazwa)
                                                      : dana != dane.end() && t.substr(rowna + 3) == dana->second;
        if (!dobra) zle.push_back(t);
    }
    return zle;
}

}  // namespace testy
