#include "app/polecenie_blatt.h"

#include <filesystem>
#include <random>

#include "app/polecenia.h"
#include "blatt/arkusz.h"
#include "blatt/strona_html.h"
#include "export/zapis_atomowy.h"

namespace dreiecke {

namespace {

constexpr char PLIK[] = "arbeitsblatt.html";

}  // namespace

int polecenie_blatt(const Stan& s, const OpcjeBlatt& o, std::ostream& wy, std::ostream& bledy) {
    // Without --zufall each sheet is new; the solutions name the seed, so it can be made again.
    const uint32_t ziarno = o.zufall ? *o.zufall : std::random_device{}();
    const Arkusz arkusz = uloz_arkusz(s, o, ziarno);
    if (!arkusz.blad.empty()) {
        bledy << "dreiecke blatt: " << arkusz.blad << "\nHilfe mit \"dreiecke blatt --help\".\n";
        return STATUS_BLAD_WYWOLANIA;
    }
    if (!arkusz.uwaga.empty()) bledy << "dreiecke blatt: Hinweis: " << arkusz.uwaga << '\n';
    if (const BladZapisu blad = zapisz_plik(s.folder_zapisu, PLIK, strona_html(arkusz, s))) {
        bledy << "dreiecke: " << *blad << '\n';
        return STATUS_BLAD_ZAPISU;
    }
    wy << (s.folder_zapisu.empty() ? std::string(PLIK) : (std::filesystem::path(s.folder_zapisu) / PLIK).string())
       << '\n';
    wy.flush();
    return 0;
}

}  // namespace dreiecke
