/*
 * Turns a prepared record into the files of one construction, held in memory as name and bytes.
 * Each zbior_ function first builds the .zir name in s.nazwa_zbioru, then passes the
 * construction's description to pliki, which renders the formats asked for from that one
 * description. The name must be complete before pliki runs, since the picture and GeoGebra names
 * are derived from it.
 */
#include "export/pliki_konstrukcji.h"

#include <filesystem>
#include <optional>

#include "arith/liczby_tekst.h"
#include "export/opis_figury.h"
#include "export/zapis_ggb.h"
#include "export/zapis_svg.h"
#include "export/zapis_zir.h"
#include "export/zip.h"

namespace dreiecke {

namespace {

using rysunek::Konstrukcja;

// Prefix, the digits of selection 3, suffix.
void nazwa_z_pamieci_3(Stan& s, const char* przedrostek, const char* koncowka) {
    s.nazwa_zbioru = przedrostek;
    // Adds the digits at the end of nazwa_zbioru, so the prefix has to be assigned before this
    // call and the suffix appended after it.
    zamiana_liczby_na_tekst(s, s.pamiec_3);
    s.nazwa_zbioru += koncowka;
}

std::string z_rozszerzeniem(const std::string& nazwa, const char* rozszerzenie) {
    return std::filesystem::path(nazwa).replace_extension(rozszerzenie).string();
}

// The .zir under nazwa_zbioru and, when asked for, its picture and its GeoGebra file.
Pliki pliki(const Stan& s, const Konstrukcja& k) {
    Pliki wynik;   // filled in place: a list in braces would copy each file
    wynik.push_back({s.nazwa_zbioru, rysunek::jako_zir(k), {}});
    if (s.rysunki) wynik.push_back({z_rozszerzeniem(s.nazwa_zbioru, ".svg"), rysunek::jako_svg(k), {}});
    if (s.geogebra) {
        std::optional<std::string> ggb = rysunek::jako_ggb(k);
        const std::string nazwa = z_rozszerzeniem(s.nazwa_zbioru, ".ggb");
        // A failed archive still yields an entry, with empty contents and the reason in blad, so a
        // caller has to look at blad before using tresc.
        wynik.push_back(ggb ? Plik{nazwa, std::move(*ggb), {}} : Plik{nazwa, {}, zip::BRAK_ARCHIWUM});
    }
    return wynik;
}

}  // namespace

std::string tresc_2_trojk(const Stan& s) { return rysunek::jako_zir(rysunek::opis_2_trojk(s)); }
std::string tresc_trojk_trap(const Stan& s) { return rysunek::jako_zir(rysunek::opis_trojk_trap(s)); }
std::string tresc_trap(const Stan& s) { return rysunek::jako_zir(rysunek::opis_trap(s)); }
std::string tresc_rownol(const Stan& s) { return rysunek::jako_zir(rysunek::opis_rownol(s)); }

Pliki zbior_2_trojk(Stan& s) {
    // Assigned, not appended, so a name left from an earlier construction is dropped. The
    // underscore between the numbers keeps 1 and 23 apart from 12 and 3.
    s.nazwa_zbioru = "dreieck_";
    zamiana_liczby_na_tekst(s, s.pamiec_1);
    s.nazwa_zbioru += "_";
    zamiana_liczby_na_tekst(s, s.pamiec_2);
    s.nazwa_zbioru += ".zir";
    return pliki(s, rysunek::opis_2_trojk(s));
}

Pliki zbior_trojk_trap(Stan& s) {
    nazwa_z_pamieci_3(s, "dreieck_", "_trapez.zir");
    return pliki(s, rysunek::opis_trojk_trap(s));
}

Pliki zbior_trap(Stan& s) {
    nazwa_z_pamieci_3(s, "trapez_rechtwinklingen_aus_dreieck_", ".zir");
    return pliki(s, rysunek::opis_trap(s));
}

Pliki zbior_rownol(Stan& s) {
    nazwa_z_pamieci_3(s, "parallel_aus_dreieck_", ".zir");
    return pliki(s, rysunek::opis_rownol(s));
}

}  // namespace dreiecke
