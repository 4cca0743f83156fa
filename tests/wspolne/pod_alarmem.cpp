/*
 * Runs a test body in the child process of a gtest death test, so that a hang ends there by
 * SIGALRM. The child catches the results of the body's checks, prints the failed ones and turns
 * them into exit status 1 or 0, which the parent judges.
 */
#include "wspolne/pod_alarmem.h"

#ifndef _WIN32
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace testy {

namespace {

// The body's checks, caught in the child and written to its standard error,
// which the failed death test shows.
[[noreturn]] void w_potomku(unsigned sekundy, const std::function<void()>& cialo) {
    ::alarm(sekundy);
    ::testing::TestPartResultArray bledy;
    {
        const ::testing::ScopedFakeTestPartResultReporter przechwyt(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &bledy);
        cialo();
    }
    int nieudane = 0;
    for (int i = 0; i < bledy.size(); ++i) {
        const ::testing::TestPartResult& b = bledy.GetTestPartResult(i);
        if (!b.failed()) continue;
        ++nieudane;
        std::fprintf(stderr, "%s:%d: %s\n", b.file_name() ? b.file_name() : "?", b.line_number(), b.message());
    }
    std::fflush(stderr);
    // Skips the exit handlers and static destructors of the copied test process, hence the
    // explicit flush before.
    std::_Exit(nieudane > 0 ? 1 : 0);
}

}  // namespace

void pod_alarmem(unsigned sekundy, const std::function<void()>& cialo) {
    EXPECT_EXIT(w_potomku(sekundy, cialo), ::testing::ExitedWithCode(0), "")
        << "a check failed (its message above), or the body still ran after " << sekundy
        << " s (ended by SIGALRM, signal 14)";
}

}  // namespace testy
#endif
