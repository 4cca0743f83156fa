/*
 * Gives the tests throwaway folders and whole-file access. Two classes change something in the
 * constructor and undo it in the destructor: one a folder on disk, the other the working folder,
 * which the whole process shares. Their cleanup takes an error_code, so a failure there is ignored
 * instead of thrown from a destructor. Files are read and written in binary mode, which keeps line
 * ends as they are.
 */
#include "wspolne/pliki.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace testy {

namespace fs = std::filesystem;

fs::path zrodla() { return fs::path(DREIECKE_KATALOG_ZRODLA); }

fs::path generator() { return fs::path(DREIECKE_GENERATOR); }

TymczasowyFolder::TymczasowyFolder() {
    std::random_device los;
    for (int proba = 0; proba < 100; ++proba) {
        fs::path kandydat = fs::temp_directory_path() / ("dreiecke_test_" + std::to_string(los()));
        // Returns false when the name is already there, and the next try draws another number;
        // other errors throw.
        if (fs::create_directory(kandydat)) {
            sciezka_ = kandydat;
            return;
        }
    }
    throw std::runtime_error("no temporary folder");
}

TymczasowyFolder::~TymczasowyFolder() {
    std::error_code blad;
    fs::remove_all(sciezka_, blad);
}

WFolderze::WFolderze(const fs::path& folder) : poprzedni_(fs::current_path()) {
    fs::current_path(folder);
}

WFolderze::~WFolderze() {
    std::error_code blad;
    fs::current_path(poprzedni_, blad);
}

std::set<std::string> zawartosc_folderu(const fs::path& folder) {
    std::set<std::string> nazwy;
    for (const auto& wpis : fs::directory_iterator(folder)) nazwy.insert(wpis.path().filename().string());
    return nazwy;
}

std::string czytaj_plik(const fs::path& plik) {
    std::ifstream we(plik, std::ios::binary);
    if (!we) throw std::runtime_error("cannot read " + plik.string());
    return std::string(std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>());
}

void zapisz_plik(const fs::path& plik, const std::string& tresc) {
    std::ofstream wy(plik, std::ios::binary | std::ios::trunc);
    wy << tresc;
    if (!wy) throw std::runtime_error("cannot write " + plik.string());
}

void kopiuj_katalog(const fs::path& folder) {
    // Accepts an existing folder, and the copies overwrite, so a repeated call restores the three
    // files.
    fs::create_directories(folder / "Daten");
    for (const char* nazwa : {"bok_a1.txt", "bok_a2.txt", "wys_ha.txt"})
        fs::copy_file(zrodla() / "Daten" / nazwa, folder / "Daten" / nazwa,
                      fs::copy_options::overwrite_existing);
}

}  // namespace testy
