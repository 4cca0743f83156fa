#include "terminal/konsola_posix.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "terminal/systemowa.h"

namespace dreiecke {

namespace {

// Below the 27 screen rows, so the shell prompt does not overwrite the last
// screen: text that was never modelled.
constexpr char KURSOR_NA_KONIEC[] = "\x1b[28;1H";

constexpr int CTRL_L = 12;

#if defined(__linux__) && defined(EXTPROC)
#define TRYB_WPISU_Z_EXTPROC 1
#endif

// What the signal handlers need to put the terminal back. One console owns the
// terminal at a time.
struct termios g_pierwotne;
volatile std::sig_atomic_t g_przywroc = 0;
int g_fd_terminala = -1;
// What leaves the screen, for the window's size at the time: two copies, so
// that a signal never sees one half-written.
struct BajtyKonca {
    char bajty[32];
    std::size_t dlugosc;
};
BajtyKonca g_koniec[2];
volatile std::sig_atomic_t g_ktory_koniec = 0;

// Signals whose default action ends the process: the terminal is put back
// before it ends. Those that are ignored (SIGPIPE, SIGXFSZ) or already caught
// by someone else (a sanitizer's fault handlers) are left as they are.
constexpr int SYGNALY_KONCA[] = {
    SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
    SIGXFSZ, SIGPIPE, SIGSYS,  SIGTRAP,   SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
};
// A new window size, a stop asked for, a continue after a stop: handled in the
// main flow, which the byte in the wake-up pipe gets out of its wait for input.
constexpr int SYGNALY_ZDARZEN[] = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr int LICZBA_SYGNALOW = 65;
struct sigaction g_poprzednie[LICZBA_SYGNALOW];
bool g_nasz[LICZBA_SYGNALOW];

volatile std::sig_atomic_t g_nowe_okno = 0;
volatile std::sig_atomic_t g_zatrzymaj = 0;
volatile std::sig_atomic_t g_wznowiony = 0;
int g_budzik[2] = {-1, -1};

void przywroc_po_sygnale(int sygnal) {
    if (g_przywroc) {
        tcsetattr(g_fd_terminala, TCSANOW, &g_pierwotne);
        if (isatty(STDOUT_FILENO)) {
            const BajtyKonca& k = g_koniec[g_ktory_koniec];
            ssize_t zapisane = write(STDOUT_FILENO, k.bajty, k.dlugosc);
            (void)zapisane;
        }
    }
    // A terminal that hung up is the end of input, which ends the program as E
    // does. Other signals: die of the same signal, so the parent sees what ended us.
    if (sygnal == SIGHUP) _exit(0);
    std::signal(sygnal, SIG_DFL);
    std::raise(sygnal);
}

void zaznacz_zdarzenie(int sygnal) {
    const int blad = errno;
    if (sygnal == SIGWINCH) g_nowe_okno = 1;
    if (sygnal == SIGTSTP) g_zatrzymaj = 1;
    if (sygnal == SIGCONT) g_wznowiony = 1;
    const char bajt = 0;
    ssize_t n = write(g_budzik[1], &bajt, 1);   // a full pipe already wakes the reader
    (void)n;
    errno = blad;
}

void przejmij(int sygnal, void (*obsluga)(int), bool tylko_domyslny) {
    if (sygnal <= 0 || sygnal >= LICZBA_SYGNALOW) return;
    struct sigaction akcja {};
    akcja.sa_handler = obsluga;
    sigemptyset(&akcja.sa_mask);
    akcja.sa_flags = SA_RESTART;
    if (sigaction(sygnal, nullptr, &g_poprzednie[sygnal]) != 0) return;
    if (tylko_domyslny && g_poprzednie[sygnal].sa_handler != SIG_DFL) return;
    g_nasz[sygnal] = sigaction(sygnal, &akcja, nullptr) == 0;
}

void oddaj_sygnaly() {
    for (int i = 0; i < LICZBA_SYGNALOW; ++i)
        if (g_nasz[i]) {
            sigaction(i, &g_poprzednie[i], nullptr);
            g_nasz[i] = false;
        }
}

}  // namespace

void WyjscieFd::zapisz(std::string_view bajty) {
    while (!bajty.empty()) {
        const ssize_t n = write(fd_, bajty.data(), bajty.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;   // a terminal that went away: nothing left to show it to
        }
        bajty.remove_prefix(static_cast<size_t>(n));
    }
}

KonsolaPosix::KonsolaPosix(int fd_wejscia, Wyjscie& wyjscie, bool utf8)
    : fd_(fd_wejscia), wyjscie_(wyjscie), utf8_(utf8) {
    if (!isatty(fd_) || g_przywroc || tcgetattr(fd_, &g_pierwotne) != 0) return;
    if (pipe2(g_budzik, O_CLOEXEC | O_NONBLOCK) != 0) return;
    terminal_ = true;
    g_fd_terminala = fd_;
    model_.emplace(KOLUMNY_EKRANU, WIERSZE_EKRANU, utf8_);
    const RozmiarOkna r = KonsolaPosix::rozmiar_okna();
    model_->okno(r.kolumny, r.wiersze);
    zapamietaj_koniec();
    g_przywroc = 1;
    for (int sygnal : SYGNALY_KONCA) przejmij(sygnal, przywroc_po_sygnale, true);
#ifdef SIGRTMIN
    for (int sygnal = SIGRTMIN; sygnal <= SIGRTMAX; ++sygnal) przejmij(sygnal, przywroc_po_sygnale, true);
#endif
    for (int sygnal : SYGNALY_ZDARZEN) przejmij(sygnal, zaznacz_zdarzenie, false);
}

KonsolaPosix::~KonsolaPosix() {
    if (model_) {
        wyjscie_.zapisz(model_->aktualizacja() + model_->na_koniec());
    } else {
        bufor_ += KURSOR_NA_KONIEC;
        wyslij();
    }
    // A file read ahead is left where the keys used so far end, for whoever
    // reads it next; a pipe or a terminal cannot take bytes back.
    if (!wejscie_.pusty()) lseek(fd_, -static_cast<off_t>(wejscie_.zostalo()), SEEK_CUR);
    if (!terminal_) return;
    tcsetattr(fd_, TCSANOW, &g_pierwotne);
    oddaj_sygnaly();
    g_przywroc = 0;
    close(g_budzik[0]);
    close(g_budzik[1]);
    g_budzik[0] = g_budzik[1] = -1;
    g_nowe_okno = 0;
    g_zatrzymaj = 0;
    g_wznowiony = 0;
}

void KonsolaPosix::zapamietaj_koniec() const {
    const std::string bajty = model_->na_koniec();
    const int drugi = 1 - g_ktory_koniec;
    BajtyKonca& k = g_koniec[drugi];
    k.dlugosc = std::min(bajty.size(), sizeof k.bajty);
    std::memcpy(k.bajty, bajty.data(), k.dlugosc);
    g_ktory_koniec = drugi;
}

void KonsolaPosix::gotoxy(int kolumna, int wiersz) {
    if (model_) {
        model_->gotoxy(kolumna, wiersz);
        return;
    }
    // The sequence has no meaning for positions below 1.
    if (kolumna < 1) kolumna = 1;
    if (wiersz < 1) wiersz = 1;
    bufor_ += "\x1b[";
    bufor_ += std::to_string(wiersz);
    bufor_ += ';';
    bufor_ += std::to_string(kolumna);
    bufor_ += 'H';
}

void KonsolaPosix::pisz(std::string_view tekst) {
    if (model_) {
        model_->pisz(tekst);
        return;
    }
    for (char c : tekst) {
        if (c == 30)
            bufor_ += utf8_ ? "\xE2\x96\xB2" : "^";
        else
            bufor_ += c;
    }
}

void KonsolaPosix::czysc_ekran() {
    if (model_)
        model_->czysc();
    else
        bufor_ += "\x1b[2J\x1b[H";
}

void KonsolaPosix::wyslij() {
    if (model_) {
        const std::string zmiany = model_->aktualizacja();
        if (!zmiany.empty()) wyjscie_.zapisz(zmiany);
        return;
    }
    if (bufor_.empty()) return;
    wyjscie_.zapisz(bufor_);
    bufor_.clear();
}

void KonsolaPosix::odswiez() {
    if (model_) model_->zapomnij();
    wyslij();
}

void KonsolaPosix::zachowaj_ekran() {
    if (model_) zachowany_ = model_->obraz();
}

void KonsolaPosix::przywroc_ekran() {
    if (model_ && zachowany_) model_->przywroc(*zachowany_);
    zachowany_.reset();
}

RozmiarOkna KonsolaPosix::rozmiar_okna() const {
    struct winsize w {};
    if (!terminal_ || ioctl(fd_, TIOCGWINSZ, &w) != 0) return {};
    return {w.ws_col, w.ws_row};
}

void KonsolaPosix::ustaw_tryb() {
    const Tryb chciany = wpis_ ? Tryb::wpis : Tryb::klawisze;
    if (!terminal_ || tryb_ == chciany) return;
    struct termios t = g_pierwotne;
    // Ctrl+S and Ctrl+Q are keys like any other, not a frozen screen.
    t.c_iflag &= static_cast<tcflag_t>(~IXON);
#ifdef TRYB_WPISU_Z_EXTPROC
    if (chciany == Tryb::wpis) {
        // A line entry, edited and echoed by us: EXTPROC says so, and the line
        // discipline hands every byte over as it comes, unechoed.
        t.c_lflag |= ICANON | ECHO | ECHOE | ISIG | EXTPROC;
        tcsetattr(fd_, TCSANOW, &t);
        tryb_ = chciany;
        return;
    }
#endif
    t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    t.c_lflag |= ISIG;   // Ctrl+C still interrupts
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd_, TCSANOW, &t);
    tryb_ = chciany;
}

int KonsolaPosix::sygnal_klawisza(int bajt) const {
#ifdef TRYB_WPISU_Z_EXTPROC
    // In the entry's mode the line discipline leaves the keys of the signals
    // to us; they act as they do everywhere else. What counts is the mode the
    // byte was read in: a key read ahead in it and used after the entry
    // still stands for its signal.
    if (tryb_bloku_ != Tryb::wpis || (g_pierwotne.c_lflag & ISIG) == 0 || bajt == _POSIX_VDISABLE) return 0;
    if (bajt == g_pierwotne.c_cc[VINTR]) return SIGINT;
    if (bajt == g_pierwotne.c_cc[VQUIT]) return SIGQUIT;
    if (bajt == g_pierwotne.c_cc[VSUSP]) return SIGTSTP;
#else
    (void)bajt;
#endif
    return 0;
}

void KonsolaPosix::zatrzymaj_sie() {
    // The shell gets its terminal as it left it, the cursor below the screens.
    tcsetattr(fd_, TCSANOW, &g_pierwotne);
    tryb_ = Tryb::nieznany;
    wyjscie_.zapisz(model_->na_koniec());
    model_->zapomnij_kursor();
    // SIGSTOP and not SIGTSTP: a process group without a shell of its own
    // (orphaned) would ignore the default action of SIGTSTP.
    std::raise(SIGSTOP);
}

std::optional<Zdarzenie> KonsolaPosix::zdarzenie_sygnalu() {
    if (!model_) return std::nullopt;
    if (g_zatrzymaj) {
        g_zatrzymaj = 0;
        zatrzymaj_sie();
    }
    if (g_wznowiony) {
        // Whoever had the terminal meanwhile may have changed its mode, its
        // size and what it shows.
        g_wznowiony = 0;
        tryb_ = Tryb::nieznany;
        ustaw_tryb();
        model_->zapomnij();
        g_nowe_okno = 1;
    }
    if (!g_nowe_okno) return std::nullopt;
    g_nowe_okno = 0;
    Zdarzenie z{Zdarzenie::Rodzaj::rozmiar};
    z.rozmiar = KonsolaPosix::rozmiar_okna();
    model_->okno(z.rozmiar.kolumny, z.rozmiar.wiersze);
    zapamietaj_koniec();
    return z;
}

int KonsolaPosix::bajt(int limit_ms) {
    for (;;) {
        if (koniec_) return BAJT_KONIEC;
        if (wejscie_.pusty()) {
            const int stan = dolej(limit_ms);
            if (stan != 0) return stan;
            continue;
        }
        // A signal that came meanwhile goes before the keys read ahead, as it
        // goes before those still waiting in the system.
        if (czeka_na_pierwszy_ && model_ && (g_zatrzymaj || g_wznowiony || g_nowe_okno)) {
            oproznij_budzik();
            return BAJT_BRAK;
        }
        const unsigned char c = wejscie_.wez();
        if (const int sygnal = sygnal_klawisza(c)) {
            kill(0, sygnal);   // to our process group, as the terminal sends it
            continue;
        }
        return c;
    }
}

void KonsolaPosix::oproznij_budzik() {
    char bajty[64];
    while (read(g_budzik[0], bajty, sizeof bajty) > 0) {
    }
}

int KonsolaPosix::dolej(int limit_ms) {
    const auto koniec_czasu = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
        if (koniec_) return BAJT_KONIEC;
        int czekaj_ms = -1;
        if (limit_ms >= 0) {
            const auto reszta = std::chrono::duration_cast<std::chrono::milliseconds>(
                koniec_czasu - std::chrono::steady_clock::now());
            czekaj_ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(reszta.count(), 0));
        }
        struct pollfd p[2] = {{fd_, POLLIN, 0}, {g_budzik[0], POLLIN, 0}};
        const int gotowe = poll(p, model_ ? 2 : 1, czekaj_ms);
        if (gotowe == 0) return BAJT_BRAK;
        if (gotowe < 0) {
            if (errno == EINTR) continue;
            koniec_ = true;
            return BAJT_KONIEC;
        }
        if (model_ && (p[1].revents & POLLIN) != 0) {
            oproznij_budzik();
            if (czeka_na_pierwszy_) return BAJT_BRAK;   // the signal first, then the key
            continue;
        }
        if (p[0].revents == 0) continue;
        // As much as is there: the terminal hands over what was typed so far,
        // a pipe or a file up to a block.
        const ssize_t n = read(fd_, wejscie_.miejsce(), BuforWejscia::ROZMIAR);
        if (n > 0) {
            wejscie_.przyjmij(static_cast<std::size_t>(n));
            tryb_bloku_ = tryb_;
            return 0;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // End of file, or a terminal that hung up (EIO): no more input will come.
        koniec_ = true;
        return BAJT_KONIEC;
    }
}

Zdarzenie KonsolaPosix::czekaj_na_klawisz(int limit_ms) {
    wyslij();
    ustaw_tryb();
    for (;;) {
        if (auto z = zdarzenie_sygnalu()) return *z;
        czeka_na_pierwszy_ = true;
        const int pierwszy = klawisze_.bajt(limit_ms);
        czeka_na_pierwszy_ = false;
        if (pierwszy == BAJT_BRAK) {
            if (model_ && (g_zatrzymaj || g_wznowiony || g_nowe_okno)) continue;
            return Zdarzenie{Zdarzenie::Rodzaj::cisza};
        }
        const int kod = klawisze_.klawisz_od(pierwszy);
        if (kod == KONIEC_WEJSCIA) return Zdarzenie{Zdarzenie::Rodzaj::koniec};
        // Ctrl+L on a terminal of ours asks for the screen again.
        if (model_ && kod == CTRL_L) return Zdarzenie{Zdarzenie::Rodzaj::odswiez};
        Zdarzenie z{Zdarzenie::Rodzaj::klawisz};
        z.kod = kod;
        return z;
    }
}

Wpis KonsolaPosix::wpis_z_wierszy() {
    // Line by line: a blank line is passed over, the entry keeps waiting.
    for (;;) {
        int b = klawisze_.bajt(-1);
        if (b < 0) return Wpis{Wpis::Rodzaj::koniec, 0};
        CzytnikWpisu czytnik(false);
        for (; b >= 0; b = klawisze_.bajt(-1)) {
            czytnik.dodaj(static_cast<char>(b));
            if (b == '\n') break;
        }
        if (const auto wpis = czytnik.wynik()) return *wpis;
    }
}

Zdarzenie KonsolaPosix::czekaj_na_wpis() {
    Zdarzenie z{Zdarzenie::Rodzaj::wpis};
    if (!model_) {
        wyslij();
        z.wpis = wpis_z_wierszy();
        if (z.wpis.rodzaj == Wpis::Rodzaj::koniec) z.rodzaj = Zdarzenie::Rodzaj::koniec;
        return z;
    }
    // Echoed by us where the prompt left the cursor; Ctrl+D on an empty line
    // is the end of input, as in the terminal's own line editing.
    if (!edycja_) edycja_.emplace(*model_, model_->kursor_kolumna(), model_->kursor_wiersz(), true);
    wpis_ = true;
    for (;;) {
        const Zdarzenie klawisz = czekaj_na_klawisz();
        if (klawisz.rodzaj != Zdarzenie::Rodzaj::klawisz && klawisz.rodzaj != Zdarzenie::Rodzaj::koniec) {
            // What answers it reads keys: the entry goes on at the next call.
            wpis_ = false;
            return klawisz;
        }
        const auto wpis = edycja_->klawisz(klawisz.rodzaj == Zdarzenie::Rodzaj::koniec ? KONIEC_WEJSCIA : klawisz.kod);
        if (!wpis) continue;
        edycja_.reset();
        wpis_ = false;
        z.wpis = *wpis;
        if (wpis->rodzaj == Wpis::Rodzaj::koniec) {
            koniec_ = true;
            z.rodzaj = Zdarzenie::Rodzaj::koniec;
        }
        return z;
    }
}

}  // namespace dreiecke
