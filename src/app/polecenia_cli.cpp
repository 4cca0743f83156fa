/*
 * Sets up the subcommands in the constructor, with options that write into the caller's Wywolanie,
 * and afterwards answers what the parse found: which subcommand was given and whether its numbers
 * came in whole groups. The answers are read from the state CLI11 keeps in its App and Option
 * objects, which app owns, so app must still exist when they are asked for. paar and trapez are
 * both described by a Liczbowe, which lets one check and one message serve them.
 */
#include "app/polecenia_cli.h"

#include "app/opcje_cli.h"
#include "app/polecenie_blatt_cli.h"

namespace dreiecke {

PoleceniaCli::PoleceniaCli(CLI::App& app, Wywolanie& w) {
    // CLI11's own headings in German; the subcommands take them over.
    app.get_formatter()->label("Positionals", "Argumente");

    CLI::App* paar = nowe_polecenie(app, "paar",
                                    "Zwei Dreiecke nebeneinander: schreibt dreieck_N_M.zir\n"
                                    "wie das Menü mit nr 1 = N und nr 2 = M.\n"
                                    "Mehrere Paare in einem Aufruf.\n"
                                    "Beispiel: dreiecke paar 6 38 7 12");
    // The numbers land in one flat list, each checked on its own. An odd count passes this parse
    // and is caught only by blad_grup.
    CLI::Option* pary =
        paar->add_option("N_M", w.pary, "Dreiecksnummern (1 bis 973), paarweise")->type_name("")->transform(numer_trojkata());
    // The 2 is the group size blad_grup divides by; the text completes the "erwartet" message.
    paar_ = {paar, pary, 2, "Paare von Dreiecksnummern (N M)"};

    CLI::App* trapez = nowe_polecenie(app, "trapez",
                                      "Dreieck N mit Trapez, rechtwinkligen Trapezen und\n"
                                      "Parallelogrammen: schreibt die drei Dateien wie das Menü\n"
                                      "mit nr 3 = N und den oberen Grundseiten G0 (Trapez),\n"
                                      "G1 und G2 (rechtwinklige Trapeze), auch 0 oder negativ.\n"
                                      "Mehrere Vierergruppen in einem Aufruf.\n"
                                      "Beispiel: dreiecke trapez 7 10 20 4");
    // The first of each group is a triangle number, the other three any
    // 32-bit integers.
    CLI::Option* grupy = trapez->add_option("N_G0_G1_G2", w.grupy, "Dreiecksnummer und drei ganze Zahlen, in Vierergruppen")
                             ->type_name("")
                             ->transform(liczba_calkowita())
                             ->transform(numer_trojkata().application_index(0));
    // The index 0 above counts within each four: in 7 10 20 4 8 0 0 0 both 7 and 8 have to be
    // triangle numbers. CLI11 puts a later transform in front, so these two meet the triangle
    // range first and then pass the general one in plain form.
    trapez_ = {trapez, grupy, 4, "Gruppen aus Dreiecksnummer und drei Grundseiten (N G0 G1 G2)"};

    liste_ = nowe_polecenie(app, "liste",
                            "Die abgeleiteten Werte des Katalogs, ein Dreieck je\n"
                            "Zeile: Nummer, a1, a2, ha, a, b, c, hb, hc, U, F, dann\n"
                            "die Eigenschaften: Kongruenzklasse, erstes der Klasse,\n"
                            "gleiche Seiten, größter Winkel, ganzes hb, ganzes hc,\n"
                            "längste Seite. Der Katalog läuft nach dem Umfang U\n"
                            "(bei gleichem U nach ha, a1, a2): --bis nimmt die\n"
                            "kleinsten Dreiecke. Die Filter lassen sich kombinieren.\n"
                            "Beispiel: dreiecke liste --seite 15 --ganze-hoehen");
    // Each name is tied to its enumerator by a cast, so the order of FormatTabeli does not matter
    // here, unlike the choices that use the index of a name.
    liste_->add_option("--format", w.format, "text (Spalten, Vorgabe), csv (RFC 4180) oder json")
        ->type_name("FORMAT")
        ->transform(wybor({{"text", std::to_string(static_cast<int>(FormatTabeli::tekst))},
                           {"csv", std::to_string(static_cast<int>(FormatTabeli::csv))},
                           {"json", std::to_string(static_cast<int>(FormatTabeli::json))}},
                          "es Format"));
    liste_->add_option("--sortieren", w.porzadek, "nr (Vorgabe), umfang, flaeche oder seite (die längste)")
        ->type_name("NACH")
        ->transform(wybor_porzadku());
    // The returned options are not needed, because liste has no numbers that a filter could
    // conflict with.
    dodaj_filtr(*liste_, w.filtr);

    blatt_ = dodaj_blatt(app, w.blatt);
}

// Without a subcommand the answer is brak. Should several have been parsed, the first in this
// order counts.
Polecenie PoleceniaCli::ktore() const {
    if (paar_.polecenie->parsed()) return Polecenie::paar;
    if (trapez_.polecenie->parsed()) return Polecenie::trapez;
    if (liste_->parsed()) return Polecenie::liste;
    if (blatt_->parsed()) return Polecenie::blatt;
    return Polecenie::brak;
}

// For paar with three numbers this gives "erwartet Paare von Dreiecksnummern (N M), erhalten: 3
// Zahlen". The singular is used for exactly one, so none reads "0 Zahlen".
std::string PoleceniaCli::opis_bledu(const Liczbowe& l, size_t ile) const {
    return "erwartet " + std::string(l.opis) + ", erhalten: " + std::to_string(ile) + (ile == 1 ? " Zahl" : " Zahlen");
}

// Only the subcommand that was parsed is judged; the other has no numbers and would otherwise be
// reported as empty.
std::string PoleceniaCli::blad_grup() const {
    for (const Liczbowe* l : {&paar_, &trapez_}) {
        // CLI11 fills an incomplete last group with zeros; the count of the
        // values as given tells.
        const size_t ile = l->liczby->results().size();
        // Zero needs its own test because 0 % 2 is 0. "paar 6 38 7" leaves 3 % 2 = 1 and is
        // refused, "trapez 7 10 20 4" leaves 4 % 4 = 0 and passes.
        if (l->polecenie->parsed() && (ile == 0 || ile % l->grupa != 0)) return opis_bledu(*l, ile);
    }
    return {};
}

// The subcommand is recognised by its App pointer, and the count comes from the caller instead of
// the option's results.
std::string PoleceniaCli::blad_liczby(const CLI::App* polecenie, size_t ile) const {
    for (const Liczbowe* l : {&paar_, &trapez_})
        if (l->polecenie == polecenie) return opis_bledu(*l, ile);
    return {};
}

}  // namespace dreiecke
