#include "app/polecenie_blatt_cli.h"

#include "app/opcje_cli.h"
#include "katalog/stan.h"

namespace dreiecke {

namespace {

// The names of --aufgaben and the text CLI11 converts to each kind.
std::vector<std::pair<std::string, std::string>> nazwy_zadan() {
    std::vector<std::pair<std::string, std::string>> wynik;
    for (const NazwaZadania& z : NAZWY_ZADAN) wynik.emplace_back(z.nazwa, std::to_string(static_cast<int>(z.rodzaj)));
    return wynik;
}

}  // namespace

CLI::App* dodaj_blatt(CLI::App& app, OpcjeBlatt& o) {
    CLI::App* p = nowe_polecenie(app, "blatt",
                                 "Arbeitsblatt mit Aufgaben und Lösungen: schreibt\n"
                                 "arbeitsblatt.html, mit --format odt arbeitsblatt.odt.\n"
                                 "Die Dreiecke N, oder --anzahl zufällig gezogene aus\n"
                                 "den Dreiecken, die die Filter durchlassen.\n"
                                 "Beispiele: dreiecke blatt 6 38 120\n"
                                 "  dreiecke blatt --anzahl 8 --zufall 42 --gruppen 2\n"
                                 "    --titel \"Klasse 8b – Dreiecke\"");
    p->add_option("N", o.numery, "Dreiecksnummern (1 bis 973), je eine Aufgabe")
        ->type_name("")
        ->transform(numer_trojkata());
    p->add_option("--anzahl", o.anzahl, "K Aufgaben zufällig ziehen (je Gruppe)")
        ->type_name("K")
        ->transform(liczba_w_zakresie(ANZAHL_ZADAN));
    p->add_option("--zufall", o.zufall, "Startwert S der Ziehung (sonst jedes Mal neu)")
        ->type_name("S")
        ->transform(liczba_w_zakresie(ZIARNO));
    p->add_option("--gruppen", o.gruppen, "G Gruppen A, B, … (1 bis 4, Vorgabe 1)")
        ->type_name("G")
        ->transform(liczba_w_zakresie(LICZBA_GRUP));
    p->add_option("--titel", o.titel, "Überschrift des Blatts")->type_name("TEXT");
    p->add_option("--aufgaben", o.aufgaben, "Aufgabenarten im Wechsel, durch Kommas getrennt:\nberechnen, konstruieren, trapez (Vorgabe: alle drei)")
        ->type_name("ARTEN")
        ->delimiter(',')
        ->transform(wybor(nazwy_zadan(), "e Aufgabenart"));
    p->add_option("--format", o.format, "html (Vorgabe) oder odt (OpenDocument, zum Bearbeiten)")
        ->type_name("FORMAT")
        ->transform(wybor({{"html", std::to_string(static_cast<int>(FormatBlatt::html))},
                           {"odt", std::to_string(static_cast<int>(FormatBlatt::odt))}},
                          "es Format"));
    dodaj_filtr(*p, o.filtr);
    return p;
}

}  // namespace dreiecke
