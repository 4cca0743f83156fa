#include "app/polecenie_blatt.h"

#include <random>

#include "app/polecenia.h"
#include "blatt/arkusz.h"
#include "blatt/pliki_arkusza.h"
#include "ekrany/zapis_plikow.h"

namespace dreiecke {

int polecenie_blatt(const Stan& s, const OpcjeBlatt& o, std::ostream& wy, std::ostream& bledy) {
    // Without --zufall each sheet is new; the solutions name the seed, so it can be made again.
    const uint32_t ziarno = o.zufall ? *o.zufall : std::random_device{}();
    const Arkusz arkusz = uloz_arkusz(s, o, ziarno);
    if (!arkusz.blad.empty()) {
        bledy << "dreiecke blatt: " << arkusz.blad << "\nHilfe mit \"dreiecke blatt --help\".\n";
        return STATUS_BLAD_WYWOLANIA;
    }
    if (!arkusz.uwaga.empty()) bledy << "dreiecke blatt: Hinweis: " << arkusz.uwaga << '\n';
    int status = 0;
    for (const ZapisanyPlik& wynik : zapisz_pliki(s.folder_zapisu, pliki_arkusza(arkusz, s, o.format))) {
        if (wynik.blad) {
            bledy << "dreiecke: " << *wynik.blad << '\n';
            status = STATUS_BLAD_ZAPISU;
        } else {
            wy << wynik.sciezka << '\n';
        }
    }
    wy.flush();
    return status;
}

}  // namespace dreiecke
