#include "app/program.h"

#include "console/lista.h"
#include "console/menu_wyboru.h"
#include "console/opis.h"

namespace dreiecke {

void dane_wejsciowe(Stan& s, Konsola& k) {
    s.numer = 1;
    s.indeks = 1;
    s.numer_3 = 0;
    s.pamiec_1 = -1;
    s.pamiec_2 = -1;
    s.pamiec_3 = -1;
    k.czysc_ekran();
}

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
