// POSIX: a new file beside the final name, written whole, flushed to the disk,
// renamed over the final name, and the folder entry flushed too.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include "export/zapis_atomowy_system.h"

namespace dreiecke::zapis_atomowy {

namespace {

namespace fs = std::filesystem;

// The C library's English text for an error number.
std::string powod(int numer) {
    const std::error_code kod = numer != 0 ? std::error_code(numer, std::generic_category())
                                           : std::make_error_code(std::errc::io_error);
    return kod.message();
}

// O_EXCL refuses any entry at the name, a link or a dangling link included,
// and O_NOFOLLOW says so twice. Mode 0666 as for any new file: the system
// takes away what the umask and the folder's default access list withhold.
int utworz(const fs::path& sciezka) {
    int fd;
    do {
        fd = ::open(sciezka.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Every byte, across interruptions and partial writes; 0 or the error number.
int zapisz_calosc(int fd, std::string_view tresc) {
    while (!tresc.empty()) {
        const ssize_t n = ::write(fd, tresc.data(), std::min<std::size_t>(tresc.size(), SSIZE_MAX));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;   // no progress and no error: never loop forever
        tresc.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The rename itself lives in the folder, so the folder is flushed as well. The
// file is complete and named by now; a folder that cannot be opened for
// reading or a file system without folder flushes leaves only the crash case
// as before, which is no reason to report the save as failed.
void utrwal_folder(const fs::path& cel) {
    const fs::path folder = cel.has_parent_path() ? cel.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> zapisz(const fs::path& cel, std::string_view tresc) {
    fs::path tymczasowy;
    int fd = -1;
    for (int proba = 0; proba < PROBY_NAZWY && fd < 0; ++proba) {
        tymczasowy = nazwa_tymczasowa(cel);
        fd = utworz(tymczasowy);
        if (fd < 0 && errno != EEXIST) return powod(errno);
    }
    if (fd < 0) return powod(EEXIST);

    const auto porzuc = [&](int numer) -> std::optional<std::string> {
        ::unlink(tymczasowy.c_str());
        return powod(numer);
    };
    if (const int numer = zapisz_calosc(fd, tresc); numer != 0) {
        ::close(fd);
        return porzuc(numer);
    }
    if (::fsync(fd) != 0) {
        const int numer = errno;
        ::close(fd);
        return porzuc(numer);
    }
    // After an interrupted close the descriptor is gone all the same, and the
    // data already reached the disk with the fsync.
    if (::close(fd) != 0 && errno != EINTR) return porzuc(errno);
    if (::rename(tymczasowy.c_str(), cel.c_str()) != 0) return porzuc(errno);
    utrwal_folder(cel);
    return std::nullopt;
}

}  // namespace dreiecke::zapis_atomowy
