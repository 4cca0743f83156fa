// Start-up to the first screen, in instructions counted by callgrind: the
// built program from its first instruction through the list page and one key
// (E, which ends it), against the floor program of bench/podloga/ that links
// the same runtime, writes one screen and reads one key. The ratio is the
// result. Goal: the program within 1.3 times the floor.
//
// Both run under a pseudo-terminal of 120 x 30 in an empty folder (so the
// program takes its built-in catalogue), with LC_CTYPE=C.UTF-8. The count is
// the same on every run, so one run of each is enough; the time shown is that
// of valgrind and means nothing.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>

#include "wspolne/folder_roboczy.h"

namespace {

namespace fs = std::filesystem;

// valgrind is slow to start, more so on a busy machine.
constexpr auto LIMIT = std::chrono::seconds(120);


// The instructions of one run of `program` under callgrind: it is started on a
// terminal, E is typed once `ekran` has appeared, and it must end by itself.
// No value when valgrind is missing or the run did not go so.
std::optional<double> instrukcje(const char* program, const std::string& ekran, std::string& blad) {
    const testy::FolderRoboczy folder(fs::temp_directory_path(), "dreiecke_bench_");
    const std::string dziennik = (folder.sciezka() / "callgrind.log").string();
    const fs::path praca = folder.sciezka() / "praca";
    fs::create_directory(praca);
    winsize okno{};
    okno.ws_col = 120;
    okno.ws_row = 30;
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &okno);
    if (pid < 0) {
        blad = "forkpty";
        return std::nullopt;
    }
    if (pid == 0) {
        if (::chdir(praca.c_str()) != 0) ::_exit(126);
        ::unsetenv("LC_ALL");
        ::unsetenv("LANG");
        ::setenv("LC_CTYPE", "C.UTF-8", 1);
        const std::string log = "--log-file=" + dziennik;
        ::execlp("valgrind", "valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", log.c_str(), program,
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string wyjscie;
    bool wyslany = false;
    const auto koniec_czasu = std::chrono::steady_clock::now() + LIMIT;
    while (std::chrono::steady_clock::now() < koniec_czasu) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char bufor[4096];
        const ssize_t n = ::read(master, bufor, sizeof bufor);
        if (n <= 0) break;   // the terminal hung up: the program ended
        wyjscie.append(bufor, static_cast<size_t>(n));
        if (!wyslany && wyjscie.find(ekran) != std::string::npos) {
            wyslany = ::write(master, "e", 1) == 1;
        }
    }
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ::close(master);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        blad = "valgrind not found";
        return std::nullopt;
    }
    if (!wyslany || !WIFEXITED(status)) {
        blad = std::string(program) + (wyslany ? ": did not end after the key" : ": its screen did not appear");
        return std::nullopt;
    }
    std::ifstream plik(dziennik);
    const std::string log((std::istreambuf_iterator<char>(plik)), std::istreambuf_iterator<char>());
    std::smatch m;
    if (!std::regex_search(log, m, std::regex(R"(Collected : (\d+))"))) {
        blad = "no count in the callgrind log: " + log;
        return std::nullopt;
    }
    return std::stod(m[1].str());
}

void StartDoPierwszegoEkranu(benchmark::State& stan) {
    std::optional<double> program, podloga;
    std::string blad;
    for (auto _ : stan) {
        program = instrukcje(DREIECKE_PROGRAM, "3/1/2 - beschreiben", blad);
        if (program) podloga = instrukcje(DREIECKE_PODLOGA, std::string(117, '='), blad);
        if (!program || !podloga) {
            stan.SkipWithError(blad.c_str());
            break;
        }
    }
    if (!program || !podloga) return;
    const double stosunek = *program / *podloga;
    stan.counters["program"] = *program;
    stan.counters["podloga"] = *podloga;
    stan.counters["stosunek"] = stosunek;
    std::cerr << std::fixed << std::setprecision(2) << "start-up: " << *program / 1e6 << " M instructions, floor "
              << *podloga / 1e6 << " M, ratio " << stosunek << " (goal: at most 1.30)\n";
}
BENCHMARK(StartDoPierwszegoEkranu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
