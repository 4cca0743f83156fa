/*
 * Turns a laid-out construction into the text of one SVG document, held in memory. The overloads
 * at the end funnel into one path: a construction is laid out first, then a short-lived writer
 * walks the layout once, appending to a single string. Figure coordinates stay in construction
 * units with y negated, while page sizes, strokes and fonts given in millimetres are divided by
 * the millimetres per unit. The viewBox ties the two together, so the picture prints at its
 * intended size.
 */
#include "export/zapis_svg.h"

#include <utility>
#include <variant>

#include "arith/liczby_tekst.h"
#include "arith/ucieczka_xml.h"
#include "export/teksty_indeksow.h"

namespace dreiecke::rysunek {

namespace {

// Coordinates in full: the shortest text that reads back as the same double.
Dokladna dokladnie(double v) { return {v == 0 ? 0 : v}; }   // no "-0"

// Sizes and places of the layout: six significant digits are far below a
// printed hundredth of a millimetre.
Rzeczywista krotko(double v) { return {v == 0 ? 0 : v}; }

Dokladna x_svg(double x) { return dokladnie(x); }
// For y = 0 the negation gives -0.0, which dokladnie turns back into 0.
Dokladna y_svg(double y) { return dokladnie(-y); }   // SVG's y axis points down

// What a construction's latest step added: in colour, its lines thicker.
constexpr const char* NOWY_KOLOR = "#0050c8";
constexpr double NOWA_GRUBOSC = 1.5;
// A helper line: thin and dashed, its dashes in millimetres.
constexpr double KRESKA_MM = 2.0, PRZERWA_MM = 1.2;

// Serves as its own visitor: std::visit picks the operator() for each drawn piece, so every
// alternative of the variant needs an overload here. It keeps only a reference to the layout,
// which must outlive it.
class Svg {
public:
    explicit Svg(const Rozmieszczenie& r) : r_(r), m_(r.mm_na_jednostke) {
        dopisz(promien_, krotko(SVG_PROMIEN_MM / m_));
        dopisz(grubosc_, krotko(SVG_GRUBOSC_MM / m_));
        dopisz(grubosc_kata_, krotko(SVG_GRUBOSC_MM / 2 / m_));
        // nowy() can be true only when r.nowe has entries, so this width is never read while it is
        // empty.
        if (!r.nowe.empty()) dopisz(grubosc_nowa_, krotko(NOWA_GRUBOSC * SVG_GRUBOSC_MM / m_));
    }

    std::string tekst() {
        // The page in units: 100 mm at 2 mm per unit gives a viewBox 50 wide.
        const double w = r_.szerokosc_mm / m_;
        const double h = r_.wysokosc_mm / m_;
        // Room for the page and a line of each piece, so that the file grows in place.
        t_.reserve(512 + 192 * (r_.napisy.size() + r_.rysowane.size()));
        dopisz(t_,
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"",
               JednoMiejsce{r_.szerokosc_mm}, "mm\" height=\"", JednoMiejsce{r_.wysokosc_mm}, "mm\" viewBox=\"",
               krotko(r_.vx), ' ', krotko(r_.vy), ' ', krotko(w), ' ', krotko(h), "\">\n");
        dopisz(t_, "<rect x=\"", krotko(r_.vx), "\" y=\"", krotko(r_.vy), "\" width=\"", krotko(w), "\" height=\"",
               krotko(h), "\" fill=\"white\"/>\n");
        t_ += "<g stroke=\"black\" stroke-linecap=\"round\" font-family=\"DejaVu Sans\">\n";
        // SVG paints in document order, so the captions lie beneath the dots and lines that
        // follow.
        for (const Napis& n : r_.napisy) napis(n);
        for (const Rysowany& e : r_.rysowane) std::visit(*this, e);
        t_ += "</g>\n</svg>\n";
        // A member is not moved implicitly on return. The move gives the buffer away, so call this
        // once per object.
        return std::move(t_);
    }

    void operator()(const Kropka& p) {
        // The enclosing group sets a black stroke; without stroke="none" the dot would gain an
        // outline and grow.
        dopisz(t_, "<circle id=\"", Xml{p.nazwa}, "\" cx=\"", x_svg(p.x), "\" cy=\"", y_svg(p.y), "\" r=\"",
               promien_, "\" stroke=\"none\" fill=\"", nowy(p.nazwa) ? NOWY_KOLOR : "black", "\"/>\n");
    }
    void operator()(const Linia& o) {
        dopisz(t_, "<line id=\"", Xml{o.nazwa}, "\" x1=\"", x_svg(o.x1), "\" y1=\"", y_svg(o.y1), "\" x2=\"",
               x_svg(o.x2), "\" y2=\"", y_svg(o.y2), "\" stroke-width=\"");
        if (nowy(o.nazwa))
            dopisz(t_, grubosc_nowa_, "\" stroke=\"", NOWY_KOLOR, "\"/>\n");
        else
            dopisz(t_, grubosc_, "\"/>\n");
    }
    void operator()(const LiniaPomocnicza& o) {
        dopisz(t_, "<line id=\"", Xml{o.nazwa}, "\" x1=\"", x_svg(o.x1), "\" y1=\"", y_svg(o.y1), "\" x2=\"",
               x_svg(o.x2), "\" y2=\"", y_svg(o.y2), "\" stroke-width=\"", grubosc_kata_, "\" stroke-dasharray=\"",
               krotko(KRESKA_MM / m_), ' ', krotko(PRZERWA_MM / m_), '"');
        // Without this attribute the line inherits the group's black.
        if (nowy(o.nazwa)) dopisz(t_, " stroke=\"", NOWY_KOLOR, '"');
        t_ += "/>\n";
    }
    void operator()(const ZnakKata& k) {
        // An open line through three points; fill="none" keeps SVG's default black from filling
        // the corner.
        dopisz(t_, "<polyline id=\"", Xml{k.nazwa}, "\" points=\"", x_svg(k.x[0]), ',', y_svg(k.y[0]), ' ',
               x_svg(k.x[1]), ',', y_svg(k.y[1]), ' ', x_svg(k.x[2]), ',', y_svg(k.y[2]),
               "\" fill=\"none\" stroke-width=\"", grubosc_kata_, '"');
        if (nowy(k.nazwa)) dopisz(t_, " stroke=\"", NOWY_KOLOR, '"');
        t_ += "/>\n";
    }

private:
    void napis(const Napis& n) {
        t_ += "<text";
        if (!n.id.empty()) dopisz(t_, " id=\"", Xml{n.id}, '"');
        // Caption places are millimetres from the view's top left corner, already counted
        // downwards, hence no y_svg. With vx = -5 and 2 mm per unit, n.x = 10 lands at 0. A
        // caption with uwaga set stays red even if its id is new.
        dopisz(t_, " x=\"", krotko(r_.vx + n.x / m_), "\" y=\"", krotko(r_.vy + n.y / m_), "\" font-size=\"",
               krotko(n.pismo / m_), "\" stroke=\"none\" fill=\"",
               n.uwaga ? "#b00000" : !n.id.empty() && nowy(n.id) ? NOWY_KOLOR : "black", "\">");
        if (r_.indeksy)
            t_ += tekst_svg(n.tekst, n.pismo / m_);
        else
            dopisz_ucieczke_xml(t_, n.tekst);
        t_ += "</text>\n";
    }

    bool nowy(const std::string& nazwa) const { return r_.nowe.count(nazwa) > 0; }

    const Rozmieszczenie& r_;
    const double m_;   // millimetres per unit
    std::string promien_, grubosc_, grubosc_kata_, grubosc_nowa_;   // the same in every dot, segment, mark
    std::string t_;
};

}  // namespace

std::string jako_svg(const Konstrukcja& k) { return jako_svg(k, UkladSvg{}); }
// The temporary layout lives until the full return expression ends, long enough for the writer's
// reference to it.
std::string jako_svg(const Konstrukcja& k, const UkladSvg& u) { return jako_svg(rozmiesc(k, u)); }
std::string jako_svg(const Rozmieszczenie& r) { return Svg(r).tekst(); }

}  // namespace dreiecke::rysunek
