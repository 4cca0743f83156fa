// The built program stopped by a signal in the middle of a large batch: the
// temporary files it had written at that moment are gone, and it ends by
// that signal.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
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

pid_t uruchom_w_tle(const fs::path& folder, std::vector<std::string> argumenty) {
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
        // As a shell's foreground job gets it, whatever the test runner set.
        for (int s : {SIGTERM, SIGINT, SIGHUP}) ::signal(s, SIG_DFL);
        sigset_t zadne;
        sigemptyset(&zadne);
        ::sigprocmask(SIG_SETMASK, &zadne, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

class SygnalWTrakcieEksportu : public ::testing::TestWithParam<int> {};

TEST_P(SygnalWTrakcieEksportu, BezPlikowTymczasowych) {
    const int sygnal = GetParam();
    testy::TymczasowyFolder folder;
    fs::create_directory(folder.sciezka() / "g");
    std::vector<std::string> argumenty = {"--ziel", "g", "--svg", "trapez"};
    for (int n = 1; n <= 973; ++n)
        for (const char* slowo : {"", "10", "20", "4"}) argumenty.push_back(*slowo ? slowo : std::to_string(n));
    const pid_t pid = uruchom_w_tle(folder.sciezka(), argumenty);
    ASSERT_GT(pid, 0);

    // The signal as soon as the first temporary file is there.
    bool widziany = false;
    int status = 0;
    bool zakonczony = false;
    for (auto koniec = std::chrono::steady_clock::now() + 20s; !widziany && std::chrono::steady_clock::now() < koniec;) {
        widziany = !tymczasowe_w(folder.sciezka() / "g").empty();
        if (!widziany && ::waitpid(pid, &status, WNOHANG) == pid) {
            zakonczony = true;
            break;
        }
        std::this_thread::sleep_for(1ms);
    }
    if (!zakonczony) {
        ::kill(pid, sygnal);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    }
    ASSERT_TRUE(widziany) << "no temporary file seen before the end";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sygnal) << "status " << status;
    EXPECT_EQ(tymczasowe_w(folder.sciezka() / "g"), std::vector<std::string>{}) << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(Sygnaly, SygnalWTrakcieEksportu, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(::sigabbrev_np(info.param)); });

}  // namespace
