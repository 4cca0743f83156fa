#include "blatt/wybor_trojkatow.h"

#include <utility>

#include "arith/zlacz.h"
#include "blatt/losowanie.h"
#include "katalog/sprawdzenie.h"

namespace dreiecke {

namespace {

std::string liczba(int64_t v) { return std::to_string(v); }

bool filtr_domyslny(const FiltrTabeli& f) {
    const FiltrTabeli d;
    return f.od == d.od && f.do_ == d.do_ && !f.bok && !f.ha && f.cale_wysokosci == d.cale_wysokosci;
}

WyborTrojkatow blad(std::string tekst) { return {{}, std::move(tekst), {}}; }

// An entry the loader reports as no triangle of this catalogue never goes onto a sheet.
bool poprawny(const Stan& s, int32_t nr) {
    const auto k = static_cast<size_t>(nr - 1);
    return !wada_wpisu(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]);
}

std::string dreiecke_tekst(size_t n) { return n == 1 ? "1 Dreieck" : zlacz(liczba(static_cast<int64_t>(n)), " Dreiecke"); }

WyborTrojkatow podane(const Stan& s, const OpcjeBlatt& o) {
    for (const int32_t nr : o.numery)
        if (nr < 1 || nr > LICZBA_TROJKATOW) return blad(blad_zakresu(NUMER_TROJKATA, liczba(nr)));
    for (const int32_t nr : o.numery)
        if (!poprawny(s, nr)) return blad(zlacz("Dreieck ", liczba(nr), ": der Eintrag im Katalog ist kein gültiges Dreieck"));
    const NazwyOpcji& n = o.nazwy;
    if (o.anzahl) return blad(zlacz("entweder ", n.numery, " oder ", n.anzahl, ", nicht beides"));
    if (o.filtr_gegeben || !filtr_domyslny(o.filtr))
        return blad(zlacz(n.filtry, " wählen nur mit ", n.anzahl, " aus"));
    const auto gruppen = static_cast<size_t>(o.gruppen);
    if (o.numery.size() % gruppen != 0)
        return blad(zlacz(liczba(static_cast<int64_t>(o.numery.size())),
                          " Dreiecksnummern lassen sich nicht gleichmäßig auf ", liczba(o.gruppen), " Gruppen verteilen"));
    const size_t na_grupe = o.numery.size() / gruppen;
    WyborTrojkatow w;
    for (size_t g = 0; g < gruppen; ++g)
        w.grupy.emplace_back(o.numery.begin() + static_cast<std::ptrdiff_t>(g * na_grupe),
                             o.numery.begin() + static_cast<std::ptrdiff_t>((g + 1) * na_grupe));
    return w;
}

WyborTrojkatow wylosowane(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno) {
    const int32_t anzahl = o.anzahl.value_or(ZADANIA_DOMYSLNIE);
    if (anzahl < 1 || anzahl > LICZBA_TROJKATOW)
        return blad(zlacz("--anzahl: ", blad_zakresu(ANZAHL_ZADAN, liczba(anzahl))));
    const FiltrTabeli& f = o.filtr;
    for (const auto& [nazwa, nr] : {std::pair{"--von", f.od}, std::pair{"--bis", f.do_}})
        if (nr < 1 || nr > LICZBA_TROJKATOW)
            return blad(zlacz(nazwa, ": ", blad_zakresu(NUMER_TROJKATA, liczba(nr))));
    if (std::string kolejnosc = blad_kolejnosci(f); !kolejnosc.empty()) return blad(std::move(kolejnosc));

    std::vector<int32_t> numery;
    for (const WierszTabeli& w : wiersze_tabeli(s, f))
        if (poprawny(s, w.nr)) numery.push_back(w.nr);
    const auto k = static_cast<size_t>(anzahl);
    if (numery.size() < k)
        return blad(zlacz("die Filter lassen ", dreiecke_tekst(numery.size()), " übrig, verlangt sind ", liczba(anzahl)));

    // Fisher-Yates, as far as the sheet needs.
    const auto gruppen = static_cast<size_t>(o.gruppen);
    const size_t potrzeba = std::min(numery.size(), k * gruppen);
    Losowanie los(ziarno);
    for (size_t i = 0; i < potrzeba; ++i) {
        const size_t j = i + los.ponizej(static_cast<uint32_t>(numery.size() - i));
        std::swap(numery[i], numery[j]);
    }
    // Group g reads the shuffled triangles round from its own start, g * k
    // while that is free. When the filters leave fewer than the groups need,
    // a start taken already moves on to the next free one, so that no two
    // groups ask the same triangle in the same place; with fewer triangles
    // than groups some groups must be alike.
    WyborTrojkatow w;
    std::vector<bool> zajety(potrzeba, false);
    bool powtorzone = false;
    for (size_t g = 0; g < gruppen; ++g) {
        size_t start = g * k % potrzeba;
        for (size_t krok = 0; zajety[start] && krok < potrzeba; ++krok) start = (start + 1) % potrzeba;
        powtorzone = powtorzone || zajety[start];
        zajety[start] = true;
        w.grupy.emplace_back();
        for (size_t i = 0; i < k; ++i) w.grupy.back().push_back(numery[(start + i) % potrzeba]);
    }
    if (powtorzone)
        w.uwaga = zlacz("die Filter lassen nur ", dreiecke_tekst(numery.size()), " für ", liczba(o.gruppen),
                        " Gruppen übrig: Gruppen haben dieselben Aufgaben in derselben Reihenfolge");
    return w;
}

}  // namespace

WyborTrojkatow wybierz_trojkaty(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno) {
    if (o.gruppen < 1 || o.gruppen > NAJWIECEJ_GRUP)
        return blad(zlacz("--gruppen: 1 bis 4 Gruppen, nicht ", liczba(o.gruppen)));
    return o.numery.empty() ? wylosowane(s, o, ziarno) : podane(s, o);
}

}  // namespace dreiecke
