// Raw deflate as a zip entry holds it. Behind a function of its own so that a
// build without zlib (the browser page) can link its own compressor instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dreiecke::zip {

// dane compressed without a zlib header: best compression (level 9), a 32 KiB
// window, memLevel 8, the default strategy. Empty on failure (out of memory,
// more than 2 GiB).
std::optional<std::string> deflacja_surowa(std::string_view dane);

}  // namespace dreiecke::zip
