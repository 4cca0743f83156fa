// Console on a POSIX terminal: termios for key-at-a-time reading, a model of
// the screen from which only what changed is sent (VT100/ANSI sequences), and
// number entries edited and echoed by the program itself. Resizes, Ctrl+L and
// a stop and continue repaint the screen from the model.
//
// With standard input that is not a terminal (a pipe, a file) no terminal mode
// is touched and the terminal is not ours to model (what is typed there is
// echoed behind our back): the text goes out as the screens write it, keys
// are read byte by byte and number entries line by line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "terminal/ekran_model.h"
#include "terminal/konsola.h"
#include "terminal/okno.h"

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

    // Sends the buffered screen text, or what changed on the screen, in one write.
    void wyslij();
    // Sends the whole screen again, in one write.
    void odswiez();

    int czytaj_klawisz_w_czasie(int limit_ms) override;

    // The window's size as the terminal reports it; 0 x 0 when it does not.
    RozmiarOkna rozmiar_okna() const;

private:
    int czytaj_bajt(int limit_ms);   // -1 end of input, -2 nothing within the limit
    int pomin_sekwencje();           // rest of an escape sequence after Esc
    int klawisz_od(int bajt);         // the key that starts with this byte
    // Keys one at a time, unechoed; in a number entry (wpis_) the same, set as
    // a line entry whose editing is ours where the system can say so.
    void ustaw_tryb();
    int sygnal_klawisza(int bajt) const;   // the signal a key stands for, or 0
    // What the signal handlers asked for: a new window size, a stop, a continue.
    void obsluz_sygnaly();
    void zatrzymaj_sie();
    void nowy_rozmiar();
    Wpis wpis_z_wierszy();
    Wpis wpis_edytowany();
    enum class Tryb { nieznany, klawisze, wpis };

    int fd_;
    Wyjscie& wyjscie_;
    bool utf8_;
    std::string bufor_;
    bool terminal_ = false;          // fd_ is a terminal whose settings we change
    std::optional<EkranModel> model_;   // on a terminal of ours
    Tryb tryb_ = Tryb::nieznany;
    bool koniec_ = false;
    bool czeka_na_okno_ = false;     // the size notice is up
    bool wpis_ = false;              // a number entry is being read
    int odlozony_ = -2;              // a byte read ahead and not yet used
};

}  // namespace dreiecke
