/*
 * Converts typed range text to optional bounds and back. Reading splits at the first dash, passes
 * each non-empty half to liczba_z_tekstu and checks the order of the ends last, once both are
 * known.
 */
#include "zapytania/przedzial.h"

#include "arith/zlacz.h"

namespace dreiecke {

namespace {

std::string pokaz(std::string_view tekst) { return tekst.empty() ? "\"\"" : std::string(tekst); }

std::string nie_przedzial(std::string_view tekst) {
    return zlacz("kein Bereich: ", pokaz(tekst), " (VON-BIS, VON-, -BIS oder eine Zahl)");
}

}  // namespace

OdczytPrzedzialu przedzial_z_tekstu(std::string_view tekst) {
    const size_t kreska = tekst.find('-');
    const std::string_view lewa = tekst.substr(0, kreska);
    // Without a dash, lewa is the whole text and serves both ends: "84" gives od = do_ = 84.
    const std::string_view prawa = kreska == std::string_view::npos ? lewa : tekst.substr(kreska + 1);
    if (prawa.find('-') != std::string_view::npos || (lewa.empty() && prawa.empty())) return {std::nullopt, nie_przedzial(tekst)};
    Przedzial p;
    for (const auto& [czesc, cel] : {std::pair{lewa, &p.od}, std::pair{prawa, &p.do_}}) {
        if (czesc.empty()) continue;
        const OdczytLiczby l = liczba_z_tekstu(czesc, GRANICA_PRZEDZIALU);
        // A message beginning with GRANICA_PRZEDZIALU.brak gives way to one that quotes the whole
        // text instead of the half; other messages pass unchanged.
        if (!l.wartosc) return {std::nullopt, l.blad.rfind(GRANICA_PRZEDZIALU.brak, 0) == 0 ? nie_przedzial(tekst) : l.blad};
        *cel = *l.wartosc;
    }
    if (p.od && p.do_ && *p.od > *p.do_) return {std::nullopt, zlacz("leerer Bereich: ", tekst, " (VON größer als BIS)")};
    return {p, {}};
}

std::string tekst_przedzialu(const Przedzial& p) {
    const auto liczba = [](const std::optional<int64_t>& v) { return v ? std::to_string(*v) : std::string(); };
    // Equal ends take the one-number form, so 84 to 84 is written "84", not "84-84".
    if (p.od && p.do_ && *p.od == *p.do_) return liczba(p.od);
    if (p.otwarty()) return {};
    return zlacz(liczba(p.od), "-", liczba(p.do_));
}

}  // namespace dreiecke
