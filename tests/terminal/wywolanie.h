// The built program with command-line arguments: standard input from a
// string, standard output and standard error read apart, no terminal at all.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/pty_program.h"

namespace testy {

struct WynikWywolania {
    bool zakonczony = false;   // false: killed after the limit
    int kod = -1;              // exit status; -1 when it did not exit by itself
    std::string wyjscie;
    std::string bledy;
};

WynikWywolania wywolaj(const std::filesystem::path& folder, const std::vector<std::string>& argumenty,
                       std::string_view wejscie = "", std::chrono::milliseconds limit = LIMIT_CZEKANIA);

// The same, run as the user nobody when the test runs as root (who may write
// anywhere), so that a refusal by the system shows under every user. Empty
// when there is no user nobody.
std::optional<WynikWywolania> wywolaj_bez_uprawnien(const std::filesystem::path& folder,
                                                    const std::vector<std::string>& argumenty,
                                                    std::string_view wejscie = "");

}  // namespace testy
