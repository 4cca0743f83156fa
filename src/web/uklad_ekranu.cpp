/*
 * Scales the request's pixel box to a page in millimetres by its label height.
 */
#include "web/uklad_ekranu.h"

namespace dreiecke::web {

std::optional<rysunek::UkladSvg> uklad_ekranu(const Pola& p, Bledy& b) {
    const auto breite = liczba(p, "breite", PIKSELE_BOKU, b);
    const auto hoehe = liczba(p, "hoehe", PIKSELE_BOKU, b);
    const auto schrift = liczba(p, "schrift", PIKSELE_PISMA, b);
    // Tested only after all three reads, so one answer names every wrong field.
    if (!breite || !hoehe || !schrift) return std::nullopt;
    // PIKSELE_PISMA keeps the divisor at 12 or more; breite 800 with schrift 16 gives 50 ×
    // PISMO_MM.
    const double mm_na_piksel = rysunek::PISMO_MM / static_cast<double>(*schrift);
    rysunek::UkladSvg u;
    u.szerokosc_mm = static_cast<double>(*breite) * mm_na_piksel;
    u.wysokosc_mm = static_cast<double>(*hoehe) * mm_na_piksel;
    u.pismo_min_mm = rysunek::PISMO_MM;
    return u;
}

}  // namespace dreiecke::web
