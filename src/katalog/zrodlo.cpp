#include "katalog/zrodlo.h"

#include <filesystem>
#include <system_error>

#include "katalog/odczyt.h"
#include "katalog/wbudowany.h"

namespace dreiecke {

RaportKatalogu wczytaj_katalog(Stan& s, const std::optional<std::string>& folder) {
    if (folder) return odczyt_zbiorow_a1_a2_ha(s, *folder);
    // Anything named Daten counts: a broken one is then reported, not passed over.
    std::error_code blad;
    if (std::filesystem::exists(std::filesystem::symlink_status("Daten", blad))) return odczyt_zbiorow_a1_a2_ha(s);
    wczytaj_wbudowany(s);
    RaportKatalogu raport;
    raport.wbudowany = true;
    return raport;
}

}  // namespace dreiecke
