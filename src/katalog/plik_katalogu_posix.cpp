// POSIX: open without blocking (a FIFO then opens at once instead of waiting
// for a writer), check the type of the open file, and read it lazily through
// the descriptor, so a huge file costs no more than the numbers taken from it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "katalog/plik_katalogu.h"

namespace dreiecke {

namespace {

class BuforDeskryptora : public std::streambuf {
public:
    explicit BuforDeskryptora(int fd) : fd_(fd) {}
    ~BuforDeskryptora() override { ::close(fd_); }
    BuforDeskryptora(const BuforDeskryptora&) = delete;
    BuforDeskryptora& operator=(const BuforDeskryptora&) = delete;

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        ssize_t n;
        do {
            n = ::read(fd_, bufor_, sizeof bufor_);
        } while (n < 0 && errno == EINTR);
        // A read error ends the stream like the end of the file: the numbers
        // read so far count, the report says how many.
        if (n <= 0) return traits_type::eof();
        setg(bufor_, bufor_, bufor_ + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    int fd_;
    char bufor_[4096];
};

class StrumienDeskryptora : public std::istream {
public:
    explicit StrumienDeskryptora(int fd) : std::istream(nullptr), bufor_(fd) { rdbuf(&bufor_); }

private:
    BuforDeskryptora bufor_;
};

}  // namespace

OtwartyPlik otworz_plik_katalogu(const std::string& sciezka) {
    OtwartyPlik wynik;
    int fd;
    do {
        fd = ::open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) wynik.odczyt = RaportPliku::Odczyt::brak;
        return wynik;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return wynik;
    }
    wynik.odczyt = RaportPliku::Odczyt::czytany;
    wynik.strumien = std::make_unique<StrumienDeskryptora>(fd);
    return wynik;
}

}  // namespace dreiecke
