// POSIX: the folder opened once; in it a new file beside the final name,
// written whole, flushed to the disk, renamed over the final name, and the
// folder flushed too. A batch flushes the data of all its files at once.
#include "zapis/zapis_atomowy_posix.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#if __has_include(<sys/random.h>)
#include <sys/random.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <random>
#include <system_error>
#include <vector>

#include "zapis/zapis_atomowy_system.h"

namespace dreiecke::zapis_atomowy {

namespace {

namespace fs = std::filesystem;

int otworz_w(int folder, const char* nazwa, int flagi, mode_t tryb) { return ::openat(folder, nazwa, flagi, tryb); }
ssize_t pisz_do(int fd, const void* dane, std::size_t ile) { return ::write(fd, dane, ile); }
int utrwal_plik(int fd) { return ::fsync(fd); }
int utrwal_system_plikow(int fd) {
#ifdef __linux__
    return ::syncfs(fd);
#else
    return ::fsync(fd);
#endif
}
int zamien_w(int folder, const char* z, const char* na) { return ::renameat(folder, z, folder, na); }

// One flush of the whole file system for a batch where the system has it;
// elsewhere each file is flushed before it is closed.
#ifdef __linux__
constexpr bool JEDNO_UTRWALENIE = true;
#else
constexpr bool JEDNO_UTRWALENIE = false;
#endif

constexpr WywolaniaSystemu PRAWDZIWE{otworz_w, pisz_do, utrwal_plik, utrwal_system_plikow, zamien_w};
WywolaniaSystemu g_wywolania = PRAWDZIWE;

// The reason for an error number; 0, a failure that told none, as an I/O error.
std::string powod(int numer) { return przyczyna(numer != 0 ? static_cast<std::errc>(numer) : std::errc::io_error); }

// --- the temporary files that exist, for the ending signals ---------------
//
// A list linked through atomic pointers: a signal handler that interrupts
// the main flow anywhere sees either the old list or the new one, and every
// name in it is fixed before its entry is linked in. Entries leave the list
// only when their batch ends.
struct Tymczasowy {
    std::atomic<Tymczasowy*> nastepny{nullptr};
    const Wsad::Dane* wlasciciel;
    int folder;
    std::string nazwa;                  // final name
    std::string nazwa_tymczasowa;       // never changed once linked in
    std::atomic<bool> istnieje{false};  // created and not yet renamed or removed
};

std::atomic<Tymczasowy*> g_tymczasowe{nullptr};

// Signals whose default action ends the process.
constexpr int SYGNALY_KONCA[] = {
    SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPIPE,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
constexpr int LICZBA_SYGNALOW = 65;
struct sigaction g_poprzednie[LICZBA_SYGNALOW];
bool g_nasz[LICZBA_SYGNALOW];
int g_zywe_wsady = 0;

void usun_tymczasowe() {
    const int blad = errno;
    for (Tymczasowy* t = g_tymczasowe.load(); t; t = t->nastepny.load())
        if (t->istnieje.load()) ::unlinkat(t->folder, t->nazwa_tymczasowa.c_str(), 0);
    errno = blad;
}

// While a file comes into being or goes, the list of temporary files may be
// a step behind: a signal then only notes itself, and the step's end raises
// it again. Cheaper than masking the signals around every file.
std::atomic<int> g_w_kroku{0};
std::atomic<int> g_odlozony{0};
static_assert(std::atomic<int>::is_always_lock_free, "used from a signal handler");

// Removes the temporary files, then does what was set before: another
// handler (the terminal's, which puts the screen back and ends the program)
// or the default action, by the same signal, with the writer still held.
//
// A batch's writer thread keeps these signals blocked, so they reach the
// main thread; the handler there stops the writer at its next step and waits
// until it is out of the step it is in, so that no file comes into being
// after the list was read.
std::atomic<int> g_kroki_pisarza{0};
std::atomic<bool> g_stoj{false};
thread_local bool t_pisarz = false;

// A signal raised again for its default action, by this handler or by the
// earlier one (the terminal's does so), stays blocked until the handler
// returns: the program would live on for a moment with the writer let go,
// and the writer's next file would outlive it. Let it through now, while the
// writer is held.
void zakoncz_teraz(int sygnal) {
    sigset_t czekajace;
    if (::sigpending(&czekajace) != 0 || sigismember(&czekajace, sygnal) != 1) return;
    struct sigaction teraz {};
    if (::sigaction(sygnal, nullptr, &teraz) != 0 || (teraz.sa_flags & SA_SIGINFO) || teraz.sa_handler != SIG_DFL) return;
    sigset_t ten;
    sigemptyset(&ten);
    sigaddset(&ten, sygnal);
    ::pthread_sigmask(SIG_UNBLOCK, &ten, nullptr);
}

void po_sygnale(int sygnal, siginfo_t* info, void* kontekst) {
    if (g_w_kroku.load() > 0) {
        g_odlozony.store(sygnal);
        return;
    }
    g_stoj.store(true);
    while (g_kroki_pisarza.load() > 0) {
    }
    usun_tymczasowe();
    const struct sigaction& poprzednia = g_poprzednie[sygnal];
    if (poprzednia.sa_flags & SA_SIGINFO) {
        poprzednia.sa_sigaction(sygnal, info, kontekst);
    } else if (poprzednia.sa_handler != SIG_DFL && poprzednia.sa_handler != SIG_IGN) {
        poprzednia.sa_handler(sygnal);
    } else {
        ::signal(sygnal, SIG_DFL);
        ::raise(sygnal);
    }
    zakoncz_teraz(sygnal);
    // An earlier handler that did not end the program: the writer goes on.
    g_stoj.store(false);
}

sigset_t sygnaly_konca() {
    sigset_t zbior;
    sigemptyset(&zbior);
    for (int sygnal : SYGNALY_KONCA) sigaddset(&zbior, sygnal);
    return zbior;
}

// Installed while a batch lives, over whatever was there, except where the
// signal is ignored (then it ends nothing).
void przejmij_sygnaly() {
    if (g_zywe_wsady++ > 0) return;
    for (int sygnal : SYGNALY_KONCA) {
        if (sygnal >= LICZBA_SYGNALOW || ::sigaction(sygnal, nullptr, &g_poprzednie[sygnal]) != 0) continue;
        if (!(g_poprzednie[sygnal].sa_flags & SA_SIGINFO) && g_poprzednie[sygnal].sa_handler == SIG_IGN) continue;
        struct sigaction akcja {};
        akcja.sa_sigaction = po_sygnale;
        akcja.sa_mask = sygnaly_konca();
        akcja.sa_flags = SA_SIGINFO | SA_RESTART;
        g_nasz[sygnal] = ::sigaction(sygnal, &akcja, nullptr) == 0;
    }
}

void oddaj_sygnaly() {
    if (--g_zywe_wsady > 0) return;
    for (int sygnal = 0; sygnal < LICZBA_SYGNALOW; ++sygnal)
        if (g_nasz[sygnal]) {
            ::sigaction(sygnal, &g_poprzednie[sygnal], nullptr);
            g_nasz[sygnal] = false;
        }
}

// One step on the list of temporary files (a file created, renamed or
// removed, and the list told so): a signal meanwhile waits for its end.
class BezSygnalow {
public:
    BezSygnalow() {
        if (!t_pisarz) {
            g_w_kroku.fetch_add(1);
            return;
        }
        for (;;) {
            g_kroki_pisarza.fetch_add(1);
            if (!g_stoj.load()) return;
            g_kroki_pisarza.fetch_sub(1);
            const timespec chwila{0, 1000000};
            while (g_stoj.load()) ::nanosleep(&chwila, nullptr);
        }
    }
    ~BezSygnalow() {
        if (t_pisarz) {
            g_kroki_pisarza.fetch_sub(1);
            return;
        }
        if (g_w_kroku.fetch_sub(1) != 1) return;
        if (const int sygnal = g_odlozony.exchange(0); sygnal != 0) {
            const int blad = errno;
            ::raise(sygnal);
            errno = blad;
        }
    }
    BezSygnalow(const BezSygnalow&) = delete;
    BezSygnalow& operator=(const BezSygnalow&) = delete;
};

}  // namespace

void watek_pisarza() {
    const sigset_t zbior = sygnaly_konca();
    ::pthread_sigmask(SIG_BLOCK, &zbior, nullptr);
    t_pisarz = true;
}

namespace {

// --- one file --------------------------------------------------------------

// Every byte, across interruptions and partial writes; 0 or the error number.
int zapisz_calosc(int fd, std::string_view tresc) {
    while (!tresc.empty()) {
        const ssize_t n = g_wywolania.pisz(fd, tresc.data(), std::min<std::size_t>(tresc.size(), SSIZE_MAX));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;   // no progress and no error: never loop forever
        tresc.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The folder for reading, so that it can be flushed; one that may be searched
// but not read still takes the files, only unflushed.
int otworz_folder(const fs::path& folder, bool& do_utrwalenia) {
    const char* nazwa = folder.empty() ? "." : folder.c_str();
    int fd;
    do {
        fd = ::open(nazwa, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    do_utrwalenia = fd >= 0;
#ifdef O_PATH
    if (fd < 0 && errno == EACCES) fd = ::open(nazwa, O_PATH | O_DIRECTORY | O_CLOEXEC);
#endif
    return fd;
}

}  // namespace

// getentropy: one system call for up to 256 bytes. A system without it
// (ENOSYS on an old kernel) has the standard library's source.
void losowe_bajty(unsigned char* bufor, std::size_t ile) {
    while (ile > 0) {
        const std::size_t porcja = std::min<std::size_t>(ile, 256);
        if (::getentropy(bufor, porcja) != 0) {
            std::random_device los;
            for (std::size_t i = 0; i < porcja; ++i) bufor[i] = static_cast<unsigned char>(los());
        }
        bufor += porcja;
        ile -= porcja;
    }
}

WywolaniaSystemu& wywolania() { return g_wywolania; }
const WywolaniaSystemu& wywolania_systemu() { return PRAWDZIWE; }

struct Wsad::Dane {
    int folder = -1;
    int blad_folderu = 0;
    bool do_utrwalenia = false;
    std::vector<std::unique_ptr<Tymczasowy>> pliki;
};

Wsad::Wsad(const fs::path& folder) : d_(std::make_unique<Dane>()) {
    d_->folder = otworz_folder(folder, d_->do_utrwalenia);
    if (d_->folder < 0) d_->blad_folderu = errno;
    przejmij_sygnaly();
}

Wsad::~Wsad() {
    {
        BezSygnalow bez;
        for (std::size_t i = 0; i < d_->pliki.size(); ++i) porzuc(i);
        // Unlinks this batch's entries; the signals stay held meanwhile, as the
        // entries are freed right after.
        std::atomic<Tymczasowy*>* miejsce = &g_tymczasowe;
        while (Tymczasowy* t = miejsce->load()) {
            if (t->wlasciciel == d_.get()) {
                miejsce->store(t->nastepny.load());
            } else {
                miejsce = &t->nastepny;
            }
        }
    }
    oddaj_sygnaly();
    if (d_->folder >= 0) ::close(d_->folder);
}

std::optional<std::string> Wsad::przygotuj(const std::string& nazwa, std::string_view tresc, bool pojedynczo) {
    auto plik = std::make_unique<Tymczasowy>();
    plik->wlasciciel = d_.get();
    plik->folder = d_->folder;
    plik->nazwa = nazwa;
    Tymczasowy& t = *plik;
    d_->pliki.push_back(std::move(plik));
    if (d_->folder < 0) return powod(d_->blad_folderu);

    // O_EXCL refuses any entry at the name, a link or a dangling link
    // included, and O_NOFOLLOW says so twice. Mode 0666 as for any new file:
    // the system takes away what the umask and the folder's default access
    // list withhold.
    int fd = -1;
    for (int proba = 0; proba < PROBY_NAZWY && fd < 0; ++proba) {
        const std::string nazwa_tymczasowa = nazwa + przyrostek_tymczasowy();
        BezSygnalow bez;
        if (proba == 0) {
            t.nazwa_tymczasowa = nazwa_tymczasowa;
            t.nastepny.store(g_tymczasowe.load());
            g_tymczasowe.store(&t);
        } else {
            // Not linked to a file yet, so the handler reads no name meanwhile.
            t.nazwa_tymczasowa = nazwa_tymczasowa;
        }
        do {
            fd = g_wywolania.otworz(d_->folder, t.nazwa_tymczasowa.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) t.istnieje.store(true);
        if (fd < 0 && errno != EEXIST) return powod(errno);
    }
    if (fd < 0) return powod(EEXIST);

    int numer = zapisz_calosc(fd, tresc);
    // A folder open only for searching cannot take the batch's flush.
    const bool teraz = pojedynczo || !JEDNO_UTRWALENIE || !d_->do_utrwalenia;
    if (numer == 0 && teraz && g_wywolania.utrwal(fd) != 0) numer = errno;
    // After an interrupted close the descriptor is gone all the same, and the
    // data reached the disk with the fsync (or will, with the batch's flush).
    if (::close(fd) != 0 && errno != EINTR && numer == 0) numer = errno;
    if (numer != 0) {
        porzuc(d_->pliki.size() - 1);
        return powod(numer);
    }
    return std::nullopt;
}

std::optional<std::string> Wsad::utrwal_dane() {
    if (d_->folder < 0 || !JEDNO_UTRWALENIE || !d_->do_utrwalenia) return std::nullopt;
    bool sa = false;
    for (const auto& t : d_->pliki) sa = sa || t->istnieje.load();
    if (!sa) return std::nullopt;
    if (g_wywolania.utrwal_system_plikow(d_->folder) != 0) return powod(errno);
    return std::nullopt;
}

std::optional<std::string> Wsad::zamien(std::size_t i) {
    Tymczasowy& t = *d_->pliki.at(i);
    if (!t.istnieje.load()) return powod(ENOENT);
    int numer = 0;
    {
        BezSygnalow bez;
        if (g_wywolania.zamien(d_->folder, t.nazwa_tymczasowa.c_str(), t.nazwa.c_str()) == 0) {
            t.istnieje.store(false);
        } else {
            numer = errno;
        }
    }
    if (numer != 0) {
        porzuc(i);
        return powod(numer);
    }
    return std::nullopt;
}

void Wsad::porzuc(std::size_t i) {
    Tymczasowy& t = *d_->pliki.at(i);
    if (!t.istnieje.load()) return;
    BezSygnalow bez;
    ::unlinkat(d_->folder, t.nazwa_tymczasowa.c_str(), 0);
    t.istnieje.store(false);
}

void Wsad::utrwal_folder() {
    if (d_->do_utrwalenia) g_wywolania.utrwal(d_->folder);
}

}  // namespace dreiecke::zapis_atomowy
