// The zip writer: its CRC-32 against zlib's, archives of several entries,
// stored and deflated (deflated only where that makes them smaller), read
// back by Debian's unzip and Python's zipfile, and the limits of zip without
// its 64-bit extension.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "export/zip.h"
#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
namespace z = dreiecke::zip;

// Chains from zlib's own start value, which crc32 returns for a null buffer. The length is
// narrowed to uInt, so inputs must stay below 4 GiB.
uint32_t crc_zlib(const std::string& s) {
    return static_cast<uint32_t>(
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// An xorshift generator with a fixed nonzero seed: every run gives the same bytes, and a shorter
// result is a prefix of a longer one. The state must not start at zero, since shifts and xors
// would keep it there. The low byte of each state is taken, giving data that deflate can hardly
// shrink.
std::string pseudolosowe(size_t n) {
    std::string s(n, '\0');
    uint32_t x = 2463534242u;
    for (char& c : s) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = static_cast<char>(x & 0xFF);
    }
    return s;
}

TEST(Zip, Crc32JakZlib) {
    std::string bajty;
    for (int i = 0; i < 256; ++i) bajty += static_cast<char>(i);
    EXPECT_EQ(z::suma_crc32("123456789"), 0xCBF43926u);   // the check value of CRC-32
    for (const std::string& s : {std::string(), std::string("a"), std::string("123456789"), bajty,
                                 std::string(1000, '\xFF'), pseudolosowe(100003)})
        EXPECT_EQ(z::suma_crc32(s), crc_zlib(s)) << s.size() << " bytes";
}

// Reads a little-endian field: bytes 34 12 give 0x1234. The casts to unsigned char keep bytes from
// 0x80 up from being sign-extended into the high half. Both i and i + 1 must lie inside the
// string.
uint16_t u16(const std::string& s, size_t i) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[i]) | static_cast<unsigned char>(s[i + 1]) << 8);
}

// An OpenDocument package's shape: the first entry stored, the rest mixed.
const std::vector<z::Wpis> WPISY = {
    {"mimetype", "application/vnd.oasis.opendocument.text", false},
    {"content.xml", "<?xml version=\"1.0\"?>\n<a>" + std::string(5000, 'x') + "</a>\n"},
    {"leer.txt", ""},
    {"daten/zufall.bin", pseudolosowe(70000), false},
    {"META-INF/manifest.xml", pseudolosowe(3000) + std::string(3000, 'm')},
    {"daten/gepackt.bin", pseudolosowe(2000)},
};
// How each is stored: deflated (8) where that makes it smaller, as zip
// does; the empty entry and the noise asked to be deflated stored (0).
const std::vector<int> METODY = {0, 8, 0, 0, 8, 0};

TEST(Zip, PierwszyWpisBezKompresjiWprostPoNaglowku) {
    const std::optional<std::string> a = z::archiwum(WPISY);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(u16(*a, 8), 0) << "method: stored";
    EXPECT_EQ(u16(*a, 28), 0) << "no extra field";
    // Readers that sniff the type find it at fixed offsets.
    EXPECT_EQ(a->substr(30, 8), "mimetype");
    EXPECT_EQ(a->substr(38, WPISY[0].tresc.size()), WPISY[0].tresc);
    // Same entries, same bytes.
    EXPECT_EQ(z::archiwum(WPISY), a);
}

#ifndef _WIN32
TEST(Zip, WieleWpisowCzytanychPrzezUnzipIPython) {
    testy::TymczasowyFolder folder;
    const fs::path plik = folder.sciezka() / "paket.zip";
    const std::optional<std::string> a = z::archiwum(WPISY);
    ASSERT_TRUE(a);
    testy::zapisz_plik(plik, *a);
    const std::string unzip = "unzip -tq '" + plik.string() + "' >/dev/null";
    EXPECT_EQ(std::system(unzip.c_str()), 0) << unzip;

    // Python lists the entries (name, method, offset) and unpacks them, checking each CRC.
    const fs::path lista = folder.sciezka() / "lista.txt";
    const fs::path cel = folder.sciezka() / "aus";
    const std::string python =
        "python3 -c 'import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "for i in z.infolist(): print(i.filename, i.compress_type)\n"
        "z.extractall(sys.argv[2])' '" +
        plik.string() + "' '" + cel.string() + "' > '" + lista.string() + "'";
    ASSERT_EQ(std::system(python.c_str()), 0) << python;
    std::string erwartet;
    for (size_t i = 0; i < WPISY.size(); ++i) {
        erwartet += WPISY[i].nazwa + " " + std::to_string(METODY[i]) + "\n";
        EXPECT_EQ(testy::czytaj_plik(cel / WPISY[i].nazwa), WPISY[i].tresc) << WPISY[i].nazwa;
    }
    EXPECT_EQ(testy::czytaj_plik(lista), erwartet);
}
#endif

TEST(Zip, GraniceZipaBez64Bitow) {
    EXPECT_TRUE(z::archiwum({{std::string(0xFFFF, 'n'), "x"}}));
    // Name lengths are 16-bit fields, in which 65536 would wrap to 0. One bad entry refuses the
    // whole archive, even after a good one.
    EXPECT_FALSE(z::archiwum({{"a", "x"}, {std::string(0x10000, 'n'), "x"}})) << "name longer than 65535 bytes";
    // The names all repeat: duplicates are accepted, and only the count matters here.
    std::vector<z::Wpis> wiele(0xFFFF, z::Wpis{"w", "", false});
    const std::optional<std::string> a = z::archiwum(wiele);
    ASSERT_TRUE(a);
    // The end record without a comment is 22 bytes long with the total count at offset 10, hence
    // 12 bytes before the end.
    EXPECT_EQ(u16(*a, a->size() - 12), 0xFFFF) << "entries in the end record";
    wiele.push_back(z::Wpis{"w", "", false});
    EXPECT_FALSE(z::archiwum(wiele)) << "65536 entries";
    // No entries still make a valid archive: the end record alone, 4 signature bytes and 18 zeros.
    EXPECT_EQ(z::archiwum({}), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
}

}  // namespace
