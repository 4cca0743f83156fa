/*
 * Writes a worksheet as an OpenDocument text, packed from three parts: the content, the styles and
 * the metadata. Tresc walks the groups once for the tasks and once for the solutions, appending
 * the body to one buffer and the automatic styles it turns out to need to another; the two are
 * joined at the end. Content and styles are tied together by name alone, so a style or master page
 * renamed on one side must be renamed on the other. Helpers that take XML insert it as it is,
 * which leaves the escaping to their callers.
 */
#include "blatt/dokument_odt.h"

#include <set>
#include <vector>

#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "blatt/klucz_ocen.h"
#include "blatt/uklad_stron.h"
#include "export/pakiet_odf.h"
#include "export/rysunek_odf.h"
#include "export/szkic_odf.h"
#include "export/teksty_indeksow.h"

namespace dreiecke {

namespace {

// Header and footer stand in the page's margins, as the HTML print's margin
// boxes do: the body keeps the print's text area.
constexpr double MARGINES_ODF_MM = 7;
constexpr double STOPKA_MM = 5;
// The outer margin, the header or footer and this gap add up to MARGINES_PIONOWY_MM, so the body
// begins and ends where it does in print. That sum needs MARGINES_PIONOWY_MM to be at least 12, or
// the gap turns negative.
constexpr double ODSTEP_STOPKI_MM = MARGINES_PIONOWY_MM - MARGINES_ODF_MM - STOPKA_MM;

// Ties a paragraph to the one after it. Consecutive paragraphs that carry it form a chain that
// moves to the next page together, so a heading is not left behind at the foot of a page. This
// string and GRUBO begin with a space because they are pasted straight after an element name or
// another attribute.
constexpr char RAZEM[] = " fo:keep-with-next=\"always\" fo:keep-together=\"always\"";
constexpr char GRUBO[] = " fo:font-weight=\"bold\" style:font-weight-asian=\"bold\"";

// A right-aligned stop at the edge of the text: whatever follows a tab in such a paragraph, points
// or a group's name, ends flush with the margin. A style without this stop would put it at some
// default position instead.
std::string tabulator_na_koncu() {
    return zlacz("<style:tab-stops><style:tab-stop style:position=\"", mm(TEKST_SZER_MM),
                 "\" style:type=\"right\"/></style:tab-stops>");
}

// Named styles, the HTML page's CSS in office terms: a teacher changes
// "Aufgabe" once and every task follows. The page's line height, 1.35 times
// the font size, is 116 % of DejaVu Sans's own (1.164 em), as an office
// program counts it.
std::string style_nazwane() {
    // wlasnosci and tekst are ready attribute strings, each empty or starting with a space. poziom
    // adds an outline level for headings, and wnetrze holds child elements such as tab stops;
    // without it the properties element closes itself. Standard is the parent of each style made
    // here, so its spacing and line height apply wherever a style sets none of its own.
    const auto akapit = [](const char* nazwa, const char* wyswietlana, const std::string& wlasnosci,
                           const std::string& tekst, const std::string& poziom = "", const std::string& wnetrze = "") {
        return zlacz("<style:style style:name=\"", nazwa, "\" style:display-name=\"", wyswietlana,
                     "\" style:family=\"paragraph\" style:parent-style-name=\"Standard\"",
                     poziom.empty() ? std::string() : zlacz(" style:default-outline-level=\"", poziom, "\""),
                     "><style:paragraph-properties", wlasnosci,
                     wnetrze.empty() ? std::string("/>") : zlacz(">", wnetrze, "</style:paragraph-properties>"),
                     "<style:text-properties", tekst, "/></style:style>\n");
    };
    // poziom is only the opening tag of the list level. The matching closing tag is picked by
    // finding the word "bullet" in it, so a level of another type would need its own case. The
    // text starts at 5 mm and the marker 4 mm to its left, at 1 mm.
    const auto lista = [](const char* nazwa, const char* wyswietlana, const std::string& poziom) {
        return zlacz("<text:list-style style:name=\"", nazwa, "\" style:display-name=\"", wyswietlana, "\">", poziom,
                     "<style:list-level-properties text:list-level-position-and-space-mode=\"label-alignment\">"
                     "<style:list-level-label-alignment text:label-followed-by=\"listtab\" text:list-tab-stop-position="
                     "\"5mm\" fo:text-indent=\"-4mm\" fo:margin-left=\"5mm\"/></style:list-level-properties>",
                     poziom.find("bullet") != std::string::npos ? "</text:list-level-style-bullet>"
                                                                : "</text:list-level-style-number>",
                     "</text:list-style>\n");
    };
    // The first name given to each style is the one the body refers to, the second is what the
    // office program shows to the user. Display names may therefore be reworded freely, while a
    // changed style name needs the same change in Tresc.
    return zlacz(
        "<style:default-style style:family=\"paragraph\"><style:paragraph-properties fo:hyphenation-ladder-count="
        "\"no-limit\"/><style:text-properties style:font-name=\"DejaVu Sans\" fo:font-size=\"",
        pt(PISMO_PT),
        "\" fo:language=\"de\" fo:country=\"DE\" fo:color=\"#000000\"/></style:default-style>\n"
        "<style:default-style style:family=\"graphic\"><style:graphic-properties draw:shadow=\"hidden\"/>"
        "</style:default-style>\n"
        "<style:style style:name=\"Standard\" style:family=\"paragraph\" style:class=\"text\">"
        "<style:paragraph-properties fo:margin-top=\"0mm\" fo:margin-bottom=\"",
        mm(PO_AKAPICIE_MM), "\" fo:line-height=\"116%\"/></style:style>\n",
        akapit("Blatttitel", "Blatttitel",
               zlacz(" fo:margin-bottom=\"3mm\" fo:padding-bottom=\"2mm\" fo:border-bottom=\"0.4mm solid #000000\"",
                     RAZEM),
               zlacz(" fo:font-size=\"", pt(TYTUL_PT), "\"", GRUBO), "1", tabulator_na_koncu()),
        akapit("Name", "Name", zlacz(" fo:margin-bottom=\"", mm(PO_NAZWISKU_MM), "\""), "", "", tabulator_na_koncu()),
        akapit("Testzeile", "Testzeile", "", ""),
        akapit("Aufgabentitel", "Aufgabentitel", zlacz(" fo:margin-bottom=\"", mm(PO_TYTULE_MM), "\"", RAZEM),
               zlacz(" fo:font-size=\"", pt(AUFGABE_PT), "\"", GRUBO), "2", tabulator_na_koncu()),
        akapit("Aufgabe", "Aufgabe", RAZEM, ""),
        // An empty paragraph as high as the room, framed: the student writes in it.
        akapit("Antwortraum", "Antwortraum",
               zlacz(" fo:margin-top=\"", mm(NAD_PLATZEM_MM), "\" fo:margin-bottom=\"", mm(PO_ZADANIU_MM),
                     "\" fo:border=\"0.2mm solid #000000\" fo:padding=\"0mm\""),
               ""),
        akapit("Loesungsgruppe", "Lösungsgruppe", zlacz(" fo:margin-top=\"3mm\"", RAZEM),
               zlacz(" fo:font-size=\"14pt\"", GRUBO), "2"),
        akapit("Loesungstitel", "Lösungstitel",
               zlacz(" fo:margin-top=\"3mm\" fo:padding-top=\"2mm\" fo:border-top=\"0.2mm solid #000000\"", RAZEM),
               GRUBO, "3", tabulator_na_koncu()),
        akapit("Loesung", "Lösung", zlacz(" fo:margin-bottom=\"0mm\"", RAZEM), "", "", tabulator_na_koncu()),
        akapit("Hinweis", "Hinweis", RAZEM, zlacz(" fo:font-size=\"", pt(HINWEIS_PT), "\"")),
        akapit("Abbildung", "Abbildung", " fo:margin-bottom=\"1mm\" fo:line-height=\"100%\"", ""),
        akapit("Tabelleninhalt", "Tabelleninhalt", " fo:margin-bottom=\"0mm\" fo:text-align=\"center\"", ""),
        akapit("Kopfzeile", "Kopfzeile", " fo:margin-bottom=\"0mm\"", zlacz(" fo:font-size=\"", pt(HINWEIS_PT), "\""), "",
               tabulator_na_koncu()),
        akapit("Fusszeile", "Fußzeile", " fo:margin-bottom=\"0mm\" fo:text-align=\"center\"",
               zlacz(" fo:font-size=\"", pt(HINWEIS_PT), "\"")),
        "<style:style style:name=\"Betont\" style:family=\"text\"><style:text-properties", GRUBO,
        "/></style:style>\n"
        "<style:style style:name=\"Gruppe\" style:family=\"text\"><style:text-properties fo:font-size=\"14pt\"", GRUBO,
        "/></style:style>\n", rysunek::styl_indeksu_odf(),
        lista("Loesungsliste", "Lösungsliste",
              "<text:list-level-style-bullet text:level=\"1\" text:bullet-char=\"•\">"),
        lista("Schrittliste", "Schrittliste",
              "<text:list-level-style-number text:level=\"1\" style:num-suffix=\".\" style:num-format=\"1\">"),
        rysunek::styl_napisow_odf(), rysunek::style_szkicu_odf());
}

// One master page per group's tasks and per group's solutions: the heading
// and the group in the header, the page number in the footer.
std::string strony_wzorcowe(const Arkusz& a, CzescArkusza czesc) {
    // Page number and page count are fields. The 1 inside each is just the text stored with the
    // field, which the office program replaces when it lays out the pages.
    const std::string stopka =
        "<style:footer><text:p text:style-name=\"Fusszeile\">Seite <text:page-number text:select-page=\"current\">1"
        "</text:page-number> von <text:page-count>1</text:page-count></text:p></style:footer>";
    std::string w = zlacz("<style:master-page style:name=\"Standard\" style:page-layout-name=\"A4\">", stopka,
                          "</style:master-page>\n");
    for (size_t g = 0; g < a.grupy.size(); ++g)
        for (const bool rozwiazania : {false, true}) {
            // Leaves out the pages of the part that is not asked for, by the same rule as
            // Tresc::xml. Two groups with both parts give Gruppe_A, Loesungen_A, Gruppe_B and
            // Loesungen_B; with zadania alone, Gruppe_A and Gruppe_B remain.
            if ((rozwiazania && czesc == CzescArkusza::zadania) || (!rozwiazania && czesc == CzescArkusza::rozwiazania))
                continue;
            // Escaped once here, so that it can go into the header as it stands.
            const std::string tytul = ucieczka_xml(rozwiazania ? zlacz("Lösungen – ", a.titel) : a.titel);
            w += zlacz("<style:master-page style:name=\"", rozwiazania ? "Loesungen_" : "Gruppe_", nazwa_grupy(g),
                       "\" style:display-name=\"", rozwiazania ? "Lösungen " : "Gruppe ", nazwa_grupy(g),
                       "\" style:page-layout-name=\"A4\"><style:header><text:p text:style-name=\"Kopfzeile\">", tytul,
                       a.grupy.size() > 1 ? zlacz("<text:tab/>Gruppe ", nazwa_grupy(g)) : "", "</text:p></style:header>",
                       stopka, "</style:master-page>\n");
        }
    return w;
}

std::string styles_xml(const Arkusz& a, CzescArkusza czesc) {
    // Header and footer differ in the element's name and in the side of the gap: the header has it
    // below, the footer above, each time towards the body. With dynamic spacing off the gap keeps
    // its size, and the body its place.
    const auto kraniec = [](const char* co, const char* odstep) {
        return zlacz("<style:", co, "-style><style:header-footer-properties fo:min-height=\"", mm(STOPKA_MM), "\" ",
                     odstep, "=\"", mm(ODSTEP_STOPKI_MM), "\" style:dynamic-spacing=\"false\"/></style:", co, "-style>");
    };
    // The page layout A4 is written ahead of the master pages that name it. It holds the small
    // outer margin only; the header and footer properties inside it supply the rest of the
    // vertical margin.
    return zlacz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles", odf::PRZESTRZENIE,
                 " office:version=\"", odf::WERSJA,
                 "\">\n<office:font-face-decls><style:font-face style:name=\"DejaVu Sans\" svg:font-family=\"'DejaVu "
                 "Sans'\" style:font-family-generic=\"swiss\" style:font-pitch=\"variable\"/></office:font-face-decls>\n"
                 "<office:styles>\n",
                 style_nazwane(),
                 "</office:styles>\n<office:automatic-styles>\n<style:page-layout style:name=\"A4\">"
                 "<style:page-layout-properties fo:page-width=\"",
                 mm(STRONA_SZER_MM), "\" fo:page-height=\"", mm(STRONA_WYS_MM),
                 "\" style:print-orientation=\"portrait\" fo:margin-top=\"", mm(MARGINES_ODF_MM),
                 "\" fo:margin-bottom=\"", mm(MARGINES_ODF_MM), "\" fo:margin-left=\"", mm(MARGINES_POZIOMY_MM),
                 "\" fo:margin-right=\"", mm(MARGINES_POZIOMY_MM), "\"/>", kraniec("header", "fo:margin-bottom"),
                 kraniec("footer", "fo:margin-top"), "</style:page-layout>\n</office:automatic-styles>\n<office:master-styles>\n",
                 strony_wzorcowe(a, czesc), "</office:master-styles>\n</office:document-styles>\n");
}

// Fits element text and double-quoted attributes alike, since quotation marks are escaped as well.
std::string tekst(const std::string& t) { return ucieczka_xml(t); }
// The leading tab sends the points to the right edge, so the paragraph's style needs the stop from
// tabulator_na_koncu. The text style Punkte is registered only when the sheet shows points, which
// is why callers ask for a_.punkte first. Its normal weight keeps the points from turning bold
// inside a heading.
std::string punkty(const std::string& t) {
    return zlacz("<text:tab/><text:span text:style-name=\"Punkte\">", ucieczka_xml(t), "</text:span>");
}
std::string betont(const std::string& t) {
    return zlacz("<text:span text:style-name=\"Betont\">", rysunek::tekst_odf(t), "</text:span>");
}

// The body, collecting the automatic styles it needs on the way.
class Tresc {
public:
    // The sheet is kept by reference and has to outlive this object. tytul_ is stored already
    // escaped and is inserted directly; passing it through tekst() again would escape its
    // ampersands twice.
    Tresc(const Arkusz& a, const Stan& s, CzescArkusza czesc)
        : a_(a), czesc_(czesc), grupy_(zawartosc_arkusza(a, s)), tytul_(tekst(a.titel)) {
        if (a.punkte)
            styl("<style:style style:name=\"Punkte\" style:family=\"text\"><style:text-properties"
                 " fo:font-weight=\"normal\" style:font-weight-asian=\"normal\"/></style:style>\n");
    }

    // To be called once per object, as a second call would append the whole body to w_ again. The
    // tasks of all groups come before the first solution, so the solutions form one block at the
    // end that can be taken off the printed stack.
    std::string xml() {
        if (czesc_ != CzescArkusza::rozwiazania)
            for (size_t g = 0; g < grupy_.size(); ++g) grupa(g);
        if (czesc_ != CzescArkusza::zadania)
            for (size_t g = 0; g < grupy_.size(); ++g) rozwiazania(g);
        // The style buffers are read only now, after the walk has filled them, although they stand
        // ahead of the body in the file. Assembling the head before the loops would lose each
        // style the body asks for.
        return zlacz("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content", odf::PRZESTRZENIE,
                     " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" office:version=\"", odf::WERSJA,
                     "\">\n<office:automatic-styles>\n", style_, odf_.style_automatyczne(),
                     rysunek::styl_indeksu_odf(rysunek::STYL_INDEKSU_RYSUNKU_ODF),
                     szkice_ ? rysunek::style_automatyczne_szkicu_odf() : "",
                     "</office:automatic-styles>\n<office:body>\n<office:text>\n", w_,
                     "</office:text>\n</office:body>\n</office:document-content>\n");
    }

private:
    bool kilka() const { return a_.grupy.size() > 1; }

    void styl(const std::string& s) {
        // Repeated requests are dropped by comparing the whole definition, not the name. Two
        // different definitions under one name would both be written, so whatever varies in a
        // style, such as a width or a height, has to be part of its name.
        if (zdefiniowane_.insert(s).second) style_ += s;
    }
    // A paragraph style of the parent with a page break, a master page.
    std::string wariant(const std::string& rodzic, bool nowa_strona, const std::string& strona = "") {
        // Three outcomes: with neither a break nor a master page the parent itself serves;
        // Aufgabentitel with a break becomes Aufgabentitel_Neu; Blatttitel with the page Gruppe_A
        // becomes Blatttitel_Gruppe_A. Naming a master page brings the break with it, even when
        // nowa_strona is false.
        if (!nowa_strona && strona.empty()) return rodzic;
        const std::string nazwa = strona.empty() ? zlacz(rodzic, "_Neu") : zlacz(rodzic, "_", strona);
        styl(zlacz("<style:style style:name=\"", nazwa, "\" style:family=\"paragraph\" style:parent-style-name=\"", rodzic,
                   "\"", strona.empty() ? "" : zlacz(" style:master-page-name=\"", strona, "\""),
                   "><style:paragraph-properties fo:break-before=\"page\"/></style:style>\n"));
        return nazwa;
    }

    void akapit(const std::string& styl_akapitu, const std::string& xml) {
        // Takes finished XML, so plain text has to pass through tekst() or betont() before it gets
        // here.
        w_ += zlacz("<text:p text:style-name=\"", styl_akapitu, "\">", xml, "</text:p>\n");
    }

    // A sheet's head, on a new page of the master page `strona`.
    void naglowek(const std::string& strona, const std::string& tytul, const std::string& dodatek) {
        // Both tytul and dodatek are finished XML. The switch of master page is what puts the
        // right group into the header from this page on, and it needs a page of exactly that name
        // from strony_wzorcowe.
        w_ += zlacz("<text:h text:style-name=\"", wariant("Blatttitel", true, strona), "\" text:outline-level=\"1\">",
                    tytul, dodatek, "</text:h>\n");
    }

    void grupa(size_t g) {
        // The group's letter is shown only where there are several groups; a single group still
        // uses the master page Gruppe_A.
        naglowek(zlacz("Gruppe_", nazwa_grupy(g)), tytul_,
                 kilka() ? zlacz("<text:tab/><text:span text:style-name=\"Gruppe\">Gruppe ", nazwa_grupy(g), "</text:span>")
                         : std::string());
        // The head's last line keeps the gap to the first task.
        const std::vector<std::vector<std::string>> test = wiersze_testu(a_, g);
        // The style Name has the larger gap below it, Testzeile has not. Without test lines this
        // line is the last of the head and takes Name itself; otherwise the loop below gives Name
        // to the last test line. The total of points stands here only when the sheet is not a
        // class test.
        akapit(test.empty() ? "Name" : "Testzeile",
               zlacz(tekst(POLE_NAME), "<text:s text:c=\"3\"/>", tekst(POLE_KLASSE), "<text:s text:c=\"3\"/>",
                     tekst(POLE_DATUM), a_.punkte && !a_.test ? punkty(pole_punktow(a_.punkte_grup[g])) : std::string()));
        for (size_t w = 0; w < test.size(); ++w) {
            std::string xml;
            // Runs of blanks in the XML would collapse into one, so wider gaps are written as a
            // counted space element.
            for (size_t i = 0; i < test[w].size(); ++i) xml += zlacz(i > 0 ? "<text:s text:c=\"5\"/>" : "", tekst(test[w][i]));
            akapit(w + 1 == test.size() ? "Name" : "Testzeile", xml);
        }
        for (size_t i = 0; i < grupy_[g].zadania.size(); ++i) zadanie(grupy_[g].zadania[i], g, i);
    }

    std::string akapity_zadania(const TrescZadania& t) const {
        std::string w;
        for (const Akapit& a : t.akapity) {
            std::string xml;
            // Fragments are joined without a separator, so the blanks between them have to be in
            // their own texts.
            for (const Fragment& f : a) xml += f.wyrozniony ? betont(f.tekst) : rysunek::tekst_odf(f.tekst);
            w += zlacz("<text:p text:style-name=\"Aufgabe\">", xml, "</text:p>\n");
        }
        return w;
    }

    std::string szkice(const RysunekZadania& r, const std::string& nazwa) {
        // Tells xml() to add the automatic styles of the sketches, which a sheet without a sketch
        // does not carry.
        szkice_ = true;
        std::string grupy;
        // A single sketch keeps the name it is given; several are numbered, as in Skizze A1.1 and
        // Skizze A1.2, so that each drawing has a name of its own. The result is returned rather
        // than appended to w_ because obok() places it inside a table cell.
        for (size_t i = 0; i < r.szkice.size(); ++i)
            grupy += zlacz(i > 0 ? "<text:s text:c=\"4\"/>" : "",
                           rysunek::szkic_odf(r.szkice[i], zlacz(nazwa, r.szkice.size() > 1 ? zlacz(".", std::to_string(i + 1)) : "")));
        return zlacz("<text:p text:style-name=\"Abbildung\">", grupy, "</text:p>\n<text:p text:style-name=\"Hinweis\">",
                     rysunek::PODPIS_SZKICU, "</text:p>\n");
    }

    // The task's text beside its sketch: a table of two columns without lines.
    void obok(const ZadanieArkusza& za, const std::string& nazwa, double szer_szkicu) {
        // The gap belongs to the sketch's column, where it becomes the cell's left padding, so the
        // two columns add up to the full text width. With a text of 170 mm, a sketch of 60 mm and
        // a gap of 4 mm they would be 106 mm and 64 mm.
        const std::string kolumna_tekstu = mm(TEKST_SZER_MM - szer_szkicu - ODSTEP_SZKICU_MM);
        const std::string kolumna_szkicu = mm(szer_szkicu + ODSTEP_SZKICU_MM);
        // These three definitions are the same for each task, so fixed names suffice and styl()
        // writes them once. The table is kept with the next paragraph, which is the answer room,
        // and its row is not split across pages.
        styl(zlacz("<style:style style:name=\"Zeile\" style:family=\"table\"><style:table-properties style:width=\"",
                   mm(TEKST_SZER_MM), "\" table:align=\"left\" fo:keep-with-next=\"always\""
                   " style:may-break-between-rows=\"false\"/></style:style>\n"
                   "<style:style style:name=\"Zelle\" style:family=\"table-cell\"><style:table-cell-properties"
                   " fo:padding=\"0mm\" fo:border=\"none\" style:vertical-align=\"top\"/></style:style>\n"
                   "<style:style style:name=\"Zelle_Skizze\" style:family=\"table-cell\"><style:table-cell-properties"
                   " fo:padding=\"0mm\" fo:padding-left=\"", mm(ODSTEP_SZKICU_MM),
                   "\" fo:border=\"none\" style:vertical-align=\"top\"/></style:style>\n"));
        // The width is part of the name: tasks with equally wide sketches share a column style,
        // and different widths do not clash.
        for (const std::string& k : {kolumna_tekstu, kolumna_szkicu})
            styl(zlacz("<style:style style:name=\"Spalte_", k, "\" style:family=\"table-column\">"
                       "<style:table-column-properties style:column-width=\"", k, "\"/></style:style>\n"));
        // The sketch takes its name from what follows the blank in nazwa: "Aufgabe B3" gives
        // "Skizze B3". Without a blank, find() returns npos, which plus 1 wraps to 0, and the
        // whole name is used.
        w_ += zlacz("<table:table table:name=\"", tekst(nazwa), "\" table:style-name=\"Zeile\">"
                    "<table:table-column table:style-name=\"Spalte_", kolumna_tekstu,
                    "\"/><table:table-column table:style-name=\"Spalte_", kolumna_szkicu,
                    "\"/>\n<table:table-row><table:table-cell table:style-name=\"Zelle\" office:value-type=\"string\">\n",
                    akapity_zadania(za.tresc),
                    "</table:table-cell><table:table-cell table:style-name=\"Zelle_Skizze\" office:value-type=\"string\">\n",
                    szkice(za.rysunek, zlacz("Skizze ", nazwa.substr(nazwa.find(' ') + 1))),
                    "</table:table-cell></table:table-row>\n</table:table>\n");
    }

    void zadanie(const ZadanieArkusza& za, size_t g, size_t i) {
        const Zadanie& z = *za.zadanie;
        // The letter keeps names apart across groups, since each group numbers its tasks from 1:
        // the second task of group B is B2 in the names of its table and drawings, but plain
        // "Aufgabe 2" in the heading.
        const std::string nr = zlacz(nazwa_grupy(g), std::to_string(i + 1));
        w_ += zlacz("<text:h text:style-name=\"", wariant("Aufgabentitel", za.nowa_strona),
                    "\" text:outline-level=\"2\">Aufgabe ", std::to_string(i + 1),
                    a_.punkte ? punkty(tekst_punktow(z.punkte)) : std::string(), "</text:h>\n");
        // A width above 0 means the sketch goes beside the text; otherwise the text takes the full
        // width and the sketch follows below it.
        const double szer = szerokosc_szkicu_obok(za.rysunek);
        if (szer > 0) {
            obok(za, zlacz("Aufgabe ", nr), szer);
        } else {
            w_ += akapity_zadania(za.tresc);
            // A sketch marked for the solution is held back here and written by rozwiazanie()
            // instead.
            if (!za.rysunek.szkic_w_rozwiazaniu) w_ += szkice(za.rysunek, zlacz("Skizze ", nr));
        }
        // A room of its own height: an automatic style per height.
        const std::string wysokosc = mm(za.platz_mm);
        const std::string nazwa = zlacz("Antwortraum_", wysokosc);
        // The room is a single paragraph whose line is as high as the room, inside the frame
        // inherited from Antwortraum. With the height in its name, rooms of equal height share one
        // style.
        styl(zlacz("<style:style style:name=\"", nazwa,
                   "\" style:family=\"paragraph\" style:parent-style-name=\"Antwortraum\">"
                   "<style:paragraph-properties fo:line-height=\"",
                   wysokosc, "\"/></style:style>\n"));
        akapit(nazwa, a_.karos ? karos(za.platz_mm, nr) : "");
    }

    // Squared paper: thin grey lines every 5 mm across the room, one group in its line.
    std::string karos(double wysokosc, const std::string& nr) {
        // The grid is anchored as a character and aligned to the top of its line, so it fills the
        // paragraph's one tall line and moves along with the room when text above it changes.
        styl("<style:style style:name=\"Karo\" style:family=\"graphic\"><style:graphic-properties draw:stroke=\"solid\""
             " svg:stroke-width=\"0.15mm\" svg:stroke-color=\"#888888\" draw:fill=\"none\" draw:shadow=\"hidden\"/>"
             "</style:style>\n"
             "<style:style style:name=\"Karos\" style:family=\"graphic\"><style:graphic-properties draw:stroke=\"none\""
             " draw:fill=\"none\" style:vertical-pos=\"top\" style:vertical-rel=\"line\"/></style:style>\n");
        // The frame of Antwortraum takes 0.2 mm on either side.
        const double szer = TEKST_SZER_MM - 0.4;
        std::string w;
        const auto linia = [&](double x1, double y1, double x2, double y2) {
            w += zlacz("<draw:line draw:style-name=\"Karo\" svg:x1=\"", mm(x1), "\" svg:y1=\"", mm(y1), "\" svg:x2=\"",
                       mm(x2), "\" svg:y2=\"", mm(y2), "\"/>");
        };
        // Lines start one square in and stop at least half a millimetre before the far edge, so
        // that none falls on the frame. In a room 40 mm high with 5 mm squares they lie at 5, 10
        // and so on to 35, as 40 is not below 39.5.
        for (double x = KARO_MM; x < szer - 0.5; x += KARO_MM) linia(x, 0, x, wysokosc);
        for (double y = KARO_MM; y < wysokosc - 0.5; y += KARO_MM) linia(0, y, szer, y);
        return zlacz("<draw:g draw:style-name=\"Karos\" text:anchor-type=\"as-char\" draw:name=\"Karos ", nr, "\">", w,
                     "</draw:g>");
    }

    void rozwiazania(size_t g) {
        naglowek(zlacz("Loesungen_", nazwa_grupy(g)), "Lösungen",
                 zlacz("<text:tab/>", tytul_, kilka() ? zlacz(" – Gruppe ", nazwa_grupy(g)) : ""));
        // The seed and its command concern the whole sheet, so they are stated once, at the first
        // group's solutions, and only when the triangles were drawn.
        if (g == 0 && a_.ziarno) akapit("Hinweis", tekst(opis_powtorki(a_.powtorka)));
        if (a_.punkte) akapit("Hinweis", tekst(suma_punktow(a_.punkte_grup[g])));
        if (a_.test) klucz(a_.punkte_grup[g], g);
        for (size_t i = 0; i < grupy_[g].zadania.size(); ++i)
            rozwiazanie(grupy_[g].zadania[i], i, zlacz("Figur ", nazwa_grupy(g), std::to_string(i + 1)));
    }

    void klucz(int32_t suma, size_t g) {
        // The table's 154 mm are 7 columns of 22 mm, one for the row labels and six for grades.
        // Another number of grades would need the table's width and the repeat count of the
        // columns below changed together.
        styl("<style:style style:name=\"Noten\" style:family=\"table\"><style:table-properties style:width=\"154mm\""
             " table:align=\"left\" fo:margin-bottom=\"3mm\"/></style:style>\n"
             "<style:style style:name=\"Noten_Spalte\" style:family=\"table-column\"><style:table-column-properties"
             " style:column-width=\"22mm\"/></style:style>\n"
             "<style:style style:name=\"Noten_Zelle\" style:family=\"table-cell\"><style:table-cell-properties"
             " fo:padding=\"0.5mm\" fo:border=\"0.2mm solid #000000\"/></style:style>\n");
        akapit("Hinweis", NOTENSCHLUESSEL);
        const auto zelle = [](const std::string& t, bool grubo) {
            return zlacz("<table:table-cell table:style-name=\"Noten_Zelle\" office:value-type=\"string\"><text:p"
                         " text:style-name=\"Tabelleninhalt\">",
                         grubo ? betont(t) : tekst(t), "</text:p></table:table-cell>");
        };
        const auto progi = klucz_ocen(suma, a_.klucz);
        // Both rows grow in the same loop, which keeps each grade directly above its points.
        std::string oceny = zelle("Note", true), punkty_ocen = zelle("Punkte", true);
        for (const ProgOceny& p : progi) {
            oceny += zelle(std::to_string(p.ocena), true);
            punkty_ocen += zelle(tekst_progu(p), false);
        }
        w_ += zlacz("<table:table table:name=\"Notenschlüssel ", nazwa_grupy(g),
                    "\" table:style-name=\"Noten\"><table:table-column table:style-name=\"Noten_Spalte\" "
                    "table:number-columns-repeated=\"7\"/>\n<table:table-row>",
                    oceny, "</table:table-row>\n<table:table-row>", punkty_ocen, "</table:table-row>\n</table:table>\n");
    }

    // Empty on a sheet without points, so callers can append it without asking.
    std::string krok(int32_t n) const { return a_.punkte ? punkty(punkty_kroku(n)) : std::string(); }

    void rozwiazanie(const ZadanieArkusza& za, size_t i, const std::string& nazwa) {
        const Zadanie& z = *za.zadanie;
        const RysunekZadania& r = za.rysunek;
        w_ += zlacz("<text:h text:style-name=\"Loesungstitel\" text:outline-level=\"3\">", tekst(tytul_rozwiazania(z, i)),
                    a_.punkte ? punkty(tekst_punktow(z.punkte)) : std::string(), "</text:h>\n");
        for (const Czesc& c : z.czesci) {
            // Parts are written in the order of z.czesci. Three names have an output of their own
            // in this loop; a part with another name adds nothing here, as results are listed from
            // z.loesung further down.
            if (c.nazwa == PLANFIGUR && r.szkic_w_rozwiazaniu) {
                akapit("Loesung", zlacz(betont(PLANFIGUR), krok(c.punkte)));
                // "Figur A2" gives "Planfigur A2", which keeps the sketch's name apart from that
                // of the figure drawn to scale.
                w_ += szkice(r, zlacz("Planfigur ", nazwa.substr(nazwa.find(' ') + 1)));
            }
            if (c.nazwa == KONSTRUKTION)
                akapit("Loesung", zlacz(betont(KONSTRUKTION), " im Maßstab ", tekst(r.skala), krok(c.punkte)));
            if (c.nazwa == KONSTRUKTIONSBESCHREIBUNG) {
                akapit("Loesung", zlacz(betont(KONSTRUKTIONSBESCHREIBUNG), krok(c.punkte)));
                // The numbers of the steps come from the list style, so the sentences carry none
                // and a step added in between renumbers the rest.
                w_ += "<text:list text:style-name=\"Schrittliste\">\n";
                for (const rysunek::KrokKonstrukcji& k : r.kroki)
                    w_ += zlacz("<text:list-item><text:p text:style-name=\"Loesung\">", rysunek::tekst_odf(k.zdanie),
                                "</text:p></text:list-item>\n");
                w_ += "</text:list>\n";
            }
        }
        w_ += "<text:list text:style-name=\"Loesungsliste\">\n";
        // Each value is followed by its calculation in brackets and, when points are shown, by the
        // points for that step at the right edge.
        for (const Wartosc& v : z.loesung)
            w_ += zlacz("<text:list-item><text:p text:style-name=\"Loesung\">", betont(v.napis()), " (",
                        rysunek::tekst_odf(v.rachunek), ")", krok(v.punkte), "</text:p></text:list-item>\n");
        w_ += "</text:list>\n";
        akapit("Hinweis", tekst(opis_skali(r.skala, r.figury.size())));
        // Two figures stand side by side where the line holds both, as in the HTML page.
        std::string figury;
        // odf_ gathers the automatic styles of the figures as they are drawn, and xml() reads them
        // from it afterwards, so all figures have to go through this one object. A lone figure
        // keeps the plain name; two become, for example, Figur A1.1 and Figur A1.2. The blank
        // between them lets the line break there when both do not fit.
        for (size_t f = 0; f < r.figury.size(); ++f)
            figury += zlacz(f > 0 ? " " : "",
                            odf_.grupa(r.figury[f].uklad,
                                       r.figury.size() == 1 ? nazwa : zlacz(nazwa, ".", std::to_string(f + 1))));
        akapit("Abbildung", figury);
    }

    const Arkusz& a_;
    const CzescArkusza czesc_;
    // Built once in the constructor and only read afterwards; its entries point to the tasks
    // through za.zadanie.
    const std::vector<GrupaArkusza> grupy_;
    const std::string tytul_;
    // The body and the automatic style definitions, the latter in the order of first use.
    std::string w_, style_;
    std::set<std::string> zdefiniowane_;
    // Set by szkice() and read at the end by xml().
    bool szkice_ = false;
    rysunek::RysunkiOdf odf_;
};

}  // namespace

std::optional<std::string> dokument_odt(const Arkusz& a, const Stan& s, CzescArkusza czesc) {
    // Content and styles must be given the same czesc: a heading names the master page of its
    // group and part, and styles_xml defines those pages for the chosen part only. The sheet
    // outlives the temporary Tresc, whose text is complete when the call to xml() returns.
    return odf::pakiet_tekstu(Tresc(a, s, czesc).xml(), styles_xml(a, czesc),
                              odf::meta_xml(czesc == CzescArkusza::rozwiazania ? zlacz("Lösungen – ", a.titel) : a.titel,
                                            "dreiecke"));
}

}  // namespace dreiecke
