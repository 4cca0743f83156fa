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
    std::string von, bis, seite, ha;
    bool ganze_hoehen = false;
};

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

[[noreturn]] void zakoncz(int status) { throw CLI::RuntimeError(status); }

}  // namespace

void dodaj_polecenia(CLI::App& app, OpcjeRysunkow& rysunki, std::function<Stan&()> stan) {
    app.add_flag("--svg", rysunki.svg, "neben jede .zir-Datei ein Bild (.svg) derselben Konstruktion schreiben");

    auto liczby = std::make_shared<std::vector<std::string>>();
    CLI::App* paar = app.add_subcommand(
        "paar",
        "Zwei Dreiecke nebeneinander: schreibt dreieck_N_M.zir wie das Menue mit\n"
        "nr 1 = N und nr 2 = M. Mehrere Paare in einem Aufruf.\n"
        "Beispiel: dreiecke paar 6 38 7 12");
    paar->add_option("N_M", *liczby, "Dreiecksnummern (1 bis 973), paarweise")->type_name("N M ...");
    paar->fallthrough();
    paar->callback([liczby, stan] { zakoncz(polecenie_paar(stan(), *liczby, std::cout, std::cerr)); });

    auto grupy = std::make_shared<std::vector<std::string>>();
    CLI::App* trapez = app.add_subcommand(
        "trapez",
        "Ein Dreieck mit Trapez, zwei rechtwinkligen Trapezen und zwei\n"
        "Parallelogrammen: schreibt die drei Dateien wie das Menue mit nr 3 = N und\n"
        "den oberen Grundseiten G0 (Trapez), G1 und G2 (rechtwinklige Trapeze),\n"
        "auch 0 oder negativ. Mehrere Vierergruppen in einem Aufruf.\n"
        "Beispiel: dreiecke trapez 7 10 20 4");
    trapez->add_option("N_G0_G1_G2", *grupy, "Dreiecksnummer und drei ganze Zahlen, in Vierergruppen")
        ->type_name("N G0 G1 G2 ...");
    trapez->fallthrough();
    trapez->callback([grupy, stan] { zakoncz(polecenie_trapez(stan(), *grupy, std::cout, std::cerr)); });

    auto t = std::make_shared<TekstyListy>();
    CLI::App* liste = app.add_subcommand(
        "liste",
        "Die abgeleiteten Werte des Katalogs, ein Dreieck je Zeile: Nummer, a1, a2,\n"
        "ha, a, b, c, hb, hc, U, F. Die Filter lassen sich kombinieren.\n"
        "Beispiel: dreiecke liste --seite 13 --ganze-hoehen --format csv");
    liste->add_option("--format", t->format, "text (Spalten, Vorgabe), csv (RFC 4180) oder json")
        ->type_name("FORMAT");
    liste->add_option("--von", t->von, "erst ab Dreieck N")->type_name("N");
    liste->add_option("--bis", t->bis, "nur bis Dreieck M")->type_name("M");
    liste->add_option("--seite", t->seite, "nur Dreiecke mit a, b oder c = N")->type_name("N");
    liste->add_option("--ha", t->ha, "nur Dreiecke mit der Hoehe ha = N")->type_name("N");
    liste->add_flag("--ganze-hoehen", t->ganze_hoehen, "nur Dreiecke, deren hb und hc ganze Zahlen sind");
    liste->fallthrough();
    liste->callback([t, stan] {
        bool blad = false;
        OpcjeListy o;
        o.format = t->format;
        o.von = liczba_opcji("--von", t->von, blad);
        o.bis = liczba_opcji("--bis", t->bis, blad);
        o.seite = liczba_opcji("--seite", t->seite, blad);
        o.ha = liczba_opcji("--ha", t->ha, blad);
        o.ganze_hoehen = t->ganze_hoehen;
        if (blad) zakoncz(STATUS_BLAD_WYWOLANIA);
        zakoncz(polecenie_liste(stan(), o, std::cout, std::cerr));
    });
}

}  // namespace dreiecke
