/*
 * Runs the program as a child process, either on a pseudo-terminal drawn into an EkranVterm or on
 * plain pipes. On the pseudo-terminal nothing is read in the background: the waiting methods
 * alternate between moving output to the screen and asking waitpid about the child, while the
 * emulator's answers travel back as input. A filled status_ means the child has been reaped, and
 * the destructor then leaves it alone. The pipe variant does everything in one call, under one
 * time limit for reading and waiting.
 */
#include "terminal/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace testy {

namespace {

using zegar = std::chrono::steady_clock;

// Never negative, since poll would take a negative timeout as waiting without end. Fractions are
// cut off, so the last part of a millisecond already counts as 0.
int pozostalo_ms(zegar::time_point koniec) {
    auto reszta = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - zegar::now()).count();
    return static_cast<int>(std::max<long long>(0, reszta));
}

// write may accept only a part, so the rest is sent in further turns. On a full non-blocking
// descriptor it waits for room and tries again, with no overall limit; other errors drop the rest
// without telling the caller.
void zapisz_wszystko(int fd, std::string_view bajty) {
    while (!bajty.empty()) {
        ssize_t n = ::write(fd, bajty.data(), bajty.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) {
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            return;
        }
        bajty.remove_prefix(static_cast<std::size_t>(n));
    }
}

// What the child needs after fork, prepared before it, so that the child only
// makes system calls.
struct Exec {
    std::string program = DREIECKE_PROGRAM;
    std::string folder;
    std::vector<std::string> srodowisko;
    std::vector<std::string> argumenty_;
    std::vector<char*> argv;
    std::vector<char*> envp;

    // argv and envp point into the strings of this object, so an Exec must not be copied or moved
    // before uruchom. The environment holds just the entries listed here, so the variables of the
    // test run do not reach the program.
    Exec(const std::filesystem::path& f, const std::string& lc_ctype, std::vector<std::string> argumenty = {})
        : folder(f.string()), argumenty_(std::move(argumenty)) {
        srodowisko = {"TERM=xterm", "PATH=/usr/bin:/bin"};
        if (!lc_ctype.empty()) srodowisko.push_back("LC_CTYPE=" + lc_ctype);
        argv = {program.data()};
        for (auto& a : argumenty_) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Pointers are taken only after the last push_back, as a growing vector would move its
        // strings and leave them dangling.
        for (auto& z : srodowisko) envp.push_back(z.data());
        envp.push_back(nullptr);
    }

    [[noreturn]] void uruchom() {
        // A core file from SIGQUIT is of no use here.
        rlimit bez_rdzenia{0, 0};
        ::setrlimit(RLIMIT_CORE, &bez_rdzenia);
        // execve keeps ignored signals ignored and the signal mask as it is, so both are reset
        // here; otherwise the program would inherit them from whatever started the tests.
        for (int nr : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGWINCH}) ::signal(nr, SIG_DFL);
        sigset_t wszystkie;
        sigemptyset(&wszystkie);
        ::sigprocmask(SIG_SETMASK, &wszystkie, nullptr);
        // The codes tell a folder that cannot be entered (126) from a program that cannot be
        // started (127). _exit skips the exit handlers and stream buffers copied from the parent.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
};

}  // namespace

// Line-wise input with echo and signal keys, spelled out here so that it does not depend on the
// terminal the tests run in. Flags and control characters not named stay 0.
termios ustawienia_poczatkowe() {
    termios t{};
    t.c_iflag = ICRNL | IXON | IXANY | IMAXBEL | IUTF8 | BRKINT;
    t.c_oflag = OPOST | ONLCR;
    t.c_cflag = CS8 | CREAD | HUPCL;
    t.c_lflag = ISIG | ICANON | IEXTEN | ECHO | ECHOE | ECHOK | ECHOCTL | ECHOKE;
    t.c_cc[VINTR] = 0x03;
    t.c_cc[VQUIT] = 0x1c;
    t.c_cc[VERASE] = 0x7f;
    t.c_cc[VKILL] = 0x15;
    t.c_cc[VEOF] = 0x04;
    t.c_cc[VSTART] = 0x11;
    t.c_cc[VSTOP] = 0x13;
    t.c_cc[VSUSP] = 0x1a;
    t.c_cc[VREPRINT] = 0x12;
    t.c_cc[VWERASE] = 0x17;
    t.c_cc[VLNEXT] = 0x16;
    t.c_cc[VDISCARD] = 0x0f;
    // Unused in canonical mode, and values a key-at-a-time mode never sets.
    t.c_cc[VMIN] = 3;
    t.c_cc[VTIME] = 7;
    cfsetispeed(&t, B19200);
    cfsetospeed(&t, B19200);
    return t;
}

std::string opis_ustawien(const termios& t) {
    std::ostringstream o;
    o << std::hex << "iflag=" << t.c_iflag << " oflag=" << t.c_oflag << " cflag=" << t.c_cflag
      << " lflag=" << t.c_lflag << " ispeed=" << cfgetispeed(&t) << " ospeed=" << cfgetospeed(&t)
      << " cc=";
    // Without the cast the control characters would be printed as raw characters. std::hex is
    // still in force, so 0x7f appears as 7f.
    for (int i = 0; i < NCCS; ++i) o << static_cast<int>(t.c_cc[i]) << (i + 1 < NCCS ? "," : "");
    return o.str();
}

ProgramPty::ProgramPty(const std::filesystem::path& folder, const Uruchomienie& u) {
    // A size of 0 is still passed to the pseudo-terminal below, while the emulator, which needs
    // real dimensions, takes 30 rows or 120 columns instead.
    int wiersze = u.okno.wiersze != 0 ? u.okno.wiersze : 30;
    int kolumny = u.okno.kolumny != 0 ? u.okno.kolumny : 120;
    ekran_ = std::make_unique<EkranVterm>(wiersze, kolumny);
    // The callback captures `this`, so the object must not change its address.
    ekran_->przy_odpowiedzi([this](std::string_view b) { wyslij(b); });

    Exec exec(folder, u.lc_ctype, u.argumenty);
    int start[2];
    // This pipe holds the child back: it blocks on reading until the parent has stored przed_ and
    // writes one byte. Close-on-exec keeps the pipe ends out of the started program.
    if (::pipe2(start, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    int wejscie[2] = {-1, -1};
    if (u.wejscie_z_potoku && ::pipe2(wejscie, O_CLOEXEC) != 0) throw std::runtime_error("pipe");

    termios t = ustawienia_poczatkowe();
    winsize okno{};
    okno.ws_row = u.okno.wiersze;
    okno.ws_col = u.okno.kolumny;
    pid_ = ::forkpty(&master_, nullptr, &t, &okno);
    if (pid_ < 0) throw std::runtime_error("forkpty");
    if (pid_ == 0) {
        // Waits until the parent has read the settings it starts with.
        ::close(start[1]);
        char c;
        // A read of 0 ends the wait as well, if the parent is gone; that can happen only because
        // the child closed its own copy of the write end.
        while (::read(start[0], &c, 1) < 0 && errno == EINTR) {
        }
        // Only standard input is replaced; output, errors and the controlling terminal remain the
        // pseudo-terminal. dup2 does not copy close-on-exec, so descriptor 0 survives execve.
        if (wejscie[0] >= 0) {
            ::dup2(wejscie[0], 0);
            ::close(wejscie[1]);
        }
        exec.uruchom();
    }
    ::close(start[0]);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    // Holding this side open keeps the settings readable after the program has ended, and keeps
    // the master from reporting a hangup at that point, so the end is learned from waitpid.
    // O_NOCTTY stops it from becoming the controlling terminal of the tests.
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0 || ::tcgetattr(slave_, &przed_) != 0) throw std::runtime_error("slave");
    if (wejscie[0] >= 0) {
        ::close(wejscie[0]);
        // The child is still held back here and reads nothing, so the input has to fit into the
        // pipe's buffer.
        zapisz_wszystko(wejscie[1], *u.wejscie_z_potoku);
        ::close(wejscie[1]);
    }
    zapisz_wszystko(start[1], "x");
    ::close(start[1]);
}

ProgramPty::~ProgramPty() {
    // SIGKILL also ends a stopped child, and waitpid then removes its process entry.
    if (!status_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int st;
        ::waitpid(pid_, &st, 0);
    }
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

void ProgramPty::wyslij(std::string_view bajty) {
    if (master_ >= 0) zapisz_wszystko(master_, bajty);
}

// Makes at most one read and returns the number of bytes drawn, 0 if there is nothing now, or -1
// if the master is closed or can give no more. With a limit of 0 it skips poll, as the master is
// non-blocking.
int ProgramPty::pompuj(int limit_ms) {
    if (master_ < 0) return -1;
    pollfd p{master_, POLLIN, 0};
    if (limit_ms > 0 && ::poll(&p, 1, limit_ms) <= 0) return 0;
    char bufor[4096];
    ssize_t n = ::read(master_, bufor, sizeof bufor);
    if (n > 0) {
        ekran_->wpisz(std::string_view(bufor, static_cast<std::size_t>(n)));
        return static_cast<int>(n);
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    return -1;
}

void ProgramPty::sprawdz_koniec() {
    if (status_ || pid_ <= 0) return;
    int st;
    if (::waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = st;
        // A read without waiting also takes what is still on its way from the
        // terminal's other side.
        while (pompuj(0) > 0) {
        }
    }
}

// Each turn draws all waiting output before testing the condition, so even a limit of 0 tests it
// once.
bool ProgramPty::czekaj(const std::function<bool()>& warunek, std::chrono::milliseconds limit) {
    auto koniec = zegar::now() + limit;
    while (true) {
        while (pompuj(0) > 0) {
        }
        if (warunek()) return true;
        sprawdz_koniec();
        // sprawdz_koniec has just drawn the last output, which may be what the condition waits
        // for, so it is tested once more.
        if (status_) return warunek();
        int reszta = pozostalo_ms(koniec);
        if (reszta == 0) return false;
        // Capped at 20 ms because the end of the child does not wake poll. On -1 pompuj returns at
        // once, and the sleep keeps the loop from spinning.
        if (pompuj(std::min(reszta, 20)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(reszta, 10)));
    }
}

bool ProgramPty::czekaj_na_tekst(std::string_view tekst, std::chrono::milliseconds limit) {
    return czekaj([&] { return ekran_->zawiera(tekst); }, limit);
}

void ProgramPty::czytaj_przez(std::chrono::milliseconds czas) {
    auto koniec = zegar::now() + czas;
    // Runs for the whole time even if the program ends earlier; the loop stops when the remaining
    // time is 0.
    while (int reszta = pozostalo_ms(koniec)) {
        if (pompuj(std::min(reszta, 20)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(reszta, 10)));
        sprawdz_koniec();
    }
}

// On a timeout the child is killed and reaped, so status_ is filled either way; the return value
// tells whether it ended by itself.
bool ProgramPty::czekaj_na_koniec(std::chrono::milliseconds limit) {
    if (czekaj([this] { return status_.has_value(); }, limit)) return true;
    ::kill(pid_, SIGKILL);
    int st;
    ::waitpid(pid_, &st, 0);
    status_ = st;
    return false;
}

bool ProgramPty::czekaj_na_zatrzymanie(std::chrono::milliseconds limit) {
    auto koniec = zegar::now() + limit;
    while (!status_) {
        while (pompuj(0) > 0) {
        }
        int st;
        // Calls waitpid directly, since sprawdz_koniec does not ask for stopped children. A stop
        // is not stored in status_, because the child still exists and can be continued.
        if (::waitpid(pid_, &st, WNOHANG | WUNTRACED) == pid_) {
            if (WIFSTOPPED(st)) return true;
            status_ = st;
            return false;
        }
        int reszta = pozostalo_ms(koniec);
        if (reszta == 0) return false;
        if (pompuj(std::min(reszta, 20)) < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(reszta, 10)));
    }
    return false;
}

termios ProgramPty::ustawienia() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
}

void ProgramPty::zmien_rozmiar(RozmiarOkna okno) {
    // The emulator changes first, so output the program sends in response to the new size is drawn
    // into a screen that already has it. A size with a 0 reaches only the pseudo-terminal.
    if (okno.wiersze != 0 && okno.kolumny != 0) ekran_->zmien_rozmiar(okno.wiersze, okno.kolumny);
    winsize w{};
    w.ws_row = okno.wiersze;
    w.ws_col = okno.kolumny;
    ::ioctl(master_, TIOCSWINSZ, &w);
}

void ProgramPty::sygnal(int nr) { ::kill(pid_, nr); }

void ProgramPty::rozlacz() {
    // Whatever the program wrote so far is still shown.
    while (pompuj(0) > 0) {
    }
    ::close(master_);
    // With -1 here wyslij does nothing and pompuj returns -1, so the waiting methods still work
    // and can follow how the program reacts to the hangup.
    master_ = -1;
    ::close(slave_);
    slave_ = -1;
}

WynikPotoku uruchom_w_potokach(const std::filesystem::path& folder, std::string_view wejscie,
                               std::chrono::milliseconds limit) {
    Exec exec(folder, "C.UTF-8");
    int we[2], wy[2];
    // Close-on-exec also drops the child's copy of the input's write end, so the program sees the
    // end of its input once the parent closes its own.
    if (::pipe2(we, O_CLOEXEC) != 0 || ::pipe2(wy, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::setsid();   // no controlling terminal either
        ::dup2(we[0], 0);
        ::dup2(wy[1], 1);
        ::dup2(wy[1], 2);
        exec.uruchom();
    }
    ::close(we[0]);
    ::close(wy[1]);
    // Written whole before the output is read: a pipe takes small input at
    // once, and the program reads larger input as it goes while its screens
    // so far stay within what the output pipe holds.
    zapisz_wszystko(we[1], wejscie);
    ::close(we[1]);

    WynikPotoku wynik;
    auto koniec = zegar::now() + limit;
    // End of output arrives only when every copy of the write end is closed, which is why the
    // parent closed its own above.
    bool otwarte = true;
    while (otwarte && pozostalo_ms(koniec) > 0) {
        pollfd p{wy[0], POLLIN, 0};
        // Woken at least every 100 ms to check the time limit again.
        if (::poll(&p, 1, std::min(pozostalo_ms(koniec), 100)) <= 0) continue;
        char bufor[4096];
        ssize_t n = ::read(wy[0], bufor, sizeof bufor);
        if (n > 0)
            wynik.wyjscie.append(bufor, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            otwarte = false;
    }
    ::close(wy[0]);
    int st = 0;
    // A program can close its output and still run, so the rest of the limit goes to waiting for
    // its end. waitpid is tried at least once, even with no time left.
    while (true) {
        if (::waitpid(pid, &st, WNOHANG) == pid) {
            // Set only when the program ended by itself; after the kill below, the result carries
            // just the output read so far.
            wynik.zakonczony = true;
            wynik.status = st;
            return wynik;
        }
        if (pozostalo_ms(koniec) == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &st, 0);
    return wynik;
}

}  // namespace testy
