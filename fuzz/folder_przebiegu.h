// A folder of the fuzzer's own in the temporary folder, for the whole run and
// removed at its end (libFuzzer ends by exit(), which runs the destructor).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

class FolderPrzebiegu {
public:
    explicit FolderPrzebiegu(const std::string& przedrostek) {
        std::random_device los;
        sciezka_ = std::filesystem::temp_directory_path() /
                   (przedrostek + std::to_string(::getpid()) + "_" + std::to_string(los()));
        std::filesystem::create_directories(sciezka_);
    }
    ~FolderPrzebiegu() {
        std::error_code blad;
        std::filesystem::remove_all(sciezka_, blad);
    }
    FolderPrzebiegu(const FolderPrzebiegu&) = delete;
    FolderPrzebiegu& operator=(const FolderPrzebiegu&) = delete;
    const std::filesystem::path& sciezka() const { return sciezka_; }

private:
    std::filesystem::path sciezka_;
};
