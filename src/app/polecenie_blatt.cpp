/*
 * Fixes a seed, lays out the sheet from the loaded catalogue, renders it as HTML or ODT and saves
 * the single file. The path of the file goes to `wy`, every message to `bledy`. A layout error
 * returns before anything is rendered, while a notice is only printed and the work goes on.
 */
#include "app/polecenie_blatt.h"

#include <optional>
#include <random>

#include "app/polecenia.h"
#include "blatt/arkusz.h"
#include "blatt/dokument_odt.h"
#include "blatt/strona_html.h"
#include "ekrany/zapis_plikow.h"
#include "export/zip.h"

namespace dreiecke {

namespace {

constexpr char PLIK_HTML[] = "arbeitsblatt.html";
constexpr char PLIK_ODT[] = "arbeitsblatt.odt";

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
    const bool odt = o.format == FormatBlatt::odt;
    const char* plik = odt ? PLIK_ODT : PLIK_HTML;
    std::optional<std::string> tresc = odt ? dokument_odt(arkusz, s) : strona_html(arkusz, s);
    // Content that could not be built is still passed on, as an empty Plik carrying
    // zip::BRAK_ARCHIWUM, so this failure is reported like a failed write. One file goes in, hence
    // the [0].
    const ZapisanyPlik wynik = zapisz_pliki(
        s.folder_zapisu, {tresc ? Plik{plik, std::move(*tresc), {}} : Plik{plik, {}, zip::BRAK_ARCHIWUM}})[0];
    if (wynik.blad) {
        bledy << "dreiecke: " << *wynik.blad << '\n';
        return STATUS_BLAD_ZAPISU;
    }
    wy << wynik.sciezka << '\n';
    wy.flush();
    return 0;
}

}  // namespace dreiecke
