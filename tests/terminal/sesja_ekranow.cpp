/*
 * Runs the program's main loop inside the test process and hands back what it drew into an
 * emulated terminal. Both runners copy a catalogue loaded once, create the emulator, feed the keys
 * through a descriptor, build a console on it and call the loop under a 60 second alarm. One takes
 * the keys from a pipe, the other from a pseudo-terminal whose master a second thread closes once
 * the keys are read. The returned session keeps console, emulator and descriptor alive, and the
 * helpers at the end read the emulator's picture or its recorded writes.
 */
#include "terminal/sesja_ekranow.h"

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/program.h"
#include "katalog/odczyt.h"
#include "wspolne/pliki.h"

namespace testy {

namespace {

// A main loop that never ends would hang the test run; this ends the test
// program with a message instead.
extern "C" void za_dlugo(int) {
    static const char komunikat[] = "\nthe main loop did not end within its time limit\n";
    // Only write and _exit are used because a signal handler may interrupt anything, including an
    // allocation; the size minus one leaves out the closing zero byte.
    ssize_t n = ::write(2, komunikat, sizeof komunikat - 1);
    (void)n;
    ::_exit(3);
}

}  // namespace

SesjaEkranow::~SesjaEkranow() {
    // The console was built on this descriptor and writes to the emulator when destroyed, so it
    // must go before the descriptor is closed and before the members are released.
    konsola.reset();
    if (fd_klawiszy >= 0) ::close(fd_klawiszy);
}

const dreiecke::Stan& stan_z_katalogiem() {
    // Loaded on the first call and shared afterwards; the runners copy it, so what one run changes
    // does not reach the next.
    static const auto stan = [] {
        auto s = std::make_unique<dreiecke::Stan>();
        dreiecke::odczyt_zbiorow_a1_a2_ha(*s, (zrodla() / "Daten").string());
        return s;
    }();
    return *stan;
}

std::unique_ptr<SesjaEkranow> uruchom_ekrany(std::string_view klawisze, bool utf8) {
    auto sesja = std::make_unique<SesjaEkranow>();
    sesja->stan = std::make_unique<dreiecke::Stan>(stan_z_katalogiem());
    sesja->ekran = std::make_unique<EkranVterm>(WIERSZE_TERMINALA, KOLUMNY_TERMINALA);

    int potok[2];
    if (::pipe2(potok, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    // Scripts are short: the pipe holds them whole.
    std::string_view reszta = klawisze;
    // Nothing reads the pipe until the main loop starts, so keys beyond its capacity would block
    // here, before the alarm is set.
    while (!reszta.empty()) {
        ssize_t n = ::write(potok[1], reszta.data(), reszta.size());
        if (n <= 0) throw std::runtime_error("write");
        reszta.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(potok[1]);
    sesja->fd_klawiszy = potok[0];
    sesja->konsola = std::make_unique<dreiecke::KonsolaPosix>(potok[0], *sesja->ekran, utf8);

    ::signal(SIGALRM, za_dlugo);
    ::alarm(60);
    dreiecke::przebieg(*sesja->stan, *sesja->konsola);
    ::alarm(0);
    return sesja;
}

std::unique_ptr<SesjaEkranow> uruchom_ekrany_w_terminalu(std::string_view klawisze) {
    auto sesja = std::make_unique<SesjaEkranow>();
    sesja->stan = std::make_unique<dreiecke::Stan>(stan_z_katalogiem());
    sesja->ekran = std::make_unique<EkranVterm>(WIERSZE_TERMINALA, KOLUMNY_TERMINALA);

    int master = -1, slave = -1;
    winsize okno{};
    okno.ws_col = KOLUMNY_TERMINALA;
    okno.ws_row = WIERSZE_TERMINALA;
    if (::openpty(&master, &slave, nullptr, nullptr, &okno) != 0) throw std::runtime_error("openpty");
    // Raw from the start, so that keys typed before the console's first read
    // are not held back in a line.
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    sesja->fd_klawiszy = slave;

    // All keys typed and arrived before the program starts; the terminal
    // hangs up once it has read them, as what is unread then would be lost.
    std::string_view reszta = klawisze;
    while (!reszta.empty()) {
        const ssize_t n = ::write(master, reszta.data(), reszta.size());
        if (n <= 0) throw std::runtime_error("write");
        reszta.remove_prefix(static_cast<std::size_t>(n));
    }
    // Counts the bytes waiting on the slave side; an ioctl error counts as 0, so the closing
    // thread does not wait on it for ever.
    auto czeka = [slave] {
        int n = 0;
        return ::ioctl(slave, FIONREAD, &n) == 0 ? n : 0;
    };
    // Gives up after 5000 pauses of at least 1 ms each, about five seconds, and then carries on
    // with what has arrived.
    for (int proby = 0; czeka() < static_cast<int>(klawisze.size()) && proby < 5000; ++proby)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    ::signal(SIGALRM, za_dlugo);
    ::alarm(60);
    sesja->konsola = std::make_unique<dreiecke::KonsolaPosix>(slave, *sesja->ekran, true);
    std::thread pisarz([master, czeka] {
        while (czeka() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::close(master);
    });
    dreiecke::przebieg(*sesja->stan, *sesja->konsola);
    // Joined while the alarm still runs: if the loop ends with keys unread, the thread keeps
    // waiting and the alarm ends the test program.
    pisarz.join();
    ::alarm(0);
    return sesja;
}

std::string obraz_znacznikow(const EkranVterm& ekran) {
    std::string wynik;
    for (int wiersz : {3, 8, 13, 18, 23}) wynik += ekran.obraz(Obszar{wiersz, wiersz, 1, 9});
    wynik += ekran.obraz(Obszar{19, 21, 70, 117});
    return wynik;
}

int ile_razy_zacheta(const EkranVterm& ekran) {
    int ile = 0;
    // Counts within single writes, so a prompt split over two writes is not found; one write
    // holding it twice adds 2 here but 1 in zapisy_z_zacheta.
    for (const auto& zapis : ekran.zapisy())
        for (auto p = zapis.find(ZACHETA); p != std::string::npos; p = zapis.find(ZACHETA, p + 1)) ++ile;
    return ile;
}

int zapisy_z_zacheta(const EkranVterm& ekran) {
    int ile = 0;
    for (const auto& zapis : ekran.zapisy())
        if (zapis.find(ZACHETA) != std::string::npos) ++ile;
    return ile;
}

}  // namespace testy
