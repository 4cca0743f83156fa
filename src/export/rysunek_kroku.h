// A construction drawn step by step: its figures' steps (kroki_konstrukcji.h)
// one after the other, left figure first, and the picture after any of them,
// rendered from the one description: what the steps so far have drawn, with
// the helper lines they drew, the names of the corners found so far and the
// figures' titles. Every step's picture is laid out as the whole construction,
// so that nothing moves from one step to the next; what the latest step adds
// is marked (Rozmieszczenie::nowe). No I/O.
#pragma once

#include <cstddef>
#include <vector>

#include "export/kroki_konstrukcji.h"
#include "export/opis_figury.h"
#include "export/uklad_rysunku.h"

namespace dreiecke::rysunek {

struct KrokRysunku {
    size_t figura;   // its figure in Konstrukcja::ksztalty
    KrokKonstrukcji krok;
};

// The steps of each figure the description draws, in the description's order.
std::vector<KrokRysunku> kroki_rysunku(const Konstrukcja& k, const OpisDlugosci& dlugosc);

// The picture after the first `ile` steps (1 to kroki.size()).
Rozmieszczenie rozmiesc_kroki(const Konstrukcja& k, const std::vector<KrokRysunku>& kroki, size_t ile,
                              const UkladSvg& u);

}  // namespace dreiecke::rysunek
