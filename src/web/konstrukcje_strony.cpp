// The construction tab: the files of a pair (nr 1, nr 2) or of one triangle
// (nr 3) with its upper bases G0, G1, G2, under the command line's names; and
// all of them at once as one zip archive.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "export/eksport_wyboru.h"
#include "export/pliki_konstrukcji.h"
#include "export/zip.h"
#include "web/katalog_strony.h"
#include "web/protokol.h"

using namespace dreiecke;

namespace {

// The request's files, or the messages of its fields.
std::optional<Pliki> pliki_zadania(const web::Pola& p, web::Bledy& b) {
    Stan& s = web::stan();
    // Every file `dreiecke --svg --ggb` writes.
    s.rysunki = true;
    s.geogebra = true;
    const auto n = web::liczba(p, "n", NUMER_TROJKATA, b);
    Pliki pliki;
    if (web::tekst(p, "art") == "paar") {
        const auto m = web::liczba(p, "m", NUMER_TROJKATA, b);
        if (!b.puste()) return std::nullopt;
        pliki = zbiory_pary(s, static_cast<int32_t>(*n), static_cast<int32_t>(*m));
    } else {
        std::array<int32_t, 3> g{};
        for (size_t i = 0; i < g.size(); ++i)
            if (const auto gi = web::liczba(p, "g" + std::to_string(i), LICZBA_CALKOWITA, b))
                g[i] = static_cast<int32_t>(*gi);
        if (!b.puste()) return std::nullopt;
        pliki = zbiory_jednego(s, static_cast<int32_t>(*n), g);
    }
    // A file that could not be made: none is offered, as no half-made set.
    for (const Plik& plik : pliki)
        if (!plik.blad.empty()) {
            b.dodaj("n", plik.nazwa + ": " + plik.blad);
            return std::nullopt;
        }
    return pliki;
}

}  // namespace

// Fields: art ("paar" with n and m, "trapez" with n, g0, g1 and g2).
DREIECKE_WEB_EKSPORT(web_konstruktion) int web_konstruktion() {
    web::Bledy b;
    const std::optional<Pliki> pliki = pliki_zadania(web::pola_wejscia(), b);
    if (!pliki) return b.zglos();
    web::odpowiedz(web::jako_pliki(*pliki));
    return web::WYNIK;
}

// The same files in one zip, each deflated where that makes it smaller.
DREIECKE_WEB_EKSPORT(web_archiwum) int web_archiwum() {
    web::Bledy b;
    const std::optional<Pliki> pliki = pliki_zadania(web::pola_wejscia(), b);
    if (!pliki) return b.zglos();
    std::vector<zip::Wpis> wpisy;
    for (const Plik& plik : *pliki) wpisy.push_back({plik.nazwa, plik.tresc});
    std::optional<std::string> archiwum = zip::archiwum(wpisy);
    if (!archiwum) {
        b.dodaj("n", zip::BRAK_ARCHIWUM);
        return b.zglos();
    }
    web::odpowiedz(std::move(*archiwum));
    return web::WYNIK;
}
