#include "app/program.h"

#include <iostream>

#include "app/polecenia_cli.h"
#include "app/wiersz_polecen.h"
#include "ekrany/dane_wejsciowe.h"
#include "ekrany/lista.h"
#include "ekrany/menu_wyboru.h"
#include "ekrany/okno_za_male.h"
#include "ekrany/opis.h"
#include "ekrany/uwaga_katalogu.h"
#include "katalog/zrodlo.h"
#include "terminal/systemowa.h"

namespace dreiecke {

void przebieg(Stan& s, Konsola& k) {
    s.prawdaa = true;
    dane_wejsciowe(s, k);
    while (s.prawdaa) {
        if (s.indeks == 1 || s.indeks == 2) {
            wyswietl_liste(s, k);
            MENU_1(s, k);
        }
        // Same pass: the description screen follows the key that asked for it.
        if (s.indeks == 3) zapis_dwoch_numerow_lub_3(s, k);
    }
}

int uruchom(int argc, const char* const* argv) {
    Ustawienia ustawienia;
    OpcjeRysunkow rysunki;
    // One state for the whole run; static so that its tables live outside the stack.
    static Stan stan;
    const auto wczytaj = [&] {
        stan.folder_zapisu = ustawienia.ziel;
        stan.rysunki = rysunki.svg;
        return wczytaj_katalog(stan, ustawienia.daten);
    };
    const auto wiersz = zbuduj_wiersz_polecen(ustawienia);
    // A subcommand runs at the end of the parse and ends the program there; the
    // notice on an incomplete catalogue goes to standard error.
    dodaj_polecenia(*wiersz, rysunki, [&]() -> Stan& {
        for (const std::string& linia : linie_uwagi(wczytaj())) std::cerr << "dreiecke: " << linia << '\n';
        return stan;
    });
    // Everything is checked before the console is opened: a wrong call leaves
    // the terminal as it was.
    if (const auto status = przetworz_wiersz_polecen(*wiersz, argc, argv)) return *status;
    const RaportKatalogu raport = wczytaj();
    auto konsola = otworz_konsole();
    if (czekaj_na_okno(*konsola) && uwaga_katalogu(raport, *konsola)) przebieg(stan, *konsola);
    return 0;
}

}  // namespace dreiecke
