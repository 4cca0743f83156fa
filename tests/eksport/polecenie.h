// A shell command's standard output, for tests that read a real reader's answer.
#pragma once

#include <string>

namespace testy {

// Runs polecenie through the shell; status as pclose gives it (-1: not started).
std::string wyjscie_polecenia(const std::string& polecenie, int& status);

}  // namespace testy
