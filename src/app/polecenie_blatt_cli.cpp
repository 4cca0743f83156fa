#include "app/polecenie_blatt_cli.h"

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/opcje_cli.h"
#include "blatt/rodzaje_z_tekstu.h"
#include "katalog/stan.h"

namespace dreiecke {

namespace {

// The names of --aufgaben or --format and the text CLI11 converts to each value.
template <size_t N>
std::vector<std::pair<std::string, std::string>> nazwy(const std::array<const char*, N>& lista) {
    std::vector<std::pair<std::string, std::string>> wynik;
    for (size_t i = 0; i < lista.size(); ++i) wynik.emplace_back(lista[i], std::to_string(i));
    return wynik;
}

}  // namespace

CLI::App* dodaj_blatt(CLI::App& app, OpcjeBlatt& o) {
    CLI::App* p = nowe_polecenie(app, "blatt",
                                 "Arbeitsblatt mit Aufgaben und Lösungen: schreibt\n"
                                 "arbeitsblatt.html, mit --format odt arbeitsblatt.odt,\n"
                                 "mit --format moodle die Aufgaben als Fragen für Moodle\n"
                                 "(fragen.xml).\n"
                                 "Die Dreiecke N, oder --anzahl zufällig gezogene aus\n"
                                 "den Dreiecken, die die Filter durchlassen. Gezogene\n"
                                 "Gruppen sind gleichwertig: kein Dreieck zweimal, auch\n"
                                 "nicht gespiegelt, und je Aufgabe gleich gleichschenklig,\n"
                                 "derselbe größte Winkel, längste Seiten höchstens 25 %\n"
                                 "verschieden, soweit die Filter es zulassen.\n"
                                 "Beispiele: dreiecke blatt 6 38 120\n"
                                 "  dreiecke blatt --anzahl 8 --zufall 42 --gruppen 2\n"
                                 "    --titel \"Klasse 8b – Dreiecke\"\n"
                                 "  dreiecke blatt --anzahl 20 --aufgaben heron,hoehen\n"
                                 "    --format moodle");
    p->add_option("N", o.numery, "Dreiecksnummern (1 bis 973), je eine Aufgabe")
        ->type_name("")
        ->transform(numer_trojkata());
    p->add_option("--anzahl", o.anzahl, "K Aufgaben zufällig ziehen (je Gruppe; mit\n--format moodle K Dreiecke für jede Aufgabenart)")
        ->type_name("K")
        ->transform(liczba_w_zakresie(ANZAHL_ZADAN));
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
             for (const std::string& lista : listy) {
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
    p->add_flag("--punkte", o.punkte,
                "Punkte neben jeder Aufgabe und die Summe je Gruppe:\n"
                "ein Punkt je gesuchtem Wert, eine Konstruktion 3\n"
                "(berechnen 7, konstruieren 3, trapez 2, rueckwaerts 5,\n"
                "heron 4, parallelogramm 4, rechtwinklig 4, hoehen 3)");
    p->add_option("--format", o.format,
                  "html (Vorgabe), odt (OpenDocument, zum Bearbeiten)\n"
                  "oder moodle: fragen.xml, Lückentext-Fragen für Moodle,\n"
                  "je Aufgabenart eine Kategorie mit einer Frage je Dreieck")
        ->type_name("FORMAT")
        ->transform(wybor(nazwy(NAZWY_FORMATOW), "es Format"));
    // Numbers with a filter are a usage error even when its value is the default.
    p->parse_complete_callback([filtry = dodaj_filtr(*p, o.filtr), &o] {
        for (const CLI::Option* filtr : filtry)
            if (filtr->count() > 0) o.filtr_gegeben = true;
    });
    return p;
}

}  // namespace dreiecke
