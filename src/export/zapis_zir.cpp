#include "export/zapis_zir.h"

#include <string_view>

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

// Each element appends its lines to the one string of the file.
class Zir {
public:
    explicit Zir(std::string& tekst) : t_(tekst) {}

    // Label places are written with one decimal ("3.0"), unlike the points.
    void operator()(const Etykieta& e) {
        // The first three data labels carry two spaces before x.
        const char* odstep = e.numer >= 1 && e.numer <= 3 ? "  " : " ";
        dopisz(t_, "<Text name=\"", e.nazwa(), "\"", odstep, "x=\"", JednoMiejsce{e.x}, "\" y=\"", JednoMiejsce{e.y},
               "\">", e.tresc, "</Text>\n");
    }
    void operator()(const Punkt& p) {
        dopisz(t_, "<Point name=\"", p.nazwa, "\" x=\"", Rzeczywista{p.x}, "\" y=\"", Rzeczywista{p.y},
               "\" shape=\"dot\"></Point>\n");
    }
    void operator()(const Odcinek& o) { odcinek(o.nazwa, o.od, o.do_); }
    void operator()(const Kat& k) {
        // The unit is the degree sign in UTF-8, as the declaration says.
        dopisz(t_, "<Angle name=\"", k.nazwa, "\"  showvalue=\"true\" unit=\"\xC2\xB0\" first=\"", k.pierwszy,
               "\" root=\"", k.wierzcholek, "\" second=\"", k.drugi, "\" acute=\"true\"></Angle>\n");
    }
    void operator()(const Os& o) {
        (*this)(o.gorny);
        (*this)(o.dolny);
        odcinek(o.odcinek, o.gorny.nazwa, o.dolny.nazwa);
    }

private:
    void odcinek(const std::string& nazwa, const std::string& od, const std::string& do_) {
        dopisz(t_, "<Segment name=\"", nazwa, "\" type=\"thick\" from=\"", od, "\" to=\"", do_, "\"></Segment>\n");
    }

    std::string& t_;
};

}  // namespace

std::string jako_zir(const Konstrukcja& k) {
    std::string tekst;
    // Room for the frame and a line of each element, so that the file grows
    // in place; a longer line costs one more allocation, no other bytes.
    tekst.reserve(std::string_view(RAMKA_POCZATEK).size() + std::string_view(RAMKA_KONIEC).size() +
                  96 * k.elementy.size());
    tekst = RAMKA_POCZATEK;
    Zir zir(tekst);
    for (const Element& e : k.elementy) std::visit(zir, e);
    tekst += RAMKA_KONIEC;
    return tekst;
}

}  // namespace dreiecke::rysunek
