// The worksheet tab: every option of `dreiecke blatt` as a field named like
// the option; the files as the command writes them, with the seed the script
// drew when none was given: web_blatt gives the first (arbeitsblatt.html or
// arbeitsblatt.odt, the preview), web_blatt_dateien all of them (with
// --loesungen getrennt the solutions too).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "blatt/arkusz.h"
#include "blatt/klucz_ocen.h"
#include "blatt/opcje_blatt.h"
#include "blatt/pliki_arkusza.h"
#include "web/filtr_strony.h"
#include "web/katalog_strony.h"
#include "web/protokol.h"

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

void numery(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    for (const std::string& slowo : slowa(web::tekst(p, "nummern"))) {
        const OdczytLiczby nr = liczba_z_tekstu(slowo, NUMER_TROJKATA);
        if (!nr.wartosc) {
            b.dodaj("nummern", nr.blad);
            return;
        }
        o.numery.push_back(static_cast<int32_t>(*nr.wartosc));
    }
}

void aufgaben(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    for (const std::string& slowo : slowa(web::tekst(p, "aufgaben"))) {
        bool znane = false;
        for (size_t i = 0; i < NAZWY_RODZAJOW.size(); ++i)
            if (slowo == NAZWY_RODZAJOW[i]) {
                o.aufgaben.push_back(static_cast<RodzajZadania>(i));
                znane = true;
            }
        if (!znane) {
            std::string znane_nazwy;
            for (size_t i = 0; i < NAZWY_RODZAJOW.size(); ++i)
                znane_nazwy += std::string(i == 0 ? "" : i + 1 == NAZWY_RODZAJOW.size() ? " oder " : ", ") +
                               NAZWY_RODZAJOW[i];
            b.dodaj("aufgaben", "unbekannte Aufgabenart: " + slowo + " (" + znane_nazwy + ")");
            return;
        }
    }
}

// The format field holds what --format takes; the page's buttons set it.
void format(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    const std::string f = web::tekst(p, "format");
    if (f == "odt")
        o.format = FormatBlatt::odt;
    else if (!f.empty() && f != "html")
        b.dodaj("format", "unbekanntes Format: " + f + " (html oder odt)");
}

// A field that holds one of the option's words, by its index.
template <typename T, size_t N>
void slowo_opcji(const web::Pola& p, const char* pole, const std::array<const char*, N>& nazwy, const char* opis,
                 T& wartosc, web::Bledy& b) {
    const std::string t = web::tekst(p, pole);
    if (t.empty()) return;
    std::string lista;
    for (size_t i = 0; i < nazwy.size(); ++i) {
        if (t == nazwy[i]) {
            wartosc = static_cast<T>(i);
            return;
        }
        lista += std::string(i == 0 ? "" : i + 1 == nazwy.size() ? " oder " : ", ") + nazwy[i];
    }
    b.dodaj(pole, std::string("unbekannt") + opis + ": " + t + " (" + lista + ")");
}

// What a class test adds, and how the values are written.
void test_i_zapis(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    slowo_opcji(p, "einheit", NAZWY_JEDNOSTEK, "e Einheit", o.einheit, b);
    slowo_opcji(p, "loesungen", NAZWY_LOESUNGEN, "e Angabe", o.loesungen, b);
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

// The sheet's own messages go beside the field they speak of.
std::string_view pole_bledu(std::string_view blad) {
    constexpr std::pair<std::string_view, std::string_view> POCZATKI[] = {
        {"--gruppen", "gruppen"}, {"--anzahl", "anzahl"}, {"entweder", "anzahl"}, {"die Filter", "von"},
        {"--von", "bis"},         {"--bis", "bis"},         {"--notenschluessel", "notenschluessel"},
        {"--zeit", "zeit"},       {"--hilfsmittel", "hilfsmittel"}};
    for (const auto& [poczatek, pole] : POCZATKI)
        if (blad.substr(0, poczatek.size()) == poczatek) return pole;
    return "nummern";
}

// The sheet of the request's fields, or the messages (then `wynik` is BLEDY).
std::optional<Pliki> pliki_z_pol(int& wynik) {
    const web::Pola p = web::pola_wejscia();
    web::Bledy b;
    OpcjeBlatt o;
    numery(p, o, b);
    if (const auto anzahl = web::liczba_opcjonalna(p, "anzahl", ANZAHL_ZADAN, b)) o.anzahl = static_cast<int32_t>(*anzahl);
    if (const auto gruppen = web::liczba_opcjonalna(p, "gruppen", LICZBA_GRUP, b)) o.gruppen = static_cast<int32_t>(*gruppen);
    // Drawn triangles need the seed the page shows; given numbers need none.
    std::optional<int64_t> ziarno;
    if (o.numery.empty() || !web::tekst(p, "zufall").empty()) ziarno = web::liczba(p, "zufall", ZIARNO, b);
    if (ziarno) o.zufall = static_cast<uint32_t>(*ziarno);
    o.titel = web::tekst(p, "titel");
    aufgaben(p, o, b);
    o.punkte = web::tekst(p, "punkte") == "1";
    format(p, o, b);
    test_i_zapis(p, o, b);
    // A filter typed at its default value counts too: numbers with filters are refused as on the command line.
    o.filtr_gegeben = web::filtr_podany(p);
    o.filtr = web::filtr_z_pol(p, b);
    if (!b.puste()) {
        wynik = b.zglos();
        return std::nullopt;
    }
    const Arkusz arkusz = uloz_arkusz(web::stan(), o, o.zufall.value_or(0));
    if (!arkusz.blad.empty()) {
        b.dodaj(pole_bledu(arkusz.blad), arkusz.blad);
        wynik = b.zglos();
        return std::nullopt;
    }
    Pliki pliki = pliki_arkusza(arkusz, web::stan(), o.format);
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
