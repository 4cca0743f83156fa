#include <clocale>
#include <csignal>
#include <cstring>

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal/konsola_posix.h"
#include "terminal/systemowa.h"

namespace dreiecke {

namespace {

struct WlasneWyjscie {
    WyjscieFd wyjscie{STDOUT_FILENO};
};

// The terminal of this process: standard input for keys, standard output for screens.
class KonsolaTerminala : private WlasneWyjscie, public KonsolaPosix {
public:
    explicit KonsolaTerminala(bool utf8) : KonsolaPosix(STDIN_FILENO, wyjscie, utf8) {}

    // The screens go to standard output: its window counts, also when the
    // keys come from elsewhere.
    RozmiarOkna rozmiar_okna() const override {
        struct winsize w {};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) != 0) return {};
        return {w.ws_col, w.ws_row};
    }
};

}  // namespace

std::unique_ptr<Konsola> otworz_konsole() {
    // Only the character type follows the environment; numbers stay classic.
    std::setlocale(LC_CTYPE, "");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    // A reader that went away must not kill us in the middle of restoring the terminal.
    std::signal(SIGPIPE, SIG_IGN);
    return std::make_unique<KonsolaTerminala>(utf8);
}

}  // namespace dreiecke
