// The worksheet's kinds of task as someone typed them (a link of an older
// page), read as the command line reads --aufgaben: the names as the page's
// boxes are named, in the order typed, "berechnen,heron", or the message.
#include <string>

#include "blatt/rodzaje_z_tekstu.h"
#include "web/protokol.h"

using namespace dreiecke;

DREIECKE_WEB_EKSPORT(web_aufgabenarten) int web_aufgabenarten() {
    const OdczytRodzajow odczyt = rodzaje_z_tekstu(web::tekst(web::pola_wejscia(), "aufgaben"));
    if (!odczyt.blad.empty()) {
        web::Bledy b;
        b.dodaj("aufgaben", odczyt.blad);
        return b.zglos();
    }
    std::string nazwy;
    for (const RodzajZadania r : odczyt.rodzaje) nazwy += (nazwy.empty() ? "" : ",") + std::string(nazwa_rodzaju(r));
    web::odpowiedz(std::move(nazwy));
    return web::WYNIK;
}
