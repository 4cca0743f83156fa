// The built program under a pseudo-terminal: scripted keystrokes in, the
// screen drawn into a terminal emulator, the terminal settings before and
// after, the exit status. Every wait has a limit; a child that outlives the
// test is killed.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/ekran_vterm.h"

namespace testy {

using namespace std::chrono_literals;

// Long enough for a loaded machine and the sanitizer build; only a fault
// ever waits this long.
inline constexpr std::chrono::milliseconds LIMIT_CZEKANIA = 10s;

struct RozmiarOkna {
    unsigned short kolumny = 120;
    unsigned short wiersze = 30;
};

struct Uruchomienie {
    // The size the terminal reports; 0 x 0 is a terminal that reports none.
    RozmiarOkna okno;
    // Only LC_CTYPE is set; LANG and LC_ALL stay unset.
    std::string lc_ctype = "C.UTF-8";
    // Standard input from a pipe holding these bytes (then closed) instead of
    // the terminal; output still goes to the terminal.
    std::optional<std::string> wejscie_z_potoku;
    // Options and arguments after the program's name.
    std::vector<std::string> argumenty;
};

// The settings of a shell's terminal, with a few values no program would set
// itself, so that only a true restore of the saved settings gives them back.
termios ustawienia_poczatkowe();

// All fields of the settings as text, so that a difference shows by name.
std::string opis_ustawien(const termios& t);

class ProgramPty {
public:
    ProgramPty(const std::filesystem::path& folder, const Uruchomienie& u = {});
    ~ProgramPty();
    ProgramPty(const ProgramPty&) = delete;
    ProgramPty& operator=(const ProgramPty&) = delete;

    EkranVterm& ekran() { return *ekran_; }
    pid_t pid() const { return pid_; }

    // Keystrokes as the terminal sends them.
    void wyslij(std::string_view bajty);

    // Reads the program's output into the screen until the condition holds;
    // false when the limit passed or the program ended without it holding.
    bool czekaj(const std::function<bool()>& warunek,
                std::chrono::milliseconds limit = LIMIT_CZEKANIA);
    bool czekaj_na_tekst(std::string_view tekst, std::chrono::milliseconds limit = LIMIT_CZEKANIA);
    // Reads output for a while (for what must NOT happen in that time).
    void czytaj_przez(std::chrono::milliseconds czas);

    // Waits for the program to end and reads all it wrote. False after the
    // limit; the program is then killed.
    bool czekaj_na_koniec(std::chrono::milliseconds limit = LIMIT_CZEKANIA);
    bool zakonczony() const { return status_.has_value(); }
    // Waits until the program has stopped (job control), reading its output
    // meanwhile; false after the limit or when it ended instead.
    bool czekaj_na_zatrzymanie(std::chrono::milliseconds limit = LIMIT_CZEKANIA);
    // Wait status (for WIFEXITED and friends); only after the end.
    int status() const { return status_.value_or(-1); }

    // Settings of the terminal now, and as they were before the program started.
    termios ustawienia() const;
    const termios& ustawienia_przed() const { return przed_; }

    void zmien_rozmiar(RozmiarOkna okno);
    void sygnal(int nr);
    // Closes the terminal's master side: the program's terminal hangs up.
    void rozlacz();

private:
    // Bytes read within the limit (0 for none), -1 when nothing more can come.
    int pompuj(int limit_ms);
    void sprawdz_koniec();

    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;   // kept open to read the settings after the program ends
    std::unique_ptr<EkranVterm> ekran_;
    termios przed_{};
    std::optional<int> status_;
};

// The program with standard input and output both pipes (no terminal at all).
struct WynikPotoku {
    bool zakonczony = false;   // false: killed after the limit
    int status = -1;
    std::string wyjscie;
};
WynikPotoku uruchom_w_potokach(const std::filesystem::path& folder, std::string_view wejscie,
                               std::chrono::milliseconds limit = LIMIT_CZEKANIA);

}  // namespace testy
