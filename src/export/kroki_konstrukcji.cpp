/*
 * Derives the written construction steps of a figure from its exact points. The figure's name
 * selects a builder, which reads the lengths as coordinate differences through Nazwy and has the
 * caller's function word them. A step pairs its sentence with the names of the elements it adds
 * and, where needed, its helper lines. The builders rely on the figure's position: the base lies
 * on y = 0, so a point's y is its height, and lengths are taken right minus left so that they come
 * out positive.
 */
#include "export/kroki_konstrukcji.h"

#include <map>

#include "arith/zlacz.h"

namespace dreiecke::rysunek {

namespace {

// The figure's names without the side's index, and back.
class Nazwy {
public:
    // The suffix runs from the last underscore: "Dreieck_1" gives "_1". A name without an
    // underscore throws std::out_of_range here, since substr then starts at npos.
    explicit Nazwy(const Ksztalt& k) : przyrostek_(k.nazwa.substr(k.nazwa.rfind('_'))) {
        // Keyed by the bare letter, "B_1" under "B", so the builders read the same names whatever
        // the figure's index.
        for (const PunktDokladny& p : k.punkty) punkty_[p.nazwa.substr(0, p.nazwa.rfind('_'))] = p;
    }
    // The element of the figure: "B" -> "B_1".
    std::string operator()(const char* n) const { return zlacz(n, przyrostek_); }
    // The helper lines: upright in a point of AB (or BC), parallel to it through one.
    Pomocnicza senkrechte(const char* przez, const char* od, const char* do_) const {
        return {(*this)("Senkrechte"), (*this)(przez), (*this)(od), (*this)(do_), true};
    }
    Pomocnicza parallele(const char* przez) const {
        return {(*this)("Parallele"), (*this)(przez), (*this)("A"), (*this)("B"), false};
    }
    // A point the figure lacks throws std::out_of_range, so a builder may ask only for points of
    // its own kind of figure.
    int64_t x(const char* n) const { return punkty_.at(n).x; }
    int64_t y(const char* n) const { return punkty_.at(n).y; }

private:
    std::string przyrostek_;
    std::map<std::string, PunktDokladny> punkty_;
};

// The base here is BC with C on the left, unlike the other figures, which stand on AB. H has to
// come before the upright, which passes through it, and A is then measured off on that upright.
std::vector<KrokKonstrukcji> trojkat(const Nazwy& n, const OpisDlugosci& d) {
    return {{zlacz("Zeichne die Seite ", d("a", n.x("B") - n.x("C")), " als Strecke BC."), {n("C"), n("B"), n("a")}},
            {zlacz("Trage ", d("a_1", n.x("H") - n.x("C")), " von C aus auf BC ab: der Fußpunkt H."), {n("H")}},
            {"Errichte in H die Senkrechte zu BC.", {}, {n.senkrechte("H", "C", "B")}},
            {zlacz("Trage ", d("h_a", n.y("A")), " von H aus auf der Senkrechten ab: der Punkt A."), {n("A"), n("ha")}},
            {"Verbinde A mit B und mit C: die Seiten c und b.", {n("c"), n("b")}}};
}

// With A(0,0), B(10,0), H(3,0), D(3,4) and C(8,4) the steps give a = 10, a_1 = 3, h_a = 4 and g =
// 5. C needs no height of its own, because the parallel through D already fixes it.
std::vector<KrokKonstrukcji> trapez(const Nazwy& n, const OpisDlugosci& d) {
    return {{zlacz("Zeichne die untere Grundseite ", d("a", n.x("B") - n.x("A")), " als Strecke AB."),
             {n("A"), n("B"), n("a")}},
            {zlacz("Trage ", d("a_1", n.x("H") - n.x("A")), " von A aus auf AB ab: der Fußpunkt H."), {n("H")}},
            {zlacz("Errichte in H die Senkrechte zu AB und trage auf ihr ", d("h_a", n.y("D")), " ab: der Punkt D."),
             {n("D"), n("h")},
             {n.senkrechte("H", "A", "B")}},
            {zlacz("Zeichne durch D die Parallele zu AB und trage auf ihr ", d("g", n.x("C") - n.x("D")),
                   " von D aus nach rechts ab: der Punkt C."),
             {n("C")},
             {n.parallele("D")}},
            {"Verbinde D mit A, C mit D und B mit C: die Seiten d, c und b.", {n("d"), n("c"), n("b")}}};
}

// The upright side on the right of the left trapezoid (BC), on the left of the right one (DA).
std::vector<KrokKonstrukcji> trapez_prostokatny(const Nazwy& n, int strona, const OpisDlugosci& d) {
    const std::string a = zlacz("Zeichne die untere Grundseite ", d("a", n.x("B") - n.x("A")), " als Strecke AB.");
    // The upright side is drawn first because its upper end carries the parallel; g is then
    // measured away from it, to the left from C or to the right from D.
    if (strona == 0)
        return {{a, {n("A"), n("B"), n("a")}},
                {zlacz("Errichte in B die Senkrechte zu AB und trage auf ihr ", d("h_a", n.y("C")), " ab: der Punkt C."),
                 {n("C"), n("b")},
                 {n.senkrechte("B", "A", "B")}},
                {zlacz("Zeichne durch C die Parallele zu AB und trage auf ihr ", d("g", n.x("C") - n.x("D")),
                       " von C aus nach links ab: der Punkt D."),
                 {n("D"), n("c")},
                 {n.parallele("C")}},
                {"Verbinde D mit A: die Seite d.", {n("d")}}};
    return {{a, {n("A"), n("B"), n("a")}},
            {zlacz("Errichte in A die Senkrechte zu AB und trage auf ihr ", d("h_a", n.y("D")), " ab: der Punkt D."),
             {n("D"), n("d")},
             {n.senkrechte("A", "A", "B")}},
            {zlacz("Zeichne durch D die Parallele zu AB und trage auf ihr ", d("g", n.x("C") - n.x("D")),
                   " von D aus nach rechts ab: der Punkt C."),
             {n("C"), n("c")},
             {n.parallele("D")}},
            {"Verbinde C mit B: die Seite b.", {n("b")}}};
}

// The height ha from B up to D on the left parallelogram, from A up to C on the right one.
std::vector<KrokKonstrukcji> rownoleglobok(const Nazwy& n, int strona, const OpisDlugosci& d) {
    // The side is labelled as the part of the triangle's base it equals, a_1 on the left and a_2
    // on the right.
    const char* noga = strona == 0 ? "a_1" : "a_2";
    // One length serves both AB and the side opposite, which are equal in a parallelogram; with A
    // at x = 0 and B at x = 3, both steps say 3.
    const int64_t dl = n.x("B") - n.x("A");
    const std::string a = zlacz("Zeichne die Seite ", d(noga, dl), " als Strecke AB.");
    if (strona == 0)
        return {{a, {n("A"), n("B"), n("a")}},
                {zlacz("Errichte in B die Senkrechte zu AB und trage auf ihr ", d("h_a", n.y("D")), " ab: der Punkt D."),
                 {n("D"), n("ha")},
                 {n.senkrechte("B", "A", "B")}},
                {zlacz("Zeichne durch D die Parallele zu AB und trage auf ihr ", d(noga, dl),
                       " von D aus nach rechts ab: der Punkt C."),
                 {n("C"), n("c")},
                 {n.parallele("D")}},
                {"Verbinde D mit A und C mit B: die Seiten d und b.", {n("d"), n("b")}}};
    return {{a, {n("A"), n("B"), n("a")}},
            {zlacz("Errichte in A die Senkrechte zu AB und trage auf ihr ", d("h_a", n.y("C")), " ab: der Punkt C."),
             {n("C"), n("ha")},
             {n.senkrechte("A", "A", "B")}},
            {zlacz("Zeichne durch C die Parallele zu AB und trage auf ihr ", d(noga, dl),
                   " von C aus nach links ab: der Punkt D."),
             {n("D"), n("c")},
             {n.parallele("C")}},
            {"Verbinde C mit B und D mit A: die Seiten b und d.", {n("b"), n("d")}}};
}

}  // namespace

std::vector<KrokKonstrukcji> kroki_konstrukcji(const Ksztalt& k, const OpisDlugosci& dlugosc) {
    const Nazwy n(k);
    const std::string rodzaj = k.nazwa.substr(0, k.nazwa.rfind('_'));
    if (rodzaj == "Dreieck") return trojkat(n, dlugosc);
    // Both kinds of trapezoid share this name. Points beyond the corners mark the general one,
    // whose builder needs the foot H; the right trapezoid has its height as a side and does
    // without.
    if (rodzaj == "Trapez")
        return k.punkty.size() > k.naroza ? trapez(n, dlugosc) : trapez_prostokatny(n, k.strona, dlugosc);
    if (rodzaj == "Parallelogramm") return rownoleglobok(n, k.strona, dlugosc);
    // A figure of another kind gets no steps rather than an error.
    return {};
}

}  // namespace dreiecke::rysunek
