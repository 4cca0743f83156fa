#include "blatt/strona_html.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "arith/liczby_tekst.h"
#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "blatt/rysunek_zadania.h"

namespace dreiecke {

namespace {

// Black on white, nothing that a printer greys out; a task or a solution never
// breaks across pages.
constexpr char STYL[] = R"(@page { size: A4 portrait; margin: 15mm 18mm 15mm 18mm; }
* { box-sizing: border-box; }
html { background: #fff; color: #000; }
body { margin: 0 auto; max-width: 174mm; font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif;
  font-size: 11pt; line-height: 1.35; overflow-wrap: anywhere; }
h1 { font-size: 16pt; margin: 0; }
h2 { font-size: 12.5pt; margin: 0 0 1.5mm; }
h3 { font-size: 11pt; margin: 0 0 1mm; }
p { margin: 0 0 1.5mm; }
.blatt + .blatt, .loesungen { break-before: page; }
.kopf { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 0.4mm solid #000;
  padding-bottom: 2mm; margin-bottom: 3mm; }
.kopf .gruppe, .loesungen > .kopf > h1 { flex: none; }
.gruppe { font-size: 14pt; font-weight: bold; border: 0.4mm solid #000; padding: 0.5mm 3mm; }
.name { margin-bottom: 6mm; }
.aufgabe { break-inside: avoid; margin-bottom: 5mm; }
.platz { border: 0.2mm solid #000; height: 28mm; margin-top: 2mm; }
.loesungen-gruppe > h2 { break-after: avoid; margin-top: 3mm; font-size: 14pt; }
.loesung { break-inside: avoid; display: flex; flex-wrap: wrap; gap: 3mm 5mm; align-items: flex-start;
  border-top: 0.2mm solid #000; padding: 2mm 0 3mm; }
.loesung .werte { flex: 1 1 70mm; }
.loesung ul { margin: 0; padding-left: 5mm; }
.loesung svg { display: block; }
.hinweis { font-size: 9pt; }
)";

std::string lista(const std::vector<Wartosc>& wartosci) {
    std::string w;
    for (size_t i = 0; i < wartosci.size(); ++i) {
        if (i > 0) w += i + 1 == wartosci.size() ? " und " : ", ";
        w += wartosci[i].napis();
    }
    return w;
}

std::string mm(double v) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return zlacz(std::string_view(buf, static_cast<size_t>(wynik.ptr - buf)), "mm");
}

// Shown only with --punkte: the sheet without points keeps its bytes.
constexpr char STYL_PUNKTE[] = ".punkte { float: right; font-weight: normal; margin-left: 3mm; }\n";

std::string punkte(int32_t n) { return n == 1 ? std::string("1 Punkt") : zlacz(tekst_calkowity(n), " Punkte"); }

constexpr char ABSCHNITTE[] =
    "<p>Die Höhe ha teilt die Seite a eines Dreiecks in die Abschnitte a1 (an der Seite b) und a2 "
    "(an der Seite c).</p>\n";
constexpr char TEILDREIECKE[] =
    "<p>Die Höhe ha teilt ein Dreieck in zwei rechtwinklige Dreiecke: eines mit den Katheten a1 und ha und der "
    "Hypotenuse b, eines mit a2, ha und c. ";
constexpr char PLATZ[] = "<div class=\"platz\"></div>\n";

std::string tresc_zadania(const Zadanie& z, const RysunekZadania& r) {
    const std::string gegeben = zlacz("<p><strong>Gegeben:</strong> ", lista(z.gegeben), "</p>\n");
    switch (z.rodzaj) {
        case RodzajZadania::berechnen:
            return zlacz(ABSCHNITTE,
                         gegeben,
                         "<p><strong>Berechne</strong> die Seiten a, b und c, den Umfang U, den Flächeninhalt F und "
                         "die Höhen hb und hc (als gemischte Zahlen).</p>\n<div class=\"platz\"></div>\n");
        case RodzajZadania::konstruieren:
            return zlacz(gegeben, "<p><strong>Konstruiere</strong> das Dreieck im Maßstab 1 LE ≙ ", r.skala,
                         ". Der Fußpunkt der Höhe ha liegt auf der Seite a. Miss die Seite c und gib sie in LE "
                         "an.</p>\n<div class=\"platz\" style=\"height:",
                         mm(std::max(PLATZ_MIN_MM, r.wys * r.mm_na_jednostke + PLATZ_ZAPAS_MM)), "\"></div>\n");
        case RodzajZadania::trapez:
            return zlacz("<p>Ein Dreieck wird entlang der Höhe ha in zwei rechtwinklige Dreiecke zerschnitten. Die "
                         "Teile werden um g auseinandergeschoben: Es entsteht ein Trapez mit der oberen Grundseite g "
                         "und der Höhe ha.</p>\n",
                         gegeben,
                         "<p><strong>Berechne</strong> den Flächeninhalt F und den Umfang U des Trapezes.</p>\n"
                         "<div class=\"platz\"></div>\n");
        case RodzajZadania::rueckwaerts:
            return zlacz(ABSCHNITTE, gegeben,
                         "<p><strong>Berechne</strong> die Abschnitte a1 und a2, die Seite a, den Umfang U und den "
                         "Flächeninhalt F.</p>\n",
                         PLATZ);
        case RodzajZadania::heron:
            return zlacz("<p>Von einem Dreieck kennt man nur die drei Seiten.</p>\n", gegeben,
                         "<p><strong>Berechne</strong> die Höhe ha (über die zwei rechtwinkligen Dreiecke, in die ha "
                         "das Dreieck teilt, oder mit der Formel des Heron), den Flächeninhalt F und die Höhen hb und "
                         "hc (als gemischte Zahlen).</p>\n",
                         PLATZ);
        case RodzajZadania::parallelogramm:
            return zlacz(TEILDREIECKE,
                         "Jedes wird mit einer um 180° gedrehten Kopie an der Höhe ha zu einem Parallelogramm "
                         "ergänzt: Parallelogramm 1 mit den Seiten a1 und b, Parallelogramm 2 mit den Seiten a2 und "
                         "c.</p>\n",
                         gegeben,
                         "<p><strong>Berechne</strong> die Flächeninhalte F1 und F2 und die Umfänge U1 und U2 der "
                         "beiden Parallelogramme.</p>\n",
                         PLATZ);
        case RodzajZadania::rechtwinklig:
            return zlacz(TEILDREIECKE,
                         "An die Kathete ha jedes Teils wird ein Rechteck der Breite g gesetzt: Es entstehen zwei "
                         "rechtwinklige Trapeze mit der oberen Grundseite g und der Höhe ha, Trapez 1 mit der unteren "
                         "Grundseite a1 + g, Trapez 2 mit a2 + g.</p>\n",
                         gegeben,
                         "<p><strong>Berechne</strong> die Flächeninhalte F1 und F2 und die Umfänge U1 und U2 der "
                         "beiden Trapeze.</p>\n",
                         PLATZ);
        case RodzajZadania::hoehen:
            return zlacz("<p>Von einem Dreieck kennt man die drei Seiten und den Flächeninhalt.</p>\n", gegeben,
                         "<p><strong>Berechne</strong> die drei Höhen ha, hb und hc (als gemischte Zahlen).</p>\n",
                         PLATZ);
    }
    return gegeben;
}

std::string loesung(const Zadanie& z, size_t i, const RysunekZadania& r, bool z_punktami) {
    std::string w = zlacz("<div class=\"loesung\">\n<div class=\"werte\">\n<h3>Aufgabe ", std::to_string(i + 1),
                          " (Dreieck Nr. ", tekst_calkowity(z.nr), ")",
                          z_punktami ? zlacz("<span class=\"punkte\">", punkte(z.punkte), "</span>") : "",
                          "</h3>\n<ul>\n");
    for (const Wartosc& v : z.loesung) w += zlacz("<li><strong>", v.napis(), "</strong> (", v.rachunek, ")</li>\n");
    w += zlacz("</ul>\n<p class=\"hinweis\">", r.figury.size() > 1 ? "Zeichnungen" : "Zeichnung", " im Maßstab 1 LE ≙ ",
               r.skala, "</p>\n</div>\n", r.svg,
               "</div>\n");
    return w;
}

}  // namespace

std::string strona_html(const Arkusz& a, const Stan& s) {
    // The figures are laid out in a copy: the record is the caller's state.
    const auto roboczy = std::make_unique<Stan>(s);
    std::vector<std::vector<RysunekZadania>> rysunki;
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        rysunki.emplace_back();
        for (size_t i = 0; i < a.grupy[g].size(); ++i)
            rysunki.back().push_back(
                rysunek_zadania(*roboczy, a.grupy[g][i], zlacz("g", nazwa_grupy(g), std::to_string(i + 1), "-")));
    }
    const bool kilka = a.grupy.size() > 1;
    const std::string tytul = ucieczka_xml(a.titel);

    std::string w = zlacz("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>", tytul,
                          "</title>\n<style>\n", STYL, a.punkte ? STYL_PUNKTE : "", "</style>\n</head>\n<body>\n");
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        w += zlacz("<section class=\"blatt\">\n<div class=\"kopf\"><h1>", tytul, "</h1>");
        if (kilka) w += zlacz("<span class=\"gruppe\">Gruppe ", nazwa_grupy(g), "</span>");
        w += "</div>\n<p class=\"name\">Name: ______________________________ &nbsp; Datum: ________________";
        if (a.punkte) w += zlacz("<span class=\"punkte\">______ / ", punkte(a.punkte_grup[g]), "</span>");
        w += "</p>\n";
        for (size_t i = 0; i < a.grupy[g].size(); ++i)
            w += zlacz("<div class=\"aufgabe\">\n<h2>Aufgabe ", std::to_string(i + 1),
                       a.punkte ? zlacz("<span class=\"punkte\">", punkte(a.grupy[g][i].punkte), "</span>") : "",
                       "</h2>\n", tresc_zadania(a.grupy[g][i], rysunki[g][i]), "</div>\n");
        w += "</section>\n";
    }
    w += zlacz("<section class=\"loesungen\">\n<div class=\"kopf\"><h1>Lösungen</h1><span>", tytul,
               "</span></div>\n");
    if (a.ziarno) w += zlacz("<p class=\"hinweis\">Dieselben Aufgaben wieder mit: ", ucieczka_xml(a.powtorka), "</p>\n");
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        w += "<section class=\"loesungen-gruppe\">\n";
        if (kilka) w += zlacz("<h2>Gruppe ", nazwa_grupy(g), "</h2>\n");
        if (a.punkte) w += zlacz("<p class=\"hinweis\">Zusammen ", punkte(a.punkte_grup[g]), "</p>\n");
        for (size_t i = 0; i < a.grupy[g].size(); ++i) w += loesung(a.grupy[g][i], i, rysunki[g][i], a.punkte);
        w += "</section>\n";
    }
    return w + "</section>\n</body>\n</html>\n";
}

}  // namespace dreiecke
