/*
 * Runs work in a forked child and brings its text back through a pipe. The child reports failure
 * only by its exit status, and the parent hands out the text only after a status of 0.
 */
#include "wspolne/proces_potomny.h"

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace testy {

std::optional<std::string> w_procesie_potomnym(const std::function<bool()>& przygotuj,
                                               const std::function<std::string()>& praca) {
    int rura[2];
    if (::pipe(rura) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(rura[0]);
        ::close(rura[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(rura[0]);
        if (!przygotuj()) ::_exit(3);
        const std::string wynik = praca();
        for (std::string_view reszta = wynik; !reszta.empty();) {
            const ssize_t n = ::write(rura[1], reszta.data(), reszta.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) ::_exit(4);
            reszta.remove_prefix(static_cast<std::size_t>(n));
        }
        ::_exit(0);
    }
    ::close(rura[1]);
    std::string odebrane;
    char bufor[4096];
    // Read to the end before waitpid: a child with more text than the pipe holds would block in
    // write and never exit.
    for (ssize_t n; (n = ::read(rura[0], bufor, sizeof bufor)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        odebrane.append(bufor, static_cast<std::size_t>(n));
    }
    ::close(rura[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Text cut short by a failing child is dropped here.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return odebrane;
}

bool jako_nobody() {
    const passwd* kto = ::getpwnam("nobody");
    if (!kto) return false;
    const group* grupa = ::getgrnam("nogroup");
    const gid_t gid = grupa ? grupa->gr_gid : kto->pw_gid;
    // The groups go first, because giving up root also gives up the right to change them. Setting
    // the real, effective and saved ids together leaves no way back.
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid, gid, gid) == 0 &&
           ::setresuid(kto->pw_uid, kto->pw_uid, kto->pw_uid) == 0;
}

}  // namespace testy
#endif
