// The system calls of the POSIX safe save, in one replaceable set, so that a
// test can watch their order or make one of them fail.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace dreiecke::zapis_atomowy {

struct WywolaniaSystemu {
    int (*otworz)(int folder, const char* nazwa, int flagi, mode_t tryb);   // openat
    ssize_t (*pisz)(int fd, const void* dane, std::size_t ile);            // write
    int (*utrwal)(int fd);                                                 // fsync
    int (*utrwal_system_plikow)(int fd);                                   // syncfs; fsync where none
    int (*zamien)(int folder, const char* z, const char* na);              // renameat in one folder
};

// The set in use; the real calls unless a test put others in.
WywolaniaSystemu& wywolania();
const WywolaniaSystemu& wywolania_systemu();

}  // namespace dreiecke::zapis_atomowy
