// The pictures the page shows: each drawn by the SVG writer from the same
// description as the construction's files, laid out for the box it fills on
// the screen (web/uklad_ekranu.h). The files offered for download stay the
// command line's; these are for looking at.
#include <optional>
#include <string>
#include <utility>

#include "export/opis_figury.h"
#include "export/opis_zadania.h"
#include "export/zapis_svg.h"
#include "web/katalog_strony.h"
#include "web/obrazy_konstrukcji.h"
#include "web/protokol.h"
#include "web/uklad_ekranu.h"
#include "web/wybor_konstrukcji.h"

using namespace dreiecke;

// Fields: n, and the box (breite, hoehe, schrift). The chosen triangle alone,
// its labels in one column above it.
DREIECKE_WEB_EKSPORT(web_bild) int web_bild() {
    web::Bledy b;
    const std::optional<rysunek::UkladSvg> u = web::przygotuj_trojkat(web::pola_wejscia(), b);
    if (!u) return b.zglos();
    web::odpowiedz(rysunek::jako_svg(rysunek::opis_trojkata(web::stan()), *u));
    return web::WYNIK;
}

// Fields: those of web_konstruktion, and the box. Each construction's picture
// under the name of its .svg file.
DREIECKE_WEB_EKSPORT(web_bilder) int web_bilder() {
    const web::Pola p = web::pola_wejscia();
    web::Bledy b;
    const std::optional<web::WyborKonstrukcji> wybor = web::wybor_konstrukcji(p, b);
    const std::optional<rysunek::UkladSvg> u = web::uklad_ekranu(p, b);
    if (!b.puste()) return b.zglos();
    Pliki obrazy;
    for (web::ObrazKonstrukcji& o : web::obrazy_konstrukcji(*wybor))
        obrazy.push_back({std::move(o.nazwa), rysunek::jako_svg(o.opis, *u), {}});
    web::odpowiedz(web::jako_pliki(obrazy));
    return web::WYNIK;
}
