/*
 * Turns the options into named files: pliki_blatt lays out a question bank or a sheet first, hands
 * back its error alone when that fails, and otherwise passes its notices on with the rendered
 * documents, a sheet being split by pliki_arkusza into one file or two.
 */
#include "blatt/pliki_arkusza.h"

#include <optional>
#include <utility>

#include "blatt/bank_pytan.h"
#include "blatt/dokument_odt.h"
#include "blatt/pytania_moodle.h"
#include "blatt/strona_html.h"
#include "export/zip.h"

namespace dreiecke {

namespace {

// A missing text still gives a file, with no bytes and BRAK_ARCHIWUM as its reason, so one failed
// document does not drop the other.
Plik plik(const char* nazwa, std::optional<std::string> tresc) {
    return tresc ? Plik{nazwa, std::move(*tresc), {}} : Plik{nazwa, {}, zip::BRAK_ARCHIWUM};
}

}  // namespace

Pliki pliki_arkusza(const Arkusz& a, const Stan& s, FormatBlatt format) {
    const bool odt = format == FormatBlatt::odt;
    // Only the ODT can be missing here; the HTML is wrapped so that both have one type.
    const auto dokument = [&](CzescArkusza c) -> std::optional<std::string> {
        return odt ? dokument_odt(a, s, c) : std::optional<std::string>(strona_html(a, s, c));
    };
    if (a.loesungen == Loesungen::zusammen) return {plik(odt ? PLIK_ARKUSZA_ODT : PLIK_ARKUSZA_HTML, dokument(CzescArkusza::calosc))};
    return {plik(odt ? PLIK_ARKUSZA_ODT : PLIK_ARKUSZA_HTML, dokument(CzescArkusza::zadania)),
            plik(odt ? PLIK_ROZWIAZAN_ODT : PLIK_ROZWIAZAN_HTML, dokument(CzescArkusza::rozwiazania))};
}

PlikiBlatt pliki_blatt(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno) {
    if (o.format == FormatBlatt::moodle) {
        const BankPytan bank = uloz_bank(s, o, ziarno);
        if (!bank.blad.empty()) return {bank.blad, {}, {}};
        return {{}, bank.uwaga, {plik(PLIK_PYTAN, pytania_moodle(bank, s))}};
    }
    const Arkusz arkusz = uloz_arkusz(s, o, ziarno);
    if (!arkusz.blad.empty()) return {arkusz.blad, {}, {}};
    return {{}, arkusz.uwaga, pliki_arkusza(arkusz, s, o.format)};
}

}  // namespace dreiecke
