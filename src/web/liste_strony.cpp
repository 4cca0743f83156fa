// The catalogue tab: the rows that pass the filters, in the order of the field
// "sortieren" (nr, umfang, flaeche, seite), as `dreiecke liste --format json`
// prints them.
#include "web/filtr_strony.h"
#include "web/katalog_strony.h"
#include "web/protokol.h"
#include "web/slowa_strony.h"
#include "zapytania/tabela_katalogu.h"

using namespace dreiecke;

DREIECKE_WEB_EKSPORT(web_liste) int web_liste() {
    const web::Pola p = web::pola_wejscia();
    web::Bledy b(web::slowami_strony);
    const FiltrTabeli f = web::filtr_z_pol(p, b);
    const auto porzadek = web::wybor(p, "sortieren", NAZWY_PORZADKOW, "e Sortierung", b);
    if (!b.puste()) return b.zglos();
    web::odpowiedz(tabela_katalogu(web::stan(), FormatTabeli::json, f, static_cast<Porzadek>(porzadek.value_or(0))));
    return web::WYNIK;
}
