#include "zapytania/losowanie_grup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "arith/zlacz.h"
#include "zapytania/losowanie.h"

namespace dreiecke {

namespace {

using Wiersz = const WierszTabeli*;

std::string liczba(size_t v) { return std::to_string(v); }

bool rownoramienny(Wiersz w) { return w->w.ramiona != Ramiona::brak; }

size_t klasa(Wiersz w) { return static_cast<size_t>(w->w.klasa); }

// What the tasks ask of their rows, and which rows meet it, worked out once.
class Wymogi {
public:
    Wymogi(const std::vector<WierszTabeli>& kandydaci, const std::vector<Wymog>& wymogi)
        : poczatek_(kandydaci.data()), wymogi_(wymogi) {
        for (const Wymog m : wymogi)
            if (m != Wymog::brak && spelnia_[static_cast<size_t>(m)].empty())
                for (const WierszTabeli& w : kandydaci) spelnia_[static_cast<size_t>(m)].push_back(spelnia(w, m));
    }
    Wymog zadania(size_t i) const { return i < wymogi_.size() ? wymogi_[i] : Wymog::brak; }
    bool spelnia_w(Wiersz w, Wymog m) const {
        return m == Wymog::brak || spelnia_[static_cast<size_t>(m)][static_cast<size_t>(w - poczatek_)];
    }
    bool ma_w(Wiersz w, size_t i) const { return spelnia_w(w, zadania(i)); }

private:
    const WierszTabeli* poczatek_;
    std::vector<Wymog> wymogi_;
    std::array<std::vector<bool>, 3> spelnia_{};
};

// Where the triangles of task i differ from group to group.
struct Roznice {
    bool ramiona = false, kat = false, pasmo = false;
};

Roznice roznice(const std::vector<std::vector<Wiersz>>& grupy, size_t i) {
    Roznice r;
    int32_t od = grupy[0][i]->w.najdluzszy, do_ = od;
    for (const auto& g : grupy) {
        r.ramiona = r.ramiona || rownoramienny(g[i]) != rownoramienny(grupy[0][i]);
        r.kat = r.kat || g[i]->w.kat != grupy[0][i]->w.kat;
        od = std::min(od, g[i]->w.najdluzszy);
        do_ = std::max(do_, g[i]->w.najdluzszy);
    }
    r.pasmo = !w_pasmie(od, do_);
    return r;
}

// What the triangles of one task share, at each stage of giving up: the size
// band goes first, then the kind of the angle, isosceles or not last.
struct Podobienstwo {
    bool ramiona, kat, pasmo;
};
constexpr std::array<Podobienstwo, 8> STOPNIE = {{{true, true, true},
                                            {true, true, false},
                                            {true, false, true},
                                            {true, false, false},
                                            {false, true, true},
                                            {false, true, false},
                                            {false, false, true},
                                            {false, false, false}}};

bool pasuje(Wiersz a, Wiersz b, const Podobienstwo& m) {
    return (!m.ramiona || rownoramienny(a) == rownoramienny(b)) && (!m.kat || a->w.kat == b->w.kat);
}

// Task by task, the groups' triangles from classes not yet on the sheet. All
// that decides whether a task can be filled is the class's properties and the
// classes still free; free classes only grow fewer, so a task that could not
// be filled around a kind of triangle at one stage never can be again.
class Sprawiedliwe {
public:
    Sprawiedliwe(std::vector<Wiersz> kolejka, size_t gruppen, size_t klasy, const Wymogi& wymogi)
        : kolejka_(std::move(kolejka)), gruppen_(gruppen), uzyta_(klasy, false), wymogi_(wymogi) {}

    // One task for every group from the rows that meet `wymog`; empty when
    // they cannot fill it. Enough free classes are the caller's to ensure.
    std::vector<Wiersz> zadanie(Wymog wymog = Wymog::brak) {
        wymog_ = wymog;
        for (size_t stopien = 0; stopien < STOPNIE.size(); ++stopien) {
            const Podobienstwo& m = STOPNIE[stopien];
            for (const Wiersz kotwica : kolejka_) {
                if (uzyta_[klasa(kotwica)] || !wymogi_.spelnia_w(kotwica, wymog)) continue;
                const std::array<int32_t, 5> rodzaj = {static_cast<int32_t>(wymog), static_cast<int32_t>(stopien),
                                                       m.ramiona ? int32_t{rownoramienny(kotwica)} : -1,
                                                       m.kat ? static_cast<int32_t>(kotwica->w.kat) : -1,
                                                       m.pasmo ? kotwica->w.najdluzszy : -1};
                if (nieudane_.count(rodzaj) > 0) continue;
                std::vector<Wiersz> zestaw = m.pasmo ? w_pasmie_z(kotwica, m) : najblizsze(kotwica, m);
                if (zestaw.size() == gruppen_) {
                    for (const Wiersz w : zestaw) uzyta_[klasa(w)] = true;
                    return zestaw;
                }
                nieudane_.insert(rodzaj);
            }
        }
        return {};
    }

private:
    bool wolna(Wiersz w, const std::vector<Wiersz>& zestaw) const {
        return !uzyta_[klasa(w)] && wymogi_.spelnia_w(w, wymog_) &&
               std::none_of(zestaw.begin(), zestaw.end(), [w](Wiersz z) { return klasa(z) == klasa(w); });
    }

    // The first free triangles of the shuffle that keep all within the band.
    std::vector<Wiersz> w_pasmie_z(Wiersz kotwica, const Podobienstwo& m) const {
        std::vector<Wiersz> zestaw = {kotwica};
        int32_t od = kotwica->w.najdluzszy, do_ = od;
        for (const Wiersz w : kolejka_) {
            if (zestaw.size() == gruppen_) break;
            if (!pasuje(kotwica, w, m) || !wolna(w, zestaw)) continue;
            const int32_t nowe_od = std::min(od, w->w.najdluzszy), nowe_do = std::max(do_, w->w.najdluzszy);
            if (!w_pasmie(nowe_od, nowe_do)) continue;
            zestaw.push_back(w);
            od = nowe_od;
            do_ = nowe_do;
        }
        return zestaw;
    }

    // Without the band: the free triangles closest in size, earlier in the
    // shuffle first among equals.
    std::vector<Wiersz> najblizsze(Wiersz kotwica, const Podobienstwo& m) const {
        std::vector<Wiersz> zestaw = {kotwica};
        std::vector<std::pair<int64_t, Wiersz>> kandydaci;
        std::vector<bool> widziana(uzyta_.size(), false);
        widziana[klasa(kotwica)] = true;
        for (const Wiersz w : kolejka_) {
            if (widziana[klasa(w)] || uzyta_[klasa(w)] || !wymogi_.spelnia_w(w, wymog_) || !pasuje(kotwica, w, m)) continue;
            widziana[klasa(w)] = true;
            const int64_t roznica = int64_t{w->w.najdluzszy} - kotwica->w.najdluzszy;
            kandydaci.emplace_back(roznica < 0 ? -roznica : roznica, w);
        }
        std::stable_sort(kandydaci.begin(), kandydaci.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (size_t i = 0; i < kandydaci.size() && zestaw.size() < gruppen_; ++i) zestaw.push_back(kandydaci[i].second);
        return zestaw;
    }

    std::vector<Wiersz> kolejka_;
    size_t gruppen_;
    std::vector<bool> uzyta_;
    const Wymogi& wymogi_;
    Wymog wymog_ = Wymog::brak;
    std::set<std::array<int32_t, 5>> nieudane_;
};

// Fisher-Yates, the first `ile` places.
void potasuj(std::vector<Wiersz>& kolejka, size_t ile, Losowanie& los) {
    for (size_t i = 0; i < ile; ++i) {
        const size_t j = i + los.ponizej(static_cast<uint32_t>(kolejka.size() - i));
        std::swap(kolejka[i], kolejka[j]);
    }
}

// Shuffles tried at most for a sheet of parallel groups.
constexpr size_t PROBY = 20;

// The tasks that ask more first, from the rows that meet it while they can
// fill them, then the others.
std::vector<std::vector<Wiersz>> sprawiedliwie(const std::vector<Wiersz>& kolejka, size_t k, size_t gruppen, size_t klasy,
                                               const Wymogi& wymogi) {
    Sprawiedliwe s(kolejka, gruppen, klasy, wymogi);
    std::vector<size_t> kolejnosc;
    for (const bool z_wymogiem : {true, false})
        for (size_t i = 0; i < k; ++i)
            if ((wymogi.zadania(i) != Wymog::brak) == z_wymogiem) kolejnosc.push_back(i);
    std::vector<std::vector<Wiersz>> grupy(gruppen, std::vector<Wiersz>(k));
    for (const size_t i : kolejnosc) {
        std::vector<Wiersz> zestaw = s.zadanie(wymogi.zadania(i));
        if (zestaw.empty()) zestaw = s.zadanie();
        for (size_t g = 0; g < gruppen; ++g) grupy[g][i] = zestaw[g];
    }
    return grupy;
}

// One group: a task whose row misses its requirement changes places with the
// first row after the sheet's, the shuffle continued, that meets it; where
// none does, with another task's row that meets it and whose own task its
// row suits.
void dla_wymogow(std::vector<Wiersz>& kolejka, size_t k, const Wymogi& wymogi, Losowanie& los) {
    size_t potasowane = k;
    for (size_t i = 0; i < k; ++i) {
        if (wymogi.ma_w(kolejka[i], i)) continue;
        std::optional<size_t> zamiana;
        for (size_t j = k; j < kolejka.size() && !zamiana; ++j) {
            if (j == potasowane) {
                std::swap(kolejka[j], kolejka[j + los.ponizej(static_cast<uint32_t>(kolejka.size() - j))]);
                ++potasowane;
            }
            if (wymogi.ma_w(kolejka[j], i)) zamiana = j;
        }
        for (size_t j = 0; j < k && !zamiana; ++j)
            if (j != i && wymogi.ma_w(kolejka[j], i) && wymogi.ma_w(kolejka[i], j)) zamiana = j;
        if (zamiana) std::swap(kolejka[i], kolejka[*zamiana]);
    }
}

// Too few classes: a task's row that misses its requirement changes places
// with another task's row of the same group that meets it and whose own task
// it suits, where no other group then has the same triangle in either place.
void zamiany_dla_wymogow(std::vector<std::vector<Wiersz>>& grupy, const Wymogi& wymogi) {
    const auto wolne = [&](size_t g, size_t i, Wiersz w) {
        for (size_t h = 0; h < grupy.size(); ++h)
            if (h != g && grupy[h][i] == w) return false;
        return true;
    };
    for (size_t g = 0; g < grupy.size(); ++g)
        for (size_t i = 0; i < grupy[g].size(); ++i) {
            if (wymogi.ma_w(grupy[g][i], i)) continue;
            for (size_t j = 0; j < grupy[g].size(); ++j) {
                const Wiersz a = grupy[g][i], b = grupy[g][j];
                if (j == i || !wymogi.ma_w(b, i) || !wymogi.ma_w(a, j) || !wolne(g, i, b) || !wolne(g, j, a)) continue;
                std::swap(grupy[g][i], grupy[g][j]);
                break;
            }
        }
}

// How much the tasks give up, isosceles-ness weighing most, the size least.
size_t ustepstwa(const std::vector<std::vector<Wiersz>>& grupy) {
    size_t suma = 0;
    for (size_t i = 0; i < grupy[0].size(); ++i) {
        const Roznice r = roznice(grupy, i);
        suma += (r.ramiona ? 100 : 0) + (r.kat ? 10 : 0) + (r.pasmo ? 1 : 0);
    }
    return suma;
}

// Group g reads the rows round from its own start, g * k while that is free.
// When there are fewer rows than the groups need, a start taken already moves
// on to the next free one, so that no two groups ask the same triangle in the
// same place; with fewer rows than groups some groups must be alike.
std::vector<std::vector<Wiersz>> po_kolei(const std::vector<Wiersz>& kolejka, size_t k, size_t gruppen) {
    const size_t potrzeba = std::min(kolejka.size(), k * gruppen);
    std::vector<std::vector<Wiersz>> grupy;
    std::vector<bool> zajety(potrzeba, false);
    for (size_t g = 0; g < gruppen; ++g) {
        size_t start = g * k % potrzeba;
        for (size_t krok = 0; zajety[start] && krok < potrzeba; ++krok) start = (start + 1) % potrzeba;
        zajety[start] = true;
        grupy.emplace_back();
        for (size_t i = 0; i < k; ++i) grupy.back().push_back(kolejka[(start + i) % potrzeba]);
    }
    return grupy;
}

// "bei Aufgabe 2", "bei den Aufgaben 2, 3 und 5".
std::string przy_zadaniach(const std::vector<size_t>& numery) {
    if (numery.size() == 1) return zlacz("bei Aufgabe ", liczba(numery[0]));
    std::string w = "bei den Aufgaben ";
    for (size_t i = 0; i < numery.size(); ++i)
        w += zlacz(i == 0 ? "" : i + 1 == numery.size() ? " und " : ", ", liczba(numery[i]));
    return w;
}

}  // namespace

std::string dreiecke_tekst(size_t n) { return n == 1 ? "1 Dreieck" : zlacz(liczba(n), " Dreiecke"); }

bool w_pasmie(int32_t mniejszy, int32_t wiekszy) {
    return int64_t{wiekszy} * 100 <= int64_t{mniejszy} * (100 + ROZRZUT_PROCENT);
}

std::string ocena_grup(const std::vector<std::vector<const WierszTabeli*>>& grupy, size_t wiersze, size_t klasy) {
    const auto numery = [](const std::vector<Wiersz>& g) {
        std::vector<int32_t> n;
        for (const Wiersz w : g) n.push_back(w->nr);
        return n;
    };
    for (size_t g = 0; g < grupy.size(); ++g)
        for (size_t h = 0; h < g; ++h)
            if (numery(grupy[g]) == numery(grupy[h]))
                return zlacz("die Filter lassen nur ", dreiecke_tekst(wiersze), " für ", liczba(grupy.size()),
                             " Gruppen übrig: Gruppen haben dieselben Aufgaben in derselben Reihenfolge");

    std::vector<std::string> czesci;
    std::set<int32_t> na_arkuszu;
    size_t zadan = 0;
    for (const auto& g : grupy)
        for (const Wiersz w : g) {
            na_arkuszu.insert(w->w.klasa);
            ++zadan;
        }
    if (na_arkuszu.size() < zadan)
        czesci.push_back(zlacz("die Filter lassen nur ", liczba(klasy), klasy == 1 ? " verschiedenes Dreieck" : " verschiedene Dreiecke",
                               " für ", liczba(zadan), " Aufgaben übrig: manche Dreiecke sind kongruent"));

    std::vector<size_t> ramiona, katy, pasmo;
    const size_t k = grupy.empty() ? 0 : grupy[0].size();
    for (size_t i = 0; i < k && grupy.size() > 1; ++i) {
        const Roznice r = roznice(grupy, i);
        if (r.ramiona) ramiona.push_back(i + 1);
        if (r.kat) katy.push_back(i + 1);
        if (r.pasmo) pasmo.push_back(i + 1);
    }
    std::vector<std::string> roznice;
    if (!ramiona.empty()) roznice.push_back(zlacz(przy_zadaniach(ramiona), " gleichschenklig nur in manchen Gruppen"));
    if (!katy.empty()) roznice.push_back(zlacz(przy_zadaniach(katy), " verschiedene Arten des größten Winkels"));
    if (!pasmo.empty())
        roznice.push_back(zlacz(przy_zadaniach(pasmo), " die längsten Seiten mehr als ", liczba(ROZRZUT_PROCENT),
                                " % verschieden"));
    if (!roznice.empty()) {
        std::string w = "die Gruppen sind nicht überall gleichwertig: ";
        for (size_t i = 0; i < roznice.size(); ++i) w += zlacz(i == 0 ? "" : ", ", roznice[i]);
        czesci.push_back(w);
    }
    std::string uwaga;
    for (size_t i = 0; i < czesci.size(); ++i) uwaga += zlacz(i == 0 ? "" : "; ", czesci[i]);
    return uwaga;
}

WylosowaneGrupy losuj_grupy(const std::vector<WierszTabeli>& kandydaci, size_t na_grupe, size_t gruppen, uint32_t ziarno,
                            const std::vector<Wymog>& wymogi_zadan) {
    const Wymogi wymogi(kandydaci, wymogi_zadan);
    std::vector<Wiersz> kolejka;
    for (const WierszTabeli& w : kandydaci) kolejka.push_back(&w);
    // One group shuffles only as far as its tasks, so that a seed keeps
    // giving the sheet it always gave.
    Losowanie los(ziarno);
    potasuj(kolejka, gruppen == 1 ? na_grupe : kolejka.size(), los);

    std::vector<std::vector<Wiersz>> grupy;
    size_t klasy_do = 0;
    for (const Wiersz w : kolejka) klasy_do = std::max(klasy_do, klasa(w) + 1);
    std::vector<bool> jest(klasy_do, false);
    std::vector<Wiersz> pierwsze, pozostale;
    for (const Wiersz w : kolejka) {
        (jest[klasa(w)] ? pozostale : pierwsze).push_back(w);
        jest[klasa(w)] = true;
    }
    if (gruppen == 1) {
        dla_wymogow(kolejka, na_grupe, wymogi, los);
        grupy.emplace_back(kolejka.begin(), kolejka.begin() + static_cast<std::ptrdiff_t>(na_grupe));
    } else if (pierwsze.size() >= na_grupe * gruppen) {
        // Task by task the draw can paint itself into a corner that another
        // shuffle avoids: a few more shuffles, the first with the fewest
        // tasks given up.
        size_t najmniej = SIZE_MAX;
        for (size_t proba = 0; proba < PROBY && najmniej > 0; ++proba) {
            if (proba > 0) potasuj(kolejka, kolejka.size(), los);
            std::vector<std::vector<Wiersz>> kandydat = sprawiedliwie(kolejka, na_grupe, gruppen, jest.size(), wymogi);
            if (const size_t ile = ustepstwa(kandydat); ile < najmniej) {
                najmniej = ile;
                grupy = std::move(kandydat);
            }
        }
    } else {
        // Too few classes for all tasks: each class once before any twice.
        pierwsze.insert(pierwsze.end(), pozostale.begin(), pozostale.end());
        grupy = po_kolei(pierwsze, na_grupe, gruppen);
        zamiany_dla_wymogow(grupy, wymogi);
    }

    WylosowaneGrupy wynik;
    for (const auto& g : grupy) {
        wynik.grupy.emplace_back();
        for (const Wiersz w : g) wynik.grupy.back().push_back(w->nr);
    }
    if (gruppen > 1) {
        size_t klasy = 0;
        for (const bool b : jest) klasy += b ? 1 : 0;
        wynik.uwaga = ocena_grup(grupy, kandydaci.size(), klasy);
    }
    return wynik;
}

}  // namespace dreiecke
