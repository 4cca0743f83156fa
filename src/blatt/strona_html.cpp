/*
 * Builds the worksheet page by appending to one string. The figures of all groups come first,
 * because the task text needs their scale and answer room and the solutions need their SVG. Then
 * each group's tasks are written, and last one section of solutions reads the same figures by the
 * same group and task index. Text for titles, points and scales comes from tresc_zadania, so this
 * code adds just markup and style.
 */
#include "blatt/strona_html.h"

#include <charconv>
#include <memory>

#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/tresc_zadania.h"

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

// Shown only with --punkte: the sheet without points keeps its bytes.
constexpr char STYL_PUNKTE[] = ".punkte { float: right; font-weight: normal; margin-left: 3mm; }\n";

// Relies on the .punkte rule in STYL_PUNKTE, which goes into the page only when a.punkte is set,
// so callers test that flag first.
std::string punkte(int32_t n) { return zlacz("<span class=\"punkte\">", tekst_punktow(n), "</span>"); }

// The words are plain text with no character HTML reserves.
std::string tresc_html(const TrescZadania& t) {
    // Runs are joined with nothing between them, so a space between a bold word and the next run
    // has to be part of the text.
    std::string w;
    for (const Akapit& akapit : t.akapity) {
        w += "<p>";
        for (const Fragment& f : akapit) w += f.wyrozniony ? zlacz("<strong>", f.tekst, "</strong>") : f.tekst;
        w += "</p>\n";
    }
    // Without an own height the .platz rule's 28mm applies, the value PLATZ_MM also holds; a set
    // height, such as 90.0mm, overrides it inline.
    w += "<div class=\"platz\"";
    if (t.platz_mm) w += zlacz(" style=\"height:", mm(*t.platz_mm), "\"");
    return w + "></div>\n";
}

// i counts from 0 and must be z's place in its group, so that the heading matches the number over
// the task. r must be the figure drawn for this same task.
std::string loesung(const Zadanie& z, size_t i, const RysunekZadania& r, bool z_punktami) {
    std::string w = zlacz("<div class=\"loesung\">\n<div class=\"werte\">\n<h3>", tytul_rozwiazania(z, i),
                          z_punktami ? punkte(z.punkte) : "", "</h3>\n<ul>\n");
    for (const Wartosc& v : z.loesung) w += zlacz("<li><strong>", v.napis(), "</strong> (", v.rachunek, ")</li>\n");
    // r.svg is finished markup and goes in unescaped; for a task with two figures it holds both
    // pictures one after the other.
    w += zlacz("</ul>\n<p class=\"hinweis\">", opis_skali(r), "</p>\n</div>\n", r.svg, "</div>\n");
    return w;
}

}  // namespace

std::string strona_html(const Arkusz& a, const Stan& s) {
    // The figures are laid out in a copy: the record is the caller's state.
    const auto roboczy = std::make_unique<Stan>(s);
    // rysunki[g][i] belongs to a.grupy[g][i], and the loops below rely on this. Group and task
    // number go into the id prefix, since all pictures share one document and a repeated id would
    // make a url(#...) reference ambiguous.
    std::vector<std::vector<RysunekZadania>> rysunki;
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        rysunki.emplace_back();
        for (size_t i = 0; i < a.grupy[g].size(); ++i)
            rysunki.back().push_back(
                rysunek_zadania(*roboczy, a.grupy[g][i], zlacz("g", nazwa_grupy(g), std::to_string(i + 1), "-")));
    }
    // A single group prints no group label, neither on its sheet nor over its solutions.
    const bool kilka = a.grupy.size() > 1;
    // The title is escaped once here; the title element and all headings below use this copy, so
    // escaping it again would show entities as text.
    const std::string tytul = ucieczka_xml(a.titel);

    std::string w = zlacz("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>", tytul,
                          "</title>\n<style>\n", STYL, a.punkte ? STYL_PUNKTE : "", "</style>\n</head>\n<body>\n");
    // The rule .blatt + .blatt starts a new page for each group after the first. It matches
    // adjacent siblings, so an element put between two sections would lose that page break.
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        w += zlacz("<section class=\"blatt\">\n<div class=\"kopf\"><h1>", tytul, "</h1>");
        if (kilka) w += zlacz("<span class=\"gruppe\">Gruppe ", nazwa_grupy(g), "</span>");
        w += zlacz("</div>\n<p class=\"name\">", POLE_NAME, " &nbsp; ", POLE_DATUM);
        if (a.punkte) w += zlacz("<span class=\"punkte\">", pole_punktow(a.punkte_grup[g]), "</span>");
        w += "</p>\n";
        for (size_t i = 0; i < a.grupy[g].size(); ++i)
            w += zlacz("<div class=\"aufgabe\">\n<h2>Aufgabe ", std::to_string(i + 1),
                       a.punkte ? punkte(a.grupy[g][i].punkte) : "", "</h2>\n",
                       tresc_html(tresc_zadania(a.grupy[g][i], rysunki[g][i])), "</div>\n");
        w += "</section>\n";
    }
    w += zlacz("<section class=\"loesungen\">\n<div class=\"kopf\"><h1>Lösungen</h1><span>", tytul,
               "</span></div>\n");
    // The command may carry the sheet's heading in shell quotes, which do nothing for HTML, so a &
    // or < in it still needs escaping here.
    if (a.ziarno) w += zlacz("<p class=\"hinweis\">", ucieczka_xml(opis_powtorki(a.powtorka)), "</p>\n");
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        w += "<section class=\"loesungen-gruppe\">\n";
        if (kilka) w += zlacz("<h2>Gruppe ", nazwa_grupy(g), "</h2>\n");
        if (a.punkte) w += zlacz("<p class=\"hinweis\">", suma_punktow(a.punkte_grup[g]), "</p>\n");
        for (size_t i = 0; i < a.grupy[g].size(); ++i) w += loesung(a.grupy[g][i], i, rysunki[g][i], a.punkte);
        w += "</section>\n";
    }
    return w + "</section>\n</body>\n</html>\n";
}

}  // namespace dreiecke
