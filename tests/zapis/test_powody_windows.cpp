// The Windows half of the safe save names a failure in the words of the
// POSIX half: the common causes in German, any other as the C library says
// it. Windows only: most of these codes cannot be brought about under Wine.
#include <gtest/gtest.h>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "zapis/zapis_atomowy_system.h"

namespace {

TEST(PowodyWindows, TeSameSlowaCoNaPosix) {
    struct Przypadek {
        unsigned long kod;
        const char* powod;
    };
    const Przypadek przypadki[] = {
        {ERROR_DISK_FULL, "kein Platz mehr auf dem Datenträger"},
        {ERROR_HANDLE_DISK_FULL, "kein Platz mehr auf dem Datenträger"},
        {ERROR_ACCESS_DENIED, "keine Berechtigung"},
        {ERROR_WRITE_PROTECT, "Datenträger schreibgeschützt"},
        {ERROR_PATH_NOT_FOUND, "Ordner nicht vorhanden"},
        {ERROR_FILE_NOT_FOUND, "Ordner nicht vorhanden"},
        {ERROR_FILE_TOO_LARGE, "Datei zu groß"},
        {ERROR_FILE_EXISTS, "File exists"},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(dreiecke::zapis_atomowy::powod_windows(p.kod), p.powod) << p.kod;
}

}  // namespace
#endif
