// The command line under any argument vector: the input split at NUL bytes,
// parsed and run as the program runs it, without the interactive part. Every
// vector ends with status 0, 1 or 2, or with none where the interactive
// program would start; a usage error (2) writes nothing, neither on the output
// nor into the target folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/wykonanie.h"
#include "katalog/stan.h"
#include "wspolne/folder_roboczy.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own as the target folder, so that the files the commands
// write land there and are counted. The working folder stays: libFuzzer
// reads its corpus relative to it.
const fs::path& piaskownica() {
    static const testy::FolderRoboczy p(fs::temp_directory_path(), "dreiecke_fuzz_");
    return p.sciezka();
}

bool pusta(const fs::path& folder) { return fs::directory_iterator(folder) == fs::directory_iterator(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const fs::path& folder = piaskownica();
    std::vector<std::string> slowa = {"dreiecke", "--ziel", folder.string()};
    std::string slowo;
    for (size_t i = 0; i < rozmiar; ++i) {
        if (dane[i] == 0) {
            slowa.push_back(slowo);
            slowo.clear();
        } else {
            slowo.push_back(static_cast<char>(dane[i]));
        }
    }
    if (rozmiar > 0) slowa.push_back(slowo);
    // Another --ziel could send files anywhere on the machine; they stay here.
    for (size_t i = 3; i < slowa.size(); ++i)
        if (slowa[i].rfind("--ziel", 0) == 0) return -1;
    std::vector<const char*> argv;
    for (const std::string& s : slowa) argv.push_back(s.c_str());

    static dreiecke::Stan stan;
    std::ostringstream wy, bledy;
    const dreiecke::Przebieg p =
        dreiecke::wykonaj_wiersz_polecen(static_cast<int>(argv.size()), argv.data(), stan, {wy, bledy});
    // No status: where the interactive program would open the console.
    if (p.status) {
        if (*p.status < 0 || *p.status > 2) std::abort();
        if (*p.status == 2 && (!wy.str().empty() || !pusta(folder))) std::abort();
    }
    for (const auto& wpis : fs::directory_iterator(folder)) fs::remove_all(wpis.path());
    return 0;
}
