// dreiecke: browse the catalogue of integer triangles and export construction files.
#include <csignal>

#include "katalog/odczyt.h"
#include "app/program.h"
#include "terminal/systemowa.h"

int main() {
#ifdef SIGXFSZ
    // A file-size limit makes a save fail with an error that is reported,
    // instead of killing the program half-way through writing.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // One state for the whole run; static so that its tables live outside the stack.
    static dreiecke::Stan stan;
    dreiecke::odczyt_zbiorow_a1_a2_ha(stan);
    auto konsola = dreiecke::otworz_konsole();
    if (dreiecke::czekaj_na_okno(*konsola)) dreiecke::przebieg(stan, *konsola);
    return 0;
}
