/*
 * Packs three bytes at a time into a 24-bit number and writes it as four 6-bit characters.
 */
#include "arith/base64.h"

#include <algorithm>
#include <cstdint>

namespace dreiecke {

std::string base64(std::string_view bajty) {
    static constexpr char ZNAKI[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string w;
    w.reserve((bajty.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bajty.size(); i += 3) {
        const size_t ile = std::min<size_t>(3, bajty.size() - i);
        uint32_t grupa = 0;
        for (size_t j = 0; j < 3; ++j)
            grupa = grupa << 8 | (j < ile ? static_cast<unsigned char>(bajty[i + j]) : 0u);
        // ile bytes fill ile + 1 characters and '=' pads the rest: "M" (0x4D) has indices 19 and
        // 16, giving "TQ==".
        for (size_t j = 0; j < 4; ++j) w += j <= ile ? ZNAKI[(grupa >> (18 - 6 * j)) & 0x3F] : '=';
    }
    return w;
}

}  // namespace dreiecke
