// Console on a POSIX terminal: termios for key-at-a-time reading, a model of
// the screen from which only what changed is sent (VT100/ANSI sequences), and
// number entries edited and echoed by the program itself. Resizes, Ctrl+L and
// a continue after a stop are reported, and the screen is repainted from the
// model when asked.
//
// With standard input that is not a terminal (a pipe, a file) no terminal mode
// is touched and the terminal is not ours to model (what is typed there is
// echoed behind our back): the text goes out as the screens write it, keys
// are taken byte by byte and number entries line by line.
//
// Input is read in blocks and handed out a byte at a time; what a block holds
// past a key or an entry is the next keys'. A new window size, a stop or a
// continue that comes while such keys wait is served before them, so that
// what they do is drawn for the window as it is now.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminal/bufor_wejscia.h"
#include "terminal/ekran_model.h"
#include "terminal/klawisze_z_bajtow.h"
#include "terminal/konsola.h"
#include "terminal/wpis_liczby.h"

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

class KonsolaPosix : public Konsola, private ZrodloBajtow {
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
    // The buffered screen text, or what changed on the screen, in one write.
    void wyslij() override;
    // The whole screen again, in one write.
    void odswiez() override;
    // Of the terminal of the keys; 0 x 0 on input that is no terminal.
    RozmiarOkna rozmiar_okna() const override;

    // Ctrl+L, a new window size and a continue after a stop are events on a
    // terminal of ours; a stop asked for (Ctrl+Z, SIGTSTP) is served here,
    // with the terminal as the shell left it meanwhile.
    Zdarzenie czekaj_na_klawisz(int limit_ms = -1) override;
    Zdarzenie czekaj_na_wpis() override;
    void zakoncz_wejscie() override { koniec_ = true; }
    void zachowaj_ekran() override;
    void przywroc_ekran() override;

private:
    // Bytes of fd_. Waiting for the first byte of a key (czeka_na_pierwszy_),
    // a signal to be served ends the wait with BAJT_BRAK; within a key it
    // does not.
    int bajt(int limit_ms) override;
    // The next block of fd_ into wejscie_: 0, or BAJT_BRAK / BAJT_KONIEC as
    // bajt gives them.
    int dolej(int limit_ms);
    void oproznij_budzik();
    // Keys one at a time, unechoed, XON/XOFF off; in a number entry (wpis_)
    // the same, set as a line entry whose editing is ours where the system
    // can say so.
    void ustaw_tryb();
    int sygnal_klawisza(int bajt) const;   // the signal a key stands for, or 0
    // What the signal handlers asked for: a stop is served, a continue and a
    // new window size are events.
    std::optional<Zdarzenie> zdarzenie_sygnalu();
    void zatrzymaj_sie();
    void zapamietaj_koniec() const;   // the bytes that leave the screen, for a signal
    Wpis wpis_z_wierszy();
    enum class Tryb { nieznany, klawisze, wpis };

    int fd_;
    Wyjscie& wyjscie_;
    bool utf8_;
    std::string bufor_;
    bool terminal_ = false;          // fd_ is a terminal whose settings we change
    std::optional<EkranModel> model_;   // on a terminal of ours
    std::optional<EkranModel::Obraz> zachowany_;
    std::optional<EdycjaWpisu> edycja_;   // a number entry under way
    CzytnikKlawiszy klawisze_{*this};
    Tryb tryb_ = Tryb::nieznany;
    BuforWejscia wejscie_;
    Tryb tryb_bloku_ = Tryb::nieznany;   // the mode wejscie_'s block was read in
    bool koniec_ = false;
    bool wpis_ = false;              // a number entry is being read
    bool czeka_na_pierwszy_ = false;
};

}  // namespace dreiecke
