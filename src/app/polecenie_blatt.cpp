#include "app/polecenie_blatt.h"

#include <optional>
#include <random>
#include <string>

#include "app/polecenia.h"
#include "blatt/arkusz.h"
#include "blatt/bank_pytan.h"
#include "blatt/dokument_odt.h"
#include "blatt/pytania_moodle.h"
#include "blatt/strona_html.h"
#include "ekrany/zapis_plikow.h"
#include "export/zip.h"

namespace dreiecke {

namespace {

constexpr char PLIK_HTML[] = "arbeitsblatt.html";
constexpr char PLIK_ODT[] = "arbeitsblatt.odt";
constexpr char PLIK_MOODLE[] = "fragen.xml";

// What the command writes, or why not.
struct Dokument {
    std::string blad, uwaga;
    const char* plik;
    std::optional<std::string> tresc;   // none: the package could not be made
};

Dokument dokument(const Stan& s, const OpcjeBlatt& o, uint32_t ziarno) {
    if (o.format == FormatBlatt::moodle) {
        const BankPytan bank = uloz_bank(s, o, ziarno);
        if (!bank.blad.empty()) return {bank.blad, {}, PLIK_MOODLE, {}};
        return {{}, bank.uwaga, PLIK_MOODLE, pytania_moodle(bank, s)};
    }
    const Arkusz arkusz = uloz_arkusz(s, o, ziarno);
    const bool odt = o.format == FormatBlatt::odt;
    const char* plik = odt ? PLIK_ODT : PLIK_HTML;
    if (!arkusz.blad.empty()) return {arkusz.blad, {}, plik, {}};
    return {{}, arkusz.uwaga, plik, odt ? dokument_odt(arkusz, s) : strona_html(arkusz, s)};
}

}  // namespace

int polecenie_blatt(const Stan& s, const OpcjeBlatt& o, std::ostream& wy, std::ostream& bledy) {
    // Without --zufall each sheet is new; the solutions name the seed, so it can be made again.
    const uint32_t ziarno = o.zufall ? *o.zufall : std::random_device{}();
    Dokument d = dokument(s, o, ziarno);
    if (!d.blad.empty()) {
        bledy << "dreiecke blatt: " << d.blad << "\nHilfe mit \"dreiecke blatt --help\".\n";
        return STATUS_BLAD_WYWOLANIA;
    }
    if (!d.uwaga.empty()) bledy << "dreiecke blatt: Hinweis: " << d.uwaga << '\n';
    const ZapisanyPlik wynik = zapisz_pliki(
        s.folder_zapisu, {d.tresc ? Plik{d.plik, std::move(*d.tresc), {}} : Plik{d.plik, {}, zip::BRAK_ARCHIWUM}})[0];
    if (wynik.blad) {
        bledy << "dreiecke: " << *wynik.blad << '\n';
        return STATUS_BLAD_ZAPISU;
    }
    wy << wynik.sciezka << '\n';
    wy.flush();
    return 0;
}

}  // namespace dreiecke
