// The subcommands paar, trapez, liste and blatt on the command line, bound to
// typed values. The parse only fills the Wywolanie; the subcommand runs after
// it (wykonanie.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "blatt/opcje_blatt.h"
#include "zapytania/tabela_katalogu.h"

namespace dreiecke {

enum class Polecenie { brak, paar, trapez, liste, blatt };

struct Wywolanie {
    std::vector<int32_t> pary;                    // paar: N M N M …, every one a triangle number
    std::vector<std::array<int32_t, 4>> grupy;    // trapez: N G0 G1 G2
    FormatTabeli format = FormatTabeli::tekst;    // liste --format
    FiltrTabeli filtr;                            // liste's filters
    Porzadek porzadek = Porzadek::nr;             // liste --sortieren
    OpcjeBlatt blatt;
};

class PoleceniaCli {
public:
    // Adds the subcommands to app, bound to w; both must outlive the parse.
    PoleceniaCli(CLI::App& app, Wywolanie& w);

    // After a successful parse: the subcommand given, if any.
    Polecenie ktore() const;

    // After a successful parse: what CLI11 cannot check, an incomplete group
    // of numbers ("erwartet Paare …, erhalten: 3 Zahlen"). Empty when fine.
    std::string blad_grup() const;

    // The same message for the numbers of `polecenie` when CLI11 found too
    // few of them (`ile` given); empty for any other subcommand.
    std::string blad_liczby(const CLI::App* polecenie, size_t ile) const;

private:
    struct Liczbowe {
        CLI::App* polecenie;
        CLI::Option* liczby;
        size_t grupa;
        const char* opis;
    };
    std::string opis_bledu(const Liczbowe& l, size_t ile) const;

    Liczbowe paar_, trapez_;
    CLI::App* liste_;
    CLI::App* blatt_;
};

}  // namespace dreiecke
