// Embedded files as base64, and exact fractions rounded to decimal places.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "arith/base64.h"
#include "arith/zaokraglenie.h"

namespace {

// RFC 4648's vectors, padding by one and two, and bytes above 0x7F (a signed
// char must not carry its sign into the groups).
TEST(Base64, WektoryIBajtyPowyzej7F) {
    const struct {
        std::string bajty, tekst;
    } przypadki[] = {{"", ""},
                     {"f", "Zg=="},
                     {"fo", "Zm8="},
                     {"foo", "Zm9v"},
                     {"foob", "Zm9vYg=="},
                     {"fooba", "Zm9vYmE="},
                     {"foobar", "Zm9vYmFy"},
                     {std::string("\xff\xfe\x00\x80", 4), "//4AgA=="},
                     {"Höhe ≙", "SMO2aGUg4omZ"}};
    for (const auto& p : przypadki) EXPECT_EQ(dreiecke::base64(p.bajty), p.tekst) << p.bajty;
}

// Half up, from the exact fraction: ties that a binary fraction would miss,
// a carry into the whole part, leading zeros of the places, and no places.
TEST(Zaokraglenie, PolowaWGoreZUlamkaDokladnie) {
    const struct {
        int64_t calosc, licznik, mianownik;
        int miejsca;
        const char* tekst;
    } przypadki[] = {
        {14, 10, 37, 2, "14.27"},   // 14.2702…
        {35, 1, 5, 2, "35.20"},
        {0, 1, 8, 2, "0.13"},       // 0.125: the tie goes up
        {2, 7, 200, 2, "2.04"},     // 2.035, as a double 2.03499…
        {0, 1, 200, 2, "0.01"},     // 0.005
        {0, 1, 201, 2, "0.00"},
        {99, 199, 200, 2, "100.00"},   // 99.995: the carry
        {7, 0, 1, 2, "7.00"},
        {0, 2, 3, 2, "0.67"},
        {0, 1, 3, 2, "0.33"},
        {12, 12, 13, 1, "12.9"},
        {12, 12, 13, 0, "13"},
        {1, 1, 2, 0, "2"},
        {0, 1, 3, 4, "0.3333"},
        {0, 2147483646, 2147483647, 9, "1.000000000"},   // the widest numbers in 64 bits
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(dreiecke::tekst_zaokraglony(p.calosc * p.mianownik + p.licznik, p.mianownik, p.miejsca, '.'), p.tekst)
            << p.calosc << " " << p.licznik << "/" << p.mianownik;
    // The sheets' comma; a numerator whose doubled tenfold places pass 64 bits.
    EXPECT_EQ(dreiecke::tekst_zaokraglony(528, 37, 2), "14,27");
    EXPECT_EQ(dreiecke::tekst_zaokraglony(INT64_MAX, 2, 9), "4611686018427387903,500000000");
}

}  // namespace
