// Windows: a new file beside the final name, written whole, flushed to the
// disk, and moved over the final name with the move itself written through.
#define _CRT_RAND_S   // rand_s in <stdlib.h>
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <random>
#include <system_error>
#include <vector>

#include "zapis/zapis_atomowy_system.h"

namespace dreiecke::zapis_atomowy {

namespace {

namespace fs = std::filesystem;

// The errors a save meets, as the C library's numbers, so that a message
// reads the same as on POSIX systems.
std::optional<std::errc> jako_errno(DWORD kod) {
    switch (kod) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return std::errc::no_such_file_or_directory;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return std::errc::permission_denied;
        case ERROR_WRITE_PROTECT:
            return std::errc::read_only_file_system;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return std::errc::no_space_on_device;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return std::errc::file_exists;
        case ERROR_FILENAME_EXCED_RANGE:
            return std::errc::filename_too_long;
        case ERROR_INVALID_NAME:
            return std::errc::invalid_argument;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return std::errc::not_enough_memory;
        case ERROR_FILE_TOO_LARGE:
            return std::errc::file_too_large;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The system's own English text for an error the C library has no number for.
std::string powod_windows(unsigned long kod) {
    if (const auto numer = jako_errno(kod)) return przyczyna(*numer);
    wchar_t* tekst = nullptr;
    const DWORD dlugosc = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, kod,
        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<wchar_t*>(&tekst), 0, nullptr);
    std::string wynik;
    if (dlugosc > 0) {
        const int bajty = ::WideCharToMultiByte(CP_UTF8, 0, tekst, static_cast<int>(dlugosc), nullptr, 0, nullptr, nullptr);
        wynik.resize(static_cast<std::size_t>(std::max(bajty, 0)));
        ::WideCharToMultiByte(CP_UTF8, 0, tekst, static_cast<int>(dlugosc), wynik.data(), bajty, nullptr, nullptr);
    }
    if (tekst) ::LocalFree(tekst);
    while (!wynik.empty() && (wynik.back() == '\n' || wynik.back() == '\r' || wynik.back() == '.' || wynik.back() == ' '))
        wynik.pop_back();
    return wynik.empty() ? "Windows error " + std::to_string(kod) : wynik;
}

namespace {

// CREATE_NEW refuses any entry at the name, whatever it is.
HANDLE utworz(const fs::path& sciezka) {
    return ::CreateFileW(sciezka.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
}

bool zapisz_calosc(HANDLE plik, std::string_view tresc) {
    while (!tresc.empty()) {
        const DWORD porcja = static_cast<DWORD>(std::min<std::size_t>(tresc.size(), 1u << 30));
        DWORD zapisane = 0;
        if (!::WriteFile(plik, tresc.data(), porcja, &zapisane, nullptr)) return false;
        if (zapisane == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        tresc.remove_prefix(zapisane);
    }
    return true;
}

}  // namespace

// No folder handle and no signals here: each file flushed before it is
// closed, each move written through, so a batch needs no flush of its own.
struct Wsad::Dane {
    fs::path folder;
    struct Plik {
        fs::path tymczasowy, cel;
        bool istnieje = false;
    };
    std::vector<Plik> pliki;
};

Wsad::Wsad(const fs::path& folder) : d_(std::make_unique<Dane>()) { d_->folder = folder; }

Wsad::~Wsad() {
    for (std::size_t i = 0; i < d_->pliki.size(); ++i) porzuc(i);
}

std::optional<std::string> Wsad::przygotuj(const std::string& nazwa, std::string_view tresc, bool) {
    d_->pliki.emplace_back();
    Dane::Plik& p = d_->pliki.back();
    p.cel = d_->folder.empty() ? fs::path(nazwa) : d_->folder / nazwa;
    HANDLE plik = INVALID_HANDLE_VALUE;
    for (int proba = 0; proba < PROBY_NAZWY && plik == INVALID_HANDLE_VALUE; ++proba) {
        p.tymczasowy = p.cel;
        p.tymczasowy += przyrostek_tymczasowy();
        plik = utworz(p.tymczasowy);
        if (plik == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) return powod_windows(::GetLastError());
    }
    if (plik == INVALID_HANDLE_VALUE) return powod_windows(ERROR_FILE_EXISTS);
    p.istnieje = true;

    if (!zapisz_calosc(plik, tresc) || !::FlushFileBuffers(plik)) {
        const DWORD kod = ::GetLastError();
        ::CloseHandle(plik);
        porzuc(d_->pliki.size() - 1);
        return powod_windows(kod);
    }
    if (!::CloseHandle(plik)) {
        const DWORD kod = ::GetLastError();
        porzuc(d_->pliki.size() - 1);
        return powod_windows(kod);
    }
    return std::nullopt;
}

std::optional<std::string> Wsad::utrwal_dane() { return std::nullopt; }

std::optional<std::string> Wsad::zamien(std::size_t i) {
    Dane::Plik& p = d_->pliki.at(i);
    const std::wstring tymczasowy_w = p.tymczasowy.wstring();
    const std::wstring cel_w = p.cel.wstring();
    if (::MoveFileExW(tymczasowy_w.c_str(), cel_w.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        p.istnieje = false;
        return std::nullopt;
    }
    const DWORD kod = ::GetLastError();
    porzuc(i);
    // A folder at the final name is refused as "access denied"; say what
    // the POSIX rename says.
    const DWORD atrybuty = ::GetFileAttributesW(cel_w.c_str());
    if (kod == ERROR_ACCESS_DENIED && atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_DIRECTORY))
        return przyczyna(std::errc::is_a_directory);
    return powod_windows(kod);
}

void Wsad::porzuc(std::size_t i) {
    Dane::Plik& p = d_->pliki.at(i);
    if (!p.istnieje) return;
    ::DeleteFileW(p.tymczasowy.wstring().c_str());
    p.istnieje = false;
}

void Wsad::utrwal_folder() {}

// rand_s: the system's own source, a word per call.
void losowe_bajty(unsigned char* bufor, std::size_t ile) {
    for (std::size_t i = 0; i < ile; i += 4) {
        unsigned slowo = 0;
        if (::rand_s(&slowo) != 0) slowo = std::random_device{}();
        for (std::size_t j = 0; j < 4 && i + j < ile; ++j) bufor[i + j] = static_cast<unsigned char>(slowo >> (8 * j));
    }
}

// The console's Ctrl+C handler runs in a thread of its own; nothing to set.
void watek_pisarza() {}

}  // namespace dreiecke::zapis_atomowy
