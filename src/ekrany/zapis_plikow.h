// Saving the files of the constructions, for the save menu and the command
// line: the (name, bytes) pairs of src/export go through the safe save
// (src/zapis), one by one or as one batch.
#pragma once

#include <string>
#include <vector>

#include "export/eksport_wyboru.h"
#include "export/pliki_konstrukcji.h"
#include "katalog/stan.h"
#include "zapis/zapis_atomowy.h"

namespace dreiecke {

// One file attempted: its path as the messages name it (folder/name, or the
// name alone in the working folder) and the message when it failed.
struct ZapisanyPlik {
    std::string sciezka;
    BladZapisu blad;
};
using Zapisane = std::vector<ZapisanyPlik>;

// Each file by itself into folder (empty: the working folder), in order; every
// file is attempted, even after one has failed.
Zapisane zapisz_pliki(const std::string& folder, const Pliki& pliki);

// The files of one construction into s.folder_zapisu, the .zir first.
Zapisane pliki_2_trojk(Stan& s);       // dreieck_<p1>_<p2>.zir
Zapisane pliki_trojk_trap(Stan& s);    // dreieck_<p3>_trapez.zir
Zapisane pliki_trap(Stan& s);          // trapez_rechtwinklingen_aus_dreieck_<p3>.zir
Zapisane pliki_rownol(Stan& s);        // parallel_aus_dreieck_<p3>.zir

// The same for the save menu: the messages of the failed files in one, joined
// by a blank; empty when all were written.
BladZapisu zapisz_zbior_2_trojk(Stan& s);
BladZapisu zapisz_zbiory_trojk_trap(Stan& s);
BladZapisu zapisz_zbiory_trap(Stan& s);
BladZapisu zapisz_zbiory_rownol(Stan& s);

// The preparation of a selection, then its files as the save menu saves them.
Zapisane eksportuj_pare(Stan& s, int32_t n, int32_t m);
Zapisane eksportuj_jeden(Stan& s, int32_t n, const std::array<int32_t, 3>& g);

// A batch from the command line: every pair, or every triangle with its three
// upper bases, in order; every file attempted, in order. Saved as one batch
// (ZapisWsadowy): all written, flushed together, then renamed.
Zapisane eksportuj_pary(Stan& s, const std::vector<Para>& pary);
Zapisane eksportuj_grupy(Stan& s, const std::vector<Grupa>& grupy);

}  // namespace dreiecke
