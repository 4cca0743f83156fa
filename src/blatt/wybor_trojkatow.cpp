/*
 * Turns the worksheet options into lists of triangle numbers, one per group, or into a German
 * error text. The entry point at the end checks the number of groups first, because splitting
 * given numbers divides by it. Given numbers are then checked and cut into equal runs; without
 * them, candidates are filtered and drawn. Either path returns at its first failed check, with no
 * groups.
 */
#include "blatt/wybor_trojkatow.h"

#include <algorithm>
#include <utility>

#include "arith/zlacz.h"
#include "blatt/zadania.h"
#include "zapytania/losowanie_grup.h"

namespace dreiecke {

namespace {

std::string liczba(int64_t v) { return std::to_string(v); }

WyborTrojkatow blad(std::string tekst) { return {{}, std::move(tekst), {}}; }

WyborTrojkatow podane(const Stan& s, const OpcjeBlatt& o) {
    // The whole list passes the range check before the next loop looks at the catalogue, so
    // wpis_poprawny only gets numbers from 1 to LICZBA_TROJKATOW.
    for (const int32_t nr : o.numery)
        if (nr < 1 || nr > LICZBA_TROJKATOW) return blad(blad_zakresu(NUMER_TROJKATA, liczba(nr)));
    for (const int32_t nr : o.numery)
        if (!wpis_poprawny(s, nr)) return blad(zlacz("Dreieck ", liczba(nr), ": der Eintrag im Katalog ist kein gültiges Dreieck"));
    const NazwyOpcji& n = o.nazwy;
    if (o.anzahl) return blad(zlacz("entweder ", n.numery, " oder ", n.anzahl, ", nicht beides"));
    if (o.filtr_gegeben || o.filtr != FiltrTabeli{}) return blad(zlacz(n.filtry, " wählen nur mit ", n.anzahl, " aus"));
    const auto gruppen = static_cast<size_t>(o.gruppen);
    if (o.numery.size() % gruppen != 0)
        return blad(zlacz(liczba(static_cast<int64_t>(o.numery.size())),
                          " Dreiecksnummern lassen sich nicht gleichmäßig auf ", liczba(o.gruppen), " Gruppen verteilen"));
    const size_t na_grupe = o.numery.size() / gruppen;
    WyborTrojkatow w;
    // Runs keep the given order: six numbers for two groups make na_grupe 3, so g = 0 takes
    // positions 0 to 2 and g = 1 positions 3 to 5.
    for (size_t g = 0; g < gruppen; ++g)
        w.grupy.emplace_back(o.numery.begin() + static_cast<std::ptrdiff_t>(g * na_grupe),
                             o.numery.begin() + static_cast<std::ptrdiff_t>((g + 1) * na_grupe));
    return w;
}

// What each of k tasks asks of its triangle beyond the filter.
std::vector<Wymog> wymogi(const OpcjeBlatt& o, size_t k, bool arkusz) {
    const std::vector<RodzajZadania>& rodzaje = rodzaje_zadan(o.aufgaben);
    const bool konstrukcje = std::find(rodzaje.begin(), rodzaje.end(), RodzajZadania::konstruieren) != rodzaje.end();
    std::vector<Wymog> w(k, Wymog::brak);
    // With the default kinds and k = 6, a sheet has constructions at i = 1 and 4, and the other
    // places stay brak. Off a sheet, a single construction among the kinds puts the demand on all
    // k places.
    for (size_t i = 0; i < k && konstrukcje; ++i)
        if (!arkusz)
            w[i] = Wymog::konstrukcja_na_stronie;
        else if (rodzaj_zadania(o.aufgaben, i) == RodzajZadania::konstruieren)
            w[i] = strona_sama(i) ? Wymog::konstrukcja_na_stronie : Wymog::konstrukcja;
    return w;
}

WyborTrojkatow wylosowane(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno, bool arkusz) {
    const int32_t anzahl = o.anzahl.value_or(ZADANIA_DOMYSLNIE);
    if (anzahl < 1 || anzahl > LICZBA_TROJKATOW)
        return blad(zlacz("--anzahl: ", blad_zakresu(ANZAHL_ZADAN, liczba(anzahl))));
    const FiltrTabeli& f = o.filtr;
    for (const auto& [nazwa, nr] : {std::pair{"--von", f.od}, std::pair{"--bis", f.do_}})
        if (nr < 1 || nr > LICZBA_TROJKATOW)
            return blad(zlacz(nazwa, ": ", blad_zakresu(NUMER_TROJKATA, liczba(nr))));
    if (std::string b = blad_filtra(f); !b.empty()) return blad(std::move(b));

    const std::vector<WierszTabeli> kandydaci = wiersze_do_losowania(s, f);
    const auto k = static_cast<size_t>(anzahl);
    // k counts one group's tasks, not the sheet's: 8 candidates pass for two groups of 6, which
    // must then share triangles.
    if (kandydaci.size() < k)
        return blad(zlacz("die Filter lassen ", dreiecke_tekst(kandydaci.size()), " übrig, verlangt sind ", liczba(anzahl)));
    WylosowaneGrupy g = losuj_grupy(kandydaci, k, static_cast<size_t>(o.gruppen), ziarno, wymogi(o, k, arkusz));
    // A notice can accompany a valid choice, so uwaga may be filled while blad stays empty.
    return {std::move(g.grupy), {}, std::move(g.uwaga)};
}

}  // namespace

WyborTrojkatow wybierz_trojkaty(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno, bool arkusz) {
    if (o.gruppen < 1 || o.gruppen > NAJWIECEJ_GRUP)
        return blad(zlacz("--gruppen: 1 bis 4 Gruppen, nicht ", liczba(o.gruppen)));
    return o.numery.empty() ? wylosowane(s, o, ziarno, arkusz) : podane(s, o);
}

}  // namespace dreiecke
