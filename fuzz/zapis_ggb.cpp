// The GeoGebra writer over random catalogue entries, selections and bases:
// the archive is read back through zlib (headers, inflate, CRC-32), and its
// XML must be well-formed at the level of tags and quotes, with finite numbers,
// whole-number corners and text places written to the thousandth, shortest.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <zlib.h>

#include "export/eksport_wyboru.h"
#include "export/opis_figury.h"
#include "export/zapis_ggb.h"
#include "katalog/stan.h"

namespace {

void wymagaj(bool warunek) {
    if (!warunek) std::abort();
}

class Bajty {
public:
    Bajty(const uint8_t* dane, size_t rozmiar) : dane_(dane), rozmiar_(rozmiar) {}
    int32_t liczba() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | (pozycja_ < rozmiar_ ? dane_[pozycja_++] : 0u);
        return static_cast<int32_t>(v);
    }

private:
    const uint8_t* dane_;
    size_t rozmiar_;
    size_t pozycja_ = 0;
};

uint32_t u16(const std::string& z, size_t i) {
    wymagaj(i + 2 <= z.size());
    return static_cast<uint8_t>(z[i]) | static_cast<uint32_t>(static_cast<uint8_t>(z[i + 1])) << 8;
}
uint32_t u32(const std::string& z, size_t i) { return u16(z, i) | u16(z, i + 2) << 16; }

// The one entry of the archive, checked against its headers and its CRC-32.
std::string rozpakuj(const std::string& zip) {
    wymagaj(u32(zip, 0) == 0x04034B50);
    const uint32_t crc = u32(zip, 14), skompresowane = u32(zip, 18), rozmiar = u32(zip, 22);
    const uint32_t dlugosc_nazwy = u16(zip, 26), dodatki = u16(zip, 28);
    wymagaj(zip.compare(30, dlugosc_nazwy, "geogebra.xml") == 0 && dlugosc_nazwy == 12);
    const size_t dane = 30 + dlugosc_nazwy + dodatki;
    wymagaj(dane + skompresowane + 22 <= zip.size());
    // The end record points at the central directory, which names the same entry.
    const size_t koniec = zip.size() - 22;
    wymagaj(u32(zip, koniec) == 0x06054B50 && u16(zip, koniec + 10) == 1);
    const size_t katalog = u32(zip, koniec + 16);
    wymagaj(katalog == dane + skompresowane && u32(zip, katalog) == 0x02014B50);
    wymagaj(u32(zip, katalog + 16) == crc && u32(zip, katalog + 20) == skompresowane);

    std::string xml(rozmiar, '\0');
    z_stream z{};
    wymagaj(inflateInit2(&z, -MAX_WBITS) == Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + dane));
    z.avail_in = skompresowane;
    z.next_out = reinterpret_cast<Bytef*>(xml.data());
    z.avail_out = rozmiar;
    const int kod = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    wymagaj(kod == Z_STREAM_END && z.total_out == rozmiar);
    wymagaj(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(xml.data()), rozmiar) == crc);
    return xml;
}

// A text's place: digits, a point, at most three decimals, no trailing zero
// but in ".0" (never binary noise such as 13.899999999999999).
bool tysieczne(const char* p, const char* koniec) {
    if (p < koniec && *p == '-') ++p;
    const char* kropka = std::find(p, koniec, '.');
    const auto cyfry = [](const char* a, const char* b) {
        return a < b && std::all_of(a, b, [](char z) { return z >= '0' && z <= '9'; });
    };
    if (!cyfry(p, kropka) || !cyfry(kropka + 1, koniec) || koniec - kropka > 4) return false;
    return koniec - kropka == 2 || koniec[-1] != '0';
}

// Tags open and close in order, attributes are quoted, every number in an
// attribute is finite, every coordinate of a point a whole number.
void sprawdz_xml(const std::string& xml) {
    wymagaj(xml.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<geogebra format=\"5.0\">\n", 0) == 0);
    int glebokosc = 0;
    for (size_t i = xml.find("<geogebra"); i < xml.size(); ++i) {
        if (xml[i] != '<') continue;
        const size_t koniec = xml.find('>', i);
        wymagaj(koniec != std::string::npos);
        const std::string tag = xml.substr(i, koniec - i + 1);
        wymagaj(std::count(tag.begin(), tag.end(), '"') % 2 == 0);
        if (tag[1] == '/')
            --glebokosc;
        else if (tag[tag.size() - 2] != '/')
            ++glebokosc;
        wymagaj(glebokosc >= 0);
        for (const char* atrybut : {" x=\"", " y=\"", " scale=\"", " xZero=\"", " yZero=\""}) {
            const size_t p = tag.find(atrybut);
            if (p == std::string::npos) continue;
            const char* poczatek = tag.c_str() + p + std::strlen(atrybut);
            char* reszta = nullptr;
            const double v = std::strtod(poczatek, &reszta);
            wymagaj(reszta != poczatek && *reszta == '"' && std::isfinite(v));
            if (tag.rfind("<coords", 0) == 0) wymagaj(std::strstr(poczatek, ".0\"") == reszta - 2);
            if (tag.rfind("<startPoint", 0) == 0) wymagaj(tysieczne(poczatek, reszta));
        }
        i = koniec;
    }
    wymagaj(glebokosc == 0);
    wymagaj(xml.find("axes=\"false\" grid=\"false\"") != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    Bajty b(dane, rozmiar);
    auto s = std::make_unique<dreiecke::Stan>();
    // Two catalogue entries with any values, then the bases.
    for (size_t i = 0; i < 2; ++i) {
        s->bok_a1[i] = b.liczba();
        s->bok_a2[i] = b.liczba();
        s->wys_ha[i] = b.liczba();
    }
    const int32_t g0 = b.liczba(), g1 = b.liczba(), g2 = b.liczba();
    dreiecke::przygotuj_pare(*s, 1, 2);
    dreiecke::przygotuj_jeden(*s, 1, {g0, g1, g2});
    for (auto opis : {dreiecke::rysunek::opis_2_trojk, dreiecke::rysunek::opis_trojk_trap,
                      dreiecke::rysunek::opis_trap, dreiecke::rysunek::opis_rownol}) {
        const dreiecke::rysunek::Konstrukcja k = opis(*s);
        const std::optional<std::string> zip = dreiecke::rysunek::jako_ggb(k);
        wymagaj(zip.has_value());
        const std::string xml = rozpakuj(*zip);
        wymagaj(xml == dreiecke::rysunek::jako_geogebra_xml(k));
        sprawdz_xml(xml);
    }
    return 0;
}
