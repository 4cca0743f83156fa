/*
 * Turns a finished worksheet into the bytes of an OpenDocument text. dokument_odt first lays out
 * the figures of all groups, then one Tresc object writes the body, and the result is packed with
 * the fixed named styles and the metadata. Tresc fills two buffers side by side, the body and the
 * automatic styles, while the figure writer gathers its own styles; content.xml wants styles
 * before the body, so the pieces are joined only after the last figure. The same figures serve
 * twice, for the task texts and for the solutions.
 */
#include "blatt/dokument_odt.h"

#include <charconv>
#include <memory>
#include <vector>

#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "blatt/rysunek_zadania.h"
#include "blatt/tresc_zadania.h"
#include "export/pakiet_odf.h"
#include "export/rysunek_odf.h"

namespace dreiecke {

namespace {

constexpr double STRONA_SZER_MM = 210;
constexpr double STRONA_WYS_MM = 297;

// Named styles, the HTML page's CSS in office terms: a teacher changes
// "Aufgabe" once and every task follows. The page's line height, 1.35 times
// the font size, is 116 % of DejaVu Sans's own (1.164 em), as an office
// program counts it.
std::string style_nazwane() {
    // 210 - 2 * 18 = 174 mm. The right tab stop stands there, so what follows a tab in a heading
    // ends at the right margin.
    const double szer_tekstu = STRONA_SZER_MM - 2 * ODT_MARGINES_POZIOMY_MM;
    // The attribute strings are pasted straight after the element name, so each non-empty one must
    // start with a space. poziom adds an outline level. wnetrze holds child elements, and only
    // when it is given is the properties element written with a separate closing tag.
    const auto akapit = [](const char* nazwa, const char* wyswietlana, const std::string& wlasnosci,
                           const std::string& tekst, const std::string& poziom = "", const std::string& wnetrze = "") {
        return zlacz("<style:style style:name=\"", nazwa, "\" style:display-name=\"", wyswietlana,
                     "\" style:family=\"paragraph\" style:parent-style-name=\"Standard\"",
                     poziom.empty() ? std::string() : zlacz(" style:default-outline-level=\"", poziom, "\""),
                     "><style:paragraph-properties", wlasnosci,
                     wnetrze.empty() ? std::string("/>") : zlacz(">", wnetrze, "</style:paragraph-properties>"),
                     "<style:text-properties", tekst, "/></style:style>\n");
    };
    // Keeps a paragraph whole and on the same page as the next one. The chain runs from the task
    // title through its text and ends at Antwortraum, which lacks these attributes; in the
    // solutions it runs from the title through the list and the scale note to Abbildung. Adding it
    // to those two end styles would tie one task to the next.
    constexpr char RAZEM[] = " fo:keep-with-next=\"always\" fo:keep-together=\"always\"";
    constexpr char GRUBO[] = " fo:font-weight=\"bold\" style:font-weight-asian=\"bold\"";
    // The body refers to style:name, which stays plain ASCII ("Loesung"); the display name with
    // the umlaut is what the user sees. Renaming a style here means renaming it in Tresc too.
    return zlacz(
        "<style:default-style style:family=\"paragraph\"><style:paragraph-properties fo:hyphenation-ladder-count="
        "\"no-limit\"/><style:text-properties style:font-name=\"DejaVu Sans\" fo:font-size=\"11pt\" fo:language=\"de\""
        " fo:country=\"DE\" fo:color=\"#000000\"/></style:default-style>\n"
        "<style:default-style style:family=\"graphic\"><style:graphic-properties draw:shadow=\"hidden\"/>"
        "</style:default-style>\n"
        "<style:style style:name=\"Standard\" style:family=\"paragraph\" style:class=\"text\">"
        "<style:paragraph-properties fo:margin-top=\"0mm\" fo:margin-bottom=\"1.5mm\" fo:line-height=\"116%\"/>"
        "</style:style>\n",
        akapit("Blatttitel", "Blatttitel",
               zlacz(" fo:margin-bottom=\"3mm\" fo:padding-bottom=\"2mm\" fo:border-bottom=\"0.4mm solid #000000\"",
                     RAZEM),
               zlacz(" fo:font-size=\"16pt\"", GRUBO), "1",
               zlacz("<style:tab-stops><style:tab-stop style:position=\"", mm(szer_tekstu),
                     "\" style:type=\"right\"/></style:tab-stops>")),
        akapit("Name", "Name", " fo:margin-bottom=\"6mm\"", ""),
        akapit("Aufgabentitel", "Aufgabentitel", RAZEM, zlacz(" fo:font-size=\"12.5pt\"", GRUBO), "2"),
        akapit("Aufgabe", "Aufgabe", RAZEM, ""),
        // An empty paragraph as high as the room, framed: the student writes in it.
        akapit("Antwortraum", "Antwortraum",
               zlacz(" fo:line-height=\"", mm(PLATZ_MM),
                     "\" fo:margin-top=\"2mm\" fo:margin-bottom=\"5mm\" fo:border=\"0.2mm solid #000000\""),
               ""),
        akapit("Loesungsgruppe", "Lösungsgruppe", zlacz(" fo:margin-top=\"3mm\"", RAZEM),
               zlacz(" fo:font-size=\"14pt\"", GRUBO), "2"),
        akapit("Loesungstitel", "Lösungstitel",
               zlacz(" fo:margin-top=\"3mm\" fo:padding-top=\"2mm\" fo:border-top=\"0.2mm solid #000000\"", RAZEM),
               GRUBO, "3"),
        akapit("Loesung", "Lösung", zlacz(" fo:margin-bottom=\"0mm\"", RAZEM), ""),
        akapit("Hinweis", "Hinweis", RAZEM, " fo:font-size=\"9pt\""),
        akapit("Abbildung", "Abbildung", " fo:margin-bottom=\"3mm\" fo:line-height=\"100%\"", ""),
        "<style:style style:name=\"Betont\" style:family=\"text\"><style:text-properties", GRUBO,
        "/></style:style>\n"
        "<style:style style:name=\"Gruppe\" style:family=\"text\"><style:text-properties fo:font-size=\"14pt\"", GRUBO,
        "/></style:style>\n"
        "<text:list-style style:name=\"Loesungsliste\" style:display-name=\"Lösungsliste\">"
        "<text:list-level-style-bullet text:level=\"1\" text:bullet-char=\"•\"><style:list-level-properties"
        " text:list-level-position-and-space-mode=\"label-alignment\"><style:list-level-label-alignment"
        " text:label-followed-by=\"listtab\" text:list-tab-stop-position=\"5mm\" fo:text-indent=\"-4mm\""
        " fo:margin-left=\"5mm\"/></style:list-level-properties></text:list-level-style-bullet></text:list-style>\n",
        rysunek::styl_napisow_odf());
}

// The master page "Standard" ties the text to the A4 page layout by name. The page layout is an
// automatic style, so it stands in its own section between the named styles and the master page.
std::string styles_xml() {
    return zlacz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles", odf::PRZESTRZENIE,
                 " office:version=\"", odf::WERSJA,
                 "\">\n<office:font-face-decls><style:font-face style:name=\"DejaVu Sans\" svg:font-family=\"'DejaVu "
                 "Sans'\" style:font-family-generic=\"swiss\" style:font-pitch=\"variable\"/></office:font-face-decls>\n"
                 "<office:styles>\n",
                 style_nazwane(),
                 "</office:styles>\n<office:automatic-styles>\n<style:page-layout style:name=\"A4\">"
                 "<style:page-layout-properties fo:page-width=\"",
                 mm(STRONA_SZER_MM), "\" fo:page-height=\"", mm(STRONA_WYS_MM),
                 "\" style:print-orientation=\"portrait\" fo:margin-top=\"", mm(ODT_MARGINES_PIONOWY_MM),
                 "\" fo:margin-bottom=\"", mm(ODT_MARGINES_PIONOWY_MM), "\" fo:margin-left=\"",
                 mm(ODT_MARGINES_POZIOMY_MM), "\" fo:margin-right=\"", mm(ODT_MARGINES_POZIOMY_MM),
                 "\"/></style:page-layout>\n</office:automatic-styles>\n<office:master-styles><style:master-page"
                 " style:name=\"Standard\" style:page-layout-name=\"A4\"/></office:master-styles>\n"
                 "</office:document-styles>\n");
}

std::string tekst(const std::string& t) { return ucieczka_xml(t); }

// With --punkte the points stand at the line's right end, as the HTML page
// floats them there; the styles they need are written only then, so a sheet
// without points keeps its bytes.
std::string styl_z_punktami(const char* rodzic) {
    // For "Name" this gives "Name_Punkte", which inherits all of "Name" and adds a right tab stop
    // at 174 mm. The suffix must match the names that Tresc writes out in full.
    return zlacz("<style:style style:name=\"", rodzic, "_Punkte\" style:family=\"paragraph\" style:parent-style-name=\"",
                 rodzic, "\"><style:paragraph-properties><style:tab-stops><style:tab-stop style:position=\"",
                 mm(STRONA_SZER_MM - 2 * ODT_MARGINES_POZIOMY_MM),
                 "\" style:type=\"right\"/></style:tab-stops></style:paragraph-properties></style:style>\n");
}
// Returns finished markup, so it must not be escaped again. The tab reaches the right margin only
// in a paragraph with one of the "_Punkte" styles. The span sets normal weight, because the
// headings around it are bold.
std::string punkty(const std::string& t) {
    return zlacz("<text:tab/><text:span text:style-name=\"Punkte\">", ucieczka_xml(t), "</text:span>");
}
std::string betont(const std::string& t) { return zlacz("<text:span text:style-name=\"Betont\">", tekst(t), "</text:span>"); }

// The body, collecting the automatic styles it needs on the way.
class Tresc {
public:
    // Keeps a reference to the sheet, which must outlive this object. The title is escaped once
    // here and then goes into the headings as markup.
    explicit Tresc(const Arkusz& a) : a_(a), tytul_(tekst(a.titel)) {
        if (!a.punkte) return;
        for (const char* rodzic : {"Name", "Aufgabentitel", "Loesungstitel"}) style_ += styl_z_punktami(rodzic);
        style_ += "<style:style style:name=\"Punkte\" style:family=\"text\"><style:text-properties"
                  " fo:font-weight=\"normal\" style:font-weight-asian=\"normal\"/></style:style>\n";
    }

    // rysunki must have the same shape as the groups, since both are indexed by [g][i]. Call it
    // once per object: the body and style buffers are appended to and never cleared.
    std::string xml(const std::vector<std::vector<RysunekZadania>>& rysunki) {
        const bool kilka = a_.grupy.size() > 1;
        for (size_t g = 0; g < a_.grupy.size(); ++g) {
            // The first group stays on the first page and the later ones break to a new page. The
            // group letter appears only when there are several groups.
            naglowek(g > 0, tytul_, kilka ? zlacz("<text:tab/><text:span text:style-name=\"Gruppe\">Gruppe ",
                                                  nazwa_grupy(g), "</text:span>")
                                          : std::string());
            w_ += zlacz("<text:p text:style-name=\"", a_.punkte ? "Name_Punkte" : "Name", "\">", tekst(POLE_NAME),
                        "<text:s text:c=\"3\"/>", tekst(POLE_DATUM),
                        a_.punkte ? punkty(pole_punktow(a_.punkte_grup[g])) : std::string(), "</text:p>\n");
            for (size_t i = 0; i < a_.grupy[g].size(); ++i) zadanie(a_.grupy[g][i], i, rysunki[g][i]);
        }
        // The solutions start a new page even with a single group. The sheet's title moves behind
        // the tab, to the right end of the line.
        naglowek(true, "Lösungen", zlacz("<text:tab/>", tytul_));
        // The seed is set only for a drawn sheet; a sheet of given numbers has no command to
        // repeat.
        if (a_.ziarno) akapit("Hinweis", tekst(opis_powtorki(a_.powtorka)));
        for (size_t g = 0; g < a_.grupy.size(); ++g) {
            if (kilka)
                w_ += zlacz("<text:h text:style-name=\"Loesungsgruppe\" text:outline-level=\"2\">Gruppe ",
                            nazwa_grupy(g), "</text:h>\n");
            if (a_.punkte) akapit("Hinweis", tekst(suma_punktow(a_.punkte_grup[g])));
            // The figure names carry the group letter even when there is one group: the third task
            // of the first group has "Figur A3".
            for (size_t i = 0; i < a_.grupy[g].size(); ++i)
                rozwiazanie(a_.grupy[g][i], i, rysunki[g][i], zlacz("Figur ", nazwa_grupy(g), std::to_string(i + 1)));
        }
        // Both sources of automatic styles are read only now, when the tasks and solutions have
        // added what they use. Reading them earlier would leave references in the body without
        // their styles.
        return zlacz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content", odf::PRZESTRZENIE,
                     " office:version=\"", odf::WERSJA, "\">\n<office:automatic-styles>\n", style_,
                     odf_.style_automatyczne(), "</office:automatic-styles>\n<office:body>\n<office:text>\n", w_,
                     "</office:text>\n</office:body>\n</office:document-content>\n");
    }

private:
    // A sheet's head; from the second on, on a new page.
    void naglowek(bool nowa_strona, const std::string& tytul, const std::string& dodatek) {
        // The page-break style is added at its first use and just once, as two styles of the same
        // name would clash. It inherits from Blatttitel, so changing that style changes these
        // headings as well.
        if (nowa_strona && !styl_strony_) {
            style_ += "<style:style style:name=\"NeueSeite\" style:family=\"paragraph\" style:parent-style-name="
                      "\"Blatttitel\"><style:paragraph-properties fo:break-before=\"page\"/></style:style>\n";
            styl_strony_ = true;
        }
        w_ += zlacz("<text:h text:style-name=\"", nowa_strona ? "NeueSeite" : "Blatttitel",
                    "\" text:outline-level=\"1\">", tytul, dodatek, "</text:h>\n");
    }

    // xml goes in as it is, so callers escape their text first.
    void akapit(const char* styl, const std::string& xml) {
        w_ += zlacz("<text:p text:style-name=\"", styl, "\">", xml, "</text:p>\n");
    }

    // Writes the title, the text paragraphs and the room for the answer. The number is i + 1, so
    // it starts again at 1 in each group.
    void zadanie(const Zadanie& z, size_t i, const RysunekZadania& r) {
        w_ += zlacz("<text:h text:style-name=\"", a_.punkte ? "Aufgabentitel_Punkte" : "Aufgabentitel",
                    "\" text:outline-level=\"2\">Aufgabe ", std::to_string(i + 1),
                    a_.punkte ? punkty(tekst_punktow(z.punkte)) : std::string(), "</text:h>\n");
        const TrescZadania t = tresc_zadania(z, r);
        for (const Akapit& a : t.akapity) {
            std::string xml;
            for (const Fragment& f : a) xml += f.wyrozniony ? betont(f.tekst) : tekst(f.tekst);
            akapit("Aufgabe", xml);
        }
        // Without a height of its own the task takes the named style, whose line height is
        // PLATZ_MM.
        if (!t.platz_mm) return akapit("Antwortraum", "");
        // A room of its own height: an automatic style per height.
        const std::string wysokosc = mm(*t.platz_mm);
        const std::string nazwa = zlacz("Antwortraum_", wysokosc);
        // The name is searched together with its quotes, as the style definition writes it. A
        // second task with the same height finds the style and adds no duplicate.
        if (style_.find(zlacz("\"", nazwa, "\"")) == std::string::npos)
            style_ += zlacz("<style:style style:name=\"", nazwa,
                            "\" style:family=\"paragraph\" style:parent-style-name=\"Antwortraum\">"
                            "<style:paragraph-properties fo:line-height=\"",
                            wysokosc, "\"/></style:style>\n");
        w_ += zlacz("<text:p text:style-name=\"", nazwa, "\"/>\n");
    }

    // Writes one solution: its title, a list with each value in bold and its calculation in
    // brackets, the scale note and the figures.
    void rozwiazanie(const Zadanie& z, size_t i, const RysunekZadania& r, const std::string& nazwa) {
        w_ += zlacz("<text:h text:style-name=\"", a_.punkte ? "Loesungstitel_Punkte" : "Loesungstitel",
                    "\" text:outline-level=\"3\">", tekst(tytul_rozwiazania(z, i)),
                    a_.punkte ? punkty(tekst_punktow(z.punkte)) : std::string(),
                    "</text:h>\n<text:list text:style-name=\"Loesungsliste\">\n");
        for (const Wartosc& v : z.loesung)
            w_ += zlacz("<text:list-item><text:p text:style-name=\"Loesung\">", betont(v.napis()), " (",
                        tekst(v.rachunek), ")</text:p></text:list-item>\n");
        w_ += "</text:list>\n";
        akapit("Hinweis", tekst(opis_skali(r)));
        // Two figures stand side by side where the line holds both, as in the HTML page.
        std::string figury;
        // A lone figure keeps the name as given; two become "Figur A1.1" and "Figur A1.2". The
        // space between them lets the line break there when they do not fit side by side.
        for (size_t f = 0; f < r.figury.size(); ++f)
            figury += zlacz(f > 0 ? " " : "",
                            odf_.grupa(r.figury[f].uklad,
                                       r.figury.size() == 1 ? nazwa : zlacz(nazwa, ".", std::to_string(f + 1))));
        akapit("Abbildung", figury);
    }

    const Arkusz& a_;
    const std::string tytul_;
    std::string w_, style_;
    bool styl_strony_ = false;
    // Shared by all solutions, so the styles of all figures come out together at the end.
    rysunek::RysunkiOdf odf_;
};

}  // namespace

std::optional<std::string> dokument_odt(const Arkusz& a, const Stan& s) {
    // The figures are laid out in a copy, as for the HTML page.
    const auto roboczy = std::make_unique<Stan>(s);
    // Filled group by group and task by task in the sheet's order, which gives the shape that
    // Tresc indexes. The one working copy of the state serves all figures in turn.
    std::vector<std::vector<RysunekZadania>> rysunki;
    for (size_t g = 0; g < a.grupy.size(); ++g) {
        rysunki.emplace_back();
        for (const Zadanie& z : a.grupy[g]) rysunki.back().push_back(rysunek_zadania(*roboczy, z, ""));
    }
    return odf::pakiet_tekstu(Tresc(a).xml(rysunki), styles_xml(), odf::meta_xml(a.titel, "dreiecke"));
}

}  // namespace dreiecke
