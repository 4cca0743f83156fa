/*
 * Supplies the validators, filter options and subcommand setup that commands share. A validator
 * here both checks and rewrites: it gets the typed text by reference, accepts it by returning an
 * empty string, and otherwise returns the message of the failure. dodaj_filtr attaches its
 * validators with transform rather than check, since CLI11 keeps a rewritten text only there. The
 * options write into the caller's filter by reference, so the filter must outlive the parse.
 */
#include "app/opcje_cli.h"

#include "arith/liczba_z_tekstu.h"

namespace dreiecke {

namespace {

// The value as the messages show it; an empty one would vanish.
std::string pokaz(const std::string& tekst) { return tekst.empty() ? "\"\"" : tekst; }

}  // namespace

CLI::Validator liczba_w_zakresie(const ZakresLiczby& z) {
    // z is captured by copy, because the validator runs long after the caller's range may be gone.
    return CLI::Validator(
        [z](std::string& tekst) -> std::string {
            const OdczytLiczby odczyt = liczba_z_tekstu(tekst, z);
            if (!odczyt.wartosc) return odczyt.blad;
            tekst = std::to_string(*odczyt.wartosc);
            return {};
        },
        "");
}

CLI::Validator numer_trojkata() { return liczba_w_zakresie(NUMER_TROJKATA); }

CLI::Validator liczba_calkowita() { return liczba_w_zakresie(LICZBA_CALKOWITA); }

CLI::Validator wybor(std::vector<std::pair<std::string, std::string>> wartosci, std::string opis) {
    std::string lista;
    // Three names a, b, c give "a, b oder c" and a single name stands alone. The list is built
    // before wartosci is moved into the lambda below.
    for (size_t i = 0; i < wartosci.size(); ++i)
        lista += (i == 0 ? "" : i + 1 == wartosci.size() ? " oder " : ", ") + wartosci[i].first;
    return CLI::Validator(
        [wartosci = std::move(wartosci), opis = std::move(opis), lista](std::string& tekst) -> std::string {
            // The match is exact, including case; among duplicate names the first one wins.
            for (const auto& [nazwa, wartosc] : wartosci)
                if (tekst == nazwa) {
                    tekst = wartosc;
                    return {};
                }
            return "unbekannt" + opis + ": " + pokaz(tekst) + " (" + lista + ")";
        },
        "");
}

CLI::App* nowe_polecenie(CLI::App& app, const char* nazwa, const char* opis) {
    CLI::App* p = app.add_subcommand(nazwa, opis);
    p->group("Befehle");
    p->option_defaults()->group("Optionen");
    p->set_help_flag("-h,--help", "diese Hilfe zeigen und beenden")->group("Optionen");
    p->fallthrough();
    return p;
}

void dodaj_filtr(CLI::App& p, FiltrTabeli& filtr) {
    p.add_option("--von", filtr.od, "erst ab Dreieck N")->type_name("N")->transform(numer_trojkata());
    p.add_option("--bis", filtr.do_, "nur bis Dreieck M")->type_name("M")->transform(numer_trojkata());
    p.add_option("--seite", filtr.bok, "nur Dreiecke mit a, b oder c = N")->type_name("N")->transform(liczba_calkowita());
    p.add_option("--ha", filtr.ha, "nur Dreiecke mit der Höhe ha = N")->type_name("N")->transform(liczba_calkowita());
    p.add_flag("--ganze-hoehen", filtr.cale_wysokosci, "nur Dreiecke, deren hb und hc ganze Zahlen sind");
}

}  // namespace dreiecke
