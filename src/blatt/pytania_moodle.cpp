#include "blatt/pytania_moodle.h"

#include <array>
#include <charconv>
#include <memory>

#include "arith/base64.h"
#include "arith/liczby_niemieckie.h"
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

int32_t miejsca(const Zadanie& z) { return z.zapis.dezimal.value_or(MIEJSCA_PYTAN); }

// Half a unit of the last place asked: 0.005 for two places.
std::string pol_jednostki(int32_t miejsca) {
    return zlacz("0.", std::string(static_cast<size_t>(miejsca), '0'), "5");
}

// "{1:NUMERICAL:=14.27:0.005}": right answer and tolerance of one field, a
// fraction rounded as the field takes it, with a full stop.
std::string pole(const Zadanie& z, const Wartosc& w, int32_t waga) {
    const std::string odpowiedz =
        w.calkowita() ? std::to_string(w.calosc)
                      : tekst_zaokraglony(w.calosc * w.mianownik + w.licznik, w.mianownik, miejsca(z), '.');
    // A construction's value is measured on a drawing at the task's scale.
    const std::string tolerancja = z.rodzaj == RodzajZadania::konstruieren
                                       ? liczba(TOLERANCJA_KONSTRUKCJI_MM / z.mm_na_jednostke)
                                   : w.calkowita() ? "0"
                                                   : pol_jednostki(miejsca(z));
    return zlacz("{", std::to_string(waga), ":NUMERICAL:=", odpowiedz, ":", tolerancja, "}");
}

// The pictures in a paragraph, each named by its file.
std::string obrazy_html(const std::vector<ObrazPytania>& obrazy) {
    std::string w = "<p>";
    for (size_t i = 0; i < obrazy.size(); ++i)
        w += zlacz(i > 0 ? " " : "", "<img src=\"@@PLUGINFILE@@/", html(obrazy[i].nazwa), "\" alt=\"",
                   html(obrazy[i].opis), "\">");
    return w + "</p>\n";
}

// The files of the pictures, embedded in the text they stand in.
std::string pliki_obrazow(const std::vector<ObrazPytania>& obrazy) {
    std::string w;
    for (const ObrazPytania& o : obrazy)
        w += zlacz("      <file name=\"", ucieczka_xml(o.nazwa), "\" path=\"/\" encoding=\"base64\">", base64(o.svg),
                   "</file>\n");
    return w;
}

// `obrazy`: the sketches that stand with the task.
std::string tresc_pytania(const BankPytan& b, const Zadanie& z, const std::vector<ObrazPytania>& obrazy) {
    std::string w;
    if (!b.titel.empty()) w += zlacz("<p><strong>", html(b.titel), "</strong></p>\n");
    for (const Akapit& akapit : tresc_zadania(z, ZapisUlamkow::dziesietne).akapity) {
        w += "<p>";
        for (const Fragment& f : akapit)
            w += f.wyrozniony ? zlacz("<strong>", html_programu(f.tekst), "</strong>") : html_programu(f.tekst);
        w += "</p>\n";
    }
    if (!obrazy.empty()) w += obrazy_html(obrazy);
    w += "<p>";
    const std::vector<int32_t> wagi = wagi_pol(z, b.punkte);
    for (size_t i = 0; i < z.gefragt.size(); ++i) {
        const Wartosc* v = wartosc_rozwiazania(z, z.gefragt[i]);
        if (!v) continue;
        w += zlacz(i > 0 ? "<br>\n" : "", html_programu(v->nazwa), " = ", pole(z, *v, wagi[i]), SPACJA_TWARDA,
                   html(jednostka(z.zapis, v->wielkosc)));
    }
    return w + "</p>";
}

// The sheet's solution: a construction's sketch (the Planfigur asked for)
// and description, then each value with its working, a fraction also as the
// decimal the field wants.
std::string rozwiazanie(const Zadanie& z, const RysunekZadania& r, const std::vector<ObrazPytania>& obrazy) {
    std::string w = "<p><strong>Lösung</strong></p>\n";
    if (!obrazy.empty()) w += zlacz("<p><strong>", PLANFIGUR, "</strong></p>\n", obrazy_html(obrazy));
    if (!r.kroki.empty()) {
        w += zlacz("<p><strong>", KONSTRUKTIONSBESCHREIBUNG, "</strong></p>\n<ol>\n");
        for (const rysunek::KrokKonstrukcji& k : r.kroki) w += zlacz("<li>", html_programu(k.zdanie), "</li>\n");
        w += "</ol>\n";
    }
    w += "<ul>\n";
    for (const Wartosc& v : z.loesung)
        w += zlacz("<li><strong>", html_programu(v.napis()), "</strong> (", html_programu(v.rachunek), ")</li>\n");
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
    // A construction's sketch is what the pupil draws: as on the sheet, it stands with the solution.
    const std::vector<ObrazPytania> obrazy = obrazy_pytania(z, r);
    const std::vector<ObrazPytania> brak;
    const std::vector<ObrazPytania>& przy_zadaniu = r.szkic_w_rozwiazaniu ? brak : obrazy;
    const std::vector<ObrazPytania>& przy_rozwiazaniu = r.szkic_w_rozwiazaniu ? obrazy : brak;
    return zlacz("  <question type=\"cloze\">\n    <name>\n      ",
                 tekst_xml(zlacz(tytul_rodzaju(z.rodzaj), " – Dreieck Nr. ", std::to_string(z.nr))),
                 "\n    </name>\n    <questiontext format=\"html\">\n      ",
                 tekst_xml(tresc_pytania(b, z, przy_zadaniu)), "\n", pliki_obrazow(przy_zadaniu),
                 "    </questiontext>\n    <generalfeedback format=\"html\">\n      ",
                 tekst_xml(rozwiazanie(z, r, przy_rozwiazaniu)), "\n", pliki_obrazow(przy_rozwiazaniu),
                 "    </generalfeedback>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n  </question>\n");
}

}  // namespace

std::string tytul_rodzaju(RodzajZadania rodzaj) { return TYTULY_RODZAJOW[static_cast<size_t>(rodzaj)]; }

std::vector<int32_t> wagi_pol(const Zadanie& z, bool punkte) {
    std::vector<int32_t> wagi;
    for (const std::string& nazwa : z.gefragt) {
        const Wartosc* v = wartosc_rozwiazania(z, nazwa);
        wagi.push_back(punkte && v ? v->punkte : 1);
    }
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
