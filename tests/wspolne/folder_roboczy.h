// A folder of a benchmark's or a fuzzer's own, removed with everything in it
// at the end (a fuzzer's at exit(), with which libFuzzer ends its run).
// Header only: the benchmarks and fuzz targets do not link the tests' library.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace testy {

class FolderRoboczy {
public:
    // A new folder inside `baza`, its name the prefix and a random number.
    FolderRoboczy(const std::filesystem::path& baza, const std::string& przedrostek) {
        std::random_device los;
        sciezka_ = baza / (przedrostek + std::to_string(los()));
        std::filesystem::create_directories(sciezka_);
    }
    ~FolderRoboczy() {
        std::error_code blad;
        std::filesystem::remove_all(sciezka_, blad);
    }
    FolderRoboczy(const FolderRoboczy&) = delete;
    FolderRoboczy& operator=(const FolderRoboczy&) = delete;
    const std::filesystem::path& sciezka() const { return sciezka_; }

private:
    std::filesystem::path sciezka_;
};

}  // namespace testy
