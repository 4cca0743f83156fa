// The console of this process: the POSIX terminal or the Windows console,
// chosen at build time.
#pragma once

#include <memory>

#include "terminal/konsola.h"

namespace dreiecke {

// Screens need this many columns and rows.
inline constexpr int KOLUMNY_EKRANU = 117;
inline constexpr int WIERSZE_EKRANU = 27;

// Opens the console on standard input and output. Terminal modes are restored
// when it is destroyed and when a terminating signal arrives.
std::unique_ptr<Konsola> otworz_konsole();

}  // namespace dreiecke
