#include "app/program.h"

#include "ekrany/dane_wejsciowe.h"
#include "ekrany/lista.h"
#include "ekrany/menu_wyboru.h"
#include "ekrany/opis.h"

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

}  // namespace dreiecke
