// The construction tab: the files of a pair (nr 1, nr 2) or of one triangle
// (nr 3) with its upper bases G0, G1, G2, under the command line's names; and
// all of them at once as one zip archive.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "export/opis_figury.h"
#include "export/przygotowanie_figur.h"
#include "export/zapis_ggb.h"
#include "export/zapis_svg.h"
#include "export/zapis_zir.h"
#include "export/zip.h"
#include "web/katalog_strony.h"
#include "web/protokol.h"

using namespace dreiecke;

namespace {

// One construction's .zir, its picture and its GeoGebra file, in the order
// `dreiecke --svg --ggb` writes them; none when the archive cannot be made.
bool dodaj_konstrukcje(std::vector<web::Plik>& pliki, const std::string& nazwa, const rysunek::Konstrukcja& k) {
    std::optional<std::string> ggb = rysunek::jako_ggb(k);
    if (!ggb) return false;
    pliki.emplace_back(nazwa + ".zir", rysunek::jako_zir(k));
    pliki.emplace_back(nazwa + ".svg", rysunek::jako_svg(k));
    pliki.emplace_back(nazwa + ".ggb", std::move(*ggb));
    return true;
}

// The request's files, or the messages of its fields.
std::optional<std::vector<web::Plik>> pliki_zadania(const web::Pola& p, web::Bledy& b) {
    Stan& s = web::stan();
    std::vector<web::Plik> pliki;
    bool zrobione = true;
    if (web::tekst(p, "art") == "paar") {
        const auto n = web::liczba(p, "n", NUMER_TROJKATA, b);
        const auto m = web::liczba(p, "m", NUMER_TROJKATA, b);
        if (!b.puste()) return std::nullopt;
        przygotuj_pare(s, static_cast<int32_t>(*n), static_cast<int32_t>(*m));
        zrobione = dodaj_konstrukcje(pliki, "dreieck_" + std::to_string(*n) + "_" + std::to_string(*m),
                                     rysunek::opis_2_trojk(s));
    } else {
        const auto n = web::liczba(p, "n", NUMER_TROJKATA, b);
        std::array<int32_t, 3> g{};
        for (size_t i = 0; i < g.size(); ++i)
            if (const auto gi = web::liczba(p, "g" + std::to_string(i), LICZBA_CALKOWITA, b))
                g[i] = static_cast<int32_t>(*gi);
        if (!b.puste()) return std::nullopt;
        przygotuj_jeden(s, static_cast<int32_t>(*n), g);
        const std::string nr = std::to_string(*n);
        zrobione = dodaj_konstrukcje(pliki, "dreieck_" + nr + "_trapez", rysunek::opis_trojk_trap(s)) &&
                   dodaj_konstrukcje(pliki, "trapez_rechtwinklingen_aus_dreieck_" + nr, rysunek::opis_trap(s)) &&
                   dodaj_konstrukcje(pliki, "parallel_aus_dreieck_" + nr, rysunek::opis_rownol(s));
    }
    if (!zrobione) {
        b.dodaj("n", "Archiv nicht erstellt");
        return std::nullopt;
    }
    return pliki;
}

}  // namespace

// Fields: art ("paar" with n and m, "trapez" with n, g0, g1 and g2).
DREIECKE_WEB_EKSPORT(web_konstruktion) int web_konstruktion() {
    web::Bledy b;
    const std::optional<std::vector<web::Plik>> pliki = pliki_zadania(web::pola_wejscia(), b);
    if (!pliki) return b.zglos();
    web::odpowiedz(web::jako_pliki(*pliki));
    return web::WYNIK;
}

// The same files in one zip; the GeoGebra files, compressed already, stored.
DREIECKE_WEB_EKSPORT(web_archiwum) int web_archiwum() {
    web::Bledy b;
    const std::optional<std::vector<web::Plik>> pliki = pliki_zadania(web::pola_wejscia(), b);
    if (!pliki) return b.zglos();
    std::vector<zip::Wpis> wpisy;
    for (const auto& [nazwa, tresc] : *pliki) wpisy.push_back({nazwa, tresc, !nazwa.ends_with(".ggb")});
    std::optional<std::string> archiwum = zip::archiwum(wpisy);
    if (!archiwum) {
        b.dodaj("n", "Archiv nicht erstellt");
        return b.zglos();
    }
    web::odpowiedz(std::move(*archiwum));
    return web::WYNIK;
}
