#include "terminal/konsola_posix.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <string>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "terminal/wpis_liczby.h"

namespace dreiecke {

namespace {

// Below the 27 screen rows, so the shell prompt does not overwrite the last screen.
constexpr char KURSOR_NA_KONIEC[] = "\x1b[28;1H";

// How long the rest of an escape sequence or of a UTF-8 character may take to
// arrive before the bytes seen so far count as complete.
constexpr int LIMIT_SEKWENCJI_MS = 50;

// What the signal handler needs to put the terminal back. One console owns the
// terminal at a time.
struct termios g_pierwotne;
volatile std::sig_atomic_t g_przywroc = 0;
int g_fd_terminala = -1;

constexpr int SYGNALY_KONCA[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_poprzednie[4];

void przywroc_po_sygnale(int sygnal) {
    if (g_przywroc) {
        tcsetattr(g_fd_terminala, TCSANOW, &g_pierwotne);
        if (isatty(STDOUT_FILENO)) {
            ssize_t zapisane = write(STDOUT_FILENO, KURSOR_NA_KONIEC, sizeof KURSOR_NA_KONIEC - 1);
            (void)zapisane;
        }
    }
    // A terminal that hung up is the end of input, which ends the program as E
    // does. Other signals: die of the same signal, so the parent sees what ended us.
    if (sygnal == SIGHUP) _exit(0);
    std::signal(sygnal, SIG_DFL);
    std::raise(sygnal);
}

bool czy_kontynuacja(int bajt) { return (bajt & 0xC0) == 0x80; }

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
    terminal_ = true;
    g_fd_terminala = fd_;
    g_przywroc = 1;
    struct sigaction akcja {};
    akcja.sa_handler = przywroc_po_sygnale;
    sigemptyset(&akcja.sa_mask);
    for (size_t i = 0; i < std::size(SYGNALY_KONCA); ++i)
        sigaction(SYGNALY_KONCA[i], &akcja, &g_poprzednie[i]);
}

KonsolaPosix::~KonsolaPosix() {
    bufor_ += KURSOR_NA_KONIEC;
    wyslij();
    if (!terminal_) return;
    tcsetattr(fd_, TCSANOW, &g_pierwotne);
    g_przywroc = 0;
    for (size_t i = 0; i < std::size(SYGNALY_KONCA); ++i)
        sigaction(SYGNALY_KONCA[i], &g_poprzednie[i], nullptr);
}

void KonsolaPosix::gotoxy(int kolumna, int wiersz) {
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
    for (char c : tekst) {
        if (c == 30)
            bufor_ += utf8_ ? "\xE2\x96\xB2" : "^";
        else
            bufor_ += c;
    }
}

void KonsolaPosix::czysc_ekran() { bufor_ += "\x1b[2J\x1b[H"; }

void KonsolaPosix::wyslij() {
    if (bufor_.empty()) return;
    wyjscie_.zapisz(bufor_);
    bufor_.clear();
}

void KonsolaPosix::tryb_klawiszy() {
    if (!terminal_ || tryb_ == Tryb::klawisze) return;
    struct termios t = g_pierwotne;
    t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    t.c_lflag |= ISIG;   // Ctrl+C still interrupts
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd_, TCSANOW, &t);
    tryb_ = Tryb::klawisze;
}

void KonsolaPosix::tryb_liczb() {
    if (!terminal_ || tryb_ == Tryb::liczby) return;
    struct termios t = g_pierwotne;
    t.c_lflag |= ICANON | ECHO | ECHOE | ISIG;
    tcsetattr(fd_, TCSANOW, &t);
    tryb_ = Tryb::liczby;
}

int KonsolaPosix::czytaj_bajt(int limit_ms) {
    if (odlozony_ != -2) {
        const int b = odlozony_;
        odlozony_ = -2;
        return b;
    }
    if (koniec_) return -1;
    for (;;) {
        if (limit_ms >= 0) {
            struct pollfd p {fd_, POLLIN, 0};
            const int gotowe = poll(&p, 1, limit_ms);
            if (gotowe == 0) return -2;
            if (gotowe < 0) {
                if (errno == EINTR) continue;
                koniec_ = true;
                return -1;
            }
        }
        unsigned char c;
        const ssize_t n = read(fd_, &c, 1);
        if (n == 1) return c;
        if (n < 0 && errno == EINTR) continue;
        // End of file, or a terminal that hung up (EIO): no more input will come.
        koniec_ = true;
        return -1;
    }
}

int KonsolaPosix::pomin_sekwencje() {
    const int drugi = czytaj_bajt(LIMIT_SEKWENCJI_MS);
    if (drugi < 0) return KLAWISZ_SPECJALNY;   // a lone Esc
    if (drugi == 0x1b) {
        odlozony_ = drugi;   // Esc Esc: the second one starts a sequence of its own
        return KLAWISZ_SPECJALNY;
    }
    if (drugi == 'O') {   // SS3: one final byte
        czytaj_bajt(LIMIT_SEKWENCJI_MS);
        return KLAWISZ_SPECJALNY;
    }
    if (drugi != '[') return KLAWISZ_SPECJALNY;   // Alt with a key
    // CSI: parameter and intermediate bytes, then one final byte.
    for (;;) {
        const int b = czytaj_bajt(LIMIT_SEKWENCJI_MS);
        if (b < 0) break;
        if (b >= 0x40 && b <= 0x7E) break;
        if (b < 0x20 || b > 0x3F) {
            odlozony_ = b;   // not part of a sequence: leave it for the next read
            break;
        }
    }
    return KLAWISZ_SPECJALNY;
}

int KonsolaPosix::klawisz_od(int bajt) {
    if (bajt == -1) return KONIEC_WEJSCIA;
    if (bajt == 0x1b) return pomin_sekwencje();
    if (bajt < 0x80) return bajt;
    // A multi-byte character: its continuation bytes belong to the same key.
    const int dalsze = bajt >= 0xF0 ? 3 : bajt >= 0xE0 ? 2 : bajt >= 0xC0 ? 1 : 0;
    for (int i = 0; i < dalsze; ++i) {
        const int b = czytaj_bajt(LIMIT_SEKWENCJI_MS);
        if (b < 0) break;
        if (!czy_kontynuacja(b)) {
            odlozony_ = b;
            break;
        }
    }
    return KLAWISZ_SPECJALNY;
}

int KonsolaPosix::czytaj_klawisz() {
    wyslij();
    tryb_klawiszy();
    return klawisz_od(czytaj_bajt(-1));
}

int KonsolaPosix::czytaj_klawisz_w_czasie(int limit_ms) {
    wyslij();
    tryb_klawiszy();
    const int bajt = czytaj_bajt(limit_ms);
    if (bajt == -2) return BRAK_KLAWISZA;
    return klawisz_od(bajt);
}

Wpis KonsolaPosix::czytaj_liczbe() {
    wyslij();
    tryb_liczb();
    // Line by line: a blank line is passed over, the entry keeps waiting.
    for (;;) {
        int b = czytaj_bajt(-1);
        if (b < 0) return Wpis{Wpis::Rodzaj::koniec, 0};
        CzytnikWpisu czytnik;
        for (; b >= 0; b = czytaj_bajt(-1)) {
            czytnik.dodaj(static_cast<char>(b));
            if (b == '\n') break;
        }
        if (const auto wpis = czytnik.wynik()) {
            if (wpis->rodzaj == Wpis::Rodzaj::koniec) koniec_ = true;
            return *wpis;
        }
    }
}

}  // namespace dreiecke
