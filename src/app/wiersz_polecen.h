// The command line: the global options, the subcommands bound to typed values,
// and the German message for every error of the parse. Parsing only fills
// the values; what runs after it is wykonanie.h.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/polecenia_cli.h"

namespace dreiecke {

struct Ustawienia {
    std::optional<std::string> daten;   // --daten: the catalogue folder
    std::string ziel;                   // --ziel: where files are written; empty: the working folder
    bool svg = false;                   // --svg: a picture beside each construction file
    bool ggb = false;                   // --ggb: a GeoGebra file beside each construction file
};

class WierszPolecen {
public:
    WierszPolecen();
    WierszPolecen(const WierszPolecen&) = delete;
    WierszPolecen& operator=(const WierszPolecen&) = delete;

    // Parses the arguments (argv[0] the program). Nothing when something is to
    // run; otherwise the exit status, after the help or the version on `wy`
    // (0) or a message and the hint to the right help on `bledy` (2).
    std::optional<int> przetworz(int argc, const char* const* argv, std::ostream& wy, std::ostream& bledy);

    const Ustawienia& ustawienia() const { return u_; }
    const Wywolanie& wywolanie() const { return w_; }
    Polecenie polecenie() const { return polecenia_->ktore(); }

private:
    struct Blad {
        std::string polecenie;   // whose help the hint names; empty: the program's
        std::string tekst;
    };
    Blad opis_bledu(const CLI::ParseError& e) const;
    std::string aktywne() const;

    Ustawienia u_;
    Wywolanie w_;
    std::vector<std::string> zbedne_;   // words that belong to no subcommand
    CLI::App app_;
    std::optional<PoleceniaCli> polecenia_;   // made once the headings are set
};

}  // namespace dreiecke
