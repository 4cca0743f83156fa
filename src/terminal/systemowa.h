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

// Before the first screen: while the window is smaller than the screens, says
// so and waits for it to grow. False when the user ended the program meanwhile.
bool czekaj_na_okno(Konsola& konsola);

}  // namespace dreiecke
