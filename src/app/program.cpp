#include "app/program.h"

#include <iostream>

#include "app/wyjscie.h"
#include "app/wykonanie.h"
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
    // One state for the whole run; static so that its tables live outside the stack.
    static Stan stan;
    Przebieg przebieg_wiersza;
    {
        // Everything is checked, and a subcommand run, before the console is
        // opened: a wrong call leaves the terminal as it was.
        const WyjscieUtf8 utf8;
        przebieg_wiersza = wykonaj_wiersz_polecen(argc, argv, stan, {std::cout, std::cerr, wyjscie_binarne});
    }
    if (przebieg_wiersza.status) return *przebieg_wiersza.status;
    const RaportKatalogu raport = wczytaj_katalog(stan, przebieg_wiersza.daten);
    auto konsola = otworz_konsole();
    if (czekaj_na_okno(*konsola) && uwaga_katalogu(raport, *konsola)) przebieg(stan, *konsola);
    return 0;
}

}  // namespace dreiecke
