/*
 * Names, renders and saves the files of the four constructions. A pliki_ function builds the .zir
 * name in the state's nazwa_zbioru, then passes the matching description to zapisz_konstrukcje,
 * which renders each wanted format and sends it through zapisz, into the running batch or straight
 * to the disk. The name has to be complete by then, because the companion files derive theirs from
 * it. Failures travel as messages inside the result, and bledy folds them into one text.
 */
#include "export/zapis.h"

#include <filesystem>

#include "arith/liczby_tekst.h"
#include "export/opis_figury.h"
#include "export/zapis_ggb.h"
#include "export/zapis_svg.h"
#include "export/zapis_zir.h"

namespace dreiecke {

namespace {

using rysunek::Konstrukcja;

// Prefix, the digits of selection 3, suffix.
void nazwa_z_pamieci_3(Stan& s, const char* przedrostek, const char* koncowka) {
    // The assignment drops the name of the previous save; digits and suffix are then appended, so
    // 12 in pamiec_3 can give dreieck_12_trapez.zir.
    s.nazwa_zbioru = przedrostek;
    zamiana_liczby_na_tekst(s, s.pamiec_3);
    s.nazwa_zbioru += koncowka;
}

ZapisanyPlik zapisz(const Stan& s, const std::string& nazwa, const std::string& tresc) {
    const std::string sciezka =
        s.folder_zapisu.empty() ? nazwa : (std::filesystem::path(s.folder_zapisu) / nazwa).string();
    // In a batch the file is only handed over; the batch fills in the result.
    if (ZapisWsadowy* wsad = ZapisWsadowy::biezacy()) {
        wsad->dodaj(nazwa, tresc);
        // No error here means not known yet: the batch's zakoncz tells whether the file was
        // written.
        return {sciezka, std::nullopt};
    }
    return {sciezka, zapisz_plik(s.folder_zapisu, nazwa, tresc)};
}

// The .zir under nazwa_zbioru and, when asked for, its picture and its GeoGebra file.
Zapisane zapisz_konstrukcje(const Stan& s, const Konstrukcja& k) {
    // A failed .zir does not stop the picture or the GeoGebra file; each entry carries its own
    // result.
    Zapisane wynik{zapisz(s, s.nazwa_zbioru, rysunek::jako_zir(k))};
    if (s.rysunki) {
        // Only the last extension is exchanged, on a copy: dreieck_7_8.zir gives dreieck_7_8.svg
        // while nazwa_zbioru keeps its .zir.
        const std::string nazwa = std::filesystem::path(s.nazwa_zbioru).replace_extension(".svg").string();
        wynik.push_back(zapisz(s, nazwa, rysunek::jako_svg(k)));
    }
    if (s.geogebra) {
        const std::string nazwa = std::filesystem::path(s.nazwa_zbioru).replace_extension(".ggb").string();
        const std::optional<std::string> ggb = rysunek::jako_ggb(k);
        if (ggb) {
            wynik.push_back(zapisz(s, nazwa, *ggb));
        } else {
            // Nothing is written: the same message as a failed save, the archive as its reason.
            const std::string sciezka =
                s.folder_zapisu.empty() ? nazwa : (std::filesystem::path(s.folder_zapisu) / nazwa).string();
            // This entry bypasses zapisz, so a running batch has no counterpart for it and its
            // message is set at once.
            wynik.push_back({sciezka, "Fehler: " + sciezka + " nicht geschrieben: Archiv nicht erstellt"});
        }
    }
    return wynik;
}

BladZapisu bledy(const Zapisane& pliki) {
    BladZapisu wynik;
    for (const ZapisanyPlik& p : pliki) {
        if (!p.blad) continue;
        // The blank goes in only from the second message on, so a single failure keeps its text
        // unchanged.
        wynik = wynik ? *wynik + " " + *p.blad : *p.blad;
    }
    return wynik;
}

}  // namespace

std::string tresc_2_trojk(const Stan& s) { return rysunek::jako_zir(rysunek::opis_2_trojk(s)); }
std::string tresc_trojk_trap(const Stan& s) { return rysunek::jako_zir(rysunek::opis_trojk_trap(s)); }
std::string tresc_trap(const Stan& s) { return rysunek::jako_zir(rysunek::opis_trap(s)); }
std::string tresc_rownol(const Stan& s) { return rysunek::jako_zir(rysunek::opis_rownol(s)); }

Zapisane pliki_2_trojk(Stan& s) {
    s.nazwa_zbioru = "dreieck_";
    zamiana_liczby_na_tekst(s, s.pamiec_1);
    s.nazwa_zbioru += "_";
    zamiana_liczby_na_tekst(s, s.pamiec_2);
    s.nazwa_zbioru += ".zir";
    return zapisz_konstrukcje(s, rysunek::opis_2_trojk(s));
}

Zapisane pliki_trojk_trap(Stan& s) {
    nazwa_z_pamieci_3(s, "dreieck_", "_trapez.zir");
    return zapisz_konstrukcje(s, rysunek::opis_trojk_trap(s));
}

Zapisane pliki_trap(Stan& s) {
    nazwa_z_pamieci_3(s, "trapez_rechtwinklingen_aus_dreieck_", ".zir");
    return zapisz_konstrukcje(s, rysunek::opis_trap(s));
}

Zapisane pliki_rownol(Stan& s) {
    nazwa_z_pamieci_3(s, "parallel_aus_dreieck_", ".zir");
    return zapisz_konstrukcje(s, rysunek::opis_rownol(s));
}

BladZapisu zapisz_zbior_2_trojk(Stan& s) { return bledy(pliki_2_trojk(s)); }
BladZapisu zapisz_zbiory_trojk_trap(Stan& s) { return bledy(pliki_trojk_trap(s)); }
BladZapisu zapisz_zbiory_trap(Stan& s) { return bledy(pliki_trap(s)); }
BladZapisu zapisz_zbiory_rownol(Stan& s) { return bledy(pliki_rownol(s)); }

}  // namespace dreiecke
