// The worksheet tab: every option of `dreiecke blatt` as a field named like
// the option; the files as the command writes them, with the seed the script
// drew when none was given: web_blatt gives the first (arbeitsblatt.html,
// arbeitsblatt.odt or fragen.xml, the preview), web_blatt_dateien all of them
// (with --loesungen getrennt the solutions too), web_blatt_hinweise the
// notices the command line prints on standard error for the last of them.
// The messages name the page's controls, not the options.
#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/klucz_ocen.h"
#include "blatt/opcje_blatt.h"
#include "blatt/pliki_arkusza.h"
#include "blatt/rodzaje_z_tekstu.h"
#include "web/filtr_strony.h"
#include "web/katalog_strony.h"
#include "web/protokol.h"
#include "web/slowa_strony.h"

using namespace dreiecke;

namespace {

// The words of a list field, split at blanks and commas.
std::vector<std::string> slowa(const std::string& tekst) {
    std::vector<std::string> wynik;
    std::string slowo;
    for (const char c : tekst + ' ') {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!slowo.empty()) wynik.push_back(slowo);
            slowo.clear();
        } else {
            slowo += c;
        }
    }
    return wynik;
}

// Whether the field names triangles at all (a wrong word counts: it is told
// beside this field, and the sheet needs no seed then).
bool numery(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    const std::vector<std::string> wpisane = slowa(web::tekst(p, "nummern"));
    for (const std::string& slowo : wpisane) {
        const OdczytLiczby nr = liczba_z_tekstu(slowo, NUMER_TROJKATA);
        if (!nr.wartosc) {
            b.dodaj("nummern", nr.blad);
            break;
        }
        o.numery.push_back(static_cast<int32_t>(*nr.wartosc));
    }
    return !wpisane.empty();
}

// No field is the default, as --aufgaben left out; the page sends one only
// where the boxes ticked differ from it, so an empty one has none ticked.
void aufgaben(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    if (!p.contains("aufgaben")) return;
    const std::string lista = web::tekst(p, "aufgaben");
    if (lista.find_first_not_of(" \t") == std::string::npos) {
        b.dodaj("aufgaben", "keine Aufgabenart angekreuzt");
        return;
    }
    OdczytRodzajow odczyt = rodzaje_z_tekstu(lista);
    if (!odczyt.blad.empty()) b.dodaj("aufgaben", odczyt.blad);
    o.aufgaben = std::move(odczyt.rodzaje);
}

// How the values are written, the format, and what a class test adds; the
// format field holds what --format takes, the page's buttons set it.
void zapis_i_test(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    if (const auto f = web::wybor(p, "format", NAZWY_FORMATOW, "es Format", b)) o.format = static_cast<FormatBlatt>(*f);
    if (const auto j = web::wybor(p, "einheit", NAZWY_JEDNOSTEK, "e Einheit", b)) o.einheit = static_cast<Jednostka>(*j);
    if (const auto l = web::wybor(p, "loesungen", NAZWY_LOESUNGEN, "e Angabe", b)) o.loesungen = static_cast<Loesungen>(*l);
    if (const auto d = web::liczba_opcjonalna(p, "dezimal", MIEJSCA_PO_PRZECINKU, b)) o.dezimal = static_cast<int32_t>(*d);
    o.karos = web::tekst(p, "karos") == "1";
    o.test = web::tekst(p, "test") == "1";
    if (const std::string k = web::tekst(p, "notenschluessel"); !k.empty()) {
        const OdczytKlucza odczyt = klucz_z_tekstu(k);
        if (odczyt.klucz) {
            o.notenschluessel = odczyt.klucz;
        } else {
            b.dodaj("notenschluessel", odczyt.blad);
        }
    }
    if (const auto z = web::liczba_opcjonalna(p, "zeit", CZAS_PRACY, b)) o.zeit = static_cast<int32_t>(*z);
    if (const std::string h = web::tekst(p, "hilfsmittel"); !h.empty()) o.hilfsmittel = h;
}

// The sheet's messages name the fields as the page labels them.
constexpr NazwyOpcji NAZWY_POL{"„Dreiecksnummern“", "„Anzahl je Gruppe“", "die Filter für die Ziehung"};

// The notices of the last sheet made, a line each.
std::string uwagi;

// The field a message of the sheet speaks of: a filter's beside the first
// filter filled in.
std::string_view pole_bledu(std::string_view blad, const web::Pola& p) {
    if (blad.starts_with("die Filter")) {
        const std::string_view filtr = web::pierwszy_filtr(p);
        return filtr.empty() ? "anzahl" : filtr;
    }
    constexpr std::pair<std::string_view, std::string_view> POCZATKI[] = {
        {"--gruppen", "gruppen"},
        {"--anzahl", "anzahl"},
        {"entweder", "anzahl"},
        {"--von", "bis"},
        {"--bis", "bis"},
        {"--min-seite", "max-seite"},
        {"--notenschluessel", "notenschluessel"},
        {"--zeit", "zeit"},
        {"--hilfsmittel", "hilfsmittel"},
        {"--karos", "karos"},
        {"--loesungen", "loesungen"}};
    for (const auto& [poczatek, pole] : POCZATKI)
        if (blad.starts_with(poczatek)) return pole;
    return "nummern";
}

// The sheet of the request's fields, or the messages (then `wynik` is BLEDY).
std::optional<Pliki> pliki_z_pol(int& wynik) {
    const web::Pola p = web::pola_wejscia();
    web::Bledy b(web::slowami_strony);
    OpcjeBlatt o;
    uwagi.clear();
    o.nazwy = NAZWY_POL;
    const bool numery_podane = numery(p, o, b);
    if (const auto anzahl = web::liczba_opcjonalna(p, "anzahl", ANZAHL_ZADAN, b)) o.anzahl = static_cast<int32_t>(*anzahl);
    if (const auto gruppen = web::liczba_opcjonalna(p, "gruppen", LICZBA_GRUP, b)) o.gruppen = static_cast<int32_t>(*gruppen);
    // Drawn triangles need the seed the page shows; given numbers need none.
    const auto ziarno =
        numery_podane ? web::liczba_opcjonalna(p, "zufall", ZIARNO, b) : web::liczba(p, "zufall", ZIARNO, b);
    if (ziarno) o.zufall = static_cast<uint32_t>(*ziarno);
    o.titel = web::tekst(p, "titel");
    aufgaben(p, o, b);
    o.punkte = web::tekst(p, "punkte") == "1";
    zapis_i_test(p, o, b);
    // A filter typed at its default value counts too: numbers with filters are refused as on the command line.
    o.filtr_gegeben = !web::pierwszy_filtr(p).empty();
    o.filtr = web::filtr_z_pol(p, b);
    if (!b.puste()) {
        wynik = b.zglos();
        return std::nullopt;
    }
    PlikiBlatt blatt = pliki_blatt(web::stan(), o, o.zufall.value_or(0));
    if (!blatt.blad.empty()) {
        b.dodaj(pole_bledu(blatt.blad, p), blatt.blad);
        wynik = b.zglos();
        return std::nullopt;
    }
    uwagi = std::move(blatt.uwaga);
    Pliki pliki = std::move(blatt.pliki);
    for (const Plik& plik : pliki)
        if (!plik.blad.empty()) {
            b.dodaj("format", plik.nazwa + " nicht erstellt: " + plik.blad);
            wynik = b.zglos();
            return std::nullopt;
        }
    wynik = web::WYNIK;
    return pliki;
}

}  // namespace

// The first file: the one the preview shows.
DREIECKE_WEB_EKSPORT(web_blatt) int web_blatt() {
    int wynik = web::BLEDY;
    if (std::optional<Pliki> pliki = pliki_z_pol(wynik)) web::odpowiedz(std::move(pliki->front().tresc));
    return wynik;
}

// Every file, as the script unpacks a construction's (web::jako_pliki).
DREIECKE_WEB_EKSPORT(web_blatt_dateien) int web_blatt_dateien() {
    int wynik = web::BLEDY;
    if (const std::optional<Pliki> pliki = pliki_z_pol(wynik)) web::odpowiedz(web::jako_pliki(*pliki));
    return wynik;
}

// What the command line would add on standard error, without its prefix.
DREIECKE_WEB_EKSPORT(web_blatt_hinweise) int web_blatt_hinweise() {
    web::odpowiedz(uwagi);
    return web::WYNIK;
}
