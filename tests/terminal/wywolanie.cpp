/*
 * Runs the built program as a child process with three pipes in place of a terminal, and collects
 * its output and exit status under one time limit. wywolaj forks, feeds the input, then drains
 * both outputs before it waits for the child to end. When the tests run as root,
 * wywolaj_bez_uprawnien makes the same call inside a further child that has become nobody. Only
 * one string comes back from there, so the result travels as three length-prefixed texts and is
 * taken apart again.
 */
#include "terminal/wywolanie.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <thread>

#include "wspolne/proces_potomny.h"

namespace testy {

namespace {

using zegar = std::chrono::steady_clock;

// Cut to whole milliseconds and held at 0, because poll takes a negative timeout as waiting
// without end.
int pozostalo(zegar::time_point koniec) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(koniec - zegar::now()).count();
    return ms > 0 ? static_cast<int>(ms) : 0;
}

}  // namespace

WynikWywolania wywolaj(const std::filesystem::path& folder, const std::vector<std::string>& argumenty,
                       std::string_view wejscie, std::chrono::milliseconds limit) {
    std::string program = DREIECKE_PROGRAM;
    std::vector<std::string> slowa = argumenty;
    // argv and envp hold pointers into these strings, which must stay unchanged until execve.
    std::vector<char*> argv = {program.data()};
    for (auto& s : slowa) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::string srodowisko[] = {"TERM=xterm", "PATH=/usr/bin:/bin", "LC_CTYPE=C.UTF-8"};
    std::vector<char*> envp;
    for (auto& s : srodowisko) envp.push_back(s.data());
    envp.push_back(nullptr);
    const std::string katalog = folder.string();

    int we[2], wy[2], bl[2];
    // O_CLOEXEC closes these descriptors at execve, while the dup2 copies on 0, 1 and 2 stay open.
    // Otherwise the program would hold a write end of its own input and never see its end.
    if (::pipe2(we, O_CLOEXEC) != 0 || ::pipe2(wy, O_CLOEXEC) != 0 || ::pipe2(bl, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::setsid();
        ::dup2(we[0], 0);
        ::dup2(wy[1], 1);
        ::dup2(bl[1], 2);
        ::signal(SIGPIPE, SIG_DFL);
        if (::chdir(katalog.c_str()) != 0) ::_exit(126);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(we[0]);
    ::close(wy[1]);
    ::close(bl[1]);
    // Small input: the pipe takes it whole; a program that never reads it is fine too.
    ::signal(SIGPIPE, SIG_IGN);
    for (std::size_t zapisane = 0; zapisane < wejscie.size();) {
        const ssize_t n = ::write(we[1], wejscie.data() + zapisane, wejscie.size() - zapisane);
        // With SIGPIPE ignored, a child that closed its input shows up as a failed write, and the
        // rest is dropped.
        if (n <= 0) break;
        zapisane += static_cast<std::size_t>(n);
    }
    ::close(we[1]);

    WynikWywolania wynik;
    const auto koniec = zegar::now() + limit;
    pollfd p[2] = {{wy[0], POLLIN, 0}, {bl[0], POLLIN, 0}};
    std::string* cele[2] = {&wynik.wyjscie, &wynik.bledy};
    while ((p[0].fd >= 0 || p[1].fd >= 0) && pozostalo(koniec) > 0) {
        if (::poll(p, 2, std::min(pozostalo(koniec), 100)) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            // A hang-up sets revents too; the read then returns 0 and the pipe is closed below.
            if (p[i].fd < 0 || p[i].revents == 0) continue;
            char bufor[4096];
            const ssize_t n = ::read(p[i].fd, bufor, sizeof bufor);
            if (n > 0) {
                cele[i]->append(bufor, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(p[i].fd);
                // poll skips negative descriptors, so a finished pipe drops out and the loop ends
                // once both have.
                p[i].fd = -1;
            }
        }
    }
    for (const pollfd& q : p)
        if (q.fd >= 0) ::close(q.fd);
    int st = 0;
    // Asks at least once, even when reading used up the limit. A child ended by a signal of its
    // own gives zakonczony true with kod -1; one killed below keeps zakonczony false.
    while (true) {
        if (::waitpid(pid, &st, WNOHANG) == pid) {
            wynik.zakonczony = true;
            wynik.kod = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
            return wynik;
        }
        if (pozostalo(koniec) == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &st, 0);
    return wynik;
}

namespace {

std::string dlugosc_i_tekst(const std::string& tekst) { return std::to_string(tekst.size()) + "\n" + tekst; }

// One length-prefixed text from the front of dane.
std::string wez_tekst(std::string_view& dane) {
    // For "3\n1 0" the newline is at 1 and the length is 3, so "1 0" is returned and 5 characters
    // are removed. The length lets the text itself contain newlines.
    const std::size_t koniec = dane.find('\n');
    if (koniec == std::string_view::npos) return {};
    const std::size_t dlugosc = std::stoul(std::string(dane.substr(0, koniec)));
    std::string tekst(dane.substr(koniec + 1, dlugosc));
    dane.remove_prefix(std::min(dane.size(), koniec + 1 + dlugosc));
    return tekst;
}

}  // namespace

std::optional<WynikWywolania> wywolaj_bez_uprawnien(const std::filesystem::path& folder,
                                                    const std::vector<std::string>& argumenty,
                                                    std::string_view wejscie) {
    if (::geteuid() != 0) return wywolaj(folder, argumenty, wejscie);
    // Looked up before the fork, so that a missing user gives an empty result while a failing
    // child throws.
    if (!::getpwnam("nobody")) return std::nullopt;
    const std::optional<std::string> tekst = w_procesie_potomnym(jako_nobody, [&] {
        const WynikWywolania w = wywolaj(folder, argumenty, wejscie);
        return dlugosc_i_tekst((w.zakonczony ? "1 " : "0 ") + std::to_string(w.kod)) + dlugosc_i_tekst(w.wyjscie) +
               dlugosc_i_tekst(w.bledy);
    });
    if (!tekst) throw std::runtime_error("child as nobody failed");
    const std::string& odebrane = *tekst;
    std::string_view dane = odebrane;
    const std::string stan = wez_tekst(dane);
    WynikWywolania w;
    w.zakonczony = stan.rfind("1 ", 0) == 0;
    // Behind the mark and its blank stands the code: "1 -1" gives zakonczony true and kod -1.
    w.kod = std::stoi(stan.substr(2));
    w.wyjscie = wez_tekst(dane);
    w.bledy = wez_tekst(dane);
    return w;
}

}  // namespace testy
