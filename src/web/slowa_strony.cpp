// The command line's messages in the page's words.
#include "web/slowa_strony.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace dreiecke::web {

namespace {

// The options the command line's messages name, and the page's controls
// for them (the catalogue's and the sheet's labels are the same);
// an option with its value first.
constexpr std::pair<std::string_view, std::string_view> OPCJE_I_POLA[] = {
    {"--format moodle", "Format „Fragen für Moodle“"},
    {"--anzahl", "„Anzahl je Gruppe“"},
    {"--gruppen", "„Gruppen“"},
    {"--zufall", "„Startwert“"},
    {"--von", "„von Nummer“"},
    {"--bis", "„bis Nummer“"},
    {"--min-seite", "„alle Seiten mindestens“"},
    {"--max-seite", "„alle Seiten höchstens“"},
    {"--notenschluessel", "„Notenschlüssel“"},
    {"--zeit", "„Bearbeitungszeit“"},
    {"--hilfsmittel", "„Hilfsmittel“"},
    {"--test", "„Klassenarbeit“"},
    {"--karos", "„Antwortfelder kariert“"},
    {"--loesungen", "„Lösungen“"},
};

}  // namespace

std::string slowami_strony(std::string_view blad) {
    const auto w_nazwie = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
    std::string wynik;
    for (size_t i = 0; i < blad.size();) {
        const std::string_view reszta = blad.substr(i);
        const auto* zamiana = std::find_if(std::begin(OPCJE_I_POLA), std::end(OPCJE_I_POLA), [&](const auto& para) {
            const size_t n = para.first.size();
            return reszta.starts_with(para.first) && (reszta.size() == n || !w_nazwie(reszta[n]));
        });
        if (zamiana == std::end(OPCJE_I_POLA)) {
            wynik += blad[i++];
        } else {
            wynik += zamiana->second;
            i += zamiana->first.size();
        }
    }
    return wynik;
}

}  // namespace dreiecke::web
