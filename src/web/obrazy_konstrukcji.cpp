/*
 * Prepares the shared record in stan() for a triangle or a construction, then derives from it what
 * the pictures are drawn from. A table pairs the function that makes a construction's files, run
 * here just for the name, with the one that describes its drawing. Each preparation works on the
 * same record, so a caller should use it before the next request prepares another.
 */
#include "web/obrazy_konstrukcji.h"

#include <span>
#include <utility>
#include <variant>

#include "export/eksport_wyboru.h"
#include "export/pliki_konstrukcji.h"
#include "web/katalog_strony.h"
#include "web/uklad_ekranu.h"

namespace dreiecke::web {

namespace {

// A construction's files, for its name, and its description.
struct Budowa {
    Pliki (*zbior)(Stan&);
    rysunek::Konstrukcja (*opis)(const Stan&);
};
constexpr Budowa PARA[] = {{zbior_2_trojk, rysunek::opis_2_trojk}};
constexpr Budowa JEDEN[] = {
    {zbior_trojk_trap, rysunek::opis_trojk_trap}, {zbior_trap, rysunek::opis_trap}, {zbior_rownol, rysunek::opis_rownol}};

}  // namespace

std::vector<ObrazKonstrukcji> obrazy_konstrukcji(const WyborKonstrukcji& wybor) {
    Stan& s = stan();
    std::span<const Budowa> budowy;
    if (const auto* para = std::get_if<Para>(&wybor)) {
        przygotuj_pare(s, para->n, para->m);
        budowy = PARA;
    } else {
        const Grupa& g = std::get<Grupa>(wybor);
        przygotuj_jeden(s, g.n, g.g);
        budowy = JEDEN;
    }
    // The .zir alone names the construction.
    s.rysunki = false;
    s.geogebra = false;
    std::vector<ObrazKonstrukcji> obrazy;
    for (const Budowa& budowa : budowy) {
        std::string nazwa = budowa.zbior(s).front().nazwa;
        // Swaps a four-character ending, so "parallel_aus_dreieck_6.zir" becomes
        // "parallel_aus_dreieck_6.svg"; a name shorter than that would make the position wrap
        // around.
        nazwa.replace(nazwa.size() - 4, 4, ".svg");
        obrazy.push_back({std::move(nazwa), budowa.opis(s)});
    }
    return obrazy;
}

std::optional<rysunek::UkladSvg> przygotuj_trojkat(const Pola& p, Bledy& b) {
    const auto n = liczba(p, "n", NUMER_TROJKATA, b);
    // Read even when n is wrong, so that the messages of both reach the page together.
    std::optional<rysunek::UkladSvg> u = uklad_ekranu(p, b);
    if (!n || !u) return std::nullopt;
    u->jedna_kolumna = true;
    // The triangle's half of its construction does not depend on the bases.
    przygotuj_jeden(stan(), static_cast<int32_t>(*n), {0, 0, 0});
    return u;
}

}  // namespace dreiecke::web
