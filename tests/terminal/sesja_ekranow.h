// The screens run in this process: the shipped catalogue, the scripted keys in
// a pipe whose write end is closed (so the script ends with the end of input,
// which ends the program as E does and leaves the last screen), and the POSIX
// console writing into a terminal emulator.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "katalog/stan.h"
#include "terminal/ekran_vterm.h"
#include "terminal/konsola_posix.h"

namespace testy {

// Larger than the screens, so that anything drawn beyond 117 x 27 shows.
inline constexpr int WIERSZE_TERMINALA = 30;
inline constexpr int KOLUMNY_TERMINALA = 120;

struct SesjaEkranow {
    SesjaEkranow() = default;
    ~SesjaEkranow();
    SesjaEkranow(const SesjaEkranow&) = delete;
    SesjaEkranow& operator=(const SesjaEkranow&) = delete;

    std::unique_ptr<dreiecke::Stan> stan;
    std::unique_ptr<EkranVterm> ekran;
    // Kept until the test ends: its destructor writes, the screens are
    // checked as the main loop left them.
    std::unique_ptr<dreiecke::KonsolaPosix> konsola;
    int fd_klawiszy = -1;
};

// The shipped catalogue as the loader reads it.
const dreiecke::Stan& stan_z_katalogiem();

// Runs the main loop with these keys until it ends.
std::unique_ptr<SesjaEkranow> uruchom_ekrany(std::string_view klawisze, bool utf8 = true);

// The same with the keys typed into a pseudo-terminal that hangs up once they
// are read: the console is on a terminal of its own and sends its screen
// model's updates to the emulator. The program must read every key (not end
// with E before the last one).
std::unique_ptr<SesjaEkranow> uruchom_ekrany_w_terminalu(std::string_view klawisze);

// The number column (rows 3, 8, 13, 18, 23, columns 1 to 9) followed by the
// selection lines of the menu (rows 19 to 21 from column 70).
std::string obraz_znacznikow(const EkranVterm& ekran);

// How often the number prompt reached the terminal, and in how many writes.
int ile_razy_zacheta(const EkranVterm& ekran);
int zapisy_z_zacheta(const EkranVterm& ekran);

inline constexpr char ZACHETA[] = "Gib die Nummer (od 1 do 973): ";

}  // namespace testy
