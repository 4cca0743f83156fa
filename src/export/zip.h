// A zip archive of several files, each stored or deflated: local headers with
// the data, the central directory and the end record. Every entry's time is
// fixed, so the same contents give the same bytes on every run and platform.
// Failures are returned, not thrown: the browser build has no exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dreiecke::zip {

struct Wpis {
    std::string nazwa;          // ASCII, at most 65535 bytes
    std::string tresc;
    bool skompresuj = true;     // deflated where that makes it smaller; false: stored as it is
};

// The archive of the entries in their order; empty when an entry does not fit
// (zip without its 64-bit extension: 4 GiB, 65535 entries) or the
// compression fails.
std::optional<std::string> archiwum(const std::vector<Wpis>& wpisy);
// What the messages give as the reason when archiwum has none.
inline constexpr char BRAK_ARCHIWUM[] = "Archiv nicht erstellt";

// CRC-32 as zip uses it (polynomial 0xEDB88320, as zlib's crc32).
uint32_t suma_crc32(std::string_view dane);

}  // namespace dreiecke::zip
