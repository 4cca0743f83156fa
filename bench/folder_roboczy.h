// A folder of a benchmark's own, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace bench {

class FolderRoboczy {
public:
    // A new folder with a random name inside `baza`.
    explicit FolderRoboczy(const std::filesystem::path& baza) {
        std::random_device los;
        sciezka_ = baza / ("dreiecke_bench_" + std::to_string(los()));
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

}  // namespace bench
