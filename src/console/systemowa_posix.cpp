#include <clocale>
#include <csignal>
#include <cstring>
#include <string>

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "arith/liczby_tekst.h"
#include "console/konsola_posix.h"
#include "console/systemowa.h"

namespace dreiecke {

namespace {

struct WlasneWyjscie {
    WyjscieFd wyjscie{STDOUT_FILENO};
};

// The terminal of this process: standard input for keys, standard output for screens.
class KonsolaTerminala : private WlasneWyjscie, public KonsolaPosix {
public:
    explicit KonsolaTerminala(bool utf8) : KonsolaPosix(STDIN_FILENO, wyjscie, utf8) {}
};

// Columns and rows; {0, 0} when the terminal does not say.
struct Rozmiar {
    int kolumny = 0;
    int wiersze = 0;
};

Rozmiar rozmiar_okna() {
    struct winsize w {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &w) != 0) return {};
    return {w.ws_col, w.ws_row};
}

bool wystarczy(Rozmiar r) {
    // A terminal that reports no size is taken at its word that it is large enough.
    if (r.kolumny == 0 || r.wiersze == 0) return true;
    return r.kolumny >= KOLUMNY_EKRANU && r.wiersze >= WIERSZE_EKRANU;
}

std::string wymiar(int kolumny, int wiersze) {
    return tekst_calkowity(kolumny) + " x " + tekst_calkowity(wiersze);
}

}  // namespace

std::unique_ptr<Konsola> otworz_konsole() {
    // Only the character type follows the environment; numbers stay classic.
    std::setlocale(LC_CTYPE, "");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    // A reader that went away must not kill us in the middle of restoring the terminal.
    std::signal(SIGPIPE, SIG_IGN);
    return std::make_unique<KonsolaTerminala>(utf8);
}

bool czekaj_na_okno(Konsola& konsola) {
    auto* terminal = dynamic_cast<KonsolaPosix*>(&konsola);
    Rozmiar r = rozmiar_okna();
    if (terminal == nullptr || wystarczy(r)) return true;
    Rozmiar pokazany{};
    while (!wystarczy(r)) {
        if (r.kolumny != pokazany.kolumny || r.wiersze != pokazany.wiersze) {
            // Short lines: the window may be very narrow.
            konsola.czysc_ekran();
            const std::string wiersze[] = {
                "Das Fenster ist zu klein.",
                "Gebraucht: " + wymiar(KOLUMNY_EKRANU, WIERSZE_EKRANU),
                "Vorhanden: " + wymiar(r.kolumny, r.wiersze),
                "Bitte das Fenster vergroessern",
                "oder E druecken zum Beenden.",
            };
            for (int i = 0; i < 5; ++i) {
                konsola.gotoxy(1, i + 1);
                konsola.pisz(wiersze[i]);
            }
            pokazany = r;
        }
        const int klawisz = terminal->czytaj_klawisz_w_czasie(200);
        if (klawisz == KONIEC_WEJSCIA || klawisz == 'E' || klawisz == 'e') return false;
        r = rozmiar_okna();
    }
    return true;
}

}  // namespace dreiecke
