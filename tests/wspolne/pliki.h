// File helpers for the tests: a temporary folder that cleans up after itself,
// whole-file reads and writes, and the paths of the project's own files.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace testy {

// Root of the source tree (for Daten/ and the expected files).
std::filesystem::path zrodla();

// Path of the built catalogue generator.
std::filesystem::path generator();

class TymczasowyFolder {
public:
    TymczasowyFolder();
    ~TymczasowyFolder();
    TymczasowyFolder(const TymczasowyFolder&) = delete;
    TymczasowyFolder& operator=(const TymczasowyFolder&) = delete;
    const std::filesystem::path& sciezka() const { return sciezka_; }

private:
    std::filesystem::path sciezka_;
};

// Makes a folder the working folder for its lifetime.
class WFolderze {
public:
    explicit WFolderze(const std::filesystem::path& folder);
    ~WFolderze();
    WFolderze(const WFolderze&) = delete;
    WFolderze& operator=(const WFolderze&) = delete;

private:
    std::filesystem::path poprzedni_;
};

// Names of everything in the folder.
std::set<std::string> zawartosc_folderu(const std::filesystem::path& folder);

std::string czytaj_plik(const std::filesystem::path& plik);
void zapisz_plik(const std::filesystem::path& plik, const std::string& tresc);

// Copies the shipped catalogue to <folder>/Daten.
void kopiuj_katalog(const std::filesystem::path& folder);

}  // namespace testy
