// The step-by-step view: a construction drawn as a pupil draws it, one step
// at a time, each step's picture laid out for the box of the screen
// (web/uklad_ekranu.h) from the same description as the construction's
// files, with the step's sentence from the same code as a worksheet's
// construction description. The answer, as files: "anzahl" the number of
// steps, "satz" the step's sentence (HTML, subscripts in <sub>), "bild" its
// picture (SVG).
#include <optional>
#include <string>
#include <vector>

#include "arith/zlacz.h"
#include "export/opis_zadania.h"
#include "export/rysunek_kroku.h"
#include "export/teksty_indeksow.h"
#include "export/zapis_svg.h"
#include "web/katalog_strony.h"
#include "web/obrazy_konstrukcji.h"
#include "web/protokol.h"
#include "web/uklad_ekranu.h"
#include "web/wybor_konstrukcji.h"

using namespace dreiecke;

namespace {

// The page shows the catalogue's lengths as they are, without a unit.
std::string dlugosc(const std::string& nazwa, int64_t v) { return zlacz(nazwa, " = ", std::to_string(v)); }

// Step `schritt` of the construction k; refused when there is no such step.
int krok(const rysunek::Konstrukcja& k, const web::Pola& p, const rysunek::UkladSvg& u) {
    const std::vector<rysunek::KrokRysunku> kroki = rysunek::kroki_rysunku(k, dlugosc);
    web::Bledy b;
    const ZakresLiczby zakres{1, static_cast<int64_t>(kroki.size()), "keine ganze Zahl", "Schritt"};
    const auto nr = web::liczba(p, "schritt", zakres, b);
    if (!b.puste()) return b.zglos();
    const size_t ile = static_cast<size_t>(*nr);
    web::odpowiedz(web::jako_pliki({{"anzahl", std::to_string(kroki.size()), {}},
                                    {"satz", rysunek::tekst_html(kroki[ile - 1].krok.zdanie), {}},
                                    {"bild", rysunek::jako_svg(rysunek::rozmiesc_kroki(k, kroki, ile, u)), {}}}));
    return web::WYNIK;
}

}  // namespace

// Fields: n, schritt and the box. The chosen triangle alone, its title above it.
DREIECKE_WEB_EKSPORT(web_schritt_dreieck) int web_schritt_dreieck() {
    const web::Pola p = web::pola_wejscia();
    web::Bledy b;
    const std::optional<rysunek::UkladSvg> u = web::przygotuj_trojkat(p, b);
    if (!u) return b.zglos();
    // The triangle's half of its construction, with its figure.
    const rysunek::Konstrukcja calosc = rysunek::opis_trojk_trap(web::stan());
    rysunek::Konstrukcja trojkat = rysunek::polowa(calosc, 0);
    trojkat.ksztalty = {calosc.ksztalty.at(0)};
    return krok(trojkat, p, *u);
}

// Fields: those of web_konstruktion, bild (the name of the construction's
// .svg file, as web_bilder names its picture), schritt and the box.
DREIECKE_WEB_EKSPORT(web_schritt) int web_schritt() {
    const web::Pola p = web::pola_wejscia();
    web::Bledy b;
    const std::optional<web::WyborKonstrukcji> wybor = web::wybor_konstrukcji(p, b);
    const std::optional<rysunek::UkladSvg> u = web::uklad_ekranu(p, b);
    if (!b.puste()) return b.zglos();
    const std::string bild = web::tekst(p, "bild");
    for (const web::ObrazKonstrukcji& o : web::obrazy_konstrukcji(*wybor))
        if (o.nazwa == bild) return krok(o.opis, p, *u);
    b.dodaj("bild", zlacz("keine Konstruktion dieser Auswahl: „", bild, "“"));
    return b.zglos();
}
