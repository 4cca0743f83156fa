#include "blatt/pliki_arkusza.h"

#include <optional>
#include <utility>

#include "blatt/dokument_odt.h"
#include "blatt/strona_html.h"
#include "export/zip.h"

namespace dreiecke {

namespace {

Plik plik(const char* nazwa, std::optional<std::string> tresc) {
    return tresc ? Plik{nazwa, std::move(*tresc), {}} : Plik{nazwa, {}, zip::BRAK_ARCHIWUM};
}

}  // namespace

Pliki pliki_arkusza(const Arkusz& a, const Stan& s, FormatBlatt format) {
    const bool odt = format == FormatBlatt::odt;
    const auto dokument = [&](CzescArkusza c) -> std::optional<std::string> {
        return odt ? dokument_odt(a, s, c) : std::optional<std::string>(strona_html(a, s, c));
    };
    if (a.loesungen == Loesungen::zusammen) return {plik(odt ? PLIK_ARKUSZA_ODT : PLIK_ARKUSZA_HTML, dokument(CzescArkusza::calosc))};
    return {plik(odt ? PLIK_ARKUSZA_ODT : PLIK_ARKUSZA_HTML, dokument(CzescArkusza::zadania)),
            plik(odt ? PLIK_ROZWIAZAN_ODT : PLIK_ROZWIAZAN_HTML, dokument(CzescArkusza::rozwiazania))};
}

}  // namespace dreiecke
