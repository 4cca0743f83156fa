/*
 * Answers catalogue queries by deriving every row afresh and then narrowing the list. caly_katalog
 * turns the stored a1, a2 and ha into rows with properties and class numbers; wybrane keeps those
 * that pass the filter and a caller's extra check, and drops repeats of a class on request.
 * wiersze_tabeli then sorts, while wiersze_do_losowania supplies a validity check. The selection
 * does not consult the blad_ functions: contradictory bounds simply match no row.
 */
#include "zapytania/zapytanie.h"

#include <algorithm>
#include <map>

#include "arith/zlacz.h"
#include "katalog/sprawdzenie.h"

namespace dreiecke {

namespace {

std::string liczba(int64_t v) { return std::to_string(v); }

// Each test rejects only when its filter is set, so a default filter passes every row numbered 1
// to LICZBA_TROJKATOW.
bool przechodzi(const WierszTabeli& w, const FiltrTabeli& f) {
    const Trojkat& t = w.t;
    const Wlasnosci& p = w.w;
    if (w.nr < f.od || w.nr > f.do_) return false;
    if (f.bok && *f.bok != t.bok_a && *f.bok != t.bok_b && *f.bok != t.bok_c) return false;
    if (f.ha && *f.ha != w.ha) return false;
    if (f.cale_wysokosci && !(p.cale_hb && p.cale_hc)) return false;
    if (f.max_bok && p.najdluzszy > *f.max_bok) return false;
    // Every side reaches the minimum exactly when the smallest one does, and boki_rosnaco puts
    // that at index 0.
    if (f.min_bok && boki_rosnaco(t)[0] < *f.min_bok) return false;
    if (f.ramiona && p.ramiona == Ramiona::brak) return false;
    if (f.kat && p.kat != *f.kat) return false;
    if (!f.pole.zawiera(w.pole) || !f.obwod.zawiera(w.obwod)) return false;
    if ((f.cale_hb && !p.cale_hb) || (f.cale_hc && !p.cale_hc)) return false;
    return !f.stufe || na_stufie(w, *f.stufe);
}

// The sort key is widened to 64 bits because the perimeter and the area are stored that wide.
int64_t klucz(const WierszTabeli& w, Porzadek p) {
    switch (p) {
        case Porzadek::obwod: return w.obwod;
        case Porzadek::pole: return w.pole;
        case Porzadek::bok: return w.w.najdluzszy;
        default: return w.nr;
    }
}

}  // namespace

// The levels do not partition the catalogue. An obtuse isosceles triangle with largest side 40 and
// a fractional hb is both basis and experte; an obtuse one with largest side 60 and both heights
// whole is on no level.
bool na_stufie(const WierszTabeli& w, Stufe s) {
    const Wlasnosci& p = w.w;
    switch (s) {
        case Stufe::basis:
            return p.najdluzszy <= BOK_BASIS && ((p.cale_hb && p.cale_hc) || p.ramiona != Ramiona::brak);
        case Stufe::standard: return p.najdluzszy <= BOK_STANDARD && p.kat != RodzajKata::rozwarty;
        case Stufe::experte:
            return (p.kat == RodzajKata::rozwarty || p.najdluzszy > BOK_STANDARD) && !(p.cale_hb && p.cale_hc);
    }
    return false;
}

std::string blad_kolejnosci(const FiltrTabeli& f) {
    if (f.od <= f.do_) return {};
    return zlacz("--von ", liczba(f.od), " liegt hinter --bis ", liczba(f.do_));
}

// Both limits must be set for a conflict, and equal limits are allowed.
std::string blad_bokow(const FiltrTabeli& f) {
    if (!f.min_bok || !f.max_bok || *f.min_bok <= *f.max_bok) return {};
    return zlacz("--min-seite ", liczba(*f.min_bok), " liegt über --max-seite ", liczba(*f.max_bok));
}

std::string blad_filtra(const FiltrTabeli& f) {
    std::string blad = blad_kolejnosci(f);
    return blad.empty() ? blad_bokow(f) : blad;
}

std::vector<WierszTabeli> caly_katalog(const Stan& s) {
    std::vector<WierszTabeli> wynik;
    wynik.reserve(LICZBA_TROJKATOW);
    std::map<std::array<int32_t, 3>, int32_t> klasy;
    for (int32_t nr = 1; nr <= LICZBA_TROJKATOW; ++nr) {
        const auto k = static_cast<size_t>(nr - 1);
        const Trojkat t = oblicz_trojkat(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]);
        // Widening the first side makes the whole sum 64-bit, so three large int32_t sides cannot
        // overflow.
        WierszTabeli w{nr, s.bok_a1[k], s.bok_a2[k], s.wys_ha[k], t, int64_t{t.bok_a} + t.bok_b + t.bok_c,
                       static_cast<int64_t>(t.pole), wlasnosci_trojkata(t)};
        // The candidate number is computed before the insertion. If the sides are already known,
        // try_emplace changes nothing and returns the earlier entry, so the numbering has no gaps:
        // with two classes known, the next new one gets 3.
        const auto [miejsce, nowa] = klasy.try_emplace(boki_rosnaco(t), static_cast<int32_t>(klasy.size()) + 1);
        w.w.klasa = miejsce->second;
        w.w.pierwszy = nowa;
        wynik.push_back(w);
    }
    return wynik;
}

namespace {

// The rows that pass f and the further check, mirror images left out after
// both.
template <typename Sprawdzenie>
std::vector<WierszTabeli> wybrane(const Stan& s, const FiltrTabeli& f, Sprawdzenie&& sprawdzenie) {
    std::vector<WierszTabeli> wynik;
    // Indexed by klasa, which runs from 1 to at most LICZBA_TROJKATOW; hence the extra slot.
    std::vector<bool> klasa_jest(LICZBA_TROJKATOW + 1, false);
    for (const WierszTabeli& w : caly_katalog(s)) {
        // A rejected row must not mark its class. If the first of two congruent rows fails the
        // filter and the second passes, the second is still listed, though its pierwszy is false.
        if (!przechodzi(w, f) || !sprawdzenie(w)) continue;
        if (f.bez_odbic) {
            if (klasa_jest[static_cast<size_t>(w.w.klasa)]) continue;
            klasa_jest[static_cast<size_t>(w.w.klasa)] = true;
        }
        wynik.push_back(w);
    }
    return wynik;
}

}  // namespace

std::vector<WierszTabeli> wiersze_do_losowania(const Stan& s, const FiltrTabeli& f) {
    return wybrane(s, f, [&s](const WierszTabeli& w) { return wpis_poprawny(s, w.nr); });
}

bool wpis_poprawny(const Stan& s, int32_t nr) {
    // Entries are numbered from 1 and the arrays from 0, so nr must be at least 1.
    const auto k = static_cast<size_t>(nr - 1);
    return !wada_wpisu(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]);
}

std::vector<WierszTabeli> wiersze_tabeli(const Stan& s, const FiltrTabeli& f, Porzadek p) {
    std::vector<WierszTabeli> wynik = wybrane(s, f, [](const WierszTabeli&) { return true; });
    // The rows arrive in number order, and the stable sort keeps that order among equal keys.
    if (p != Porzadek::nr)
        std::stable_sort(wynik.begin(), wynik.end(),
                         [p](const WierszTabeli& x, const WierszTabeli& y) { return klucz(x, p) < klucz(y, p); });
    return wynik;
}

std::string opcje_filtra(const FiltrTabeli& f) {
    // A default filter serves as the reference, so the number bounds are written only where they
    // differ from it.
    const FiltrTabeli d;
    std::string w;
    // "300-" becomes " --umfang 300-", but "-300" becomes " --umfang=-300". A switch passes an
    // empty value and gets no separator.
    const auto opcja = [&w](const char* nazwa, const std::string& wartosc) {
        // A value that starts with a dash would read as an option of its own.
        w += zlacz(" ", nazwa, wartosc.empty() ? "" : wartosc[0] == '-' ? "=" : " ", wartosc);
    };
    if (f.od != d.od) opcja("--von", liczba(f.od));
    if (f.do_ != d.do_) opcja("--bis", liczba(f.do_));
    if (f.bok) opcja("--seite", liczba(*f.bok));
    if (f.ha) opcja("--ha", liczba(*f.ha));
    if (f.cale_wysokosci) opcja("--ganze-hoehen", "");
    if (f.max_bok) opcja("--max-seite", liczba(*f.max_bok));
    if (f.min_bok) opcja("--min-seite", liczba(*f.min_bok));
    if (f.ramiona) opcja("--gleichschenklig", "");
    if (f.kat) opcja("--winkel", nazwa_kata(*f.kat));
    if (!f.pole.otwarty()) opcja("--flaeche", tekst_przedzialu(f.pole));
    if (!f.obwod.otwarty()) opcja("--umfang", tekst_przedzialu(f.obwod));
    if (f.cale_hb) opcja("--ganzes-hb", "");
    if (f.cale_hc) opcja("--ganzes-hc", "");
    if (f.bez_odbic) opcja("--ohne-spiegelbilder", "");
    if (f.stufe) opcja("--stufe", NAZWY_STUFEN[static_cast<size_t>(*f.stufe)]);
    return w;
}

}  // namespace dreiecke
