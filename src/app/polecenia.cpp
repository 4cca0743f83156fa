/*
 * Runs paar, trapez and liste on arguments already checked and turns the outcome into an exit
 * status. The two export commands pass the results for their files to one common reporting step,
 * while liste prints a table. Results go to wy and messages to bledy, so piped output stays free
 * of messages.
 */
#include "app/polecenia.h"

namespace dreiecke {

namespace {

constexpr char NAZWA[] = "dreiecke";

// Paths written on the output, messages of the failed files on the error stream.
int zglos(const Zapisane& pliki, std::ostream& wy, std::ostream& bledy) {
    // One failed file is enough for status 1, yet the loop goes on so that each file is reported;
    // an empty list gives 0.
    bool wszystkie = true;
    for (const ZapisanyPlik& p : pliki) {
        if (p.blad) {
            bledy << NAZWA << ": " << *p.blad << '\n';
            wszystkie = false;
        } else {
            wy << p.sciezka << '\n';
        }
    }
    return wszystkie ? 0 : STATUS_BLAD_ZAPISU;
}

}  // namespace

// For "paar" both the message and the hint name "dreiecke paar"; for an empty polecenie they name
// just "dreiecke".
int zle_wywolanie(std::ostream& bledy, const std::string& polecenie, const std::string& tekst) {
    const std::string kto = polecenie.empty() ? std::string(NAZWA) : std::string(NAZWA) + " " + polecenie;
    bledy << kto << ": " << tekst << "\nHilfe mit \"" << kto << " --help\".\n";
    return STATUS_BLAD_WYWOLANIA;
}

int polecenie_paar(Stan& s, const std::vector<Para>& pary, std::ostream& wy, std::ostream& bledy) {
    return zglos(eksportuj_pary(s, pary), wy, bledy);
}

int polecenie_trapez(Stan& s, const std::vector<Grupa>& grupy, std::ostream& wy, std::ostream& bledy) {
    return zglos(eksportuj_grupy(s, grupy), wy, bledy);
}

int polecenie_liste(const Stan& s, FormatTabeli format, const FiltrTabeli& filtr, std::ostream& wy,
                    std::ostream& bledy, Porzadek porzadek) {
    // Tested before anything is printed, so a refused filter leaves wy empty.
    if (const std::string blad = blad_filtra(filtr); !blad.empty()) return zle_wywolanie(bledy, "liste", blad);
    wy << tabela_katalogu(s, format, filtr, porzadek);
    return 0;
}

}  // namespace dreiecke
