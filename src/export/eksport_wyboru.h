// The files of the chosen triangles, as the save menu writes them, for one
// choice or a batch from the command line.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "export/przygotowanie_figur.h"
#include "export/zapis.h"
#include "katalog/stan.h"

namespace dreiecke {

// The preparation, then the files the save menu writes for it.
Zapisane eksportuj_pare(Stan& s, int32_t n, int32_t m);
Zapisane eksportuj_jeden(Stan& s, int32_t n, const std::array<int32_t, 3>& g);

// A batch from the command line: every pair, or every triangle with its three
// upper bases, in order; every file attempted, in order. Saved as one batch
// (ZapisWsadowy): all written, flushed together, then renamed.
struct Para {
    int32_t n, m;
};
struct Grupa {
    int32_t n;
    std::array<int32_t, 3> g;
};
Zapisane eksportuj_pary(Stan& s, const std::vector<Para>& pary);
Zapisane eksportuj_grupy(Stan& s, const std::vector<Grupa>& grupy);

}  // namespace dreiecke
