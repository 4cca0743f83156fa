/*
 * Turns the options and a seed into a worksheet held as data. The triangles are chosen first, then
 * the options are checked and copied, and last one task is built for each chosen number. On an
 * error blad is set and the groups stay empty, so a caller has to look at blad before anything
 * else.
 */
#include "blatt/arkusz.h"

#include <utility>

#include "arith/zlacz.h"
#include "blatt/polecenie_powtorki.h"
#include "blatt/tresc_zadania.h"
#include "blatt/wybor_trojkatow.h"

namespace dreiecke {

Arkusz uloz_arkusz(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno) {
    Arkusz a;
    const WyborTrojkatow wybor = wybierz_trojkaty(s, o, ziarno);
    if (!wybor.blad.empty()) {
        a.blad = wybor.blad;
        return a;
    }
    a.titel = o.titel.empty() ? TYTUL_DOMYSLNY : o.titel;
    a.uwaga = wybor.uwaga;
    // Numbers named in the options involve no draw, so neither a seed nor a repeat command is
    // recorded.
    if (o.numery.empty()) {
        a.ziarno = ziarno;
        a.powtorka = polecenie_powtorki(o, ziarno);
    }
    // What belongs to a class test stands on a class test only.
    for (const auto& [dana, nazwa] : {std::pair{o.notenschluessel.has_value(), "--notenschluessel"},
                                      std::pair{o.zeit.has_value(), "--zeit"},
                                      std::pair{o.hilfsmittel.has_value(), "--hilfsmittel"}})
        if (dana && !o.test) {
            a.blad = zlacz(nazwa, " nur zusammen mit --test");
            return a;
        }
    a.punkte = o.punkte || o.test;
    a.test = o.test;
    a.klucz = o.notenschluessel.value_or(KLUCZ_DOMYSLNY);
    a.zeit = o.zeit;
    a.hilfsmittel = o.hilfsmittel.value_or("");
    a.zapis = {o.einheit, o.dezimal};
    a.karos = o.karos;
    a.loesungen = o.loesungen;
    // The catalogue asked once for the whole sheet; the numbers are checked.
    const std::vector<WierszTabeli> katalog = caly_katalog(s);
    for (const std::vector<int32_t>& numery : wybor.grupy) {
        a.grupy.emplace_back();
        a.punkte_grup.push_back(0);
        for (size_t i = 0; i < numery.size(); ++i) {
            // Numbers count from 1, rows from 0: number 7 is katalog[6]. The position i picks the
            // kind, which gives the groups matching tasks. The reference z holds until the next
            // emplace_back on this group.
            const Zadanie& z = a.grupy.back().emplace_back(zadanie(
                katalog[static_cast<size_t>(numery[i] - 1)], rodzaj_zadania(o.aufgaben, i), a.zapis, strona_sama(i)));
            a.punkte_grup.back() += z.punkte;
            if (const std::string u = uwaga_konstrukcji(z); !u.empty()) {
                const std::string grupa = wybor.grupy.size() > 1 ? zlacz("Gruppe ", nazwa_grupy(a.grupy.size() - 1), ", ") : "";
                dodaj_uwage(a.uwaga, zlacz(grupa, tytul_rozwiazania(z, i), ": ", u));
            }
        }
    }
    return a;
}

void dodaj_uwage(std::string& uwagi, const std::string& uwaga) { uwagi += zlacz(uwagi.empty() ? "" : "\n", uwaga); }

// Meant for i from 0 to 25, A to Z.
std::string nazwa_grupy(size_t i) { return std::string(1, static_cast<char>('A' + i)); }

}  // namespace dreiecke
