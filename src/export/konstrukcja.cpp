#include "export/konstrukcja.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"

namespace dreiecke::konstrukcja {

namespace {

// The system's own text for the last failure of the C library, in English.
std::string powod(int numer) {
    const std::error_code kod = numer != 0 ? std::error_code(numer, std::generic_category())
                                           : std::make_error_code(std::errc::io_error);
    return kod.message();
}

}  // namespace

std::string liczba(int64_t v) { return tekst_calkowity(v); }

int64_t suma(int64_t a, int64_t b) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    if (b > 0 && a > MAX - b) return MAX;
    if (b < 0 && a < MIN - b) return MIN;
    return a + b;
}

int64_t iloczyn(int64_t a, int64_t b) {
    if (a == 0 || b == 0) return 0;
    const bool ujemny = (a < 0) != (b < 0);
    const auto modul = [](int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); };
    const uint64_t ma = modul(a);
    const uint64_t mb = modul(b);
    const uint64_t granica = ujemny ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (ma > granica / mb) return ujemny ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    const uint64_t m = ma * mb;
    return static_cast<int64_t>(ujemny ? 0 - m : m);
}

int64_t pole_trapezu(int64_t h, int64_t d, int64_t g) { return iloczyn(h, suma(d, g)) / 2; }

BladZapisu zapisz_plik(const std::string& folder, const std::string& nazwa, const std::string& tresc) {
    namespace fs = std::filesystem;
    const fs::path cel = folder.empty() ? fs::path(nazwa) : fs::path(folder) / nazwa;
    const auto blad = [&](const std::string& przyczyna) -> BladZapisu {
        return zlacz("Fehler: ", cel.string(), " nicht geschrieben: ", przyczyna);
    };
    // Same folder as the final name, so that the rename never crosses devices.
    const fs::path tymczasowy(cel.string() + ".tmp");
    std::error_code kod;

    errno = 0;
    std::ofstream wy(tymczasowy, std::ios::binary | std::ios::trunc);
    if (!wy) return blad(powod(errno));
    wy.write(tresc.data(), static_cast<std::streamsize>(tresc.size()));
    wy.flush();
    wy.close();
    if (wy.fail()) {
        const std::string przyczyna = powod(errno);
        fs::remove(tymczasowy, kod);
        return blad(przyczyna);
    }
    fs::rename(tymczasowy, cel, kod);
    if (kod) {
        std::error_code pomijany;
        fs::remove(tymczasowy, pomijany);
        return blad(kod.message());
    }
    return std::nullopt;
}

}  // namespace dreiecke::konstrukcja
