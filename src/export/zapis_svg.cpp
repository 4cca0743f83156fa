#include "export/zapis_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "arith/liczby_tekst.h"

namespace dreiecke::rysunek {

namespace {

// Average glyph width of a sans-serif font, as a share of the font size; enough
// to keep the labels inside the picture.
constexpr double SZEROKOSC_ZNAKU = 0.6;

std::string liczba_mm(double v) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return std::string(buf, wynik.ptr);
}

// Coordinates as the .zir writes them, so that both files name the same place;
// y is negated because SVG's y axis points down.
std::string x_svg(double x) { return tekst_rzeczywisty(x); }
std::string y_svg(double y) { return tekst_rzeczywisty(-y); }

std::string ucieczka(const std::string& t) {
    std::string w;
    for (char z : t) {
        switch (z) {
            case '&': w += "&amp;"; break;
            case '<': w += "&lt;"; break;
            case '>': w += "&gt;"; break;
            case '"': w += "&quot;"; break;
            default: w += z;
        }
    }
    return w;
}

size_t znaki_utf8(const std::string& t) {
    return static_cast<size_t>(std::count_if(t.begin(), t.end(), [](char z) { return (z & 0xC0) != 0x80; }));
}

// Box in SVG coordinates (y down).
struct Ramka {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void dodaj(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    bool pusta() const { return x0 > x1; }
};

bool skonczony(const Punkt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

class Rysunek {
public:
    explicit Rysunek(const Konstrukcja& k) : k_(k) {
        for (const Element& e : k.elementy) {
            if (const auto* p = std::get_if<Punkt>(&e)) dodaj_punkt(*p);
            if (const auto* o = std::get_if<Os>(&e)) {
                dodaj_punkt(o->gorny);
                dodaj_punkt(o->dolny);
            }
            if (const auto* t = std::get_if<Etykieta>(&e)) {
                // The label's place is the start of its baseline.
                ramka_.dodaj(t->x, -t->y - SVG_PISMO);
                ramka_.dodaj(t->x + SZEROKOSC_ZNAKU * SVG_PISMO * static_cast<double>(znaki_utf8(t->tresc)),
                             -t->y + 0.3 * SVG_PISMO);
            }
        }
        if (ramka_.pusta()) ramka_ = Ramka{0, 0, 1, 1};
        ramka_.x0 -= SVG_MARGINES;
        ramka_.y0 -= SVG_MARGINES;
        ramka_.x1 += SVG_MARGINES;
        ramka_.y1 += SVG_MARGINES;
    }

    std::string tekst() {
        const double w = ramka_.x1 - ramka_.x0;
        const double h = ramka_.y1 - ramka_.y0;
        double w_mm = SVG_SZEROKOSC_MM;
        double h_mm = w_mm * h / w;
        if (h_mm > SVG_WYSOKOSC_MM) {
            h_mm = SVG_WYSOKOSC_MM;
            w_mm = h_mm * w / h;
        }
        const std::string vb = tekst_rzeczywisty(ramka_.x0) + " " + tekst_rzeczywisty(ramka_.y0) + " " +
                               tekst_rzeczywisty(w) + " " + tekst_rzeczywisty(h);
        wynik_ = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                 liczba_mm(w_mm) + "mm\" height=\"" + liczba_mm(h_mm) + "mm\" viewBox=\"" + vb + "\">\n";
        wynik_ += "<rect x=\"" + tekst_rzeczywisty(ramka_.x0) + "\" y=\"" + tekst_rzeczywisty(ramka_.y0) +
                  "\" width=\"" + tekst_rzeczywisty(w) + "\" height=\"" + tekst_rzeczywisty(h) +
                  "\" fill=\"white\"/>\n";
        wynik_ += "<g stroke=\"black\" stroke-linecap=\"round\" font-family=\"sans-serif\" font-size=\"" +
                  tekst_rzeczywisty(SVG_PISMO) + "\">\n";
        bok_kata_ = SVG_KAT * w;
        for (const Element& e : k_.elementy) std::visit(*this, e);
        wynik_ += "</g>\n</svg>\n";
        return wynik_;
    }

    void operator()(const Etykieta& e) {
        linia("<text id=\"" + e.nazwa() + "\" x=\"" + x_svg(e.x) + "\" y=\"" + y_svg(e.y) +
              "\" stroke=\"none\" fill=\"black\">" + ucieczka(e.tresc) + "</text>");
    }
    void operator()(const Punkt& p) {
        if (!skonczony(p)) return;
        linia("<circle id=\"" + ucieczka(p.nazwa) + "\" cx=\"" + x_svg(p.x) + "\" cy=\"" + y_svg(p.y) + "\" r=\"" +
              tekst_rzeczywisty(SVG_PROMIEN) + "\" stroke=\"none\" fill=\"black\"/>");
    }
    void operator()(const Odcinek& o) {
        const auto a = punkt(o.od);
        const auto b = punkt(o.do_);
        if (!a || !b) return;
        linia("<line id=\"" + ucieczka(o.nazwa) + "\" x1=\"" + x_svg(a->x) + "\" y1=\"" + y_svg(a->y) + "\" x2=\"" +
              x_svg(b->x) + "\" y2=\"" + y_svg(b->y) + "\" stroke-width=\"" + tekst_rzeczywisty(SVG_GRUBOSC) +
              "\"/>");
    }
    // The square sits in the corner at the vertex, along both legs; on a short
    // leg it shrinks so as to stay inside the figure.
    void operator()(const Kat& k) {
        const auto w = punkt(k.wierzcholek);
        const auto p = punkt(k.pierwszy);
        const auto d = punkt(k.drugi);
        if (!w || !p || !d) return;
        const double ux = p->x - w->x, uy = p->y - w->y, vx = d->x - w->x, vy = d->y - w->y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        if (!(lu > 0) || !(lv > 0) || !std::isfinite(lu) || !std::isfinite(lv)) return;
        const double bok = std::min({bok_kata_, 0.45 * lu, 0.45 * lv});
        const double ax = w->x + bok * ux / lu, ay = w->y + bok * uy / lu;
        const double bx = w->x + bok * vx / lv, by = w->y + bok * vy / lv;
        const double cx = ax + bok * vx / lv, cy = ay + bok * vy / lv;
        linia("<polyline id=\"" + ucieczka(k.nazwa) + "\" points=\"" + x_svg(ax) + "," + y_svg(ay) + " " + x_svg(cx) +
              "," + y_svg(cy) + " " + x_svg(bx) + "," + y_svg(by) + "\" fill=\"none\" stroke-width=\"" +
              tekst_rzeczywisty(SVG_GRUBOSC / 2) + "\"/>");
    }
    void operator()(const Os& o) {
        (*this)(o.gorny);
        (*this)(o.dolny);
        (*this)(Odcinek{o.odcinek, o.gorny.nazwa, o.dolny.nazwa});
    }

private:
    void dodaj_punkt(const Punkt& p) {
        punkty_[p.nazwa] = p;
        ramka_.dodaj(p.x - SVG_PROMIEN, -p.y - SVG_PROMIEN);
        ramka_.dodaj(p.x + SVG_PROMIEN, -p.y + SVG_PROMIEN);
    }
    std::optional<Punkt> punkt(const std::string& nazwa) const {
        const auto it = punkty_.find(nazwa);
        if (it == punkty_.end() || !skonczony(it->second)) return std::nullopt;
        return it->second;
    }
    void linia(const std::string& t) {
        wynik_ += t;
        wynik_ += '\n';
    }

    const Konstrukcja& k_;
    std::map<std::string, Punkt> punkty_;
    Ramka ramka_;
    double bok_kata_ = 0;
    std::string wynik_;
};

}  // namespace

std::string jako_svg(const Konstrukcja& k) { return Rysunek(k).tekst(); }

}  // namespace dreiecke::rysunek
