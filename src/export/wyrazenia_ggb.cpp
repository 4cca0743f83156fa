#include "export/wyrazenia_ggb.h"

#include <algorithm>
#include <utility>

#include "arith/zlacz.h"

namespace dreiecke::rysunek {

namespace {

using Miara = Wartosc::Miara;

std::string indeks(const Ksztalt& k) { return zlacz("_", std::to_string(k.strona + 1)); }

const Podstawa* podstawa(const Ksztalt& k, const std::string& bok) {
    const auto p = std::find_if(k.podstawy.begin(), k.podstawy.end(), [&](const Podstawa& b) { return b.bok == bok; });
    return p == k.podstawy.end() ? nullptr : &*p;
}

const WysokoscBoku* wysokosc_boku(const Ksztalt& k, const std::string& nazwa) {
    const auto w = std::find_if(k.wysokosci_bokow.begin(), k.wysokosci_bokow.end(),
                                [&](const WysokoscBoku& h) { return h.nazwa == nazwa; });
    return w == k.wysokosci_bokow.end() ? nullptr : &*w;
}

// A side as the texts count it: a base is negative where it runs from right to left.
std::string bok(const Ksztalt& k, const std::string& nazwa) {
    const Podstawa* p = podstawa(k, nazwa);
    if (!p) return nazwa;
    return zlacz("If(x(", p->prawy, ") < x(", p->lewy, "), -", nazwa, ", ", nazwa, ")");
}

// The area: the polygon's, or a trapezoid's oriented area, half the cross
// product of its diagonals AC and BD (positive counter-clockwise), which is
// h (a + c) / 2 with the bases' signs.
std::string pole(const Ksztalt& k) {
    if (k.podstawy.empty()) return zlacz("Area(", k.nazwa, ")");
    const auto x = [&](size_t i) { return zlacz("x(", k.punkty[i].nazwa, ")"); };
    const auto y = [&](size_t i) { return zlacz("y(", k.punkty[i].nazwa, ")"); };
    return zlacz("((", x(2), " - ", x(0), ") * (", y(3), " - ", y(1), ") - (", y(2), " - ", y(0), ") * (", x(3), " - ",
                 x(1), ")) / 2");
}

std::string obwod(const Ksztalt& k) {
    if (k.podstawy.empty()) return zlacz("Perimeter(", k.nazwa, ")");
    std::string w;
    for (const std::string& b : k.boki) w += zlacz(w.empty() ? "" : " + ", bok(k, b));
    return w;
}

// A height without a segment: from the area over its side, or the side itself.
std::string wysokosc(const Ksztalt& k, const WysokoscBoku& h) {
    if (h.jest_bokiem) return zlacz("Length(", h.bok, ")");
    return zlacz(k.naroza == 3 ? "2 * F" : "F", indeks(k), " / ", h.bok);
}

// The .zir's mixed fraction "W n/d" of the height v onto the side d, exact
// while v * d and d are whole (as they are on opening); a figure dragged off
// whole lengths shows v.
std::string ulamek(const std::string& v, const std::string& bok) {
    const std::string d = zlacz("Length(", bok, ")");
    const std::string n = zlacz("round(", v, " * ", d, ")");
    const std::string r = zlacz("Mod(", n, ", ", d, ")");
    const std::string g = zlacz("GCD(", r, ", ", d, ")");
    const std::string dziesietnie = zlacz("\"\" + ", v);
    return zlacz("If(IsInteger(", d, "), If(IsInteger(", v, " * ", d, "), If(", r, " == 0, \"\" + ", n, " / ", d,
                 ", If(", n, " < ", d, ", \"\", floor(", n, " / ", d, ") + \" \") + ", r, " / ", g, " + \"/\" + ", d,
                 " / ", g, "), ", dziesietnie, "), ", dziesietnie, ")");
}

std::string wartosc(const Ksztalt& k, const Wartosc& w) {
    const std::string nazwa = zlacz(w.nazwa, indeks(k));
    switch (w.miara) {
        case Miara::bok: return bok(k, nazwa);
        case Miara::wysokosc: {
            const WysokoscBoku* h = wysokosc_boku(k, nazwa);
            return h && !h->jest_bokiem ? ulamek(nazwa, h->bok) : nazwa;
        }
        case Miara::pole:
        case Miara::obwod: return nazwa;
        case Miara::odleglosc: break;
    }
    return zlacz("Distance(", w.od, ", ", w.do_, ")");
}

// Fixed words and values, as one expression and as it reads on opening.
class Sklad {
public:
    Sklad& slowo(const std::string& s) {
        slowa_ += s;
        tresc_ += s;
        return *this;
    }
    Sklad& wartosc(std::string wyrazenie, const std::string& tresc) {
        zamknij_slowa();
        czesci_.push_back(std::move(wyrazenie));
        tresc_ += tresc;
        return *this;
    }
    TekstGgb tekst(std::string nazwa) {
        zamknij_slowa();
        std::string w;
        for (const std::string& c : czesci_) w += zlacz(w.empty() ? "" : " + ", c);
        return {std::move(nazwa), std::move(w), std::move(tresc_)};
    }

private:
    void zamknij_slowa() {
        if (!slowa_.empty()) czesci_.push_back(zlacz("\"", slowa_, "\""));
        slowa_.clear();
    }

    std::string slowa_, tresc_;
    std::vector<std::string> czesci_;
};

// "a = 14, b = 13, c = 15"; the base split at the foot "(5 + 9 = 14)"; the title.
TekstGgb tekst(const Ksztalt& k, const Tekst& t) {
    Sklad s;
    switch (t.uklad) {
        case Tekst::Uklad::tytul: s.slowo(t.tytul); break;
        case Tekst::Uklad::wartosci:
            for (size_t i = 0; i < t.wartosci.size(); ++i)
                s.slowo(zlacz(i ? ", " : "", t.wartosci[i].nazwa, " = "))
                    .wartosc(wartosc(k, t.wartosci[i]), t.wartosci[i].tresc);
            break;
        case Tekst::Uklad::podzial:
            s.slowo("(");
            for (size_t i = 0; i < t.wartosci.size(); ++i)
                s.slowo(i == 0 ? "" : i + 1 < t.wartosci.size() ? " + " : " = ")
                    .wartosc(wartosc(k, t.wartosci[i]), t.wartosci[i].tresc);
            s.slowo(")");
            break;
    }
    return s.tekst(zlacz("Text", std::to_string(k.strona + 1), std::to_string(t.numer)));
}

}  // namespace

WyrazeniaFigury wyrazenia_ggb(const Ksztalt& k) {
    WyrazeniaFigury w;
    const std::string i = indeks(k);
    w.liczby.push_back({zlacz("F", i), pole(k)});
    w.liczby.push_back({zlacz("U", i), obwod(k)});
    for (const WysokoscBoku& h : k.wysokosci_bokow) w.liczby.push_back({h.nazwa, wysokosc(k, h)});
    for (const Tekst& t : k.teksty) w.teksty.push_back(tekst(k, t));
    return w;
}

}  // namespace dreiecke::rysunek
