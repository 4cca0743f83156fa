/*
 * Turns a finished sketch, whose coordinates are already millimetres with y pointing down, into
 * OpenDocument markup. Two functions supply the styles and szkic_odf the shapes; they are tied
 * together only by style names written as strings, so both sides must change together. The
 * document needs both sets of styles, because the automatic ones refer to the dash and the parent
 * paragraph style in the common ones. Shapes follow one another as strokes, angle marks, dots and
 * labels, all inside one group.
 */
#include "export/szkic_odf.h"

#include <algorithm>
#include <cmath>

#include "arith/liczba_stala.h"
#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "export/teksty_indeksow.h"

namespace dreiecke::rysunek {

namespace {

std::string mm(double v) { return liczba_stala(v, 3) + "mm"; }
// 72 points make an inch of 25.4 mm, so the 2.8 mm lettering becomes about 7.94pt.
std::string pt(double mm) { return liczba_stala(mm * 72 / 25.4, 2) + "pt"; }

// A label's frame is wider than its measured text, so that the office
// program's own rounding never wraps it; the text keeps its anchor.
constexpr double ZAPAS_RAMKI = 1.1;
// The fixed half millimetre matters for short labels: a text 2 mm wide gets 2.7 mm, where the
// factor alone would add only 0.2 mm.
constexpr double ZAPAS_RAMKI_MM = 0.5;

// Each name must be one that style_automatyczne_szkicu_odf defines. SkizzeMass also draws the
// right-angle marks.
const char* styl_kreski(Kreska k) {
    return k == Kreska::bok ? "SkizzeSeite" : k == Kreska::pomocnicza ? "SkizzeHilfslinie" : "SkizzeMass";
}

const char* styl_napisu(Kotwica k) {
    return k == Kotwica::poczatek ? "Skizze_links" : k == Kotwica::srodek ? "Skizze_mitte" : "Skizze_rechts";
}

// `reszta` is pasted inside the open graphic-properties tag, so it must begin with a space and
// hold whole attributes.
std::string kreska_odf(const char* styl, const char* grubosc, const char* reszta = "") {
    return zlacz("<style:style style:name=\"", styl, "\" style:family=\"graphic\"><style:graphic-properties svg:stroke-width=\"",
                 grubosc, "\" svg:stroke-color=\"#000000\" draw:fill=\"none\" draw:shadow=\"hidden\"", reszta,
                 "/></style:style>\n");
}

}  // namespace

// Zero margins and a line height of 100% add no space above the text, which keeps a label near the
// top edge that ramka gives its frame.
std::string style_szkicu_odf() {
    return zlacz("<draw:stroke-dash draw:name=\"Skizze_Strich\" draw:display-name=\"Skizze Strich\" draw:style=\"rect\""
                 " draw:dots1=\"1\" draw:dots1-length=\"1.2mm\" draw:distance=\"0.8mm\"/>\n"
                 "<style:style style:name=\"Skizzenbeschriftung\" style:family=\"paragraph\"><style:paragraph-properties"
                 " fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" fo:margin-left=\"0mm\" fo:margin-right=\"0mm\""
                 " fo:line-height=\"100%\"/><style:text-properties style:font-name=\"DejaVu Sans\" fo:font-size=\"",
                 pt(PISMO_SZKICU_MM), "\" fo:color=\"#000000\"/></style:style>\n");
}

std::string style_automatyczne_szkicu_odf() {
    std::string w =
        zlacz("<style:style style:name=\"SkizzeGruppe\" style:family=\"graphic\"><style:graphic-properties"
              " draw:stroke=\"none\" draw:fill=\"none\" style:vertical-pos=\"top\" style:vertical-rel=\"baseline\"/>"
              "</style:style>\n",
              kreska_odf("SkizzeSeite", "0.4mm", " draw:stroke=\"solid\" svg:stroke-linecap=\"round\""),
              kreska_odf("SkizzeHilfslinie", "0.25mm", " draw:stroke=\"dash\" draw:stroke-dash=\"Skizze_Strich\""),
              kreska_odf("SkizzeMass", "0.2mm", " draw:stroke=\"solid\""),
              "<style:style style:name=\"SkizzePunkt\" style:family=\"graphic\"><style:graphic-properties"
              " draw:stroke=\"none\" draw:fill=\"solid\" draw:fill-color=\"#000000\" draw:shadow=\"hidden\"/>"
              "</style:style>\n"
              "<style:style style:name=\"SkizzeRahmen\" style:family=\"graphic\"><style:graphic-properties"
              " draw:stroke=\"none\" draw:fill=\"none\" fo:border=\"none\" fo:padding=\"0mm\" fo:margin-left=\"0mm\""
              " fo:margin-right=\"0mm\" fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" draw:shadow=\"hidden\"/>"
              "</style:style>\n");
    // The three label styles differ in alignment alone. Font and size are repeated from the parent
    // style, so a change to either belongs in both places.
    for (const auto& [nazwa, wyrownanie] : {std::pair{"Skizze_links", "start"}, std::pair{"Skizze_mitte", "center"},
                                            std::pair{"Skizze_rechts", "end"}})
        w += zlacz("<style:style style:name=\"", nazwa,
                   "\" style:family=\"paragraph\" style:parent-style-name=\"Skizzenbeschriftung\">"
                   "<style:paragraph-properties fo:text-align=\"",
                   wyrownanie, "\"/><style:text-properties style:font-name=\"DejaVu Sans\" fo:font-size=\"",
                   pt(PISMO_SZKICU_MM), "\" fo:color=\"#000000\"/></style:style>\n");
    return w;
}

std::string szkic_odf(const Szkic& s, const std::string& nazwa) {
    std::string w;
    for (const KreskaSzkicu& k : s.kreski)
        w += zlacz("<draw:line draw:style-name=\"", styl_kreski(k.rodzaj), "\" svg:x1=\"", mm(k.x1), "\" svg:y1=\"",
                   mm(k.y1), "\" svg:x2=\"", mm(k.x2), "\" svg:y2=\"", mm(k.y2), "\"/>\n");
    for (const KatSzkicu& k : s.katy) {
        // The box starts inside out, so the first corner sets all four bounds.
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int i = 0; i < 3; ++i) {
            x0 = std::min(x0, k.x[i]), x1 = std::max(x1, k.x[i]);
            y0 = std::min(y0, k.y[i]), y1 = std::max(y1, k.y[i]);
        }
        // The viewBox counts thousandths of a millimetre from the box's own corner, which lets the
        // points be whole numbers. A mark 2.5 mm wide has a viewBox 2500 wide, so its points are
        // drawn at true scale.
        const auto tysieczne = [](double v) { return std::to_string(std::lround(v * 1000)); };
        std::string punkty;
        for (int i = 0; i < 3; ++i) punkty += zlacz(i ? " " : "", tysieczne(k.x[i] - x0), ",", tysieczne(k.y[i] - y0));
        w += zlacz("<draw:polyline draw:style-name=\"SkizzeMass\" svg:x=\"", mm(x0), "\" svg:y=\"", mm(y0),
                   "\" svg:width=\"", mm(x1 - x0), "\" svg:height=\"", mm(y1 - y0), "\" svg:viewBox=\"0 0 ",
                   tysieczne(x1 - x0), " ", tysieczne(y1 - y0), "\" draw:points=\"", punkty, "\"/>\n");
    }
    // A circle is placed by the top left of its box, not its centre, hence the shift by the radius
    // of 0.6 mm.
    for (const KropkaSzkicu& k : s.kropki)
        w += zlacz("<draw:circle draw:style-name=\"SkizzePunkt\" svg:x=\"", mm(k.x - 0.6), "\" svg:y=\"", mm(k.y - 0.6),
                   "\" svg:width=\"1.200mm\" svg:height=\"1.200mm\"/>\n");
    for (const NapisSzkicu& n : s.napisy) {
        const RamkaNapisu r = ramka(n);
        const double szer = (r.x1 - r.x0) * ZAPAS_RAMKI + ZAPAS_RAMKI_MM;
        // The left edge is worked out again from the anchor, since r.x0 belongs to the narrower
        // measured box. A centred text 10 mm wide at x = 20 gets a frame of 11.5 mm starting at
        // 14.25; anchored at its end, the frame starts at 8.5 and still ends at 20. The paragraph
        // style aligns the text to the same anchor, so the slack falls on the free side.
        const double x0 = n.kotwica == Kotwica::poczatek ? n.x : n.kotwica == Kotwica::srodek ? n.x - szer / 2 : n.x - szer;
        w += zlacz("<draw:frame draw:style-name=\"SkizzeRahmen\" svg:x=\"", mm(x0), "\" svg:y=\"", mm(r.y0),
                   "\" svg:width=\"", mm(szer), "\" svg:height=\"", mm(r.y1 - r.y0),
                   "\"><draw:text-box><text:p text:style-name=\"", styl_napisu(n.kotwica), "\">", tekst_odf(n.tekst, STYL_INDEKSU_RYSUNKU_ODF),
                   "</text:p></draw:text-box></draw:frame>\n");
    }
    // The name goes into an attribute and is therefore escaped. A sketch without content still
    // gives a well-formed, empty group.
    return zlacz("<draw:g draw:style-name=\"SkizzeGruppe\" text:anchor-type=\"as-char\" draw:name=\"", ucieczka_xml(nazwa),
                 "\">\n", w, "</draw:g>");
}

}  // namespace dreiecke::rysunek
