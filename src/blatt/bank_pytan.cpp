/*
 * Pairs each distinct kind of task with each distinct triangle, so 3 kinds and 4 triangles give 12
 * questions, stored as one list per kind. Options that belong to paper are refused before a
 * triangle is chosen, then an error of the choice itself is passed on. In both cases blad is set
 * and rodzaje stays empty, so a caller has to look at blad first.
 */
#include "blatt/bank_pytan.h"

#include <algorithm>
#include <utility>

#include "arith/zlacz.h"
#include "blatt/arkusz.h"
#include "blatt/polecenie_powtorki.h"
#include "blatt/pytania_moodle.h"
#include "blatt/wybor_trojkatow.h"

namespace dreiecke {

namespace {

template <typename T>
std::vector<T> bez_powtorzen(const std::vector<T>& lista) {
    // Keeps the first of equal entries and their order: 5, 2, 5, 9 gives 5, 2, 9. Searching the
    // result so far asks nothing of T but equality and suits short lists.
    std::vector<T> wynik;
    for (const T& x : lista)
        if (std::find(wynik.begin(), wynik.end(), x) == wynik.end()) wynik.push_back(x);
    return wynik;
}

// The first option of o that only a sheet on paper has, as its usage error.
std::string tylko_na_papierze(const OpcjeBlatt& o) {
    const std::pair<bool, const char*> OPCJE[] = {
        {o.gruppen != 1, "--gruppen: ein Fragenpool (--format moodle) hat keine Gruppen, jede Zufallsfrage zieht ein "
                         "anderes Dreieck"},
        {o.karos, "--karos: ein Fragenpool (--format moodle) hat keine Antwortfelder auf Papier"},
        {o.loesungen != Loesungen::zusammen,
         "--loesungen: ein Fragenpool (--format moodle) gibt die Lösung als allgemeines Feedback; wann es zu sehen "
         "ist, stellen die Überprüfungsoptionen des Tests in Moodle ein"},
        {o.notenschluessel.has_value(),
         "--notenschluessel: ein Fragenpool (--format moodle) hat keinen Notenschlüssel; die Bewertungsgrenzen "
         "stellt der Test in Moodle ein"},
        {o.zeit.has_value(),
         "--zeit: ein Fragenpool (--format moodle) hat keine Bearbeitungszeit; die Zeitbegrenzung stellt der Test "
         "in Moodle ein"},
        {o.hilfsmittel.has_value(),
         "--hilfsmittel: ein Fragenpool (--format moodle) nennt keine Hilfsmittel; sie gehören in die "
         "Beschreibung des Tests in Moodle"},
    };
    for (const auto& [dana, blad] : OPCJE)
        if (dana) return blad;
    return "";
}

}  // namespace

BankPytan uloz_bank(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno) {
    BankPytan b;
    b.blad = tylko_na_papierze(o);
    if (!b.blad.empty()) return b;
    const WyborTrojkatow wybor = wybierz_trojkaty(s, o, ziarno, false);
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
    b.punkte = o.punkte || o.test;
    const Zapis zapis{o.einheit, o.dezimal.value_or(MIEJSCA_PYTAN)};
    const std::vector<WierszTabeli> katalog = caly_katalog(s);
    // tylko_na_papierze has let through only --gruppen 1, so the first group is the one to read.
    const std::vector<int32_t> numery = bez_powtorzen(wybor.grupy.at(0));
    for (const RodzajZadania rodzaj : bez_powtorzen(rodzaje_zadan(o.aufgaben))) {
        b.rodzaje.emplace_back();
        // A quiz has no pages: a construction may take a page of its own.
        for (const int32_t nr : numery) {
            // Numbers count from 1, rows from 0. The reference z is valid until the next question
            // joins this list, since the vector may then move its elements.
            const Zadanie& z =
                b.rodzaje.back().emplace_back(zadanie(katalog[static_cast<size_t>(nr - 1)], rodzaj, zapis, true));
            if (const std::string u = uwaga_konstrukcji(z); !u.empty())
                dodaj_uwage(b.uwaga, zlacz(tytul_rodzaju(rodzaj), " – Dreieck Nr. ", std::to_string(z.nr), ": ", u));
        }
    }
    return b;
}

}  // namespace dreiecke
