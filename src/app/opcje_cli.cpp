/*
 * Builds the value checks and options that the subcommands have in common. A check attached with
 * transform rewrites the argument into the plain text CLI11 then converts, while one attached with
 * check only accepts or refuses it; in both cases a non-empty string returned is the error
 * message. Named values travel as their position in an array of names. The filter options write
 * straight into the caller's FiltrTabeli, so that object must live until the parse is over.
 */
#include "app/opcje_cli.h"

#include "arith/liczba_z_tekstu.h"
#include "arith/wyliczenie.h"
#include "arith/zlacz.h"

namespace dreiecke {

namespace {

// The value as the messages show it; an empty one would vanish.
std::string pokaz(const std::string& tekst) { return tekst.empty() ? "\"\"" : tekst; }

}  // namespace

// The range is copied into the lambda because the validator is used during the parse, long after
// this call and its reference argument may have ended.
CLI::Validator liczba_w_zakresie(const ZakresLiczby& z) {
    return CLI::Validator(
        [z](std::string& tekst) -> std::string {
            // A refused text stays as it was typed and only the message goes back; an empty string
            // returned means accepted.
            const OdczytLiczby odczyt = liczba_z_tekstu(tekst, z);
            if (!odczyt.wartosc) return odczyt.blad;
            // From here on CLI11 sees only the decimal form of the checked number, so its own
            // conversion does not have to understand what liczba_z_tekstu accepts.
            tekst = std::to_string(*odczyt.wartosc);
            return {};
        },
        "");
}

CLI::Validator numer_trojkata() { return liczba_w_zakresie(NUMER_TROJKATA); }

CLI::Validator liczba_calkowita() { return liczba_w_zakresie(LICZBA_CALKOWITA); }

// Names are compared exactly, upper and lower case apart, and the first match wins.
CLI::Validator wybor(std::vector<std::pair<std::string, std::string>> wartosci, std::string opis) {
    std::vector<std::string> nazwy;
    for (const auto& [nazwa, wartosc] : wartosci) nazwy.push_back(nazwa);
    // The list has to be made before the lambda is built, because its captures move wartosci and
    // opis away.
    const std::string lista = wyliczenie(nazwy);
    return CLI::Validator(
        [wartosci = std::move(wartosci), opis = std::move(opis), lista](std::string& tekst) -> std::string {
            for (const auto& [nazwa, wartosc] : wartosci)
                if (tekst == nazwa) {
                    // The name is replaced by its mapping, so later steps no longer see what the
                    // user typed.
                    tekst = wartosc;
                    return {};
                }
            // opis starts with the German ending of "unbekannt": "e Stufe" gives "unbekannte
            // Stufe: X (...)", "es Format" gives "unbekanntes Format: X (...)".
            return "unbekannt" + opis + ": " + pokaz(tekst) + " (" + lista + ")";
        },
        "");
}

// The defaults are set before the caller adds options, since CLI11 applies them only to options
// created afterwards. fallthrough hands an option the subcommand does not know to the parent,
// which is how global options may follow the subcommand's name. The pointer returned belongs to
// app.
CLI::App* nowe_polecenie(CLI::App& app, const char* nazwa, const char* opis) {
    CLI::App* p = app.add_subcommand(nazwa, opis);
    p->group("Befehle");
    p->option_defaults()->group("Optionen");
    p->set_help_flag("-h,--help", "diese Hilfe zeigen und beenden")->group("Optionen");
    p->fallthrough();
    return p;
}

namespace {

// The names of a choice and the text CLI11 converts to each, by their order.
template <size_t N>
std::vector<std::pair<std::string, std::string>> po_kolei(const std::array<const char*, N>& nazwy) {
    // The text is the index, so the third name becomes "2". Reordering an array of names therefore
    // changes which value each name selects.
    std::vector<std::pair<std::string, std::string>> wynik;
    for (size_t i = 0; i < N; ++i) wynik.emplace_back(nazwy[i], std::to_string(i));
    return wynik;
}

// A range VON-BIS into cel; the check speaks the range's messages.
CLI::Option* dodaj_przedzial(CLI::App& p, const char* nazwa, Przedzial& cel, const char* opis) {
    // The text is parsed twice: CLI11 runs the check first, which yields the message, and then the
    // callback, which stores the value. The fallback to an empty Przedzial only keeps the callback
    // from reading a missing value. cel is held by reference and must outlive the parse.
    return p
        .add_option_function<std::string>(
            nazwa, [&cel](const std::string& t) { cel = przedzial_z_tekstu(t).wartosc.value_or(Przedzial{}); }, opis)
        ->type_name("VON-BIS")
        ->check(CLI::Validator(
            [](std::string& t) {
                // Runs before the callback above, so a range with an error ends the parse and
                // leaves cel untouched.
                const OdczytPrzedzialu o = przedzial_z_tekstu(t);
                return o.wartosc ? std::string() : o.blad;
            },
            ""));
}

// The levels' help from the bounds they use.
std::string opis_stufen() {
    // Taken from the constants, so the help follows when a bound changes.
    const std::string basis = std::to_string(BOK_BASIS), standard = std::to_string(BOK_STANDARD);
    return zlacz("Voreinstellung der Filter:\n"
                 "basis: alle Seiten höchstens ", basis, ", hb und hc ganz\n  oder das Dreieck gleichschenklig;\n"
                 "standard: alle Seiten höchstens ", standard, ", kein stumpfer\n  Winkel;\n"
                 "experte: ein stumpfer Winkel oder eine Seite über\n  ", standard, ", und hb oder hc ein Bruch");
}

}  // namespace

std::vector<CLI::Option*> dodaj_filtr(CLI::App& p, FiltrTabeli& filtr) {
    // Every filter option belongs in this list: one added outside it would stay under "Optionen"
    // and be missing from the result, by which dodaj_blatt notices that a filter was given.
    std::vector<CLI::Option*> o = {
        p.add_option("--von", filtr.od, "erst ab Dreieck N")->type_name("N")->transform(numer_trojkata()),
        p.add_option("--bis", filtr.do_, "nur bis Dreieck M (der Katalog läuft nach dem Umfang)")
            ->type_name("M")
            ->transform(numer_trojkata()),
        p.add_option("--seite", filtr.bok, "nur Dreiecke mit a, b oder c = N")->type_name("N")->transform(liczba_calkowita()),
        p.add_option("--ha", filtr.ha, "nur Dreiecke mit der Höhe ha = N")->type_name("N")->transform(liczba_calkowita()),
        p.add_flag("--ganze-hoehen", filtr.cale_wysokosci, "nur Dreiecke, deren hb und hc ganze Zahlen sind"),
        p.add_flag("--ganzes-hb", filtr.cale_hb, "nur Dreiecke, deren hb eine ganze Zahl ist"),
        p.add_flag("--ganzes-hc", filtr.cale_hc, "nur Dreiecke, deren hc eine ganze Zahl ist"),
        p.add_option("--max-seite", filtr.max_bok, "nur Dreiecke, deren Seiten alle höchstens N lang sind")
            ->type_name("N")
            ->transform(liczba_w_zakresie(DLUGOSC_BOKU)),
        p.add_option("--min-seite", filtr.min_bok, "nur Dreiecke, deren Seiten alle mindestens N lang sind")
            ->type_name("N")
            ->transform(liczba_w_zakresie(DLUGOSC_BOKU)),
        p.add_flag("--gleichschenklig", filtr.ramiona, "nur gleichschenklige Dreiecke (zwei Seiten gleich lang)"),
        p.add_option("--winkel", filtr.kat, "nur Dreiecke, deren größter Winkel spitz, recht oder stumpf ist")
            ->type_name("ART")
            ->transform(wybor(po_kolei(NAZWY_KATOW), "e Winkelart")),
        dodaj_przedzial(p, "--flaeche", filtr.pole,
                        "nur Dreiecke mit VON <= F <= BIS; ein Ende darf fehlen\n(100-, -300), eine Zahl allein gilt für beide"),
        dodaj_przedzial(p, "--umfang", filtr.obwod, "nur Dreiecke mit VON <= U <= BIS, ebenso"),
        p.add_flag("--ohne-spiegelbilder", filtr.bez_odbic,
                   "jedes Dreieck nur einmal: von kongruenten (gespiegelt\noder auf einer anderen Seite stehend) die erste Zeile,\ndie die übrigen Filter durchlassen"),
        p.add_option("--stufe", filtr.stufe, opis_stufen())
            ->type_name("STUFE")
            ->transform(wybor(po_kolei(NAZWY_STUFEN), "e Stufe")),
    };
    // Replaces the heading "Optionen" that nowe_polecenie set as the default for new options.
    for (CLI::Option* opcja : o) opcja->group("Filter");
    return o;
}

CLI::Validator wybor_porzadku() { return wybor(po_kolei(NAZWY_PORZADKOW), "e Sortierung"); }

}  // namespace dreiecke
