/*
 * Registers the subcommands on a CLI11 app and ties each to its handler. Parsing fills text
 * holders kept by shared pointers; the subcommand's callback then runs the handler and throws its
 * status as a CLI::RuntimeError, which whoever parses must turn into the exit code. The state is
 * requested through a function called only inside the callbacks, so registering commands does not
 * need it. The drawing flags are bound by reference, so rysunki must outlive the parse.
 */
#include "app/polecenia_cli.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/polecenia.h"

namespace dreiecke {

namespace {

// Option values as typed, converted with German messages of their own.
struct TekstyListy {
    std::string format = "text";
    // Empty stands for an option not given, which liczba_opcji turns into no value.
    std::string von, bis, seite, ha;
    bool ganze_hoehen = false;
};

// The whole text must be one 32-bit number: "12x" leaves a rest, "+5" fails because from_chars
// takes no plus sign, and 99999999999 is out of range. Once blad is set, later calls return at
// once, so only the first bad option is reported. The value returned along with a fresh error
// carries no meaning; the caller has to test blad first.
std::optional<int32_t> liczba_opcji(const std::string& nazwa, const std::string& tekst, bool& blad) {
    if (tekst.empty() || blad) return std::nullopt;
    int32_t v = 0;
    const auto [ptr, kod] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
    if (kod != std::errc() || ptr != tekst.data() + tekst.size()) {
        std::cerr << "dreiecke liste: " << nazwa << ": keine ganze Zahl: " << tekst
                  << "\nHilfe mit \"dreiecke liste --help\".\n";
        blad = true;
    }
    return v;
}

// Success leaves this way too, with status 0. Throwing instead of calling exit lets the stack
// unwind and destructors run.
[[noreturn]] void zakoncz(int status) { throw CLI::RuntimeError(status); }

// A subcommand under the German headings, taking the global options too.
CLI::App* polecenie(CLI::App& app, const char* nazwa, const char* opis) {
    CLI::App* p = app.add_subcommand(nazwa, opis);
    p->group("Befehle");
    p->option_defaults()->group("Optionen");
    // The help option already exists when add_subcommand returns, copied from app, so the defaults
    // set above do not reach it and its group is set by hand. This relies on app having a help
    // flag.
    p->get_help_ptr()->group("Optionen");
    p->fallthrough();
    return p;
}

using Obsluga = int (*)(Stan&, const std::vector<std::string>&, std::ostream&, std::ostream&);

// A subcommand whose arguments are numbers, handed over as typed.
void polecenie_z_liczbami(CLI::App& app, const char* nazwa, const char* opis, const char* argumenty,
                          const char* opis_argumentow, Obsluga obsluga, const std::function<Stan&()>& stan) {
    // CLI11 writes into this vector during the parse, after this function has returned; the copy
    // of the pointer in the callback keeps it alive until then.
    auto liczby = std::make_shared<std::vector<std::string>>();
    CLI::App* p = polecenie(app, nazwa, opis);
    p->add_option(argumenty, *liczby, opis_argumentow)->type_name("");
    p->callback([liczby, obsluga, stan] { zakoncz(obsluga(stan(), *liczby, std::cout, std::cerr)); });
}

}  // namespace

void dodaj_polecenia(CLI::App& app, OpcjeRysunkow& rysunki, std::function<Stan&()> stan) {
    // CLI11's own headings in German; the subcommands take them over.
    app.get_formatter()->label("Positionals", "Argumente");
    // These belong to app, yet "dreiecke paar 6 38 --svg" works as well, because the subcommands
    // fall through to their parent for options they do not know.
    app.add_flag("--svg", rysunki.svg, "neben jede .zir-Datei ihr Bild (.svg) schreiben");
    app.add_flag("--ggb", rysunki.ggb, "neben jede .zir-Datei ihre GeoGebra-Datei (.ggb) schreiben");

    polecenie_z_liczbami(app, "paar",
                         "Zwei Dreiecke nebeneinander: schreibt dreieck_N_M.zir\n"
                         "wie das Menue mit nr 1 = N und nr 2 = M.\n"
                         "Mehrere Paare in einem Aufruf.\n"
                         "Beispiel: dreiecke paar 6 38 7 12",
                         "N_M", "Dreiecksnummern (1 bis 973), paarweise", polecenie_paar, stan);
    polecenie_z_liczbami(app, "trapez",
                         "Dreieck N mit Trapez, rechtwinkligen Trapezen und\n"
                         "Parallelogrammen: schreibt die drei Dateien wie das Menue\n"
                         "mit nr 3 = N und den oberen Grundseiten G0 (Trapez),\n"
                         "G1 und G2 (rechtwinklige Trapeze), auch 0 oder negativ.\n"
                         "Mehrere Vierergruppen in einem Aufruf.\n"
                         "Beispiel: dreiecke trapez 7 10 20 4",
                         "N_G0_G1_G2", "Dreiecksnummer und drei ganze Zahlen, in Vierergruppen", polecenie_trapez,
                         stan);

    auto t = std::make_shared<TekstyListy>();
    CLI::App* liste = polecenie(app,
        "liste",
        "Die abgeleiteten Werte des Katalogs, ein Dreieck je\n"
        "Zeile: Nummer, a1, a2, ha, a, b, c, hb, hc, U, F.\n"
        "Die Filter lassen sich kombinieren.\n"
        "Beispiel: dreiecke liste --seite 15 --ganze-hoehen");
    liste->add_option("--format", t->format, "text (Spalten, Vorgabe), csv (RFC 4180) oder json")
        ->type_name("FORMAT");
    liste->add_option("--von", t->von, "erst ab Dreieck N")->type_name("N");
    liste->add_option("--bis", t->bis, "nur bis Dreieck M")->type_name("M");
    liste->add_option("--seite", t->seite, "nur Dreiecke mit a, b oder c = N")->type_name("N");
    liste->add_option("--ha", t->ha, "nur Dreiecke mit der Hoehe ha = N")->type_name("N");
    liste->add_flag("--ganze-hoehen", t->ganze_hoehen, "nur Dreiecke, deren hb und hc ganze Zahlen sind");
    liste->callback([t, stan] {
        bool blad = false;
        OpcjeListy o;
        o.format = t->format;
        o.von = liczba_opcji("--von", t->von, blad);
        o.bis = liczba_opcji("--bis", t->bis, blad);
        o.seite = liczba_opcji("--seite", t->seite, blad);
        o.ha = liczba_opcji("--ha", t->ha, blad);
        o.ganze_hoehen = t->ganze_hoehen;
        // Tested before stan() is called, so a bad number ends the command without asking for the
        // state.
        if (blad) zakoncz(STATUS_BLAD_WYWOLANIA);
        zakoncz(polecenie_liste(stan(), o, std::cout, std::cerr));
    });
}

}  // namespace dreiecke
