#include "blatt/pytania_moodle.h"

#include <array>
#include <charconv>
#include <memory>

#include "arith/base64.h"
#include "arith/ucieczka_xml.h"
#include "arith/zaokraglenie.h"
#include "arith/zlacz.h"
#include "blatt/obraz_pytania.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/tresc_zadania.h"
#include "export/teksty_indeksow.h"

namespace dreiecke {

namespace {

constexpr std::array<const char*, 8> TYTULY_RODZAJOW = {"Berechnen", "Konstruieren",   "Trapez",       "Rückwärts",
                                                        "Heron",     "Parallelogramm", "Rechtwinklig", "Höhen"};
static_assert(TYTULY_RODZAJOW.size() == NAZWY_RODZAJOW.size());

// HTML of a question with braces as entities too, so that no text reads as
// an answer field of the Cloze syntax, which Moodle looks for before the HTML
// is read.
std::string bez_klamer(const std::string& html) {
    std::string w;
    for (const char z : html) {
        if (z == '{')
            w += "&#123;";
        else if (z == '}')
            w += "&#125;";
        else
            w += z;
    }
    return w;
}

// A text someone typed, as it is.
std::string html(const std::string& t) { return bez_klamer(ucieczka_xml(t)); }
// The program's own words, subscripts as <sub>.
std::string html_programu(const std::string& t) { return bez_klamer(rysunek::tekst_html(t)); }

std::string liczba(double v) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, wynik.ptr);
}

// A fraction rounded as the field takes it: with a full stop.
std::string zaokraglona(const Wartosc& w, char przecinek) {
    return tekst_zaokraglony(w.calosc, w.licznik, w.mianownik, MIEJSCA_DZIESIETNE, przecinek);
}

// Half a unit of the last place asked: 0.005 for two places.
std::string pol_jednostki() { return zlacz("0.", std::string(MIEJSCA_DZIESIETNE, '0'), "5"); }

// "{1:NUMERICAL:=14.27:0.005}": right answer and tolerance of one field.
std::string pole(const Zadanie& z, const Wartosc& w, int32_t waga) {
    const std::string odpowiedz = w.calkowita() ? std::to_string(w.calosc) : zaokraglona(w, '.');
    // A construction's value is measured in length units on a drawing at the stated scale.
    const std::string tolerancja = z.rodzaj == RodzajZadania::konstruieren
                                       ? liczba(TOLERANCJA_KONSTRUKCJI_MM / z.mm_na_jednostke)
                                   : w.calkowita() ? "0"
                                                   : pol_jednostki();
    return zlacz("{", std::to_string(waga), ":NUMERICAL:=", odpowiedz, ":", tolerancja, "}");
}

std::string tresc_pytania(const BankPytan& b, const Zadanie& z,
                          const std::vector<ObrazPytania>& obrazy) {
    std::string w;
    if (!b.titel.empty()) w += zlacz("<p><strong>", html(b.titel), "</strong></p>\n");
    for (const Akapit& akapit : tresc_zadania(z, ZapisUlamkow::dziesietne).akapity) {
        w += "<p>";
        for (const Fragment& f : akapit)
            w += f.wyrozniony ? zlacz("<strong>", html_programu(f.tekst), "</strong>") : html_programu(f.tekst);
        w += "</p>\n";
    }
    w += "<p>";
    for (size_t i = 0; i < obrazy.size(); ++i)
        w += zlacz(i > 0 ? " " : "", "<img src=\"@@PLUGINFILE@@/", html(obrazy[i].nazwa), "\" alt=\"",
                   html(obrazy[i].opis), "\">");
    w += "</p>\n<p>";
    const std::vector<int32_t> wagi = wagi_pol(z, b.punkte);
    for (size_t i = 0; i < z.gefragt.size(); ++i) {
        const Wartosc* v = wartosc_rozwiazania(z, z.gefragt[i]);
        if (!v) continue;
        w += zlacz(i > 0 ? "<br>\n" : "", html_programu(v->nazwa), " = ", pole(z, *v, wagi[i]),
                   z.rodzaj == RodzajZadania::konstruieren ? zlacz(" ", jednostka(z.zapis, Wielkosc::dlugosc)) : "");
    }
    return w + "</p>";
}

// The sheet's solution: each value with its working, a fraction also as the
// decimal the field wants.
std::string rozwiazanie(const Zadanie& z) {
    std::string w = "<p><strong>Lösung</strong></p>\n<ul>\n";
    for (const Wartosc& v : z.loesung)
        w += zlacz("<li><strong>", html_programu(v.napis()),
                   v.calkowita() || !v.przyblizenie.empty()
                       ? ""
                       : zlacz(" ≈ ", z_jednostka(zaokraglona(v, ','), z.zapis, v.wielkosc)),
                   "</strong> (", html_programu(v.rachunek), ")</li>\n");
    return w + "</ul>";
}

std::string tekst_xml(const std::string& t) { return zlacz("<text>", ucieczka_xml(t), "</text>"); }

std::string kategoria(const BankPytan& b, RodzajZadania rodzaj) {
    std::string info = zlacz("<p>Aufgaben „", tytul_rodzaju(rodzaj),
                             "“ zu Dreiecken mit ganzzahligen Seiten, eine Frage je Dreieck: Eine Zufallsfrage aus "
                             "dieser Kategorie gibt jedem ein anderes Dreieck.</p>");
    if (b.ziarno) info += zlacz("\n<p>", html(opis_powtorki(b.powtorka)), "</p>");
    return zlacz("  <question type=\"category\">\n    <category>\n      ",
                 tekst_xml(zlacz("$course$/Dreiecke/", tytul_rodzaju(rodzaj))), "\n    </category>\n",
                 "    <info format=\"html\">\n      ", tekst_xml(info), "\n    </info>\n  </question>\n");
}

std::string pytanie(const BankPytan& b, const Zadanie& z, Stan& roboczy) {
    const RysunekZadania r = rysunek_zadania(roboczy, z, "");
    const std::vector<ObrazPytania> obrazy = obrazy_pytania(z, r);
    std::string w = zlacz("  <question type=\"cloze\">\n    <name>\n      ",
                          tekst_xml(zlacz(tytul_rodzaju(z.rodzaj), " – Dreieck Nr. ", std::to_string(z.nr))),
                          "\n    </name>\n    <questiontext format=\"html\">\n      ",
                          tekst_xml(tresc_pytania(b, z, obrazy)), "\n");
    for (const ObrazPytania& o : obrazy)
        w += zlacz("      <file name=\"", ucieczka_xml(o.nazwa), "\" path=\"/\" encoding=\"base64\">", base64(o.svg),
                   "</file>\n");
    return w + zlacz("    </questiontext>\n    <generalfeedback format=\"html\">\n      ",
                     tekst_xml(rozwiazanie(z)),
                     "\n    </generalfeedback>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n"
                     "  </question>\n");
}

}  // namespace

std::string tytul_rodzaju(RodzajZadania rodzaj) { return TYTULY_RODZAJOW[static_cast<size_t>(rodzaj)]; }

std::vector<int32_t> wagi_pol(const Zadanie& z, bool punkte) {
    const auto n = static_cast<int32_t>(z.gefragt.size());
    std::vector<int32_t> wagi(z.gefragt.size(), 1);
    if (!punkte || n == 0 || z.punkte < n) return wagi;
    for (int32_t i = 0; i < n; ++i) wagi[static_cast<size_t>(i)] = z.punkte / n + (i < z.punkte % n ? 1 : 0);
    return wagi;
}

std::string pytania_moodle(const BankPytan& b, const Stan& s) {
    // The figures are laid out in a copy: the record is the caller's state.
    const auto roboczy = std::make_unique<Stan>(s);
    std::string w = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const std::vector<Zadanie>& zadania : b.rodzaje) {
        if (zadania.empty()) continue;
        w += kategoria(b, zadania.front().rodzaj);
        for (const Zadanie& z : zadania) w += pytanie(b, z, *roboczy);
    }
    return w + "</quiz>\n";
}

}  // namespace dreiecke
