#include "export/zip.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <zlib.h>

namespace dreiecke::zip {

namespace {

// 1980-01-01 00:00:00 in MS-DOS form, the earliest time zip can hold.
constexpr uint16_t DOS_CZAS = 0;
constexpr uint16_t DOS_DATA = (1u << 5) | 1u;
constexpr uint16_t WERSJA = 20;   // 2.0: deflate
constexpr uint16_t DEFLATE = 8;

void u16(std::string& w, uint32_t v) {
    w += static_cast<char>(v & 0xFF);
    w += static_cast<char>((v >> 8) & 0xFF);
}
void u32(std::string& w, uint32_t v) {
    u16(w, v & 0xFFFF);
    u16(w, v >> 16);
}

// Raw deflate (no zlib header), as zip stores it; best compression.
std::string deflate_surowy(const std::string& tresc) {
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    std::string wynik(deflateBound(&z, static_cast<uLong>(tresc.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(tresc.data()));
    z.avail_in = static_cast<uInt>(tresc.size());
    z.next_out = reinterpret_cast<Bytef*>(wynik.data());
    z.avail_out = static_cast<uInt>(wynik.size());
    const int kod = deflate(&z, Z_FINISH);
    wynik.resize(z.total_out);
    deflateEnd(&z);
    if (kod != Z_STREAM_END) throw std::runtime_error("deflate");
    return wynik;
}

// What the local header and the central directory share from the version needed on.
void wspolne_pola(std::string& w, uint32_t crc, uint32_t skompresowane, uint32_t rozmiar, size_t dlugosc_nazwy) {
    u16(w, WERSJA);
    u16(w, 0);   // no flags: the sizes stand in the header
    u16(w, DEFLATE);
    u16(w, DOS_CZAS);
    u16(w, DOS_DATA);
    u32(w, crc);
    u32(w, skompresowane);
    u32(w, rozmiar);
    u16(w, static_cast<uint32_t>(dlugosc_nazwy));
    u16(w, 0);   // no extra field
}

}  // namespace

std::string archiwum_jednego_pliku(const std::string& nazwa, const std::string& tresc) {
    // Zip without its 64-bit extension holds 4 GiB; a construction is a few kB.
    if (tresc.size() >= std::numeric_limits<uint32_t>::max() || nazwa.size() > 0xFFFF)
        throw std::length_error("zip entry too large");
    const std::string dane = deflate_surowy(tresc);
    const auto crc = static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(tresc.data()), static_cast<uInt>(tresc.size())));
    const auto skompresowane = static_cast<uint32_t>(dane.size());
    const auto rozmiar = static_cast<uint32_t>(tresc.size());

    std::string w;
    u32(w, 0x04034B50);   // local file header
    wspolne_pola(w, crc, skompresowane, rozmiar, nazwa.size());
    w += nazwa;
    w += dane;

    const auto katalog = static_cast<uint32_t>(w.size());
    u32(w, 0x02014B50);   // central directory header
    u16(w, WERSJA);       // made by: MS-DOS attributes, version 2.0
    wspolne_pola(w, crc, skompresowane, rozmiar, nazwa.size());
    u16(w, 0);   // no comment
    u16(w, 0);   // disk 0
    u16(w, 0);   // internal attributes
    u32(w, 0);   // external attributes
    u32(w, 0);   // the local header's offset
    w += nazwa;
    const auto rozmiar_katalogu = static_cast<uint32_t>(w.size() - katalog);

    u32(w, 0x06054B50);   // end of central directory
    u16(w, 0);            // this disk
    u16(w, 0);            // the directory's disk
    u16(w, 1);            // entries on this disk
    u16(w, 1);            // entries in all
    u32(w, rozmiar_katalogu);
    u32(w, katalog);
    u16(w, 0);   // no comment
    return w;
}

}  // namespace dreiecke::zip
