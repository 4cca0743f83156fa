#include "export/zapis_svg.h"

#include <charconv>
#include <variant>

#include "arith/liczby_tekst.h"
#include "arith/ucieczka_xml.h"
#include "export/teksty_indeksow.h"

namespace dreiecke::rysunek {

namespace {

// Coordinates in full: the shortest text that reads back as the same double.
std::string dokladnie(double v) {
    if (v == 0) v = 0;   // no "-0"
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, wynik.ptr);
}

// Sizes and places of the layout: six significant digits are far below a
// printed hundredth of a millimetre.
std::string krotko(double v) {
    if (v == 0) v = 0;
    return tekst_rzeczywisty(v);
}

std::string liczba_mm(double v) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return std::string(buf, wynik.ptr);
}

std::string x_svg(double x) { return dokladnie(x); }
std::string y_svg(double y) { return dokladnie(-y); }   // SVG's y axis points down

class Svg {
public:
    explicit Svg(const Rozmieszczenie& r) : r_(r), m_(r.mm_na_jednostke) {}

    std::string tekst() {
        const double w = r_.szerokosc_mm / m_;
        const double h = r_.wysokosc_mm / m_;
        const std::string vb = krotko(r_.vx) + " " + krotko(r_.vy) + " " + krotko(w) + " " + krotko(h);
        wynik_ = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                 liczba_mm(r_.szerokosc_mm) + "mm\" height=\"" + liczba_mm(r_.wysokosc_mm) + "mm\" viewBox=\"" + vb +
                 "\">\n";
        wynik_ += "<rect x=\"" + krotko(r_.vx) + "\" y=\"" + krotko(r_.vy) + "\" width=\"" + krotko(w) +
                  "\" height=\"" + krotko(h) + "\" fill=\"white\"/>\n";
        wynik_ += "<g stroke=\"black\" stroke-linecap=\"round\" font-family=\"DejaVu Sans\">\n";
        for (const Napis& n : r_.napisy) napis(n);
        for (const Rysowany& e : r_.rysowane) std::visit(*this, e);
        wynik_ += "</g>\n</svg>\n";
        return wynik_;
    }

    void operator()(const Kropka& p) {
        linia("<circle id=\"" + ucieczka_xml(p.nazwa) + "\" cx=\"" + x_svg(p.x) + "\" cy=\"" + y_svg(p.y) + "\" r=\"" +
              krotko(SVG_PROMIEN_MM / m_) + "\" stroke=\"none\" fill=\"black\"/>");
    }
    void operator()(const Linia& o) {
        linia("<line id=\"" + ucieczka_xml(o.nazwa) + "\" x1=\"" + x_svg(o.x1) + "\" y1=\"" + y_svg(o.y1) + "\" x2=\"" +
              x_svg(o.x2) + "\" y2=\"" + y_svg(o.y2) + "\" stroke-width=\"" + krotko(SVG_GRUBOSC_MM / m_) + "\"/>");
    }
    void operator()(const ZnakKata& k) {
        linia("<polyline id=\"" + ucieczka_xml(k.nazwa) + "\" points=\"" + x_svg(k.x[0]) + "," + y_svg(k.y[0]) + " " +
              x_svg(k.x[1]) + "," + y_svg(k.y[1]) + " " + x_svg(k.x[2]) + "," + y_svg(k.y[2]) +
              "\" fill=\"none\" stroke-width=\"" + krotko(SVG_GRUBOSC_MM / 2 / m_) + "\"/>");
    }

private:
    void napis(const Napis& n) {
        linia("<text" + (n.id.empty() ? std::string() : " id=\"" + ucieczka_xml(n.id) + "\"") + " x=\"" +
              krotko(r_.vx + n.x / m_) + "\" y=\"" + krotko(r_.vy + n.y / m_) + "\" font-size=\"" +
              krotko(n.pismo / m_) + "\" stroke=\"none\" fill=\"" + (n.uwaga ? "#b00000" : "black") + "\">" +
              (r_.indeksy ? tekst_svg(n.tekst, n.pismo / m_) : ucieczka_xml(n.tekst)) + "</text>");
    }
    void linia(const std::string& t) {
        wynik_ += t;
        wynik_ += '\n';
    }

    const Rozmieszczenie& r_;
    const double m_;   // millimetres per unit
    std::string wynik_;
};

}  // namespace

std::string jako_svg(const Konstrukcja& k) { return jako_svg(k, UkladSvg{}); }
std::string jako_svg(const Konstrukcja& k, const UkladSvg& u) { return jako_svg(rozmiesc(k, u)); }
std::string jako_svg(const Rozmieszczenie& r) { return Svg(r).tekst(); }

}  // namespace dreiecke::rysunek
