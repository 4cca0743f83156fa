/*
 * Shows the commands and selections beside the list, reads one command and applies it to the
 * shared state. MENU_1 does not redraw the list; a new numer or mark appears when wyswietl_liste
 * next runs. A request for the description is passed on as indeks 3, the end of the program as
 * prawdaa false.
 */
#include "ekrany/menu_wyboru.h"

#include <string>

#include "arith/liczby_tekst.h"
#include "ekrany/klawisze.h"
#include "ekrany/zdarzenia.h"

namespace dreiecke {

namespace {

const std::string PUSTY_WYBOR(21, ' ');   // covers "Beschreiben nr 1: 973"

void linia_wyboru(Konsola& k, int wiersz, const char* tekst, int32_t pamiec) {
    // The blanks wipe the line of a dropped selection. A shorter number never has to cover a
    // longer one, because a selection goes back to -1 before it can take another triangle.
    k.pisz_w(70, wiersz, pamiec != -1 ? tekst + tekst_calkowity(pamiec) : PUSTY_WYBOR);
}

}  // namespace

void MENU_1(Stan& s, Konsola& k) {
    k.pisz_w(70, 12, "N - nachste  F - fruher Daten  R - nummer ");
    k.pisz_w(70, 14, "3/1/2 - beschreiben/kassieren  nr 3/1/2");
    k.pisz_w(70, 17, "B - beschreibung nummer 1 und 2 oder nummer 3");
    k.pisz_w(70, 10, "E - Ende Programm");
    linia_wyboru(k, 19, "Beschreiben nr 1: ", s.pamiec_1);
    linia_wyboru(k, 20, "Beschreiben nr 2: ", s.pamiec_2);
    linia_wyboru(k, 21, "Beschreiben nr 3: ", s.pamiec_3);
    if (s.pamiec_3 != -1) {
        // Selections 1 and 2 are hidden while selection 3 is set.
        k.pisz_w(70, 19, PUSTY_WYBOR);
        k.pisz_w(70, 20, PUSTY_WYBOR);
    }

    czytaj_klawisz_menu(s, k, {'N', 'n', 'F', 'f', 'R', 'r', '3', '1', '2', 'B', 'b', 'E', 'e'});

    switch (s.znak) {
        case 'N':
        case 'n':
            if (++s.numer > LICZBA_TROJKATOW) s.numer = LICZBA_TROJKATOW;
            break;
        case 'F':
        case 'f':
            if (--s.numer <= 0) s.numer = 1;
            break;
        case 'R':
        case 'r':
            podaj_numer(s, k);
            break;
        case '3':
            // The key toggles: a set selection is cleared whichever triangle is current. A
            // triangle already held as selection 1 or 2 is not taken, and pamiec_3 stays at -1.
            if (s.pamiec_3 == -1 && s.numer != s.pamiec_2 && s.numer != s.pamiec_1)
                s.pamiec_3 = s.numer;
            else
                s.pamiec_3 = -1;
            break;
        case '1':
            // The comparison with pamiec_2, and its counterpart under key 2, keep the two
            // selections on different triangles.
            if (s.pamiec_1 == -1 && s.numer != s.pamiec_2)
                s.pamiec_1 = s.numer;
            else
                s.pamiec_1 = -1;
            break;
        case '2':
            if (s.pamiec_2 == -1 && s.numer != s.pamiec_1)
                s.pamiec_2 = s.numer;
            else
                s.pamiec_2 = -1;
            break;
        case 'B':
        case 'b':
            // The description needs either both selections 1 and 2 or selection 3; otherwise
            // indeks keeps its value and the key has no effect.
            if (s.pamiec_1 != -1 && s.pamiec_2 != -1) s.indeks = 3;
            if (s.pamiec_3 != -1) s.indeks = 3;
            break;
        default:   // E, e
            s.prawdaa = false;
            break;
    }
}

void podaj_numer(Stan& s, Konsola& k) {
    // Kept because numer is set to 0 below to enter the loop, and 0 is no valid triangle to leave
    // behind.
    const int32_t poprzedni = s.numer;
    const std::string pusto(48, ' ');
    s.numer = 0;
    while (s.numer <= 0 || s.numer > LICZBA_TROJKATOW) {
        // Runs before every prompt, so a rejected entry is wiped as well; 48 blanks from column 70
        // reach column 117.
        k.pisz_w(70, 12, pusto);
        k.pisz_w(70, 14, pusto);
        k.pisz_w(70, 16, pusto);
        k.pisz_w(70, 14, "Gib die Nummer (od 1 do 973): ");
        const Wpis wpis = czytaj_liczbe(k);
        if (wpis.rodzaj == Wpis::Rodzaj::koniec) {
            // No more input: end as E does, with a valid current triangle.
            s.numer = poprzedni;
            s.prawdaa = false;
            return;
        }
        // An entry that is no number becomes 0, which the loop condition rejects like any number
        // out of range.
        s.numer = wpis.rodzaj == Wpis::Rodzaj::liczba ? wpis.wartosc : 0;
    }
}

}  // namespace dreiecke
