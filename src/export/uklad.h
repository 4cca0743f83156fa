// Figure layout: scale, margin and drawing coordinates of every figure, and
// the second heights of the parallelograms. No I/O.
#pragma once

#include <cstdint>

#include "katalog/stan.h"

namespace dreiecke {

// Triangle of triangle slot k as figure slot k (0 left group, else right group).
void wyliczenie_wsp(Stan& s, int32_t k);
// wyliczenie_wsp(0), then the trapezoid as figure slot 3.
void wyliczenie_wsp_trojkat_trapez(Stan& s);
// Right trapezoids as figure slots 4 and 5 (also sets d_podst[1], d_podst[2]).
void wyliczenie_wsp_trapezy_prostok(Stan& s);
// Second heights into c_hb3/l_hb3/m_hb3 entries 2 and 3, parallelograms as slots 6 and 7.
void wyliczenie_wsp_rownolegl(Stan& s);

}  // namespace dreiecke
