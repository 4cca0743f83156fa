#include "ekrany/opis.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arith/liczby_tekst.h"
#include "ekrany/dane_wejsciowe.h"
#include "ekrany/klawisze.h"
#include "ekrany/lista.h"
#include "ekrany/zapis_plikow.h"
#include "ekrany/zdarzenia.h"
#include "export/eksport_wyboru.h"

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

// The lines of the messages of a failed save in at most `wiersze` lines of
// `szerokosc`: each message on lines of its own, as many whole messages as
// fit, then a line with the number of the others. A first message too long
// for the room is cut, its last line ending in "...".
std::vector<std::string> linie_bledow(const std::vector<std::string>& bledy, size_t szerokosc, size_t wiersze) {
    std::vector<std::string> linie;
    size_t pokazane = 0;
    for (; pokazane < bledy.size(); ++pokazane) {
        std::vector<std::string> wlasne = zawin(bledy[pokazane], szerokosc);
        const size_t na_reszte = pokazane + 1 < bledy.size() ? 1 : 0;
        const size_t wolne = wiersze - linie.size() - na_reszte;
        if (wlasne.size() > wolne) {
            if (pokazane > 0 || wolne == 0) break;
            wlasne.resize(wolne);
            std::string& ostatnia = wlasne.back();
            ostatnia = ostatnia.substr(0, std::min(ostatnia.size(), szerokosc - 3)) + "...";
        }
        linie.insert(linie.end(), wlasne.begin(), wlasne.end());
    }
    if (const size_t reszta = bledy.size() - pokazane; reszta > 0)
        linie.push_back("... und " + std::to_string(reszta) + (reszta == 1 ? " weiterer Fehler" : " weitere Fehler"));
    return linie;
}

// Messages of a failed save below the menu lines, within the 117 x 27 screen;
// the prompt stays on its last line at the latest.
void pokaz_bledy(Konsola& k, const std::vector<std::string>& bledy) {
    constexpr int kolumna = 70, pierwszy_wiersz = 11, ostatni_wiersz = 27;
    constexpr size_t szerokosc = 117 - kolumna + 1;
    // A blank line and the prompt follow the messages.
    constexpr size_t wiersze = ostatni_wiersz - 2 - pierwszy_wiersz + 1;
    int wiersz = pierwszy_wiersz;
    for (const std::string& linia : linie_bledow(bledy, szerokosc, wiersze)) k.pisz_w(kolumna, wiersz++, linia);
    k.pisz_w(kolumna, wiersz + 1, "Weiter mit einer beliebigen Taste.");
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
        // Every file is attempted, even after one has failed; each failed
        // file (.zir, .svg, .ggb) has a message of its own.
        std::vector<std::string> bledy;
        auto zapisz = [&](const Zapisane& pliki) {
            for (const ZapisanyPlik& p : pliki)
                if (p.blad) bledy.push_back(*p.blad);
        };
        if (s.pamiec_3 == -1) {
            zapisz(pliki_2_trojk(s));
        } else {
            zapisz(pliki_trojk_trap(s));
            zapisz(pliki_trap(s));
            zapisz(pliki_rownol(s));
        }
        if (!bledy.empty()) pokaz_bledy(k, bledy);
        s.indeks = 2;
    }
    if (s.znak == 'N' || s.znak == 'n') s.indeks = 2;
    if (s.indeks == 2) dane_wejsciowe(s, k);
}

}  // namespace dreiecke
