// The worksheet tab: every option of `dreiecke blatt` as a field; the file
// arbeitsblatt.html, arbeitsblatt.odt or fragen.xml as the command writes it,
// with the seed the script drew when none was given.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "blatt/arkusz.h"
#include "blatt/bank_pytan.h"
#include "blatt/dokument_odt.h"
#include "blatt/opcje_blatt.h"
#include "blatt/rodzaje_z_tekstu.h"
#include "blatt/pytania_moodle.h"
#include "blatt/strona_html.h"
#include "export/zip.h"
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

// "html, odt oder moodle", as the command line lists the values it knows.
template <size_t N>
std::string lista(const std::array<const char*, N>& nazwy) {
    std::string w;
    for (size_t i = 0; i < N; ++i) w += std::string(i == 0 ? "" : i + 1 == N ? " oder " : ", ") + nazwy[i];
    return w;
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

// An empty field is the default, as --aufgaben left out.
void aufgaben(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    const std::string lista = web::tekst(p, "aufgaben");
    if (lista.empty()) return;
    OdczytRodzajow odczyt = rodzaje_z_tekstu(lista);
    if (!odczyt.blad.empty()) b.dodaj("aufgaben", odczyt.blad);
    o.aufgaben = std::move(odczyt.rodzaje);
}

// The format field holds what --format takes; the page's buttons set it.
void format(const web::Pola& p, OpcjeBlatt& o, web::Bledy& b) {
    const std::string f = web::tekst(p, "format");
    if (f.empty()) return;
    for (size_t i = 0; i < NAZWY_FORMATOW.size(); ++i)
        if (f == NAZWY_FORMATOW[i]) {
            o.format = static_cast<FormatBlatt>(i);
            return;
        }
    b.dodaj("format", "unbekanntes Format: " + f + " (" + lista(NAZWY_FORMATOW) + ")");
}

// The sheet's messages name the fields as the page labels them.
constexpr NazwyOpcji NAZWY_POL{"„Dreiecksnummern“", "„Anzahl je Gruppe“", "die Filter für die Ziehung"};

// The field a message of the sheet speaks of: a filter's beside the first
// filter filled in.
std::string_view pole_bledu(std::string_view blad, const web::Pola& p) {
    if (blad.starts_with("die Filter")) {
        const std::string_view filtr = web::pierwszy_filtr(p);
        return filtr.empty() ? "anzahl" : filtr;
    }
    constexpr std::pair<std::string_view, std::string_view> POCZATKI[] = {
        {"--gruppen", "gruppen"}, {"--anzahl", "anzahl"}, {"entweder", "anzahl"},
        {"--von", "bis"},         {"--bis", "bis"},         {"--min-seite", "max-seite"}};
    for (const auto& [poczatek, pole] : POCZATKI)
        if (blad.starts_with(poczatek)) return pole;
    return "nummern";
}

}  // namespace

DREIECKE_WEB_EKSPORT(web_blatt) int web_blatt() {
    const web::Pola p = web::pola_wejscia();
    web::Bledy b;
    OpcjeBlatt o;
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
    format(p, o, b);
    // A filter typed at its default value counts too: numbers with filters are refused as on the command line.
    o.filtr_gegeben = !web::pierwszy_filtr(p).empty();
    o.filtr = web::filtr_z_pol(p, b);
    if (!b.puste()) return b.zglos();

    if (o.format == FormatBlatt::moodle) {
        const BankPytan bank = uloz_bank(web::stan(), o, o.zufall.value_or(0));
        if (!bank.blad.empty()) {
            b.dodaj(pole_bledu(bank.blad, p), bank.blad);
            return b.zglos();
        }
        web::odpowiedz(pytania_moodle(bank, web::stan()));
        return web::WYNIK;
    }
    const Arkusz arkusz = uloz_arkusz(web::stan(), o, o.zufall.value_or(0));
    if (!arkusz.blad.empty()) {
        b.dodaj(pole_bledu(arkusz.blad, p), arkusz.blad);
        return b.zglos();
    }
    if (o.format == FormatBlatt::html) {
        web::odpowiedz(strona_html(arkusz, web::stan()));
        return web::WYNIK;
    }
    std::optional<std::string> odt = dokument_odt(arkusz, web::stan());
    if (!odt) {
        b.dodaj("format", std::string("arbeitsblatt.odt nicht erstellt: ") + zip::BRAK_ARCHIWUM);
        return b.zglos();
    }
    web::odpowiedz(std::move(*odt));
    return web::WYNIK;
}
