/*
 * Writes the construction as CaR XML by appending one line per object to a text that already holds
 * the opening frame. jako_zir visits the elements in their given order with a single Zir and adds
 * the closing frame at the end, so the text inside Zir is not a complete document by itself.
 */
#include "export/zapis_zir.h"

#include <charconv>

#include "arith/liczby_tekst.h"

namespace dreiecke::rysunek {

namespace {

constexpr const char* RAMKA_POCZATEK =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<CaR version=\"12.0\">\n"
    "<Construction>\n"
    "<Window x=\"0.0\" y=\"0.0\" w=\"8.0\"/>\n"
    "<Objects>\n";
constexpr const char* RAMKA_KONIEC =
    "</Objects>\n"
    "</Construction>\n"
    "</CaR>\n";

// Label places are written with one decimal ("3.0"), unlike the points.
std::string jedno_miejsce(double v) {
    // to_chars ignores the locale, so the decimal sign stays a point.
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
    return std::string(buf, wynik.ptr);
}

class Zir {
public:
    std::string tekst = RAMKA_POCZATEK;

    void operator()(const Etykieta& e) {
        // The first three data labels carry two spaces before x.
        const char* odstep = e.numer >= 1 && e.numer <= 3 ? "  " : " ";
        linia("<Text name=\"" + e.nazwa() + "\"" + odstep + "x=\"" + jedno_miejsce(e.x) + "\" y=\"" +
              jedno_miejsce(e.y) + "\">" + e.tresc + "</Text>");
    }
    void operator()(const Punkt& p) {
        linia("<Point name=\"" + p.nazwa + "\" x=\"" + tekst_rzeczywisty(p.x) + "\" y=\"" + tekst_rzeczywisty(p.y) +
              "\" shape=\"dot\"></Point>");
    }
    void operator()(const Odcinek& o) {
        linia("<Segment name=\"" + o.nazwa + "\" type=\"thick\" from=\"" + o.od + "\" to=\"" + o.do_ +
              "\"></Segment>");
    }
    void operator()(const Kat& k) {
        // The unit is the degree sign in UTF-8, as the declaration says.
        linia("<Angle name=\"" + k.nazwa + "\"  showvalue=\"true\" unit=\"\xC2\xB0\" first=\"" + k.pierwszy +
              "\" root=\"" + k.wierzcholek + "\" second=\"" + k.drugi + "\" acute=\"true\"></Angle>");
    }
    // One axis becomes three objects: both end points come first, then the segment that refers to
    // them by name in from and to. Reusing the overloads above keeps these parts written exactly
    // like separate points and segments.
    void operator()(const Os& o) {
        (*this)(o.gorny);
        (*this)(o.dolny);
        (*this)(Odcinek{o.odcinek, o.gorny.nazwa, o.dolny.nazwa});
    }

private:
    void linia(const std::string& t) {
        tekst += t;
        tekst += '\n';
    }
};

}  // namespace

std::string jako_zir(const Konstrukcja& k) {
    Zir zir;
    // The visitor is the named object, so the lines of all elements gather in the same text.
    for (const Element& e : k.elementy) std::visit(zir, e);
    return zir.tekst + RAMKA_KONIEC;
}

}  // namespace dreiecke::rysunek
