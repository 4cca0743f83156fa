/*
 * Writes a finished sketch as SVG, either to stand inside a page or as a file. Both forms share
 * one body and differ in the opening tag, the way the size is stated and where the description
 * goes. The viewBox is the sketch's size in millimetres, so coordinates, stroke widths and the
 * font size are written unscaled.
 */
#include "export/szkic_svg.h"

#include "arith/liczby_tekst.h"
#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "export/teksty_indeksow.h"

namespace dreiecke::rysunek {

namespace {

// Negative zero compares equal to 0, so it is replaced and no "-0" can reach the text.
std::string l(double v) { return tekst_rzeczywisty(v == 0 ? 0 : v); }

// What follows the <svg …> tag: the lines, the marks, the dots and the labels.
std::string tresc(const Szkic& s) {
    std::string w = "<g fill=\"none\" stroke=\"black\" stroke-linecap=\"round\">\n";
    for (const KreskaSzkicu& k : s.kreski) {
        // Widths and dashes repeat those of the OpenDocument styles; change them together.
        const char* styl = k.rodzaj == Kreska::bok          ? "stroke-width=\"0.4\""
                           : k.rodzaj == Kreska::pomocnicza ? "stroke-width=\"0.25\" stroke-dasharray=\"1.2 0.8\""
                                                            : "stroke-width=\"0.2\"";
        w += zlacz("<line x1=\"", l(k.x1), "\" y1=\"", l(k.y1), "\" x2=\"", l(k.x2), "\" y2=\"", l(k.y2), "\" ", styl,
                   "/>\n");
    }
    for (const KatSzkicu& k : s.katy)
        w += zlacz("<polyline points=\"", l(k.x[0]), ",", l(k.y[0]), " ", l(k.x[1]), ",", l(k.y[1]), " ", l(k.x[2]), ",",
                   l(k.y[2]), "\" stroke-width=\"0.2\"/>\n");
    w += "</g>\n";
    // Dots stand outside the stroked group, otherwise its outline would enlarge them.
    for (const KropkaSzkicu& k : s.kropki)
        w += zlacz("<circle cx=\"", l(k.x), "\" cy=\"", l(k.y), "\" r=\"0.6\" fill=\"black\"/>\n");
    w += zlacz("<g font-family=\"DejaVu Sans\" font-size=\"", l(PISMO_SZKICU_MM), "\" fill=\"black\">\n");
    for (const NapisSzkicu& n : s.napisy) {
        // SVG anchors text at its start by default, so that case needs no attribute.
        const char* kotwica = n.kotwica == Kotwica::poczatek ? "" : n.kotwica == Kotwica::srodek ? " text-anchor=\"middle\"" : " text-anchor=\"end\"";
        w += zlacz("<text x=\"", l(n.x), "\" y=\"", l(n.y), "\"", kotwica, ">", tekst_svg(n.tekst, PISMO_SZKICU_MM),
                   "</text>\n");
    }
    // Closes the <svg> tag that the caller opened.
    return w + "</g>\n</svg>";
}

}  // namespace

std::string szkic_svg(const Szkic& s, const std::string& opis) {
    return zlacz("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"skizze\" role=\"img\" aria-label=\"",
                 ucieczka_xml(opis), "\" style=\"width:", l(s.szer_mm), "mm;height:", l(s.wys_mm),
                 "mm\" viewBox=\"0 0 ", l(s.szer_mm), " ", l(s.wys_mm), "\">\n", tresc(s));
}

std::string szkic_svg_plik(const Szkic& s, const std::string& opis) {
    std::string w = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    // A millimetre becomes about 5.67 pixels: a sketch 60 mm wide is about 340 pixels wide, and
    // its 2.8 mm lettering about 16 pixels high.
    dopisz(w, JednoMiejsce{s.szer_mm * SZKIC_PX_NA_MM}, "\" height=\"", JednoMiejsce{s.wys_mm * SZKIC_PX_NA_MM},
           "\" viewBox=\"0 0 ", l(s.szer_mm), " ", l(s.wys_mm), "\">\n<title>", Xml{opis}, "</title>\n", tresc(s), "\n");
    return w;
}

}  // namespace dreiecke::rysunek
