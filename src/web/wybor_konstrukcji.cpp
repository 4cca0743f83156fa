/*
 * Reads the request's fields into a Para or a Grupa, or yields nothing when a needed one is wrong.
 */
#include "web/wybor_konstrukcji.h"

namespace dreiecke::web {

std::optional<WyborKonstrukcji> wybor_konstrukcji(const Pola& p, Bledy& b) {
    const auto n = liczba(p, "n", NUMER_TROJKATA, b);
    // Any other art, a missing one included, is read as a trapez.
    if (tekst(p, "art") == "paar") {
        const auto m = liczba(p, "m", NUMER_TROJKATA, b);
        if (!n || !m) return std::nullopt;
        return Para{static_cast<int32_t>(*n), static_cast<int32_t>(*m)};
    }
    constexpr const char* PODSTAWY[] = {"g0", "g1", "g2"};
    Grupa g{};
    bool dobre = n.has_value();
    for (size_t i = 0; i < g.g.size(); ++i) {
        const auto gi = liczba(p, PODSTAWY[i], LICZBA_CALKOWITA, b);
        if (gi) g.g[i] = static_cast<int32_t>(*gi);
        // No early exit: a wrong n or base must not hide the messages of later bases.
        dobre = dobre && gi.has_value();
    }
    if (!dobre) return std::nullopt;
    g.n = static_cast<int32_t>(*n);
    return g;
}

}  // namespace dreiecke::web
