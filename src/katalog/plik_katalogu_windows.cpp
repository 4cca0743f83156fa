// Windows: no FIFOs at a file's name, so the type is checked by name and the
// file opened by the C++ library, as bytes.
#include <filesystem>
#include <fstream>
#include <system_error>

#include "katalog/plik_katalogu.h"

namespace dreiecke {

OtwartyPlik otworz_plik_katalogu(const std::string& sciezka) {
    OtwartyPlik wynik;
    std::error_code blad;
    const std::filesystem::file_status status = std::filesystem::status(sciezka, blad);
    if (status.type() == std::filesystem::file_type::not_found) {
        wynik.odczyt = RaportPliku::Odczyt::brak;
        return wynik;
    }
    if (status.type() != std::filesystem::file_type::regular) return wynik;
    auto plik = std::make_unique<std::ifstream>(sciezka, std::ios::in | std::ios::binary);
    if (!plik->is_open()) return wynik;
    wynik.odczyt = RaportPliku::Odczyt::czytany;
    wynik.strumien = std::move(plik);
    return wynik;
}

}  // namespace dreiecke
