#include <cstdint>

#include <zlib.h>

#include "export/deflacja.h"

namespace dreiecke::zip {

std::optional<std::string> deflacja_surowa(std::string_view dane) {
    // zlib counts in uInt, and deflateBound in a uLong of 32 bits on Windows.
    if (dane.size() > 0x7FFFFFFFu) return std::nullopt;
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string wynik(deflateBound(&z, static_cast<uLong>(dane.size())), '\0');
    // zlib never writes through next_in; its type merely lacks the const.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dane.data()));
    z.avail_in = static_cast<uInt>(dane.size());
    z.next_out = reinterpret_cast<Bytef*>(wynik.data());
    z.avail_out = static_cast<uInt>(wynik.size());
    const int kod = deflate(&z, Z_FINISH);
    wynik.resize(z.total_out);
    deflateEnd(&z);
    if (kod != Z_STREAM_END) return std::nullopt;
    return wynik;
}

}  // namespace dreiecke::zip
