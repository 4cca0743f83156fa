/*
 * Renders a worksheet as one HTML string: a head with the print styles, then every group's tasks,
 * then every group's solutions, either half left out on request. Strona has the content laid out
 * once in its constructor; tekst() then walks through it, and its helpers append to the shared
 * buffer w_ in reading order. The group index g ties a group's content to its points and to the
 * page name that styl_stron defines. Plain text is escaped or passed through html() on its way in,
 * while finished SVG goes in as it is.
 */
#include "blatt/strona_html.h"

#include "arith/liczby_tekst.h"
#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "blatt/klucz_ocen.h"
#include "blatt/uklad_stron.h"
#include "export/teksty_indeksow.h"

namespace dreiecke {

namespace {

// Black on white, nothing that a printer greys out but the squares of the
// answer rooms; a task or a solution never breaks across pages. The text's
// measures are those the page plan counts with (blatt/uklad_stron.h).
std::string styl() {
    // The sibling selectors start a new page only before a section that follows another one, so
    // the first section needs no break. "flex: none" keeps the group's box and the solutions'
    // heading from shrinking beside a long title.
    return zlacz(
        "* { box-sizing: border-box; }\n"
        "html { background: #fff; color: #000; }\n"
        "body { margin: 0 auto; max-width: ",
        mm(TEKST_SZER_MM), "; font-family: \"DejaVu Sans\", \"Liberation Sans\", Arial, sans-serif;\n  font-size: ",
        pt(PISMO_PT), "; line-height: 1.35; overflow-wrap: anywhere; }\n", "h1 { font-size: ", pt(TYTUL_PT),
        "; margin: 0; }\n", "h2 { font-size: ", pt(AUFGABE_PT), "; margin: 0 0 ", mm(PO_TYTULE_MM), "; }\n",
        "h3 { font-size: 11pt; margin: 0 0 1mm; }\n", "p { margin: 0 0 ", mm(PO_AKAPICIE_MM), "; }\n",
        "sub { font-size: 70%; line-height: 0; vertical-align: -0.25em; }\n"
        ".blatt + .blatt, .loesungen + .loesungen, .blatt + .loesungen, .neu { break-before: page; }\n"
        ".kopf { display: flex; justify-content: space-between; align-items: baseline; border-bottom: 0.4mm solid #000;\n"
        "  padding-bottom: 2mm; margin-bottom: 3mm; }\n"
        ".kopf .gruppe, .loesungen > .kopf > h1 { flex: none; }\n"
        ".gruppe { font-size: 14pt; font-weight: bold; border: 0.4mm solid #000; padding: 0.5mm 3mm; }\n",
        ".name { margin-bottom: ", mm(PO_NAZWISKU_MM), "; }\n", ".aufgabe { break-inside: avoid; margin-bottom: ",
        mm(PO_ZADANIU_MM), "; }\n",
        ".zeile { display: flex; gap: ", mm(ODSTEP_SZKICU_MM),
        "; align-items: flex-start; }\n"
        ".zeile > .text { flex: 1 1 0; min-width: 0; }\n"
        "figure { margin: 0; flex: none; }\n"
        "figure svg { display: inline-block; vertical-align: top; margin-right: 4mm; }\n"
        "figcaption, .hinweis { font-size: ",
        pt(HINWEIS_PT), "; }\n", ".platz { border: 0.2mm solid #000; margin-top: ", mm(NAD_PLATZEM_MM), "; }\n",
        ".loesungen-gruppe > h2 { break-after: avoid; margin-top: 3mm; font-size: 14pt; }\n"
        ".loesung { break-inside: avoid; display: flex; flex-wrap: wrap; gap: 3mm 5mm; align-items: flex-start;\n"
        "  border-top: 0.2mm solid #000; padding: 2mm 0 3mm; }\n"
        ".loesung .werte { flex: 1 1 70mm; }\n"
        ".loesung ul, .loesung ol { margin: 0 0 1.5mm; padding-left: 5mm; }\n"
        ".loesung > svg { display: block; }\n"
        "table.noten { border-collapse: collapse; margin: 1mm 0 3mm; }\n"
        "table.noten caption { text-align: left; font-weight: bold; }\n"
        "table.noten th, table.noten td { border: 0.2mm solid #000; padding: 0.5mm 2mm; text-align: center; }\n");
}

// Shown only with points: a sheet without them has no such style.
constexpr char STYL_PUNKTE[] = ".punkte { float: right; font-weight: normal; margin-left: 3mm; }\n";
// Squared paper: thin grey lines every 5 mm across the room, drawn as one
// path, which every browser prints (backgrounds it may leave out).
std::string karos(double wysokosc) {
    // The 0.4 mm are the room's left and right borders of 0.2 mm each, which border-box sizing
    // counts inside its width; the caller takes the same off the height.
    const double szer = TEKST_SZER_MM - 0.4;
    std::string d;
    // Stopping 0.5 mm short keeps a line from doubling the border. With 5 mm squares, a room 50 mm
    // high arrives as 49.6, gets lines at 5 to 45, and its border closes the last square.
    for (double x = KARO_MM; x < szer - 0.5; x += KARO_MM) d += zlacz("M", tekst_rzeczywisty(x), " 0V", tekst_rzeczywisty(wysokosc));
    for (double y = KARO_MM; y < wysokosc - 0.5; y += KARO_MM) d += zlacz("M0 ", tekst_rzeczywisty(y), "H", tekst_rzeczywisty(szer));
    // The viewBox repeats the size in millimetres, so one unit of the path is one millimetre on
    // paper.
    return zlacz("<svg xmlns=\"http://www.w3.org/2000/svg\" aria-hidden=\"true\" style=\"display:block;width:", mm(szer),
                 ";height:", mm(wysokosc), "\" viewBox=\"0 0 ", tekst_rzeczywisty(szer), " ", tekst_rzeczywisty(wysokosc),
                 "\"><path d=\"", d, "\" fill=\"none\" stroke=\"#888\" stroke-width=\"0.15\"/></svg>");
}

// The margin boxes of every printed page: its number at the foot, the
// heading and the group at the top, under each group's own page name.
std::string styl_stron(const Arkusz& a, CzescArkusza czesc) {
    constexpr char PISMO[] = "font-family: \"DejaVu Sans\", sans-serif; font-size: 9pt;";
    std::string w = zlacz("@page { size: A4 portrait; margin: ", mm(MARGINES_PIONOWY_MM), " ", mm(MARGINES_POZIOMY_MM),
                          ";\n  @bottom-center { content: \"Seite \" counter(page) \" von \" counter(pages); ", PISMO,
                          " } }\n");
    const bool kilka = a.grupy.size() > 1;
    for (size_t g = 0; g < a.grupy.size(); ++g)
        for (const bool rozwiazania : {false, true}) {
            // Rules are written only for the sections that tekst() will print; with the whole
            // sheet neither test skips anything.
            if ((rozwiazania && czesc == CzescArkusza::zadania) || (!rozwiazania && czesc == CzescArkusza::rozwiazania))
                continue;
            // This name serves as page name and as class name. grupa() and rozwiazania() write the
            // same class on their sections, so a change here must be made there too, or the pages
            // lose their heading.
            const std::string nazwa = zlacz(rozwiazania ? "loesungen-" : "gruppe-", nazwa_grupy(g));
            // The raw title is quoted for CSS here, not escaped for XML: a browser does not decode
            // entities inside a style element, so "&amp;" would be printed literally.
            w += zlacz("@page ", nazwa, " { @top-left { content: ",
                       napis_css(rozwiazania ? zlacz("Lösungen – ", a.titel) : a.titel), "; ", PISMO, " }");
            // A single group gets no group label in the margin, matching kilka() in the page
            // itself.
            if (kilka)
                w += zlacz(" @top-right { content: \"Gruppe ", nazwa_grupy(g), "\"; ", PISMO, " font-weight: bold; }");
            // The first brace closes the @page block; the class rule after it assigns the section
            // to that page.
            w += zlacz(" }\n.", nazwa, " { page: ", nazwa, "; }\n");
        }
    return w;
}

// The program's own words, subscripts as <sub>.
std::string html(const std::string& t) { return rysunek::tekst_html(t); }

// The text goes in unescaped, so pass only the program's own point texts, as the callers here do.
std::string punkte(const std::string& t) { return zlacz("<span class=\"punkte\">", t, "</span>"); }

// The runs of a paragraph are joined without a separator, so each fragment must bring its own
// blanks. Emphasis becomes a strong element around the run, inside which html() still sets the
// subscripts.
std::string akapity(const TrescZadania& t) {
    std::string w;
    for (const Akapit& akapit : t.akapity) {
        w += "<p>";
        for (const Fragment& f : akapit) w += f.wyrozniony ? zlacz("<strong>", html(f.tekst), "</strong>") : html(f.tekst);
        w += "</p>\n";
    }
    return w;
}

// All sketches of a task share one figure and one caption, whether they stand with the task or
// with its solution.
std::string szkice(const RysunekZadania& r) {
    return zlacz("<figure>", szkice_svg(r), "<figcaption>", rysunek::PODPIS_SZKICU, "</figcaption></figure>\n");
}

// Builds one page in a single buffer. It keeps a reference to the sheet, which must therefore
// outlive it; strona_html() uses it as a temporary within one call.
class Strona {
public:
    // The catalogue is only handed on for the layout and not stored in this class. The title is
    // escaped once here, so the methods below insert tytul_ as it is.
    Strona(const Arkusz& a, const Stan& s, CzescArkusza czesc)
        : a_(a), czesc_(czesc), grupy_(zawartosc_arkusza(a, s)), tytul_(ucieczka_xml(a.titel)) {}

    std::string tekst() {
        // Assigning rather than appending starts the buffer afresh, so a second call would not
        // repeat the first one's text.
        w_ = zlacz("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>",
                   czesc_ == CzescArkusza::rozwiazania ? zlacz("Lösungen – ", tytul_) : tytul_, "</title>\n<style>\n",
                   styl_stron(a_, czesc_), styl(), a_.punkte ? STYL_PUNKTE : "",
                   "</style>\n</head>\n<body>\n");
        // Each test excludes only the opposite half, so the whole sheet passes both and all tasks
        // come before the first solution.
        if (czesc_ != CzescArkusza::rozwiazania)
            for (size_t g = 0; g < grupy_.size(); ++g) grupa(g);
        if (czesc_ != CzescArkusza::zadania)
            for (size_t g = 0; g < grupy_.size(); ++g) rozwiazania(g);
        return w_ + "</body>\n</html>\n";
    }

private:
    bool kilka() const { return a_.grupy.size() > 1; }

    void grupa(size_t g) {
        w_ += zlacz("<section class=\"blatt gruppe-", nazwa_grupy(g), "\">\n<div class=\"kopf\"><h1>", tytul_, "</h1>");
        if (kilka()) w_ += zlacz("<span class=\"gruppe\">Gruppe ", nazwa_grupy(g), "</span>");
        w_ += zlacz("</div>\n<div class=\"name\"><p>", POLE_NAME, " &nbsp; ", POLE_KLASSE, " &nbsp; ", POLE_DATUM);
        // A class test leaves out the points field at this place; the lines from wiersze_testu()
        // follow below.
        if (a_.punkte && !a_.test) w_ += punkte(pole_punktow(a_.punkte_grup[g]));
        w_ += "</p>\n";
        for (const std::vector<std::string>& wiersz : wiersze_testu(a_, g)) {
            w_ += "<p>";
            for (size_t i = 0; i < wiersz.size(); ++i) w_ += zlacz(i > 0 ? " &nbsp; &nbsp; " : "", ucieczka_xml(wiersz[i]));
            w_ += "</p>\n";
        }
        w_ += "</div>\n";
        // The index restarts with each group, so every group's tasks count from "Aufgabe 1".
        for (size_t i = 0; i < grupy_[g].zadania.size(); ++i) zadanie(grupy_[g].zadania[i], i);
        w_ += "</section>\n";
    }

    // Writes a task's heading, text, sketches and answer room. The break before it and the height
    // of the room come ready in za, so a change to the spacing here has to agree with the measures
    // of the page plan, or tasks slip onto other pages.
    void zadanie(const ZadanieArkusza& za, size_t i) {
        const Zadanie& z = *za.zadanie;
        const RysunekZadania& r = za.rysunek;
        w_ += zlacz("<div class=\"aufgabe", za.nowa_strona ? " neu" : "", "\">\n<h2>Aufgabe ", std::to_string(i + 1),
                    a_.punkte ? punkte(tekst_punktow(z.punkte)) : "", "</h2>\n");
        // A positive width means exactly one sketch that belongs to the task: it stands beside the
        // text. Two sketches go below the text, and a construction's sketch is held back for
        // rozwiazanie().
        if (szerokosc_szkicu_obok(r) > 0) {
            w_ += zlacz("<div class=\"zeile\"><div class=\"text\">\n", akapity(za.tresc), "</div>\n", szkice(r), "</div>\n");
        } else {
            w_ += akapity(za.tresc);
            if (!r.szkic_w_rozwiazaniu) w_ += szkice(r);
        }
        w_ += zlacz("<div class=\"platz\" style=\"height:", mm(za.platz_mm), "\">", a_.karos ? karos(za.platz_mm - 0.4) : "",
                    "</div>\n</div>\n");
    }

    void rozwiazania(size_t g) {
        w_ += zlacz("<section class=\"loesungen loesungen-", nazwa_grupy(g), "\">\n<div class=\"kopf\"><h1>Lösungen</h1><span>",
                    tytul_, kilka() ? zlacz(" – Gruppe ", nazwa_grupy(g)) : "", "</span></div>\n");
        // The command that recreates the sheet covers all groups, so it is printed once, over the
        // first group's solutions, and only if a_.ziarno is set.
        if (g == 0 && a_.ziarno) w_ += zlacz("<p class=\"hinweis\">", ucieczka_xml(opis_powtorki(a_.powtorka)), "</p>\n");
        w_ += "<section class=\"loesungen-gruppe\">\n";
        if (a_.punkte) w_ += zlacz("<p class=\"hinweis\">", suma_punktow(a_.punkte_grup[g]), "</p>\n");
        // The key is computed from this group's own total, so punkte_grup needs an entry for each
        // group of a test.
        if (a_.test) klucz(a_.punkte_grup[g]);
        for (size_t i = 0; i < grupy_[g].zadania.size(); ++i) rozwiazanie(grupy_[g].zadania[i], i);
        w_ += "</section>\n</section>\n";
    }

    // Both rows run over the same list of thresholds, which keeps each grade above its points.
    void klucz(int32_t suma) {
        w_ += zlacz("<table class=\"noten\"><caption>", NOTENSCHLUESSEL, "</caption>\n<tr><th>Note</th>");
        const auto progi = klucz_ocen(suma, a_.klucz);
        for (const ProgOceny& p : progi) w_ += zlacz("<th>", std::to_string(p.ocena), "</th>");
        w_ += "</tr>\n<tr><th>Punkte</th>";
        for (const ProgOceny& p : progi) w_ += zlacz("<td>", tekst_progu(p), "</td>");
        w_ += "</tr>\n</table>\n";
    }

    // A step's points float to the right of its first line: written before its text.
    std::string krok(int32_t n) const { return a_.punkte ? punkte(punkty_kroku(n)) : std::string(); }

    // Writes the solution in two flex items: the text with steps, values and scale, then the
    // drawing, which wraps below when the row is too narrow.
    void rozwiazanie(const ZadanieArkusza& za, size_t i) {
        const Zadanie& z = *za.zadanie;
        const RysunekZadania& r = za.rysunek;
        w_ += zlacz("<div class=\"loesung\">\n<div class=\"werte\">\n<h3>", tytul_rozwiazania(z, i),
                    a_.punkte ? punkte(tekst_punktow(z.punkte)) : "", "</h3>\n");
        // The parts appear in the order of z.czesci. A part whose name matches none of the three
        // constants prints nothing here.
        for (const Czesc& c : z.czesci) {
            if (c.nazwa == PLANFIGUR && r.szkic_w_rozwiazaniu)
                w_ += zlacz("<p>", krok(c.punkte), "<strong>", PLANFIGUR, "</strong></p>\n", szkice(r));
            if (c.nazwa == KONSTRUKTION)
                w_ += zlacz("<p>", krok(c.punkte), "<strong>", KONSTRUKTION, "</strong> im Maßstab ", ucieczka_xml(r.skala), "</p>\n");
            if (c.nazwa == KONSTRUKTIONSBESCHREIBUNG) {
                w_ += zlacz("<p>", krok(c.punkte), "<strong>", KONSTRUKTIONSBESCHREIBUNG, "</strong></p>\n<ol>\n");
                // The ordered list numbers the steps, so the sentences need no numbers of their
                // own.
                for (const rysunek::KrokKonstrukcji& k : r.kroki) w_ += zlacz("<li>", html(k.zdanie), "</li>\n");
                w_ += "</ol>\n";
            }
        }
        w_ += "<ul>\n";
        for (const Wartosc& v : z.loesung)
            w_ += zlacz("<li>", krok(v.punkte), "<strong>", html(v.napis()), "</strong> (", html(v.rachunek), ")</li>\n");
        // The number of figures decides between "Zeichnung" and "Zeichnungen". The scale is plain
        // text and is escaped; r.svg is finished markup and must not be.
        w_ += zlacz("</ul>\n<p class=\"hinweis\">", ucieczka_xml(opis_skali(r.skala, r.figury.size())), "</p>\n</div>\n",
                    r.svg, "</div>\n");
    }

    const Arkusz& a_;
    const CzescArkusza czesc_;
    const std::vector<GrupaArkusza> grupy_;
    const std::string tytul_;
    std::string w_;
};

}  // namespace

std::string strona_html(const Arkusz& a, const Stan& s, CzescArkusza czesc) { return Strona(a, s, czesc).tekst(); }

}  // namespace dreiecke
