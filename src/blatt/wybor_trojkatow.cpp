#include "blatt/wybor_trojkatow.h"

#include <utility>

#include "arith/zlacz.h"
#include "blatt/losowanie.h"

namespace dreiecke {

namespace {

std::string liczba(int64_t v) { return std::to_string(v); }

bool filtr_domyslny(const FiltrTabeli& f) {
    const FiltrTabeli d;
    return f.od == d.od && f.do_ == d.do_ && !f.bok && !f.ha && f.cale_wysokosci == d.cale_wysokosci;
}

WyborTrojkatow blad(std::string tekst) { return {{}, std::move(tekst)}; }

WyborTrojkatow podane(const OpcjeBlatt& o) {
    for (const int32_t nr : o.numery)
        if (nr < 1 || nr > LICZBA_TROJKATOW) return blad(zlacz("Dreiecksnummer nicht zwischen 1 und 973: ", liczba(nr)));
    if (o.anzahl) return blad("entweder Dreiecksnummern oder --anzahl, nicht beides");
    if (!filtr_domyslny(o.filtr))
        return blad("die Filter (--von, --bis, --seite, --ha, --ganze-hoehen) wählen nur mit --anzahl aus");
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
        return blad(zlacz("--anzahl: zwischen 1 und 973 Aufgaben, nicht ", liczba(anzahl)));
    const FiltrTabeli& f = o.filtr;
    for (const auto& [nazwa, nr] : {std::pair{"--von", f.od}, std::pair{"--bis", f.do_}})
        if (nr < 1 || nr > LICZBA_TROJKATOW)
            return blad(zlacz(nazwa, ": Dreiecksnummer nicht zwischen 1 und 973: ", liczba(nr)));
    if (std::string kolejnosc = blad_kolejnosci(f); !kolejnosc.empty()) return blad(std::move(kolejnosc));

    std::vector<int32_t> numery;
    for (const WierszTabeli& w : wiersze_tabeli(s, f)) numery.push_back(w.nr);
    const auto k = static_cast<size_t>(anzahl);
    if (numery.size() < k)
        return blad(zlacz("die Filter lassen ", liczba(static_cast<int64_t>(numery.size())),
                          " Dreiecke übrig, verlangt sind ", liczba(anzahl)));

    // Fisher-Yates, as far as the sheet needs.
    const auto gruppen = static_cast<size_t>(o.gruppen);
    const size_t potrzeba = std::min(numery.size(), k * gruppen);
    Losowanie los(ziarno);
    for (size_t i = 0; i < potrzeba; ++i) {
        const size_t j = i + los.ponizej(static_cast<uint32_t>(numery.size() - i));
        std::swap(numery[i], numery[j]);
    }
    WyborTrojkatow w;
    for (size_t g = 0; g < gruppen; ++g) {
        w.grupy.emplace_back();
        for (size_t i = 0; i < k; ++i) w.grupy.back().push_back(numery[(g * k + i) % potrzeba]);
    }
    return w;
}

}  // namespace

WyborTrojkatow wybierz_trojkaty(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno) {
    if (o.gruppen < 1 || o.gruppen > NAJWIECEJ_GRUP)
        return blad(zlacz("--gruppen: 1 bis 4 Gruppen, nicht ", liczba(o.gruppen)));
    return o.numery.empty() ? wylosowane(s, o, ziarno) : podane(o);
}

}  // namespace dreiecke
