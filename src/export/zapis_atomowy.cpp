#include "export/zapis_atomowy.h"

#include <random>

#include "arith/zlacz.h"
#include "export/zapis_atomowy_system.h"

namespace dreiecke {

namespace zapis_atomowy {

std::filesystem::path nazwa_tymczasowa(const std::filesystem::path& cel) {
    static constexpr char ZNAKI[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The system's random source: a sequence seeded from the time or the
    // process number could be foretold by whoever plants a link.
    std::random_device los;
    std::uniform_int_distribution<std::size_t> znak(0, sizeof ZNAKI - 2);
    std::string przyrostek(".");
    for (int i = 0; i < 8; ++i) przyrostek += ZNAKI[znak(los)];
    std::filesystem::path wynik = cel;
    wynik += przyrostek;
    return wynik;
}

}  // namespace zapis_atomowy

BladZapisu zapisz_plik(const std::string& folder, const std::string& nazwa, const std::string& tresc) {
    namespace fs = std::filesystem;
    const fs::path cel = folder.empty() ? fs::path(nazwa) : fs::path(folder) / nazwa;
    if (const auto przyczyna = zapis_atomowy::zapisz(cel, tresc))
        return zlacz("Fehler: ", cel.string(), " nicht geschrieben: ", *przyczyna);
    return std::nullopt;
}

}  // namespace dreiecke
