// The construction tab: the files of a pair (nr 1, nr 2) or of one triangle
// (nr 3) with its upper bases G0, G1, G2, under the command line's names; and
// all of them at once as one zip archive.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "export/eksport_wyboru.h"
#include "export/pliki_konstrukcji.h"
#include "export/zip.h"
#include "web/katalog_strony.h"
#include "web/protokol.h"
#include "web/wybor_konstrukcji.h"

using namespace dreiecke;

namespace {

// The request's files, or the messages of its fields.
std::optional<Pliki> pliki_zadania(const web::Pola& p, web::Bledy& b) {
    const std::optional<web::WyborKonstrukcji> wybor = web::wybor_konstrukcji(p, b);
    if (!wybor) return std::nullopt;
    Stan& s = web::stan();
    // Every file `dreiecke --svg --ggb` writes.
    s.rysunki = true;
    s.geogebra = true;
    Pliki pliki = std::holds_alternative<Para>(*wybor)
                            ? zbiory_pary(s, std::get<Para>(*wybor).n, std::get<Para>(*wybor).m)
                            : zbiory_jednego(s, std::get<Grupa>(*wybor).n, std::get<Grupa>(*wybor).g);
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
