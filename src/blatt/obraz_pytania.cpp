/*
 * Makes a picture with a text alternative for each sketch of a task. obrazy_pytania goes through
 * the sketches in order; for each, figura picks the wording by kind of task and opis appends the
 * labels found in the sketch. The finished text goes both into the SVG and into the returned
 * record, so the two agree.
 */
#include "blatt/obraz_pytania.h"

#include <algorithm>

#include "arith/indeksy.h"
#include "arith/wyliczenie.h"
#include "arith/zlacz.h"
#include "export/szkic_svg.h"

namespace dreiecke {

namespace {

// The figure each kind's sketch shows, as its text names it.
std::string figura(RodzajZadania rodzaj, size_t i) {
    // i counts from 0, the wording from 1. Only the kinds with numbered figures use it.
    const std::string nr = std::to_string(i + 1);
    switch (rodzaj) {
        case RodzajZadania::trapez:
            return "das Trapez ABCD aus den zwei rechtwinkligen Dreiecken, die um g auseinandergeschoben sind, und "
                   "dem Rechteck der Breite g dazwischen";
        case RodzajZadania::parallelogramm:
            return zlacz("Parallelogramm ", nr, ": das rechtwinklige Teildreieck und seine Kopie, um 180° um den "
                         "Mittelpunkt M der Höhe ha gedreht");
        case RodzajZadania::rechtwinklig:
            return zlacz("Trapez ", nr, ": das rechtwinklige Teildreieck mit dem Rechteck der Breite g an der Höhe ha");
        // Shared by the kinds that show the plain triangle; a new kind with another figure needs
        // its own case, or it is described as this one.
        default: return "das Dreieck ABC mit der Höhe ha von A auf die Seite a und ihrem Fußpunkt H";
    }
}

// "Skizze (nicht maßstäblich): <figure>; gegeben a1 = 35 cm, …; bezeichnet
// a, b und c; Ecken A, B, C und H": the labels of the sketch, each once, in
// its order.
std::string opis(const rysunek::Szkic& s, const std::string& figura) {
    std::vector<std::string> wartosci, nazwy, naroza;
    for (const rysunek::NapisSzkicu& n : s.napisy) {
        const std::string t = bez_indeksow(n.tekst);
        // A title ("Parallelogramm 1") the figure's words name already.
        if (t.find(' ') != std::string::npos && t.find(" = ") == std::string::npos) continue;
        // The order of the tests decides: "a1 = 35 cm" is a value because of its " = ", "H" alone
        // is a corner, and what remains, such as "ha" or a lower-case "b", is a name.
        std::vector<std::string>& lista = t.find(" = ") != std::string::npos ? wartosci
                                          : t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z' ? naroza
                                                                                        : nazwy;
        // Searched by hand rather than kept in a set, so that the labels stay in the order of the
        // sketch.
        if (std::find(lista.begin(), lista.end(), t) == lista.end()) lista.push_back(t);
    }
    std::string w = zlacz(rysunek::PODPIS_SZKICU, ": ", figura);
    // Each part is left out when its list is empty, so no lead-in word stands without labels.
    if (!wartosci.empty()) w += zlacz("; gegeben ", wyliczenie(wartosci, "und"));
    if (!nazwy.empty()) w += zlacz("; bezeichnet ", wyliczenie(nazwy, "und"));
    if (!naroza.empty()) w += zlacz("; Ecken ", wyliczenie(naroza, "und"));
    return w;
}

}  // namespace

std::vector<ObrazPytania> obrazy_pytania(const Zadanie& z, const RysunekZadania& r) {
    std::vector<ObrazPytania> obrazy;
    for (size_t i = 0; i < r.szkice.size(); ++i) {
        // A lone sketch gets no number of its own; with two, the suffixes "-1" and "-2" keep the
        // file names of one task apart.
        const std::string numer = r.szkice.size() == 1 ? "" : zlacz("-", std::to_string(i + 1));
        const std::string o = opis(r.szkice[i], figura(z.rodzaj, i));
        obrazy.push_back({zlacz(nazwa_rodzaju(z.rodzaj), "-", std::to_string(z.nr), numer, ".svg"),
                          rysunek::szkic_svg_plik(r.szkice[i], o), o});
    }
    return obrazy;
}

}  // namespace dreiecke
