/*
 * Puts a task into German words and supplies the short texts around it. tresc_zadania() picks the
 * paragraphs by the kind of task: as a rule the situation, the given values, then what to do, with
 * the verbs in bold. The results are plain text without HTML, subscripts written as in "a_1", so
 * escaping and formatting are left to the caller. Nothing here keeps state between calls.
 */
#include "blatt/tresc_zadania.h"

#include <array>
#include <charconv>
#include <string_view>

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"
#include "blatt/skala.h"

namespace dreiecke {

// Always one decimal, so 5 gives "5.0mm". std::to_chars ignores the locale and writes the point
// that CSS requires.
std::string mm(double v) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    // std::to_chars writes no terminating null, so the length has to come from the returned
    // pointer.
    return zlacz(std::string_view(buf, static_cast<size_t>(wynik.ptr - buf)), "mm");
}

// Without a fixed precision the shortest form results: 11 gives "11pt", 12.5 gives "12.5pt".
std::string pt(double v) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v);
    return zlacz(std::string_view(buf, static_cast<size_t>(wynik.ptr - buf)), "pt");
}

std::string lista_wartosci(const std::vector<Wartosc>& wartosci) {
    std::string w;
    for (size_t i = 0; i < wartosci.size(); ++i) {
        // Only the last separator is " und ": of three values, the second follows ", " and the
        // third " und ". A single value stands alone, and an empty list gives an empty string.
        if (i > 0) w += i + 1 == wartosci.size() ? " und " : ", ";
        w += wartosci[i].napis();
    }
    return w;
}

namespace {

// Shared by the two kinds of task that work with the segments, berechnen and rueckwaerts.
const Akapit ABSCHNITTE = {{"Die Höhe h_a teilt die Seite a eines Dreiecks in die Abschnitte a_1 (an der Seite b) "
                            "und a_2 (an der Seite c)."}};
// The blank at the end is needed, because both users append their next sentence directly.
constexpr char TEILDREIECKE[] =
    "Die Höhe h_a teilt ein Dreieck in zwei rechtwinklige Dreiecke: eines mit den Katheten a_1 und h_a und der "
    "Hypotenuse b, eines mit a_2, h_a und c. ";

// How the heights are asked: exact, or rounded with --dezimal; a quiz's
// fields take the rounded decimal alone.
std::string forma_wysokosci(const Zapis& z, ZapisUlamkow ulamki) {
    // Indexed by the number of places less one, so z.dezimal must lie between 1 and 6 when it is
    // set: 2 reads "zwei Stellen".
    static constexpr std::array<const char*, 6> STELLEN = {"eine Stelle",  "zwei Stellen", "drei Stellen",
                                                          "vier Stellen", "fünf Stellen", "sechs Stellen"};
    // Without a number of places the wording is mixed numbers, even if the caller asks for
    // decimals alone.
    if (!z.dezimal) return "als gemischte Zahlen";
    const char* stellen = STELLEN[static_cast<size_t>(*z.dezimal - 1)];
    if (ulamki == ZapisUlamkow::dziesietne) return zlacz("als Dezimalzahlen, auf ", stellen, " nach dem Komma gerundet");
    return zlacz("exakt als gemischte Zahlen und auf ", stellen, " nach dem Komma gerundet");
}

}  // namespace

TrescZadania tresc_zadania(const Zadanie& z, ZapisUlamkow ulamki) {
    // The plain run begins with the blank that separates it from the bold word, since runs are
    // joined as they are.
    const Akapit gegeben = {{"Gegeben:", true}, {zlacz(" ", lista_wartosci(z.gegeben))}};
    // Worked out for every kind of task, though only berechnen, heron and hoehen use it; the range
    // of z.dezimal therefore matters for all of them.
    const std::string wysokosci = forma_wysokosci(z.zapis, ulamki);
    switch (z.rodzaj) {
        case RodzajZadania::berechnen:
            // From the outside in, the braces make the TrescZadania, its list of paragraphs, a
            // paragraph and its runs. A run without a second value is not bold.
            return {{ABSCHNITTE,
                     gegeben,
                     {{"Berechne", true},
                      {zlacz(" die Seiten a, b und c, den Umfang U, den Flächeninhalt F und die Höhen h_b und h_c (",
                             wysokosci, ").")}}}};
        // The scale is the task's own: 5 mm per unit in centimetres reads "1 cm ≙ 5 mm". The
        // measured side is asked for in the unit of z.zapis.
        case RodzajZadania::konstruieren:
            return {{{{"Von einem Dreieck ABC kennt man die Seite a = BC, die Höhe h_a und den Abschnitt a_1 = CH, "
                       "den der Fußpunkt H der Höhe auf der Seite a abschneidet."}},
                     gegeben,
                     {{"Fertige", true},
                      {" eine Planfigur an. "},
                      {"Konstruiere", true},
                      {zlacz(" das Dreieck im Maßstab ", maszstab(z.zapis.jednostka, z.mm_na_jednostke), " und ")},
                      {"schreibe", true},
                      {" eine Konstruktionsbeschreibung. "},
                      {"Miss", true},
                      {zlacz(" die Seite c und gib sie in ", jednostka(z.zapis, Wielkosc::dlugosc), " an.")}}}};
        case RodzajZadania::trapez:
            return {{{{"Ein Dreieck wird entlang der Höhe h_a in zwei rechtwinklige Dreiecke zerschnitten. Die Teile "
                       "werden um g auseinandergeschoben, und die Lücke wird durch ein Rechteck der Breite g "
                       "geschlossen: Es entsteht ein Trapez mit der oberen Grundseite g und der Höhe h_a."}},
                     gegeben,
                     {{"Berechne", true},
                      {" die untere Grundseite a, die Schenkel b und d, den Flächeninhalt F und den Umfang U des "
                       "Trapezes."}}}};
        case RodzajZadania::rueckwaerts:
            return {{ABSCHNITTE,
                     gegeben,
                     {{"Berechne", true},
                      {" die Abschnitte a_1 und a_2, die Seite a, den Umfang U und den Flächeninhalt F."}}}};
        case RodzajZadania::heron:
            return {{{{"Von einem Dreieck kennt man nur die drei Seiten."}},
                     gegeben,
                     {{"Berechne", true},
                      {zlacz(" den Flächeninhalt F mit der Heron'schen Formel, daraus die Höhe h_a und die Höhen h_b "
                             "und h_c (",
                             wysokosci, ").")}}}};
        case RodzajZadania::parallelogramm:
            return {{{{zlacz(TEILDREIECKE,
                             "Jedes wird mit einer Kopie, um 180° um den Mittelpunkt M von h_a gedreht, zu einem "
                             "Parallelogramm ergänzt: Parallelogramm 1 mit den Seiten a_1 und b, Parallelogramm 2 mit "
                             "den Seiten a_2 und c.")}},
                     gegeben,
                     {{"Berechne", true},
                      {" die Flächeninhalte F_1 und F_2 und die Umfänge U_1 und U_2 der beiden Parallelogramme."}}}};
        case RodzajZadania::rechtwinklig:
            return {{{{zlacz(TEILDREIECKE,
                             "An die Kathete h_a jedes Teils wird ein Rechteck der Breite g gesetzt: Es entstehen zwei "
                             "rechtwinklige Trapeze mit der oberen Grundseite g und der Höhe h_a, Trapez 1 mit der "
                             "unteren Grundseite a_1 + g, Trapez 2 mit a_2 + g.")}},
                     gegeben,
                     {{"Berechne", true},
                      {" die Flächeninhalte F_1 und F_2 und die Umfänge U_1 und U_2 der beiden Trapeze."}}}};
        case RodzajZadania::hoehen:
            return {{{{"Von einem Dreieck kennt man die drei Seiten und den Flächeninhalt."}},
                     gegeben,
                     {{"Berechne", true}, {zlacz(" die drei Höhen h_a, h_b und h_c (", wysokosci, ").")}}}};
    }
    // Reached only by a kind that no case names; the task then shows just its given values.
    return {{gegeben}};
}

// The number is i + 1, the same as in the task's heading on the sheet, so a solution can be
// matched to its task.
std::string tytul_rozwiazania(const Zadanie& z, size_t i) {
    return zlacz("Aufgabe ", std::to_string(i + 1), " (Dreieck Nr. ", tekst_calkowity(z.nr), ")");
}

std::string opis_skali(const std::string& skala, size_t figury) {
    return zlacz(figury > 1 ? "Zeichnungen" : "Zeichnung", " im Maßstab ", skala);
}

// The command is passed on unescaped; the HTML page escapes the whole sentence when it inserts it.
std::string opis_powtorki(const std::string& polecenie) { return zlacz("Dieses Blatt erneut erzeugen: ", polecenie); }

// Only 1 takes the singular, so 0 reads "0 Punkte". The field on the first page and the total over
// the solutions build on this and inherit it: "______ / 1 Punkt".
std::string tekst_punktow(int32_t n) {
    return n == 1 ? std::string("1 Punkt") : zlacz(tekst_calkowity(n), " Punkte");
}

std::string pole_punktow(int32_t suma) { return zlacz("______ / ", tekst_punktow(suma)); }

std::string suma_punktow(int32_t suma) { return zlacz("Insgesamt ", tekst_punktow(suma)); }

// The abbreviation suits one point as well as several, so no case is needed.
std::string punkty_kroku(int32_t n) { return zlacz(tekst_calkowity(n), " P."); }

std::string tekst_czasu(int32_t minuty) {
    return zlacz("Bearbeitungszeit: ", tekst_calkowity(minuty), minuty == 1 ? " Minute" : " Minuten");
}

std::string tekst_pomocy(const std::string& hilfsmittel) { return zlacz("Hilfsmittel: ", hilfsmittel); }

}  // namespace dreiecke
