/*
 * Writes a laid-out picture as OpenDocument drawing markup and collects the styles this markup
 * refers to. RysunkiOdf::grupa writes the label frames, then visits the drawn elements with a
 * Grupa, which appends their shapes to the same string. Label styles are registered in style_
 * along the way, so style_automatyczne has to be called after the last grupa; called earlier, it
 * misses styles that later labels name. One RysunkiOdf serves all pictures of a document, which
 * keeps the style names unique and shared.
 */
#include "export/rysunek_odf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "export/teksty_indeksow.h"

namespace dreiecke::rysunek {

namespace {

// Places to a thousandth of a millimetre, far below what an office program
// keeps (a hundredth).
std::string liczba(double v, int miejsca) {
    // With three places the limit is 0.0005, so -0.0004 becomes 0 and prints as "0.000", while
    // -0.0006 stays and prints as "-0.001".
    if (std::fabs(v) < 0.5 * std::pow(10.0, -miejsca)) v = 0;   // no "-0.000"
    char buf[48];
    // to_chars ignores the locale, so the decimal separator is a point on every system, as the XML
    // lengths require.
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, miejsca);
    return std::string(buf, wynik.ptr);
}
std::string mm(double v) { return liczba(v, 3) + "mm"; }
// An inch is 72 points or 25.4 mm: 3 mm gives "8.50pt".
std::string pt_z_mm(double v) { return liczba(v * 72 / 25.4, 2) + "pt"; }

// The labels' frames are wider than the measured text, so that an office
// program's own rounding never wraps a line.
constexpr double ZAPAS_RAMKI = 1.1;
// The fixed part serves short labels: a 2 mm text gets 2.7 mm, where the factor alone would add
// just 0.2 mm.
constexpr double ZAPAS_RAMKI_MM = 0.5;

// Visitor for the elements of a picture: each kind held by Rysowany needs an overload here, or
// std::visit does not compile. It keeps a reference to the layout, which must outlive it.
class Grupa {
public:
    // The prefix is escaped once here, so the operators paste it unchanged and escape the
    // element's own name.
    Grupa(const Rozmieszczenie& r, const std::string& nazwa) : r_(r), przedrostek_(ucieczka_xml(nazwa + "-")) {}

    void operator()(const Kropka& p) {
        const double srednica = 2 * SVG_PROMIEN_MM;
        // A circle is placed by the upper left corner of its box, hence the radius taken off the
        // centre on both axes.
        w += zlacz("<draw:circle draw:style-name=\"Punkt\" draw:name=\"", przedrostek_, ucieczka_xml(p.nazwa), "\" svg:x=\"",
                   mm(x(p.x) - SVG_PROMIEN_MM), "\" svg:y=\"", mm(y(p.y) - SVG_PROMIEN_MM), "\" svg:width=\"",
                   mm(srednica), "\" svg:height=\"", mm(srednica), "\"/>\n");
    }
    void operator()(const Linia& l) { linia("Strecke", l.nazwa, l.x1, l.y1, l.x2, l.y2); }
    // Thin as a right angle's mark.
    void operator()(const LiniaPomocnicza& l) { linia("Winkel", l.nazwa, l.x1, l.y1, l.x2, l.y2); }
    // The polyline's points in thousandths of a millimetre within its box.
    void operator()(const ZnakKata& k) {
        // Starting from reversed infinities lets the first point set all four bounds. The box is
        // taken after conversion to page millimetres, so x0 and y0 are its upper left corner
        // whichever way the conversion turns an axis.
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int i = 0; i < 3; ++i) {
            x0 = std::min(x0, x(k.x[i]));
            x1 = std::max(x1, x(k.x[i]));
            y0 = std::min(y0, y(k.y[i]));
            y1 = std::max(y1, y(k.y[i]));
        }
        // The viewBox uses the same thousandths as the points, so the drawing is not scaled: a box
        // 2.5 mm wide has a viewBox width of 2500, and its rightmost point lies at 2500.
        const auto tysieczne = [](double v) { return std::to_string(std::lround(v * 1000)); };
        std::string punkty;
        for (int i = 0; i < 3; ++i)
            punkty += zlacz(i ? " " : "", tysieczne(x(k.x[i]) - x0), ",", tysieczne(y(k.y[i]) - y0));
        w += zlacz("<draw:polyline draw:style-name=\"Winkel\" draw:name=\"", przedrostek_, ucieczka_xml(k.nazwa), "\" svg:x=\"",
                   mm(x0), "\" svg:y=\"", mm(y0), "\" svg:width=\"", mm(x1 - x0), "\" svg:height=\"", mm(y1 - y0),
                   "\" svg:viewBox=\"0 0 ", tysieczne(x1 - x0), " ", tysieczne(y1 - y0), "\" draw:points=\"", punkty,
                   "\"/>\n");
    }

    // The markup so far, in call order; grupa also puts its label frames here directly.
    std::string w;

private:
    void linia(const char* styl, const std::string& nazwa, double x1, double y1, double x2, double y2) {
        w += zlacz("<draw:line draw:style-name=\"", styl, "\" draw:name=\"", przedrostek_, ucieczka_xml(nazwa), "\" svg:x1=\"",
                   mm(x(x1)), "\" svg:y1=\"", mm(y(y1)), "\" svg:x2=\"", mm(x(x2)), "\" svg:y2=\"", mm(y(y2)), "\"/>\n");
    }
    double x(double v) const { return r_.x_mm(v); }
    double y(double v) const { return r_.y_mm(v); }

    const Rozmieszczenie& r_;
    std::string przedrostek_;   // shape names are unique in the document
};

// Writer gives drawing shapes no named styles: theirs are automatic.
std::string style_ksztaltow() {
    // The group stands in its paragraph's line like a character, its top on the
    // line's: the paragraph is as high as the figure, and the text flows around
    // it as around a letter. The shapes in it keep their places within it.
    constexpr char W_WIERSZU[] = " style:vertical-pos=\"top\" style:vertical-rel=\"baseline\"";
    // The shapes refer to these styles by literal name, so a name changed here must change in
    // Grupa and grupa too.
    return zlacz(
        "<style:style style:name=\"Figur\" style:family=\"graphic\"><style:graphic-properties draw:stroke=\"none\""
        " draw:fill=\"none\"",
        W_WIERSZU,
        "/></style:style>\n"
        "<style:style style:name=\"Strecke\" style:family=\"graphic\"><style:graphic-properties draw:stroke=\"solid\""
        " svg:stroke-width=\"",
        mm(SVG_GRUBOSC_MM),
        "\" svg:stroke-color=\"#000000\" svg:stroke-linecap=\"round\" draw:fill=\"none\" draw:shadow=\"hidden\"/>"
        "</style:style>\n"
        "<style:style style:name=\"Winkel\" style:family=\"graphic\"><style:graphic-properties draw:stroke=\"solid\""
        " svg:stroke-width=\"",
        mm(SVG_GRUBOSC_MM / 2),
        "\" svg:stroke-color=\"#000000\" draw:fill=\"none\" draw:shadow=\"hidden\"/></style:style>\n"
        "<style:style style:name=\"Punkt\" style:family=\"graphic\"><style:graphic-properties draw:stroke=\"none\""
        " draw:fill=\"solid\" draw:fill-color=\"#000000\" draw:shadow=\"hidden\"/></style:style>\n"
        "<style:style style:name=\"Beschriftungsrahmen\" style:family=\"graphic\"><style:graphic-properties"
        " draw:stroke=\"none\" draw:fill=\"none\" fo:border=\"none\" fo:padding=\"0mm\" fo:margin-left=\"0mm\""
        " fo:margin-right=\"0mm\" fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" draw:shadow=\"hidden\"/>"
        "</style:style>\n");
}

}  // namespace

// The automatic label styles inherit from this one and override size and colour alone, so the
// margins, line height and font set here reach every label.
std::string styl_napisow_odf() {
    return zlacz("<style:style style:name=\"Beschriftung\" style:family=\"paragraph\"><style:paragraph-properties"
                 " fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\" fo:margin-left=\"0mm\" fo:margin-right=\"0mm\""
                 " fo:line-height=\"100%\"/><style:text-properties style:font-name=\"DejaVu Sans\" fo:font-size=\"",
                 pt_z_mm(PISMO_MM), "\" fo:color=\"#000000\"/></style:style>\n");
}

std::string RysunkiOdf::styl_napisu(double pismo, bool uwaga) {
    // The key is built from the printed size, so sizes that agree to a hundredth of a point share
    // one style.
    const std::string klucz = zlacz(pt_z_mm(pismo), uwaga ? " #b00000" : " #000000");
    auto [it, nowy] = style_.try_emplace(klucz);
    // The new entry is already counted by size(), so numbering starts at Beschriftung1 and never
    // meets the parent's plain name.
    if (nowy) it->second = zlacz("Beschriftung", std::to_string(style_.size()));
    return it->second;
}

std::string RysunkiOdf::style_automatyczne() const {
    std::string w = style_ksztaltow();
    for (const auto& [klucz, nazwa] : style_) {
        // Splits the key built in styl_napisu at its single space: "8.50pt #000000" gives the size
        // and the colour.
        const size_t spacja = klucz.find(' ');
        w += zlacz("<style:style style:name=\"", nazwa,
                   "\" style:family=\"paragraph\" style:parent-style-name=\"Beschriftung\"><style:text-properties"
                   " fo:font-size=\"",
                   klucz.substr(0, spacja), "\" fo:color=\"", klucz.substr(spacja + 1), "\"/></style:style>\n");
    }
    return w;
}

std::string RysunkiOdf::grupa(const Rozmieszczenie& r, const std::string& nazwa) {
    Grupa g(r, nazwa);
    for (const Napis& n : r.napisy) {
        // Label positions are already page millimetres, so they do not pass through x_mm and y_mm
        // as the shapes' coordinates do.
        const Prostokat p = ramka_napisu(n.tekst, n.x, n.y, n.pismo);
        // The spare width is added on the right alone; the frame's left edge stays at the measured
        // one. A label without an id gets no draw:name, since an empty one could not be unique.
        g.w += zlacz("<draw:frame draw:style-name=\"Beschriftungsrahmen\"",
                     n.id.empty() ? std::string() : zlacz(" draw:name=\"", ucieczka_xml(nazwa + "-" + n.id), "\""),
                     " svg:x=\"", mm(p.x0), "\" svg:y=\"", mm(p.y0), "\" svg:width=\"",
                     mm((p.x1 - p.x0) * ZAPAS_RAMKI + ZAPAS_RAMKI_MM), "\" svg:height=\"", mm(p.y1 - p.y0),
                     "\"><draw:text-box><text:p text:style-name=\"", styl_napisu(n.pismo, n.uwaga), "\">",
                     r.indeksy ? tekst_odf(n.tekst, STYL_INDEKSU_RYSUNKU_ODF) : ucieczka_xml(n.tekst), "</text:p></draw:text-box></draw:frame>\n");
    }
    // The visitor is passed as an lvalue, so the shapes collect in the same g.w, after the labels.
    for (const Rysowany& e : r.rysowane) std::visit(g, e);
    return zlacz("<draw:g draw:style-name=\"Figur\" text:anchor-type=\"as-char\" draw:name=\"", ucieczka_xml(nazwa),
                 "\">\n", g.w, "</draw:g>");
}

}  // namespace dreiecke::rysunek
