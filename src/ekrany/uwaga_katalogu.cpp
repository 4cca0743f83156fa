/*
 * Turns the report of a catalogue read into German notice lines and shows them on the console.
 * linie_uwagi words the findings either for the screen, with umlauts spelled out and lines cut to
 * width, or for a text stream, whole. uwaga_katalogu prints the screen form and lets one key
 * decide whether the program goes on. An empty list of lines means there is nothing to report, and
 * then no key is read.
 */
#include "ekrany/uwaga_katalogu.h"

#include <cstddef>
#include <string>
#include <vector>

#include "arith/liczby_tekst.h"
#include "ekrany/zdarzenia.h"
#include "katalog/sprawdzenie.h"
#include "terminal/systemowa.h"

namespace dreiecke {

namespace {

constexpr int KOLUMNA = 3;
// The starting column itself is usable, hence the + 1: a screen of 80 columns would leave 78.
constexpr std::size_t SZEROKOSC = KOLUMNY_EKRANU - KOLUMNA + 1;

std::string tekst_pliku(const RaportPliku& p) {
    switch (p.odczyt) {
        case RaportPliku::Odczyt::brak: return p.sciezka + ": fehlt";
        case RaportPliku::Odczyt::nieczytelny: return p.sciezka + ": nicht lesbar";
        case RaportPliku::Odczyt::czytany: break;
    }
    return p.sciezka + ": " + tekst_calkowity(p.liczby) + " von " + tekst_calkowity(LICZBA_TROJKATOW) +
           " Zahlen gelesen";
}

std::string tekst_wady(Wada w, bool na_ekran) {
    switch (w) {
        case Wada::nie_dodatni: return "Wert nicht positiv";
        case Wada::za_duzy: return (na_ekran ? "Wert groesser als " : "Wert größer als ") + tekst_calkowity(NAJWIEKSZA_WARTOSC);
        case Wada::bok_b_niecalkowity: return "Seite b nicht ganzzahlig";
        case Wada::bok_c_niecalkowity: return "Seite c nicht ganzzahlig";
        case Wada::niewidoczny: return "Werte nicht genau darstellbar";
    }
    return {};
}

bool czy_kontynuacja(unsigned char b) { return (b & 0xC0) == 0x80; }

// Where each character of UTF-8 text starts, as the screen gives each one a
// cell: a lead byte with the continuation bytes it announces, or a byte that
// belongs to no character.
std::vector<std::size_t> poczatki_znakow(const std::string& tekst) {
    std::vector<std::size_t> poczatki;
    for (std::size_t i = 0; i < tekst.size();) {
        poczatki.push_back(i);
        const auto b = static_cast<unsigned char>(tekst[i++]);
        // C0, C1 and F5 upward start no valid character, so they count as one cell each, as does a
        // stray continuation byte.
        const int dalsze = (b >= 0xF0 && b <= 0xF4) ? 3 : (b >= 0xE0 && b <= 0xEF) ? 2 : (b >= 0xC2 && b <= 0xDF) ? 1 : 0;
        // Stops at the first byte that is no continuation, so a broken sequence does not swallow
        // the next character: E2 82 41 gives the starts 0 and 2.
        for (int n = 0; n < dalsze && i < tekst.size() && czy_kontynuacja(static_cast<unsigned char>(tekst[i])); ++n) ++i;
    }
    return poczatki;
}

// A long folder name keeps its end, where the file name is; cut between
// characters, never inside one.
std::string w_szerokosci(const std::string& linia) {
    const std::vector<std::size_t> poczatki = poczatki_znakow(linia);
    if (poczatki.size() <= SZEROKOSC) return linia;
    // The dots take three of the cells: with a width of 78 and 100 characters, the cut falls at
    // index 25 and the last 75 characters stay.
    return "..." + linia.substr(poczatki[poczatki.size() - (SZEROKOSC - 3)]);
}

}  // namespace

std::vector<std::string> linie_uwagi(const RaportKatalogu& raport, bool na_ekran) {
    if (raport.kompletny()) return {};
    std::vector<std::string> linie = {na_ekran ? "Der Dreieckskatalog ist unvollstaendig oder fehlerhaft."
                                               : "Der Dreieckskatalog ist unvollständig oder fehlerhaft.",
                                      ""};
    // A file that was read in full gets no line, even when some of its values are reported as bad
    // below.
    for (const RaportPliku& p : raport.pliki)
        if (p.odczyt != RaportPliku::Odczyt::czytany || p.liczby < LICZBA_TROJKATOW) linie.push_back(tekst_pliku(p));
    if (raport.bledne > 0) {
        linie.push_back("");
        linie.push_back(raport.bledne == 1 ? "1 Eintrag ist kein Dreieck dieses Katalogs:"
                                           : tekst_calkowity(raport.bledne) + (na_ekran ? " Eintraege" : " Einträge") +
                                                 " sind kein Dreieck dieses Katalogs:");
        for (const BlednyWpis& b : raport.pierwsze_bledne)
            linie.push_back("  Dreieck " + tekst_calkowity(b.numer) + ": " + tekst_wady(b.wada, na_ekran));
        // The report may hold fewer entries than it counts: 12 bad ones with 5 held give "und 7
        // weitere".
        const auto reszta = raport.bledne - static_cast<int32_t>(raport.pierwsze_bledne.size());
        if (reszta > 0) linie.push_back("  und " + tekst_calkowity(reszta) + " weitere");
    }
    linie.push_back("");
    linie.push_back("Das Programm arbeitet mit dem Gelesenen weiter; was fehlt, ist 0.");
    if (!na_ekran) return linie;
    linie.push_back("");
    linie.push_back("Weiter mit einer beliebigen Taste.");
    linie.push_back("E beendet das Programm.");
    for (std::string& linia : linie) linia = w_szerokosci(linia);
    return linie;
}

bool uwaga_katalogu(const RaportKatalogu& raport, Konsola& k) {
    const std::vector<std::string> linie = linie_uwagi(raport);
    if (linie.empty()) return true;
    k.czysc_ekran();
    int wiersz = 2;
    for (const std::string& linia : linie) k.pisz_w(KOLUMNA, wiersz++, linia);
    const int klawisz = czytaj_klawisz(k);
    // The end of input counts like E, so the program does not run on with nobody to answer.
    return klawisz != 'E' && klawisz != 'e' && klawisz != KONIEC_WEJSCIA;
}

}  // namespace dreiecke
