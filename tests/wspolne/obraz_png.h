// A rendered picture read back with libpng, for the tests that look at what a
// renderer or a browser drew. Only where libpng is linked (DREIECKE_PNG).
#pragma once

#ifdef DREIECKE_PNG
#include <cstdint>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

namespace testy {

struct ObrazPng {
    uint32_t szer = 0, wys = 0;
    std::vector<uint8_t> piksele;   // row by row: grey levels, or red, green, blue
};

// Fails the test and gives an empty picture when the file cannot be read.
inline ObrazPng czytaj_png(const std::filesystem::path& plik, bool kolor = false) {
    ObrazPng o;
    png_image obraz{};
    obraz.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&obraz, plik.string().c_str())) {
        ADD_FAILURE() << "PNG not readable: " << obraz.message;
        return o;
    }
    obraz.format = kolor ? PNG_FORMAT_RGB : PNG_FORMAT_GRAY;
    std::vector<uint8_t> piksele(PNG_IMAGE_SIZE(obraz));
    const png_color biale{255, 255, 255};
    if (!png_image_finish_read(&obraz, &biale, piksele.data(), 0, nullptr)) {
        ADD_FAILURE() << "PNG not decoded: " << obraz.message;
        return o;
    }
    o.szer = obraz.width;
    o.wys = obraz.height;
    o.piksele = std::move(piksele);
    return o;
}

}  // namespace testy
#endif
