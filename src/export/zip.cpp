#include "export/zip.h"

#include <array>
#include <limits>

#include "export/deflacja.h"

namespace dreiecke::zip {

namespace {

// 1980-01-01 00:00:00 in MS-DOS form, the earliest time zip can hold.
constexpr uint16_t DOS_CZAS = 0;
constexpr uint16_t DOS_DATA = (1u << 5) | 1u;
constexpr uint16_t WERSJA_ZAPISU = 20;      // made by: MS-DOS attributes, zip 2.0
constexpr uint16_t WERSJA_DEFLATE = 20;     // needed to extract: 2.0 for deflate
constexpr uint16_t WERSJA_BEZ_KOMPRESJI = 10;
constexpr uint16_t DEFLATE = 8;
constexpr uint16_t BEZ_KOMPRESJI = 0;
constexpr uint32_t NAJWIECEJ = std::numeric_limits<uint32_t>::max();

constexpr std::array<uint32_t, 256> TABLICA_CRC = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}();

void u16(std::string& w, uint32_t v) {
    w += static_cast<char>(v & 0xFF);
    w += static_cast<char>((v >> 8) & 0xFF);
}
void u32(std::string& w, uint32_t v) {
    u16(w, v & 0xFFFF);
    u16(w, v >> 16);
}

// An entry as it goes into the archive.
struct Gotowy {
    const Wpis* wpis;
    std::string dane;   // compressed, or empty when stored (then tresc is written)
    uint32_t crc;
    uint32_t offset;
    bool deflacja = false;
};

// What the local header and the central directory share from the version needed on.
void wspolne_pola(std::string& w, const Gotowy& g) {
    const Wpis& e = *g.wpis;
    u16(w, g.deflacja ? WERSJA_DEFLATE : WERSJA_BEZ_KOMPRESJI);
    u16(w, 0);   // no flags: the sizes stand in the header
    u16(w, g.deflacja ? DEFLATE : BEZ_KOMPRESJI);
    u16(w, DOS_CZAS);
    u16(w, DOS_DATA);
    u32(w, g.crc);
    u32(w, static_cast<uint32_t>(g.deflacja ? g.dane.size() : e.tresc.size()));
    u32(w, static_cast<uint32_t>(e.tresc.size()));
    u16(w, static_cast<uint32_t>(e.nazwa.size()));
    u16(w, 0);   // no extra field
}

}  // namespace

uint32_t suma_crc32(std::string_view dane) {
    uint32_t c = 0xFFFFFFFFu;
    for (const char z : dane) c = TABLICA_CRC[(c ^ static_cast<unsigned char>(z)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::optional<std::string> archiwum(const std::vector<Wpis>& wpisy) {
    if (wpisy.size() > 0xFFFF) return std::nullopt;
    std::vector<Gotowy> gotowe;
    gotowe.reserve(wpisy.size());
    std::string w;
    for (const Wpis& e : wpisy) {
        if (e.nazwa.size() > 0xFFFF || e.tresc.size() >= NAJWIECEJ) return std::nullopt;
        Gotowy g{&e, {}, suma_crc32(e.tresc), static_cast<uint32_t>(w.size())};
        if (e.skompresuj) {
            std::optional<std::string> dane = deflacja_surowa(e.tresc);
            if (!dane) return std::nullopt;
            // Stored where deflating gains nothing, as zip does.
            g.deflacja = dane->size() < e.tresc.size();
            if (g.deflacja) g.dane = std::move(*dane);
        }
        u32(w, 0x04034B50);   // local file header
        wspolne_pola(w, g);
        w += e.nazwa;
        w += g.deflacja ? g.dane : e.tresc;
        // The next header's offset, and the directory's, must fit in 32 bits.
        if (w.size() >= NAJWIECEJ) return std::nullopt;
        gotowe.push_back(std::move(g));
    }

    const auto katalog = static_cast<uint32_t>(w.size());
    for (const Gotowy& g : gotowe) {
        u32(w, 0x02014B50);   // central directory header
        u16(w, WERSJA_ZAPISU);
        wspolne_pola(w, g);
        u16(w, 0);   // no comment
        u16(w, 0);   // disk 0
        u16(w, 0);   // internal attributes
        u32(w, 0);   // external attributes
        u32(w, g.offset);
        w += g.wpis->nazwa;
    }
    if (w.size() >= NAJWIECEJ) return std::nullopt;
    const auto rozmiar_katalogu = static_cast<uint32_t>(w.size() - katalog);

    u32(w, 0x06054B50);   // end of central directory
    u16(w, 0);            // this disk
    u16(w, 0);            // the directory's disk
    u16(w, static_cast<uint32_t>(gotowe.size()));   // entries on this disk
    u16(w, static_cast<uint32_t>(gotowe.size()));   // entries in all
    u32(w, rozmiar_katalogu);
    u32(w, katalog);
    u16(w, 0);   // no comment
    return w;
}

}  // namespace dreiecke::zip
