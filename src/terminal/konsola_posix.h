// Console on a POSIX terminal: VT100/ANSI sequences for placing the cursor and
// clearing, termios for key-at-a-time reading. With standard input that is not
// a terminal (a pipe, a file) no terminal mode is touched: keys are read byte by
// byte and number entries line by line.
#pragma once

#include <string>
#include <string_view>

#include "terminal/konsola.h"

namespace dreiecke {

// Where the screen bytes go; one call is one write to the terminal.
class Wyjscie {
public:
    virtual ~Wyjscie() = default;
    virtual void zapisz(std::string_view bajty) = 0;
};

// Writes to a file descriptor, retrying short writes.
class WyjscieFd : public Wyjscie {
public:
    explicit WyjscieFd(int fd) : fd_(fd) {}
    void zapisz(std::string_view bajty) override;

private:
    int fd_;
};

class KonsolaPosix : public Konsola {
public:
    // fd_wejscia: where keys and numbers come from. utf8: the glyph 30 shows as
    // U+25B2, else as "^". If fd_wejscia is a terminal its settings are saved
    // here and restored by the destructor.
    KonsolaPosix(int fd_wejscia, Wyjscie& wyjscie, bool utf8);
    ~KonsolaPosix() override;
    KonsolaPosix(const KonsolaPosix&) = delete;
    KonsolaPosix& operator=(const KonsolaPosix&) = delete;

    void gotoxy(int kolumna, int wiersz) override;
    void pisz(std::string_view tekst) override;
    void czysc_ekran() override;
    int czytaj_klawisz() override;
    Wpis czytaj_liczbe() override;

    // Sends the buffered screen text in one write.
    void wyslij();

    int czytaj_klawisz_w_czasie(int limit_ms) override;

private:
    int czytaj_bajt(int limit_ms);   // -1 end of input, -2 nothing within the limit
    int pomin_sekwencje();           // rest of an escape sequence after Esc
    int klawisz_od(int bajt);         // the key that starts with this byte
    void tryb_klawiszy();
    void tryb_liczb();
    enum class Tryb { nieznany, klawisze, liczby };

    int fd_;
    Wyjscie& wyjscie_;
    bool utf8_;
    std::string bufor_;
    bool terminal_ = false;          // fd_ is a terminal whose settings we change
    Tryb tryb_ = Tryb::nieznany;
    bool koniec_ = false;
    int odlozony_ = -2;              // a byte read ahead and not yet used
};

}  // namespace dreiecke
