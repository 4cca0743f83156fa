// Raw deflate in the page: there is no zlib for WebAssembly in Debian, so the
// script's pako (a port of zlib's deflate, with zlib's parameters) compresses.
// The script writes the result into a buffer the module hands out.
#include <cstdint>
#include <limits>

#include "export/deflacja.h"
#include "web/protokol.h"

extern "C" __attribute__((import_module("dreiecke"), import_name("deflacja"))) int32_t
deflacja_w_skrypcie(const char* dane, uint32_t dlugosc);

namespace {

std::string skompresowane;

}  // namespace

DREIECKE_WEB_EKSPORT(web_bufor_deflacji) char* web_bufor_deflacji(uint32_t n) {
    skompresowane.assign(n, '\0');
    return skompresowane.data();
}

namespace dreiecke::zip {

std::optional<std::string> deflacja_surowa(std::string_view dane) {
    if (dane.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    skompresowane.clear();
    const int32_t dlugosc = deflacja_w_skrypcie(dane.data(), static_cast<uint32_t>(dane.size()));
    if (dlugosc < 0 || static_cast<size_t>(dlugosc) != skompresowane.size()) return std::nullopt;
    return std::move(skompresowane);
}

}  // namespace dreiecke::zip
