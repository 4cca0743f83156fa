// The worksheet tab: every option of `dreiecke blatt` as a field; the file
// arbeitsblatt.html or arbeitsblatt.odt as the command writes it, with the
// seed the script drew when none was given.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "blatt/arkusz.h"
#include "blatt/dokument_odt.h"
#include "blatt/opcje_blatt.h"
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

// The sheet's own messages go beside the field they speak of.
std::string_view pole_bledu(std::string_view blad) {
    constexpr std::pair<std::string_view, std::string_view> POCZATKI[] = {
        {"--gruppen", "gruppen"}, {"--anzahl", "anzahl"}, {"entweder", "anzahl"}, {"die Filter", "von"},
        {"--von", "bis"},         {"--bis", "bis"},         {"--min-seite", "max-seite"}};
    for (const auto& [poczatek, pole] : POCZATKI)
        if (blad.substr(0, poczatek.size()) == poczatek) return pole;
    return "nummern";
}

}  // namespace

DREIECKE_WEB_EKSPORT(web_blatt) int web_blatt() {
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
    // A filter typed at its default value counts too: numbers with filters are refused as on the command line.
    o.filtr_gegeben = web::filtr_podany(p);
    o.filtr = web::filtr_z_pol(p, b);
    if (!b.puste()) return b.zglos();

    const Arkusz arkusz = uloz_arkusz(web::stan(), o, o.zufall.value_or(0));
    if (!arkusz.blad.empty()) {
        b.dodaj(pole_bledu(arkusz.blad), arkusz.blad);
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
