/*
 * Builds the fixtures the worksheet tests share: a filled state, ready-made options, and a writer
 * that runs the sheet command and checks its result. The writer loads its own state, sends the
 * command's files to the given folder, then lays the sheet out again from the same state and
 * options, so a test can compare the file with data. The path helpers follow the format in the
 * options, so pass them the same options as the writer.
 */
#include "blatt/katalog_blatt.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/polecenie_blatt.h"
#include "arith/indeksy.h"
#include "katalog/wbudowany.h"

namespace testy {

std::unique_ptr<dreiecke::Stan> stan_blatt() {
    auto s = std::make_unique<dreiecke::Stan>();
    dreiecke::wczytaj_wbudowany(*s);
    return s;
}

dreiecke::OpcjeBlatt numery(std::initializer_list<int32_t> n) {
    dreiecke::OpcjeBlatt o;
    o.numery = n;
    return o;
}

dreiecke::OpcjeBlatt losowanie(int32_t anzahl, uint32_t zufall, int32_t gruppen) {
    dreiecke::OpcjeBlatt o;
    o.anzahl = anzahl;
    o.zufall = zufall;
    o.gruppen = gruppen;
    return o;
}

dreiecke::OpcjeBlatt nowe_rodzaje_z_punktami() {
    dreiecke::OpcjeBlatt o = numery({6, 38, 644, 1, 120});
    using enum dreiecke::RodzajZadania;
    // The kinds stand in the order of the numbers above, so 644, the third, gets the
    // parallelograms; reordering either list breaks the expected points.
    o.aufgaben = {rueckwaerts, heron, parallelogramm, rechtwinklig, hoehen};
    o.punkte = true;
    return o;
}

dreiecke::OpcjeBlatt klassenarbeit() {
    dreiecke::OpcjeBlatt o = losowanie(3, 8, 2);
    o.titel = "Klassenarbeit Nr. 2";
    o.test = true;
    o.zeit = 45;
    o.hilfsmittel = "Taschenrechner, Geodreieck, Zirkel";
    o.loesungen = dreiecke::Loesungen::getrennt;
    o.karos = true;
    return o;
}

std::filesystem::path plik_arkusza(const dreiecke::OpcjeBlatt& o, const std::filesystem::path& folder) {
    return folder / (o.format == dreiecke::FormatBlatt::odt ? "arbeitsblatt.odt" : "arbeitsblatt.html");
}

std::filesystem::path plik_rozwiazan(const dreiecke::OpcjeBlatt& o, const std::filesystem::path& folder) {
    return folder / (o.format == dreiecke::FormatBlatt::odt ? "loesungen.odt" : "loesungen.html");
}

std::string zwykly(const std::string& t) {
    const std::string bez = dreiecke::bez_indeksow(t);
    std::string w;
    // A no-break space takes two bytes and the narrow one three; the extra step on i skips the
    // rest of the sequence, so each becomes one plain blank.
    for (size_t i = 0; i < bez.size(); ++i) {
        if (bez.compare(i, 2, "\xC2\xA0") == 0) {
            w += ' ';
            i += 1;
        } else if (bez.compare(i, 3, "\xE2\x80\xAF") == 0) {
            w += ' ';
            i += 2;
        } else {
            w += bez[i];
        }
    }
    return w;
}

std::vector<std::string> zwykle(const std::vector<dreiecke::Wartosc>& w) {
    std::vector<std::string> n;
    for (const auto& v : w) n.push_back(zwykly(v.napis()));
    return n;
}

dreiecke::Arkusz zapisz_arkusz(const dreiecke::OpcjeBlatt& o, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto s = stan_blatt();
    s->folder_zapisu = folder.string();
    std::ostringstream wy, bledy;
    EXPECT_EQ(dreiecke::polecenie_blatt(*s, o, wy, bledy), 0) << bledy.str();
    const bool getrennt = o.loesungen == dreiecke::Loesungen::getrennt;
    // One path per line, the sheet first; the solutions' line is expected only with getrennt.
    EXPECT_EQ(wy.str(), plik_arkusza(o, folder).string() + "\n" + (getrennt ? plik_rozwiazan(o, folder).string() + "\n" : ""));
    // Laid out anew, not read back from the file, so options that draw need a seed for both to
    // match.
    return dreiecke::uloz_arkusz(*s, o, o.zufall.value_or(0));
}

}  // namespace testy
