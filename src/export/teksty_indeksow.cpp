/*
 * Splits a marked text into runs with biegi and rebuilds it run by run as SVG, OpenDocument or
 * HTML markup, or sums its width. Each run is escaped before its tags go round it, so the tags
 * themselves stay markup. The functions share only the two INDEKS_ constants, which keep drawn and
 * measured sizes in step.
 */
#include "export/teksty_indeksow.h"

#include "arith/indeksy.h"
#include "arith/liczby_tekst.h"
#include "arith/ucieczka_xml.h"
#include "arith/zlacz.h"
#include "export/metryka_dejavu.h"

namespace dreiecke::rysunek {

std::string tekst_svg(std::string_view t, double pismo) {
    const std::string w_dol = tekst_rzeczywisty(INDEKS_OBNIZENIE * pismo);
    const std::string w_gore = tekst_rzeczywisty(-INDEKS_OBNIZENIE * pismo);
    std::string w;
    // An SVG dy moves all text after it too, so the next normal run must undo it: at pismo 10, dy
    // 2.5 with size 7, then dy -2.5. A subscript at the end needs no undoing.
    bool obnizony = false;
    for (const Bieg& b : biegi(t)) {
        if (b.indeks) {
            w += zlacz("<tspan dy=\"", w_dol, "\" font-size=\"", tekst_rzeczywisty(INDEKS_WIELKOSC * pismo), "\">",
                       ucieczka_xml(b.tekst), "</tspan>");
            obnizony = true;
        } else if (obnizony) {
            w += zlacz("<tspan dy=\"", w_gore, "\">", ucieczka_xml(b.tekst), "</tspan>");
            obnizony = false;
        } else {
            w += ucieczka_xml(b.tekst);
        }
    }
    return w;
}

std::string styl_indeksu_odf(const char* nazwa) {
    // Gives "-25% 70%"; the casts truncate, so a share of 0.29 would print as 28.
    return zlacz("<style:style style:name=\"", nazwa,
                 "\" style:family=\"text\"><style:text-properties style:text-position=\"-",
                 std::to_string(static_cast<int>(INDEKS_OBNIZENIE * 100)), "% ",
                 std::to_string(static_cast<int>(INDEKS_WIELKOSC * 100)), "%\"/></style:style>\n");
}

// `styl` must name a style that styl_indeksu_odf has defined in the same document.
std::string tekst_odf(std::string_view t, const char* styl) {
    std::string w;
    for (const Bieg& b : biegi(t))
        w += b.indeks ? zlacz("<text:span text:style-name=\"", styl, "\">", ucieczka_xml(b.tekst), "</text:span>")
                      : ucieczka_xml(b.tekst);
    return w;
}

std::string tekst_html(std::string_view t) {
    std::string w;
    for (const Bieg& b : biegi(t))
        w += b.indeks ? zlacz("<sub>", ucieczka_xml(b.tekst), "</sub>") : ucieczka_xml(b.tekst);
    return w;
}

double szerokosc_z_indeksami(std::string_view t) {
    double w = 0;
    // A 2 em run with a 1 em subscript measures 2.7.
    for (const Bieg& b : biegi(t)) w += dejavu::szerokosc_tekstu(b.tekst) * (b.indeks ? INDEKS_WIELKOSC : 1.0);
    return w;
}

}  // namespace dreiecke::rysunek
