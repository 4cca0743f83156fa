/*
 * Turns the form's text fields into a filter, adding a message for each wrong field to the
 * caller's Bledy instead of stopping at the first. The small readers give the same empty result
 * for an empty field as for a wrong one, so a caller learns from Bledy, not from the returned
 * filter, whether the input held. A separate scan finds which filter field was filled in without
 * judging its value.
 */
#include "web/filtr_strony.h"

#include <string>
#include <vector>

#include "arith/wyliczenie.h"

namespace dreiecke::web {

namespace {

// The switches of the filter, "1" when set.
constexpr const char* PRZELACZNIKI[] = {"ganze", "ganzes-hb", "ganzes-hc", "gleichschenklig", "ohne-spiegelbilder"};
// The fields that hold a value.
constexpr const char* WARTOSCI[] = {"von", "bis", "seite", "ha", "max-seite", "min-seite", "winkel", "flaeche", "umfang", "stufe"};

bool wlaczony(const Pola& p, std::string_view pole) { return tekst(p, pole) == "1"; }

// The narrowing loses nothing as long as z itself lies within 32 bits.
std::optional<int32_t> liczba32(const Pola& p, std::string_view pole, const ZakresLiczby& z, Bledy& b) {
    if (const auto v = liczba_opcjonalna(p, pole, z, b)) return static_cast<int32_t>(*v);
    return std::nullopt;
}

Przedzial przedzial(const Pola& p, std::string_view pole, Bledy& b) {
    const std::string t = tekst(p, pole);
    if (t.empty()) return {};
    OdczytPrzedzialu o = przedzial_z_tekstu(t);
    if (!o.wartosc) b.dodaj(pole, o.blad);
    return o.wartosc.value_or(Przedzial{});
}

}  // namespace

std::optional<size_t> wybor(const Pola& p, std::string_view pole, std::span<const char* const> nazwy,
                            std::string_view opis, Bledy& b) {
    const std::string t = tekst(p, pole);
    if (t.empty()) return std::nullopt;
    for (size_t i = 0; i < nazwy.size(); ++i)
        if (t == nazwy[i]) return i;
    // opis starts with the ending that completes "unbekannt": "e Stufe" and the text "x" give
    // "unbekannte Stufe: x (basis, standard oder experte)".
    b.dodaj(pole, "unbekannt" + std::string(opis) + ": " + t + " (" +
                      wyliczenie(std::vector<std::string>(nazwy.begin(), nazwy.end())) + ")");
    return std::nullopt;
}

FiltrTabeli filtr_z_pol(const Pola& p, Bledy& b) {
    FiltrTabeli f;
    const bool bez_bledow = b.puste();
    // od and do_ have defaults that an empty field must leave alone, hence the test; the optional
    // members below take the missing value as it is.
    if (const auto od = liczba32(p, "von", NUMER_TROJKATA, b)) f.od = *od;
    if (const auto do_ = liczba32(p, "bis", NUMER_TROJKATA, b)) f.do_ = *do_;
    f.bok = liczba32(p, "seite", LICZBA_CALKOWITA, b);
    f.ha = liczba32(p, "ha", LICZBA_CALKOWITA, b);
    f.cale_wysokosci = wlaczony(p, "ganze");
    f.cale_hb = wlaczony(p, "ganzes-hb");
    f.cale_hc = wlaczony(p, "ganzes-hc");
    f.max_bok = liczba32(p, "max-seite", DLUGOSC_BOKU, b);
    f.min_bok = liczba32(p, "min-seite", DLUGOSC_BOKU, b);
    f.ramiona = wlaczony(p, "gleichschenklig");
    if (const auto kat = wybor(p, "winkel", NAZWY_KATOW, "e Winkelart", b)) f.kat = static_cast<RodzajKata>(*kat);
    f.pole = przedzial(p, "flaeche", b);
    f.obwod = przedzial(p, "umfang", b);
    f.bez_odbic = wlaczony(p, "ohne-spiegelbilder");
    if (const auto stufe = wybor(p, "stufe", NAZWY_STUFEN, "e Stufe", b)) f.stufe = static_cast<Stufe>(*stufe);
    // The order checks compare fields with one another, and a field that failed still holds its
    // default. Without this condition a wrong "bis" could bring a second message about a bound
    // nobody typed.
    if (bez_bledow && b.puste()) {
        if (const std::string kolejnosc = blad_kolejnosci(f); !kolejnosc.empty()) b.dodaj("bis", kolejnosc);
        if (const std::string boki = blad_bokow(f); !boki.empty()) b.dodaj("max-seite", boki);
    }
    return f;
}

std::string_view pierwszy_filtr(const Pola& p) {
    // Values come before switches: with "ganze" at "1" and "umfang" at "10-20" the answer is
    // "umfang". The returned view points at a literal, so it outlives p.
    for (const char* pole : WARTOSCI)
        if (!tekst(p, pole).empty()) return pole;
    for (const char* pole : PRZELACZNIKI)
        if (wlaczony(p, pole)) return pole;
    return "";
}

}  // namespace dreiecke::web
