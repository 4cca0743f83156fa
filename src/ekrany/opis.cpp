#include "ekrany/opis.h"

#include <string>
#include <vector>

#include "arith/liczby_tekst.h"
#include "ekrany/dane_wejsciowe.h"
#include "ekrany/klawisze.h"
#include "ekrany/lista.h"
#include "ekrany/zdarzenia.h"
#include "export/eksport_wyboru.h"
#include "export/zapis.h"

namespace dreiecke {

namespace {

// Number, block, slot copy and layout of the triangle of one selection.
void pokaz_trojkat(Stan& s, Konsola& k, int32_t wybor, int32_t slot) {
    s.numer_2 = wybor - 1;
    k.pisz_w(2, s.wiersz, tekst_calkowity(int64_t{s.numer_2} + 1) + ")");
    lista_trojkatow(s, k, 0);   // derives the triangle that the copy takes
    umiesc_trojkat(s, slot);
}

// One upper base: a non-number counts as 0.
int32_t podstawa(Konsola& k, int wiersz, const char* nazwa) {
    k.pisz_w(2, wiersz, nazwa);
    k.pisz_w(2, wiersz + 1, "Eingeben obere gegenstand b= ");
    const Wpis wpis = czytaj_liczbe(k);
    return wpis.rodzaj == Wpis::Rodzaj::liczba ? wpis.wartosc : 0;
}

void naglowek(Konsola& k, const char* tytul, size_t dlugosc_kreski) {
    k.czysc_ekran();
    k.pisz_w(45, 1, tytul);
    k.pisz_w(45, 2, std::string(dlugosc_kreski, '='));
}

// Lines of at most szerokosc characters, broken between words; the blank at
// a break is dropped, and only a word longer than a line is cut.
std::vector<std::string> zawin(const std::string& tekst, size_t szerokosc) {
    std::vector<std::string> linie;
    std::string linia;
    size_t od = 0;
    while (od < tekst.size()) {
        size_t koniec = tekst.find(' ', od);
        if (koniec == std::string::npos) koniec = tekst.size();
        std::string slowo = tekst.substr(od, koniec - od);
        od = koniec + 1;
        if (!linia.empty() && linia.size() + 1 + slowo.size() <= szerokosc) {
            linia += ' ';
            linia += slowo;
            continue;
        }
        if (!linia.empty()) linie.push_back(linia);
        while (slowo.size() > szerokosc) {
            linie.push_back(slowo.substr(0, szerokosc));
            slowo.erase(0, szerokosc);
        }
        linia = slowo;
    }
    if (!linia.empty() || linie.empty()) linie.push_back(linia);
    return linie;
}

// Messages of a failed save below the menu lines, within the screen's width.
void pokaz_bledy(Konsola& k, const std::vector<std::string>& bledy) {
    constexpr size_t szerokosc = 117 - 70 + 1;
    int wiersz = 11;
    for (const std::string& blad : bledy)
        for (const std::string& linia : zawin(blad, szerokosc)) k.pisz_w(70, wiersz++, linia);
    k.pisz_w(70, wiersz + 1, "Weiter mit einer beliebigen Taste.");
    // Any key, special ones too; at the end of input there is nothing to wait for.
    czytaj_klawisz(k);
}

}  // namespace

void zapis_dwoch_numerow_lub_3(Stan& s, Konsola& k) {
    if (s.pamiec_3 == -1) {
        naglowek(k, "BESCHREIBUNG ZWEI DREIECKEN", 28);
        s.wiersz = 5;
        pokaz_trojkat(s, k, s.pamiec_1, 0);
        ++s.wiersz;
        pokaz_trojkat(s, k, s.pamiec_2, 1);
    } else {
        naglowek(k, "BESCHREIBUNG DREIECKE, TRAPEZE, PARALLEOGRAMME", 49);
        s.wiersz = 5;
        pokaz_trojkat(s, k, s.pamiec_3, 0);
        ++s.wiersz;
        ustaw_podstawe(s, 0, podstawa(k, s.wiersz, "TRAPEZ 1"));
        ustaw_podstawe(s, 1, podstawa(k, s.wiersz + 2, "TRAPEZ RECHTWINKLINGEN 1"));
        ustaw_podstawe(s, 2, podstawa(k, s.wiersz + 4, "TRAPEZ RECHTWINKLINGEN 2"));
        uloz_figury_jednego(s);
    }
    MENU_2(s, k);
}

void MENU_2(Stan& s, Konsola& k) {
    k.pisz_w(70, 5, "E - Ende Programm");
    k.pisz_w(70, 7, "B - beschreibung Computerdatei und zeig Liste");
    k.pisz_w(70, 9, "N - nicht beschreibung und zeig Liste ");

    czytaj_klawisz_menu(s, k, {'E', 'e', 'B', 'b', 'N', 'n'});

    if (s.znak == 'E' || s.znak == 'e') s.prawdaa = false;
    if (s.znak == 'B' || s.znak == 'b') {
        // Every file is attempted, even after one has failed.
        std::vector<std::string> bledy;
        auto zapisz = [&](BladZapisu blad) {
            if (blad) bledy.push_back(*blad);
        };
        if (s.pamiec_3 == -1) {
            zapisz(zapisz_zbior_2_trojk(s));
        } else {
            zapisz(zapisz_zbiory_trojk_trap(s));
            zapisz(zapisz_zbiory_trap(s));
            zapisz(zapisz_zbiory_rownol(s));
        }
        if (!bledy.empty()) pokaz_bledy(k, bledy);
        s.indeks = 2;
    }
    if (s.znak == 'N' || s.znak == 'n') s.indeks = 2;
    if (s.indeks == 2) dane_wejsciowe(s, k);
}

}  // namespace dreiecke
