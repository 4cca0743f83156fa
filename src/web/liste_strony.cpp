// The catalogue tab: the rows that pass the filters, as `dreiecke liste
// --format json` prints them.
#include "export/tabela_katalogu.h"
#include "web/filtr_strony.h"
#include "web/katalog_strony.h"
#include "web/protokol.h"

using namespace dreiecke;

DREIECKE_WEB_EKSPORT(web_liste) int web_liste() {
    const web::Pola p = web::pola_wejscia();
    web::Bledy b;
    const FiltrTabeli f = web::filtr_z_pol(p, b);
    if (!b.puste()) return b.zglos();
    web::odpowiedz(tabela_katalogu(web::stan(), FormatTabeli::json, f));
    return web::WYNIK;
}
