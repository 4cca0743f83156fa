#include "blatt/bank_pytan.h"

#include <algorithm>

#include "blatt/polecenie_powtorki.h"
#include "blatt/wybor_trojkatow.h"

namespace dreiecke {

namespace {

template <typename T>
std::vector<T> bez_powtorzen(const std::vector<T>& lista) {
    std::vector<T> wynik;
    for (const T& x : lista)
        if (std::find(wynik.begin(), wynik.end(), x) == wynik.end()) wynik.push_back(x);
    return wynik;
}

}  // namespace

BankPytan uloz_bank(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno) {
    BankPytan b;
    if (o.gruppen != 1) {
        b.blad = "--gruppen: ein Fragenpool (--format moodle) hat keine Gruppen, jede Zufallsfrage zieht ein "
                 "anderes Dreieck";
        return b;
    }
    const WyborTrojkatow wybor = wybierz_trojkaty(s, o, ziarno);
    if (!wybor.blad.empty()) {
        b.blad = wybor.blad;
        return b;
    }
    b.titel = o.titel;
    b.uwaga = wybor.uwaga;
    if (o.numery.empty()) {
        b.ziarno = ziarno;
        b.powtorka = polecenie_powtorki(o, ziarno);
    }
    b.punkte = o.punkte;
    std::vector<WierszTabeli> wiersze;
    for (const int32_t nr : bez_powtorzen(wybor.grupy.at(0))) {
        FiltrTabeli jeden;
        jeden.od = jeden.do_ = nr;
        for (WierszTabeli& w : wiersze_tabeli(s, jeden)) wiersze.push_back(std::move(w));
    }
    for (const RodzajZadania rodzaj : bez_powtorzen(rodzaje_zadan(o.aufgaben))) {
        b.rodzaje.emplace_back();
        for (const WierszTabeli& w : wiersze) b.rodzaje.back().push_back(zadanie(w, rodzaj));
    }
    return b;
}

}  // namespace dreiecke
