/*
 * Makes a worksheet from the options and reports on it: the seed is fixed first, then the contents
 * are built in memory, and only when they carry no error are the files written. Hints and errors
 * go to bledy, the paths of written files to wy.
 */
#include "app/polecenie_blatt.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "app/polecenia.h"
#include "blatt/pliki_arkusza.h"
#include "ekrany/zapis_plikow.h"

namespace dreiecke {

int polecenie_blatt(const Stan& s, const OpcjeBlatt& o, std::ostream& wy, std::ostream& bledy) {
    // Without --zufall each sheet is new; the solutions name the seed, so it can be made again.
    const uint32_t ziarno = o.zufall ? *o.zufall : std::random_device{}();
    const PlikiBlatt blatt = pliki_blatt(s, o, ziarno);
    if (!blatt.blad.empty()) {
        bledy << "dreiecke blatt: " << blatt.blad << "\nHilfe mit \"dreiecke blatt --help\".\n";
        return STATUS_BLAD_WYWOLANIA;
    }
    // One hint per line of uwaga. For "a\nb" the pieces are 0 to 1 and 2 to 3; without a further
    // line break find returns npos, which min cuts to the size, and koniec + 1 then ends the loop.
    for (size_t od = 0; od < blatt.uwaga.size();) {
        const size_t koniec = std::min(blatt.uwaga.find('\n', od), blatt.uwaga.size());
        bledy << "dreiecke blatt: Hinweis: " << std::string_view(blatt.uwaga).substr(od, koniec - od) << '\n';
        od = koniec + 1;
    }
    // A failed file sets the status but does not stop the reports on the others.
    int status = 0;
    for (const ZapisanyPlik& wynik : zapisz_pliki(s.folder_zapisu, blatt.pliki)) {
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
