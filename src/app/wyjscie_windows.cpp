#include "app/wyjscie.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace dreiecke {

// The code page belongs to the console, shared with the shell: it is set
// only for the program's own text and given back after it.
WyjscieUtf8::WyjscieUtf8() : strona_(GetConsoleOutputCP()) {
    if (strona_ != 0 && strona_ != CP_UTF8) SetConsoleOutputCP(CP_UTF8);
}

WyjscieUtf8::~WyjscieUtf8() {
    std::cout.flush();
    std::cerr.flush();
    if (strona_ != 0 && strona_ != CP_UTF8) SetConsoleOutputCP(strona_);
}

// In text mode the runtime makes every \n a \r\n, so a CSV line would end in \r\r\n.
void wyjscie_binarne() {
    std::cout.flush();
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace dreiecke
