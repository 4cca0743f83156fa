// The built program stopped by a signal in the middle of a large batch: the
// temporary files it had written at that moment are gone, and it ends by
// that signal. A signal the caller ignored (as nohup does) ends nothing.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "wspolne/pliki.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// "<final name>.<8 letters or digits>": a temporary file of the safe save.
bool tymczasowy(const std::string& nazwa) {
    if (nazwa.size() < 10 || nazwa[nazwa.size() - 9] != '.') return false;
    for (std::size_t i = nazwa.size() - 8; i < nazwa.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nazwa[i]))) return false;
    return nazwa.find(".zir.") != std::string::npos || nazwa.find(".svg.") != std::string::npos;
}

std::vector<std::string> tymczasowe_w(const fs::path& folder) {
    std::vector<std::string> wynik;
    std::error_code blad;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, blad))
        if (tymczasowy(e.path().filename().string())) wynik.push_back(e.path().filename().string());
    return wynik;
}

// Started as a shell's foreground job gets it, whatever the test runner set,
// except for the signal `ignorowany` (0: none), which it ignores from the
// start, as under nohup.
pid_t uruchom_w_tle(const fs::path& folder, std::vector<std::string> argumenty, int ignorowany = 0) {
    std::string program = DREIECKE_PROGRAM;
    std::vector<char*> argv = {program.data()};
    for (std::string& a : argumenty) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int nic = ::open("/dev/null", O_RDWR);
        if (nic < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
        ::dup2(nic, 0);
        ::dup2(nic, 1);
        ::dup2(nic, 2);
        for (int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, s == ignorowany ? SIG_IGN : SIG_DFL);
        sigset_t zadne;
        sigemptyset(&zadne);
        ::sigprocmask(SIG_SETMASK, &zadne, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// `trapez` with pictures for the triangles 1..ile into <folder>/g: 6 files each.
std::vector<std::string> wsad_trapezow(int ile) {
    std::vector<std::string> argumenty = {"--ziel", "g", "--svg", "trapez"};
    for (int n = 1; n <= ile; ++n)
        for (const char* slowo : {"", "10", "20", "4"}) argumenty.push_back(*slowo ? slowo : std::to_string(n));
    return argumenty;
}

struct Przebieg {
    bool widziany;   // a temporary file was seen before the end
    int status;
};

// Sends the signal as soon as the first temporary file is in <folder>/g, and
// with `powtarzaj` again every few milliseconds until the program ends; its
// status once it ended.
Przebieg sygnal_w_trakcie(const fs::path& folder, pid_t pid, int sygnal, bool powtarzaj = false) {
    bool widziany = false;
    int status = 0;
    bool zakonczony = false;
    for (auto koniec = std::chrono::steady_clock::now() + 20s; !widziany && std::chrono::steady_clock::now() < koniec;) {
        widziany = !tymczasowe_w(folder / "g").empty();
        if (!widziany && ::waitpid(pid, &status, WNOHANG) == pid) {
            zakonczony = true;
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    if (!zakonczony) {
        ::kill(pid, sygnal);
        while (powtarzaj && ::waitpid(pid, &status, WNOHANG) == 0) {
            std::this_thread::sleep_for(5ms);
            ::kill(pid, sygnal);
        }
        if (!powtarzaj && ::waitpid(pid, &status, 0) != pid) status = -1;
    }
    return {widziany, status};
}

std::string jak_zakonczony(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("signal SIG") + ::sigabbrev_np(WTERMSIG(status));
    return "status " + std::to_string(status);
}

class SygnalWTrakcieEksportu : public ::testing::TestWithParam<int> {};

TEST_P(SygnalWTrakcieEksportu, BezPlikowTymczasowych) {
    const int sygnal = GetParam();
    testy::TymczasowyFolder folder;
    fs::create_directory(folder.sciezka() / "g");
    const pid_t pid = uruchom_w_tle(folder.sciezka(), wsad_trapezow(973));
    ASSERT_GT(pid, 0);
    const auto [widziany, status] = sygnal_w_trakcie(folder.sciezka(), pid, sygnal);
    ASSERT_TRUE(widziany) << "no temporary file seen before the end";
    EXPECT_EQ(jak_zakonczony(status), std::string("signal SIG") + ::sigabbrev_np(sygnal));
    EXPECT_EQ(tymczasowe_w(folder.sciezka() / "g"), std::vector<std::string>{}) << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, SygnalWTrakcieEksportu, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(::sigabbrev_np(info.param)); });

// Under nohup (SIGHUP ignored from the start) hang-ups all through the
// batch change nothing: the program ends normally with every file saved.
TEST(SygnalIgnorowanyWTrakcieEksportu, WszystkiePliki) {
    constexpr int TROJKATY = 300;
    testy::TymczasowyFolder folder;
    fs::create_directory(folder.sciezka() / "g");
    const pid_t pid = uruchom_w_tle(folder.sciezka(), wsad_trapezow(TROJKATY), SIGHUP);
    ASSERT_GT(pid, 0);
    const auto [widziany, status] = sygnal_w_trakcie(folder.sciezka(), pid, SIGHUP, true);
    ASSERT_TRUE(widziany) << "no temporary file seen before the end";
    EXPECT_EQ(jak_zakonczony(status), "exit status 0");
    const std::set<std::string> pliki = testy::zawartosc_folderu(folder.sciezka() / "g");
    ASSERT_EQ(pliki.size(), std::size_t{TROJKATY} * 6);
    for (int n : {1, 150, TROJKATY}) {
        const std::string nr = std::to_string(n);
        for (const std::string& nazwa : {"dreieck_" + nr + "_trapez", "trapez_rechtwinklingen_aus_dreieck_" + nr,
                                         "parallel_aus_dreieck_" + nr})
            for (const char* koncowka : {".zir", ".svg"}) EXPECT_TRUE(pliki.count(nazwa + koncowka)) << nazwa << koncowka;
    }
    EXPECT_EQ(tymczasowe_w(folder.sciezka() / "g"), std::vector<std::string>{}) << "temporary files left";
}

}  // namespace
