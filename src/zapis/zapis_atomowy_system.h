// The platform half of the safe save (zapis_atomowy_posix.cpp or
// zapis_atomowy_windows.cpp) and what both halves share.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace dreiecke::zapis_atomowy {

// Why a save failed, as its message says it: the common causes in German,
// in the same words on every system; any other in the C library's English.
std::string przyczyna(std::errc blad);

#ifdef _WIN32
// The same for a Windows error code; one the C library has no number for in
// the system's own English.
std::string powod_windows(unsigned long kod);
#endif

// The temporary files of one folder. Each przygotuj() makes one entry,
// numbered from 0 in order, whether it succeeded or not. Reasons are those
// of przyczyna().
class Wsad {
public:
    // folder: empty for the working folder.
    explicit Wsad(const std::filesystem::path& folder);
    ~Wsad();   // removes every temporary file still there
    Wsad(const Wsad&) = delete;
    Wsad& operator=(const Wsad&) = delete;

    // A new temporary file for nazwa holding tresc, its data made durable at
    // once when pojedynczo; else utrwal_dane() does it for all. Empty on
    // success, else the reason, and nothing is left.
    std::optional<std::string> przygotuj(const std::string& nazwa, std::string_view tresc, bool pojedynczo);
    // The data of every prepared file on the disk.
    std::optional<std::string> utrwal_dane();
    // Prepared entry i over its final name; on failure its temporary file is gone.
    std::optional<std::string> zamien(std::size_t i);
    // Removes the temporary file of entry i.
    void porzuc(std::size_t i);
    // The folder's entries (the renames) on the disk; a folder that cannot be
    // flushed leaves only the crash case as before, no reason to fail a save.
    void utrwal_folder();

    struct Dane;

private:
    std::unique_ptr<Dane> d_;
};

// Called first by a batch's writer thread: the ending signals go to the
// main thread, whose handler holds the writer while it cleans up.
void watek_pisarza();

// Fills the buffer from the system's source of random bytes, one call for
// the lot: a source that costs microseconds per word would outweigh the
// writing of a small file.
void losowe_bajty(unsigned char* bufor, std::size_t ile);

// "." and 8 random letters and digits, appended to the final name: a name
// nobody can guess in advance, so that nothing can be planted there; its
// creation still refuses any existing entry, and a few tries cover a clash.
// Tests replace it to make the name known.
std::string losowy_przyrostek();
extern std::string (*przyrostek_tymczasowy)();
inline constexpr int PROBY_NAZWY = 16;

}  // namespace dreiecke::zapis_atomowy
