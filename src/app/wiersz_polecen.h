// The command line: the global options, the subcommands bound to typed values,
// and the German message for every error of the parse. Parsing only fills
// the values; what runs after it is wykonanie.h.
//
// Building the whole parser is a sizeable part of the start-up to the first
// screen, so it is built only for the calls that need it: a call
// without arguments parses nothing, one with only global options is decided
// by a parser of them alone, and everything else (a subcommand, the help, the
// version, an error) goes to the whole parser, which gives every message.
#pragma once

#include <memory>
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
    WierszPolecen() = default;
    WierszPolecen(const WierszPolecen&) = delete;
    WierszPolecen& operator=(const WierszPolecen&) = delete;

    // Parses the arguments (argv[0] the program). Nothing when something is to
    // run; otherwise the exit status, after the help or the version on `wy`
    // (0) or a message and the hint to the right help on `bledy` (2).
    std::optional<int> przetworz(int argc, const char* const* argv, std::ostream& wy, std::ostream& bledy);

    const Ustawienia& ustawienia() const { return u_; }
    const Wywolanie& wywolanie() const { return w_; }
    Polecenie polecenie() const { return polecenia_ ? polecenia_->ktore() : Polecenie::brak; }

private:
    struct Blad {
        std::string polecenie;   // whose help the hint names; empty: the program's
        std::string tekst;
    };
    // A fresh parser with the global options; `caly` adds the help, the
    // version, the subcommands and the German headings.
    void zbuduj(bool caly);
    // True when the parser of the global options alone takes the arguments
    // without a word left over: the whole parser would do the same.
    bool same_globalne(int argc, const char* const* argv);
    Blad opis_bledu(const CLI::ParseError& e) const;
    std::string aktywne() const;

    Ustawienia u_;
    Wywolanie w_;
    std::vector<std::string> zbedne_;   // words that belong to no subcommand
    std::unique_ptr<CLI::App> app_;
    std::optional<PoleceniaCli> polecenia_;   // made once the headings are set
};

}  // namespace dreiecke
