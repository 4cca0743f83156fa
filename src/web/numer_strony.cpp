// The catalogue tab's jump: a triangle number checked as the command line
// checks it.
#include <string>

#include "web/protokol.h"

using namespace dreiecke;

DREIECKE_WEB_EKSPORT(web_nummer) int web_nummer() {
    web::Bledy b;
    const auto nr = web::liczba(web::pola_wejscia(), "nr", NUMER_TROJKATA, b);
    if (!nr) return b.zglos();
    web::odpowiedz(std::to_string(*nr));
    return web::WYNIK;
}
