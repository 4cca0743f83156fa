/*
 * Declares the subcommand blatt and binds its options to an OpcjeBlatt. Plain values are checked
 * and converted by the shared validators, while the kinds of task and the grading key have parsers
 * of their own, called once for the error message and again for the value. Part of the help is put
 * together at run time from the points per kind of task. After the arguments are read, a callback
 * records whether a filter was given.
 */
#include "app/polecenie_blatt_cli.h"

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/opcje_cli.h"
#include "blatt/klucz_ocen.h"
#include "blatt/rodzaje_z_tekstu.h"
#include "blatt/zadania.h"
#include "katalog/stan.h"

namespace dreiecke {

namespace {

// The names of an option's values and the text CLI11 converts to each.
template <size_t N>
std::vector<std::pair<std::string, std::string>> nazwy(const std::array<const char*, N>& lista) {
    // The index stands for the value: the first name becomes "0", the second "1". The order of the
    // names thus decides what each one selects.
    std::vector<std::pair<std::string, std::string>> wynik;
    for (size_t i = 0; i < lista.size(); ++i) wynik.emplace_back(lista[i], std::to_string(i));
    return wynik;
}

}  // namespace

// Options and callbacks keep references into o, so it must stay in place until the parse is done.
CLI::App* dodaj_blatt(CLI::App& app, OpcjeBlatt& o) {
    CLI::App* p = nowe_polecenie(app, "blatt",
                                 "Arbeitsblatt oder Klassenarbeit mit Aufgaben und\n"
                                 "Lösungen: schreibt arbeitsblatt.html, mit --format odt\n"
                                 "arbeitsblatt.odt (mit --loesungen getrennt die Lösungen\n"
                                 "in loesungen.html bzw. loesungen.odt), mit --format\n"
                                 "moodle die Aufgaben als Fragen für Moodle (fragen.xml).\n"
                                 "Die Dreiecke N, oder --anzahl zufällig gezogene aus\n"
                                 "den Dreiecken, die die Filter durchlassen. Gezogene\n"
                                 "Gruppen sind gleichwertig: kein Dreieck zweimal, auch\n"
                                 "nicht gespiegelt, und je Aufgabe gleich gleichschenklig,\n"
                                 "derselbe größte Winkel, längste Seiten höchstens 25 %\n"
                                 "verschieden, soweit die Filter es zulassen.\n"
                                 "Beispiele: dreiecke blatt 6 38 120\n"
                                 "  dreiecke blatt --anzahl 8 --zufall 42 --gruppen 2\n"
                                 "    --titel \"Klasse 8b – Dreiecke\"\n"
                                 "  dreiecke blatt --anzahl 4 --test --zeit 45\n"
                                 "    --hilfsmittel \"Taschenrechner, Geodreieck, Zirkel\"\n"
                                 "  dreiecke blatt --anzahl 20 --aufgaben heron,hoehen\n"
                                 "    --format moodle");
    // The numbers stay optional for CLI11, so a call with --anzahl alone gets through the parse.
    p->add_option("N", o.numery, "Dreiecksnummern (1 bis 973), je eine Aufgabe")
        ->type_name("")
        ->transform(numer_trojkata());
    p->add_option("--anzahl", o.anzahl, "K Aufgaben zufällig ziehen (je Gruppe; mit\n--format moodle K Dreiecke für jede Aufgabenart)")
        ->type_name("K")
        ->transform(liczba_w_zakresie(ANZAHL_ZADAN));
    // Stays empty when not given; polecenie_blatt tests this and then draws a seed of its own.
    p->add_option("--zufall", o.zufall, "Startwert S der Ziehung (sonst jedes Mal neu)")
        ->type_name("S")
        ->transform(liczba_w_zakresie(ZIARNO));
    p->add_option("--gruppen", o.gruppen, "G Gruppen A, B, … (1 bis 4, Vorgabe 1)")
        ->type_name("G")
        ->transform(liczba_w_zakresie(LICZBA_GRUP));
    p->add_option("--titel", o.titel, "Überschrift des Blatts")->type_name("TEXT");
    // One comma list per --aufgaben: the triangle numbers after it stay numbers.
    p->add_option_function<std::vector<std::string>>(
         "--aufgaben",
         [&o](const std::vector<std::string>& listy) {
             // TakeAll collects the lists of a repeated option, and they are joined in the order
             // given: "--aufgaben heron --aufgaben hoehen" yields heron, then hoehen. Repeated
             // kinds are kept.
             for (const std::string& lista : listy) {
                 // The blad of the result is not looked at, because the check below has already
                 // refused a list with an error.
                 const std::vector<RodzajZadania> rodzaje = rodzaje_z_tekstu(lista).rodzaje;
                 o.aufgaben.insert(o.aufgaben.end(), rodzaje.begin(), rodzaje.end());
             }
         },
         "Aufgabenarten im Wechsel, durch Kommas getrennt:\n"
         "berechnen, konstruieren, trapez, rueckwaerts, heron,\n"
         "parallelogramm, rechtwinklig, hoehen\n"
         "(Vorgabe: berechnen,konstruieren,trapez)")
        ->type_name("ARTEN")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(CLI::Validator([](std::string& lista) { return rodzaje_z_tekstu(lista).blad; }, ""));
    // The text is completed before the flag is added, since CLI11 takes its own copy of the
    // description.
    std::string punkte =
        "Punkte je Rechenschritt neben jeder Aufgabe und jedem\n"
        "Schritt der Lösung, die Summe je Gruppe; eine Summe 1,\n"
        "ein Pythagoras oder eine Höhe aus F 2, Heron 3:";
    // One kind a line, a long one broken after a comma.
    for (const std::string& linia : opis_punktow()) {
        // Starts a new line indented by two blanks; continuation lines get four, so they stand
        // apart from the next kind.
        std::string w = "\n  ";
        // Width of the text on the current line, without the indent.
        size_t szer = 0;
        for (size_t od = 0; od < linia.size();) {
            const size_t przecinek = linia.find(", ", od);
            // A piece runs up to and including ", ", or to the end of the line when no such
            // separator is left. A comma without a blank after it does not split.
            const size_t koniec = przecinek == std::string::npos ? linia.size() : przecinek + 2;
            // With pieces of 30, 20 and 15 the first two share a line (50), and the third would
            // make 65, so it moves to the next. The test for szer > 0 keeps a first piece of more
            // than 52 whole instead of breaking before it.
            if (szer > 0 && szer + (koniec - od) > 52) {
                // A piece came before this one, so it ended with ", " and the last character is
                // that blank.
                w.pop_back();   // the blank after the comma
                w += "\n    ";
                szer = 0;
            }
            w += linia.substr(od, koniec - od);
            // Bytes are counted, not letters: an umlaut in UTF-8 counts as two, and such a line
            // breaks a little earlier.
            szer += koniec - od;
            // koniec lies beyond od in each round, so the loop comes to an end.
            od = koniec;
        }
        punkte += w;
    }
    p->add_flag("--punkte", o.punkte, punkte);
    // Sets o.test alone and leaves o.punkte as it is, although the help promises the points too;
    // the two flags stay separate in the options.
    p->add_flag("--test", o.test,
                "Klassenarbeit: die Punkte wie mit --punkte, Zeilen für\n"
                "Punkte und Note, zu den Lösungen der Notenschlüssel");
    // As with --aufgaben, the check runs before the callback, so the key is taken without a second
    // look at blad.
    p->add_option_function<std::string>(
         "--notenschluessel", [&o](const std::string& t) { o.notenschluessel = klucz_z_tekstu(t).klucz; },
         "mit --test: die Mindestprozente der Noten 1 bis 5\n"
         "(Vorgabe 92,81,67,50,30); die Grenzen auf halbe Punkte\n"
         "gerundet")
        ->type_name("P1,…,P5")
        ->check(CLI::Validator([](std::string& t) { return klucz_z_tekstu(t).blad; }, ""));
    p->add_option("--zeit", o.zeit, "mit --test: Bearbeitungszeit in Minuten (1 bis 600)")
        ->type_name("MIN")
        ->transform(liczba_w_zakresie(CZAS_PRACY));
    p->add_option("--hilfsmittel", o.hilfsmittel, "mit --test: die erlaubten Hilfsmittel")->type_name("TEXT");
    // An unknown unit is answered with "unbekannte Einheit: X" and the list of names.
    p->add_option("--einheit", o.einheit, "Einheit der Längen: mm, cm (Vorgabe), m oder LE\n(Flächen in mm², cm², m², FE)")
        ->type_name("EINHEIT")
        ->transform(wybor(nazwy(NAZWY_JEDNOSTEK), "e Einheit"));
    p->add_option("--dezimal", o.dezimal,
                  "Brüche in den Lösungen auch auf N Stellen nach dem\n"
                  "Komma gerundet (1 bis 6); mit --format moodle die\n"
                  "Stellen der Antwortfelder (Vorgabe 2)")
        ->type_name("N")
        ->transform(liczba_w_zakresie(MIEJSCA_PO_PRZECINKU));
    p->add_flag("--karos", o.karos, "Antwortfelder kariert (5 mm)");
    p->add_option("--loesungen", o.loesungen,
                  "zusammen (Vorgabe) oder getrennt: die Lösungen in\n"
                  "loesungen.html bzw. loesungen.odt")
        ->type_name("WIE")
        ->transform(wybor(nazwy(NAZWY_LOESUNGEN), "e Angabe"));
    // CLI11 is told of no exclusions between options, so --format moodle together with --gruppen
    // passes the parse itself.
    p->add_option("--format", o.format,
                  "html (Vorgabe), odt (OpenDocument, zum Bearbeiten)\n"
                  "oder moodle: fragen.xml, Lückentext-Fragen für Moodle,\n"
                  "je Aufgabenart eine Kategorie mit einer Frage je Dreieck;\n"
                  "Brüche als gerundete Dezimalzahlen, jedes Feld mit seiner\n"
                  "Einheit; mit --punkte oder --test zählt jedes Feld die\n"
                  "Punkte seines Schritts, eine Konstruktion nur das\n"
                  "gemessene c (die Zeichnung bleibt auf Papier);\n"
                  "--gruppen, --karos, --loesungen getrennt,\n"
                  "--notenschluessel, --zeit und --hilfsmittel gibt es\n"
                  "nur für Blätter (Aufruffehler)")
        ->type_name("FORMAT")
        ->transform(wybor(nazwy(NAZWY_FORMATOW), "es Format"));
    // Numbers with a filter are a usage error even when its value is the default.
    p->parse_complete_callback([filtry = dodaj_filtr(*p, o.filtr), &o] {
        // The filter options were added when the callback was created, not when it runs. Their
        // pointers stay valid because p owns both the options and the callback. count() tells what
        // was typed, whatever the value. The flag is only ever raised here, so it has to start out
        // false.
        for (const CLI::Option* filtr : filtry)
            if (filtr->count() > 0) o.filtr_gegeben = true;
    });
    // Owned by app; PoleceniaCli keeps the pointer to ask later whether blatt was parsed.
    return p;
}

}  // namespace dreiecke
