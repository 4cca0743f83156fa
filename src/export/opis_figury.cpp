#include "export/opis_figury.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"
#include "export/konstrukcja.h"

namespace dreiecke::rysunek {

namespace {

using konstrukcja::liczba;
using konstrukcja::pole_trapezu;
using konstrukcja::suma;

// Side of the centre line: the figure digit of point and segment names.
enum Strona : int { lewa = 0, prawa = 1 };

// Point P<nr><figure digit> at x position x and level y of the figure slot;
// `szkolna` names it in the figure in catalogue units (Ksztalt), null for a
// point of the file that figure has not.
struct NrPunktu {
    int nr, x, y;
    const char* szkolna = nullptr;
};

// A segment between point numbers, and the side or height of the figure in
// catalogue units it draws (a foot splits a side into two segments).
struct OdcinekFigury {
    int od, do_;
    const char* szkolna;
};

// Segments are named S<figure digit><running number from 1> in table order; the
// angle marks the right angle at wierzcholek (point numbers).
struct Figura {
    std::vector<NrPunktu> punkty;
    std::vector<OdcinekFigury> odcinki;
    int pierwszy, wierzcholek, drugi;
};

// The figures: points {number, x position, level} of their figure slot, the
// segments between point numbers, and the right angle {first, vertex, second}.
// Triangles: 0 to 2 on the lower level, 1 the foot of the height, 3 the apex.
const Figura TROJKAT_LEWY{{{2, 2, 0, "B"}, {1, 1, 0, "H"}, {0, 0, 0, "C"}, {3, 1, 1, "A"}},
                          {{2, 1, "a"}, {1, 0, "a"}, {1, 3, "ha"}, {0, 3, "b"}, {3, 2, "c"}}, 3, 1, 0};
const Figura TROJKAT_PRAWY{{{0, 0, 0, "B"}, {1, 1, 0, "H"}, {2, 2, 0, "C"}, {3, 1, 1, "A"}},
                           {{0, 1, "a"}, {1, 2, "a"}, {1, 3, "ha"}, {0, 3, "c"}, {3, 2, "b"}}, 3, 1, 2};
// Trapezoid: 0 to 3 along the lower base, 4 and 5 the ends of the upper base.
const Figura TRAPEZ{{{0, 0, 0, "A"}, {1, 1, 0, "H"}, {2, 2, 0}, {3, 3, 0, "B"}, {4, 2, 1, "C"}, {5, 1, 1, "D"}},
                    {{0, 1, "a"}, {1, 2, "a"}, {2, 3, "a"}, {3, 4, "b"}, {4, 5, "c"}, {5, 0, "d"}, {1, 5, "h"}},
                    5, 1, 0};
// Right trapezoids: the vertical side stands next to the centre line.
const Figura TRAPEZ_PROSTOKATNY_LEWY{{{2, 2, 0, "B"}, {1, 1, 0}, {0, 0, 0, "A"}, {3, 1, 1, "D"}, {4, 2, 1, "C"}},
                                     {{2, 1, "a"}, {1, 0, "a"}, {0, 3, "d"}, {3, 4, "c"}, {4, 2, "b"}}, 4, 2, 0};
const Figura TRAPEZ_PROSTOKATNY_PRAWY{{{0, 0, 0, "A"}, {1, 1, 0}, {2, 2, 0, "B"}, {3, 1, 1, "C"}, {4, 0, 1, "D"}},
                                      {{0, 1, "a"}, {1, 2, "a"}, {2, 3, "b"}, {3, 4, "c"}, {4, 0, "d"}}, 4, 0, 2};
// Parallelograms: the height joins point 2 and point 0 or 1; they lean apart.
const Figura ROWNOLEGLOBOK_LEWY{{{2, 1, 0, "B"}, {1, 0, 0, "A"}, {0, 1, 1, "D"}, {3, 2, 1, "C"}},
                                {{2, 1, "a"}, {1, 0, "d"}, {0, 3, "c"}, {3, 2, "b"}, {2, 0, "ha"}}, 0, 2, 1};
const Figura ROWNOLEGLOBOK_PRAWY{{{0, 0, 1, "D"}, {1, 1, 1, "C"}, {2, 1, 0, "A"}, {3, 2, 0, "B"}},
                                 {{2, 3, "a"}, {3, 1, "b"}, {1, 0, "c"}, {0, 2, "d"}, {2, 1, "ha"}}, 1, 2, 3};

// Label places on the two rows above the figures, by side and label digit.
struct Miejsce {
    double x, y;
};
constexpr Miejsce MIEJSCA[2][6] = {
    {{-7.5, 3.0}, {-6.0, 3.0}, {-4.0, 3.0}, {-7.5, 2.5}, {-2.0, 3.0}, {-2.0, 2.5}},
    {{0.5, 3.0}, {2.0, 3.0}, {4.0, 3.0}, {0.5, 2.5}, {6.0, 3.0}, {6.0, 2.5}},
};

std::string nazwa_punktu(int nr, Strona strona) {
    return zlacz("P", std::to_string(nr), std::to_string(static_cast<int>(strona)));
}

// School names carry the side's index: A_1 left of the centre line, A_2 right of it.
std::string szkolna(const char* nazwa, Strona strona) {
    return zlacz(nazwa, "_", std::to_string(static_cast<int>(strona) + 1));
}

// A right angle is named by the Greek letter of its vertex (eta at a foot).
std::string nazwa_kata(const std::string& wierzcholek) {
    switch (wierzcholek.front()) {
        case 'A': return "\xCE\xB1";   // alpha
        case 'B': return "\xCE\xB2";   // beta
        case 'C': return "\xCE\xB3";   // gamma
        case 'D': return "\xCE\xB4";   // delta
        default: return "\xCE\xB7";    // eta
    }
}

class Budowa {
public:
    void etykieta(Strona strona, int i, std::string tresc) {
        const Miejsce& m = MIEJSCA[strona][i];
        k_.elementy.emplace_back(Etykieta{strona, i, m.x, m.y, std::move(tresc)});
    }
    // The points of the figure from figure slot `slot`, then its segments.
    void figura(const Stan& s, const Figura& f, int slot, Strona strona) {
        for (const NrPunktu& p : f.punkty) {
            k_.elementy.emplace_back(Punkt{nazwa_punktu(p.nr, strona), s.wsp_x[p.x][slot], s.wsp_y[p.y][slot]});
            if (p.szkolna) rysowane_[strona].push_back({szkolna(p.szkolna, strona), nazwa_punktu(p.nr, strona)});
        }
        int numer = 0;
        for (const OdcinekFigury& o : f.odcinki) {
            std::string nazwa = zlacz("S", std::to_string(static_cast<int>(strona)), std::to_string(++numer));
            rysowane_[strona].push_back({szkolna(o.szkolna, strona), nazwa});
            k_.elementy.emplace_back(Odcinek{std::move(nazwa), nazwa_punktu(o.od, strona), nazwa_punktu(o.do_, strona)});
        }
    }
    // The figure's right angle, under the name the file gives it.
    void kat(const char* nazwa, const Figura& f, Strona strona) {
        k_.elementy.emplace_back(Kat{nazwa, nazwa_punktu(f.pierwszy, strona), nazwa_punktu(f.wierzcholek, strona),
                                     nazwa_punktu(f.drugi, strona)});
        const char* wierzcholek = nullptr;
        for (const NrPunktu& p : f.punkty)
            if (p.nr == f.wierzcholek) wierzcholek = p.szkolna;
        if (wierzcholek) rysowane_[strona].push_back({szkolna(nazwa_kata(wierzcholek).c_str(), strona), nazwa});
    }
    void os(const char* gorny, const char* dolny) {
        k_.elementy.emplace_back(Os{{gorny, 0.0, 4.0}, {dolny, 0.0, -4.0}, "S00"});
    }
    // The description with its figures in catalogue units, each told which
    // of the file's elements draw its own.
    Konstrukcja wynik(std::vector<Ksztalt> ksztalty) {
        for (Ksztalt& k : ksztalty) k.w_opisie = rysowane_[static_cast<size_t>(k.strona)];
        k_.ksztalty = std::move(ksztalty);
        return std::move(k_);
    }

private:
    Konstrukcja k_;
    std::array<std::vector<std::pair<std::string, std::string>>, 2> rysowane_;
};

void pole_i_obwod(Budowa& o, Strona strona, int64_t pole, int64_t obwod) {
    o.etykieta(strona, 4, "F =" + liczba(pole) + " ");
    o.etykieta(strona, 5, "U =" + liczba(obwod));
}

// Data labels of the triangle in triangle slot k.
void etykiety_trojkata(Budowa& o, const Stan& s, size_t k, Strona strona) {
    o.etykieta(strona, 1, "a=" + liczba(s.bok_a3[k]) + ", b =" + liczba(s.bok_b3[k]) + ", c =" + liczba(s.bok_c3[k]));
    o.etykieta(strona, 2,
               zlacz("(", liczba(s.bok_a13[k]), " + ", liczba(s.bok_a23[k]), "= ", liczba(s.bok_a3[k]), ") "));
    o.etykieta(strona, 3, "ha =" + liczba(s.ha_3[k]) + ", hb =" + tekst_ulamka(s.c_hb3[k], s.l_hb3[k], s.m_hb3[k]) +
                              ", hc =" + tekst_ulamka(s.c_hc3[k], s.l_hc3[k], s.m_hc3[k]));
    pole_i_obwod(o, strona, s.pole_3[k], s.obw_3[k]);
}

std::string podstawy_i_wysokosc(int64_t dolna, int64_t gorna, int32_t ha) {
    return "a=" + liczba(dolna) + ", b =" + liczba(gorna) + ", h =" + liczba(ha);
}

// --- the figures in catalogue units ---

int64_t modul(int64_t v) { return v < 0 ? -v : v; }

// The values of the texts, by what they measure.
using Miara = Wartosc::Miara;
Wartosc dlugosc(const char* nazwa, int64_t v) { return {Miara::bok, nazwa, liczba(v)}; }
Wartosc wysokosc(const char* nazwa, std::string tresc) { return {Miara::wysokosc, nazwa, std::move(tresc)}; }
Wartosc wartosc_f(int64_t v) { return {Miara::pole, "F", liczba(v)}; }
Wartosc wartosc_u(int64_t v) { return {Miara::obwod, "U", liczba(v)}; }

Tekst tytul(std::string t) { return {0, Tekst::Uklad::tytul, std::move(t)}; }
Tekst wartosci(int numer, std::vector<Wartosc> w) { return {numer, Tekst::Uklad::wartosci, "", std::move(w)}; }

// The texts of area F and perimeter U.
void pole_i_obwod_figury(Ksztalt& k, int64_t pole, int64_t obwod) {
    k.teksty.push_back(wartosci(4, {wartosc_f(pole)}));
    k.teksty.push_back(wartosci(5, {wartosc_u(obwod)}));
}

// Points {name, x, y}: the corners in the polygon's order, then the feet; the
// side names run with the corners. Heights {name, from, to}, right angles by point names.
struct Naroze {
    const char* nazwa;
    int64_t x, y;
};
struct Wysokosc {
    const char *nazwa, *od, *do_;
};
struct Kat3 {
    const char *pierwszy, *wierzcholek, *drugi;
};

Ksztalt ksztalt(const char* rodzaj, Strona strona, std::initializer_list<Naroze> naroza,
                std::initializer_list<Naroze> spodki, std::initializer_list<const char*> boki,
                std::initializer_list<Wysokosc> wysokosci, Kat3 kat) {
    Ksztalt k{static_cast<int>(strona), szkolna(rodzaj, strona), {}, naroza.size(), {}, {}, {}};
    for (const auto& lista : {naroza, spodki})
        for (const Naroze& n : lista) k.punkty.push_back({szkolna(n.nazwa, strona), n.x, n.y});
    for (const char* b : boki) k.boki.push_back(szkolna(b, strona));
    for (const Wysokosc& w : wysokosci)
        k.wysokosci.push_back({szkolna(w.nazwa, strona), szkolna(w.od, strona), szkolna(w.do_, strona)});
    k.katy_proste.push_back({szkolna(nazwa_kata(kat.wierzcholek).c_str(), strona), szkolna(kat.pierwszy, strona),
                             szkolna(kat.wierzcholek, strona), szkolna(kat.drugi, strona)});
    return k;
}

// The height `nazwa` onto the side `bok`, or the side itself.
WysokoscBoku wysokosc_boku(const char* nazwa, const char* bok, Strona strona, bool jest_bokiem) {
    return {szkolna(nazwa, strona), szkolna(bok, strona), jest_bokiem};
}

// A trapezoid's bases: a from A to B below, c from D to C above.
std::vector<Podstawa> podstawy_trapezu(Strona strona) {
    return {{szkolna("a", strona), szkolna("A", strona), szkolna("B", strona)},
            {szkolna("c", strona), szkolna("D", strona), szkolna("C", strona)}};
}

// Triangle of triangle slot i as the construction file stands it: C on the
// left, a1 from C to the foot H, B on the right, the apex A above H. So b = CA
// lies over a1 and c = AB over a2, as the catalogue and the .zir name them,
// and both triangles of a pair run the same way round.
Ksztalt trojkat(const Stan& s, size_t i, Strona strona, int32_t numer) {
    const int64_t a1 = s.bok_a13[i], a2 = s.bok_a23[i], ha = s.ha_3[i];
    Ksztalt k = ksztalt("Dreieck", strona, {{"A", a1, ha}, {"B", a1 + a2, 0}, {"C", 0, 0}}, {{"H", a1, 0}},
                        {"c", "a", "b"}, {{"ha", "A", "H"}}, {"A", "H", "C"});
    k.wysokosci_bokow = {wysokosc_boku("hb", "b", strona, false), wysokosc_boku("hc", "c", strona, false)};
    const int64_t a = s.bok_a3[i], b = s.bok_b3[i], c = s.bok_c3[i];
    k.teksty.push_back(tytul("Dreieck_" + liczba(numer)));
    k.teksty.push_back(wartosci(1, {dlugosc("a", a), dlugosc("b", b), dlugosc("c", c)}));
    const std::string punkt_c = szkolna("C", strona), punkt_h = szkolna("H", strona), punkt_b = szkolna("B", strona);
    k.teksty.push_back({2,
                        Tekst::Uklad::podzial,
                        "",
                        {{Miara::odleglosc, "", liczba(modul(a1)), punkt_c, punkt_h},
                         {Miara::odleglosc, "", liczba(modul(a2)), punkt_h, punkt_b},
                         dlugosc("a", a)}});
    k.teksty.push_back(wartosci(3, {wysokosc("ha", liczba(ha)),
                                    wysokosc("hb", tekst_ulamka(s.c_hb3[i], s.l_hb3[i], s.m_hb3[i])),
                                    wysokosc("hc", tekst_ulamka(s.c_hc3[i], s.l_hc3[i], s.m_hc3[i]))}));
    pole_i_obwod_figury(k, modul(s.pole_3[i]), a + b + c);
    return k;
}

// Trapezoid with lower base d, upper base g starting above a1, height ha: its
// legs are the triangle's sides, b = BC over a2 and d = DA over a1. Area and
// perimeter as the construction file gives them, the bases with their signs.
Ksztalt trapez(const Stan& s, Strona strona, int64_t pole, int64_t obwod) {
    const int64_t a1 = s.bok_a13[0], d = s.d_podst[0], g = s.g_podst[0], ha = s.ha_3[0];
    Ksztalt k = ksztalt("Trapez", strona, {{"A", 0, 0}, {"B", d, 0}, {"C", a1 + g, ha}, {"D", a1, ha}},
                        {{"H", a1, 0}}, {"a", "b", "c", "d"}, {{"h", "D", "H"}}, {"D", "H", "A"});
    k.podstawy = podstawy_trapezu(strona);
    k.teksty.push_back(tytul("Trapez"));
    k.teksty.push_back(wartosci(1, {dlugosc("a", d), dlugosc("c", g), wysokosc("h", liczba(modul(ha)))}));
    k.teksty.push_back(wartosci(3, {dlugosc("b", s.bok_c3[0]), dlugosc("d", s.bok_b3[0])}));
    pole_i_obwod_figury(k, pole, obwod);
    return k;
}

// Right trapezoids: the vertical side, which is the height h, next to the
// centre line (b on the left, d on the right); the slanted leg `ramie`. Area
// and perimeter as the construction file gives them.
Ksztalt trapez_prostokatny(Strona strona, int64_t d, int64_t g, int64_t ha, int64_t ramie, int64_t pole,
                           int64_t obwod) {
    const bool lewy = strona == lewa;
    Ksztalt k = lewy ? ksztalt("Trapez", strona, {{"A", 0, 0}, {"B", d, 0}, {"C", d, ha}, {"D", d - g, ha}}, {},
                               {"a", "b", "c", "d"}, {}, {"C", "B", "A"})
                     : ksztalt("Trapez", strona, {{"A", 0, 0}, {"B", d, 0}, {"C", g, ha}, {"D", 0, ha}}, {},
                               {"a", "b", "c", "d"}, {}, {"D", "A", "B"});
    k.wysokosci_bokow = {wysokosc_boku("h", lewy ? "b" : "d", strona, true)};
    k.podstawy = podstawy_trapezu(strona);
    k.teksty.push_back(tytul(szkolna("Trapez", strona)));
    k.teksty.push_back(wartosci(
        1, {dlugosc("a", d), dlugosc("c", g), wysokosc("h", liczba(modul(ha))), dlugosc(lewy ? "d" : "b", ramie)}));
    pole_i_obwod_figury(k, pole, obwod);
    return k;
}

// Parallelograms of the leg n and the slanted side: they lean apart,
// the height ha from a corner straight above a corner of the lower base.
Ksztalt rownoleglobok(const Stan& s, Strona strona, int64_t n, int64_t bok_skosny, size_t wpis) {
    const int64_t ha = s.ha_3[0];
    Ksztalt k = strona == lewa ? ksztalt("Parallelogramm", strona,
                                         {{"A", 0, 0}, {"B", n, 0}, {"C", 2 * n, ha}, {"D", n, ha}}, {},
                                         {"a", "b", "c", "d"}, {{"ha", "D", "B"}}, {"D", "B", "A"})
                               : ksztalt("Parallelogramm", strona,
                                         {{"A", n, 0}, {"B", 2 * n, 0}, {"C", n, ha}, {"D", 0, ha}}, {},
                                         {"a", "b", "c", "d"}, {{"ha", "C", "A"}}, {"C", "A", "B"});
    k.wysokosci_bokow = {wysokosc_boku("hb", "b", strona, false)};
    k.teksty.push_back(tytul(szkolna("Parall", strona)));
    k.teksty.push_back(wartosci(1, {dlugosc("a", n), dlugosc("b", bok_skosny), wysokosc("ha", liczba(ha)),
                                    wysokosc("hb", tekst_ulamka(s.c_hb3[wpis], s.l_hb3[wpis], s.m_hb3[wpis]))}));
    pole_i_obwod_figury(k, modul(n * ha), 2 * (n + bok_skosny));
    return k;
}

}  // namespace

std::string Etykieta::nazwa() const { return "Text" + std::to_string(strona + 1) + std::to_string(numer); }

const Punkt* znajdz_punkt(const Konstrukcja& k, const std::string& nazwa) {
    for (const Element& e : k.elementy) {
        if (const auto* p = std::get_if<Punkt>(&e); p && p->nazwa == nazwa) return p;
        if (const auto* o = std::get_if<Os>(&e)) {
            if (o->gorny.nazwa == nazwa) return &o->gorny;
            if (o->dolny.nazwa == nazwa) return &o->dolny;
        }
    }
    return nullptr;
}

Konstrukcja opis_2_trojk(const Stan& s) {
    Budowa o;
    o.etykieta(lewa, 0, "Dreieck_" + liczba(s.pamiec_1));
    o.etykieta(prawa, 0, "Dreieck_" + liczba(s.pamiec_2));
    etykiety_trojkata(o, s, 0, lewa);
    etykiety_trojkata(o, s, 1, prawa);
    o.figura(s, TROJKAT_LEWY, 0, lewa);
    o.figura(s, TROJKAT_PRAWY, 1, prawa);
    o.kat("a1", TROJKAT_LEWY, lewa);
    o.kat("a2", TROJKAT_PRAWY, prawa);
    o.os("P41", "P42");
    return o.wynik({trojkat(s, 0, lewa, s.pamiec_1), trojkat(s, 1, prawa, s.pamiec_2)});
}

Konstrukcja opis_trojk_trap(const Stan& s) {
    Budowa o;
    o.etykieta(lewa, 0, "Dreieck_" + liczba(s.pamiec_3));
    o.etykieta(prawa, 0, "Trapez ");
    etykiety_trojkata(o, s, 0, lewa);
    o.etykieta(prawa, 1, podstawy_i_wysokosc(s.d_podst[0], s.g_podst[0], s.ha_3[0]));
    o.etykieta(prawa, 3, "c =" + liczba(s.bok_b3[0]) + ", d =" + liczba(s.bok_c3[0]));
    const int64_t pole = pole_trapezu(s.ha_3[0], s.d_podst[0], s.g_podst[0]);
    const int64_t obwod = suma(suma(s.d_podst[0], s.g_podst[0]), int64_t{s.bok_b3[0]} + s.bok_c3[0]);
    pole_i_obwod(o, prawa, pole, obwod);
    o.figura(s, TROJKAT_LEWY, 0, lewa);
    o.figura(s, TRAPEZ, 3, prawa);
    o.kat("a1", TRAPEZ, prawa);
    o.kat("a2", TROJKAT_LEWY, lewa);
    o.os("P101", "P102");
    return o.wynik({trojkat(s, 0, lewa, s.pamiec_3), trapez(s, prawa, pole, obwod)});
}

Konstrukcja opis_trap(const Stan& s) {
    struct Trapez {
        Strona strona;
        size_t podstawa;
        int32_t ramie;   // the slanted leg
        const Figura& figura;
        int slot;
    };
    const Trapez trapezy[] = {{lewa, 1, s.bok_b3[0], TRAPEZ_PROSTOKATNY_LEWY, 4},
                              {prawa, 2, s.bok_c3[0], TRAPEZ_PROSTOKATNY_PRAWY, 5}};
    const int32_t ha = s.ha_3[0];
    const auto obwod_trapezu = [ha](int32_t ramie, int64_t d, int64_t g) {
        return suma(suma(d, g), int64_t{ramie} + ha);
    };
    Budowa o;
    o.etykieta(lewa, 0, "Trapez_1");
    o.etykieta(prawa, 0, "Trapez_2");
    for (const Trapez& t : trapezy) {
        const int64_t d = s.d_podst[t.podstawa];
        const int32_t g = s.g_podst[t.podstawa];
        o.etykieta(t.strona, 1, podstawy_i_wysokosc(d, g, ha) + ", c =" + liczba(t.ramie));
        pole_i_obwod(o, t.strona, pole_trapezu(ha, d, g), obwod_trapezu(t.ramie, d, g));
    }
    for (const Trapez& t : trapezy) o.figura(s, t.figura, t.slot, t.strona);
    o.os("P101", "P102");
    o.kat("a1", TRAPEZ_PROSTOKATNY_LEWY, lewa);
    o.kat("a2", TRAPEZ_PROSTOKATNY_PRAWY, prawa);
    std::vector<Ksztalt> ksztalty;
    for (const Trapez& t : trapezy) {
        const int64_t d = s.d_podst[t.podstawa];
        const int32_t g = s.g_podst[t.podstawa];
        ksztalty.push_back(
            trapez_prostokatny(t.strona, d, g, ha, t.ramie, pole_trapezu(ha, d, g), obwod_trapezu(t.ramie, d, g)));
    }
    return o.wynik(std::move(ksztalty));
}

Konstrukcja opis_rownol(const Stan& s) {
    struct Rownoleglobok {
        Strona strona;
        int32_t podstawa;   // a1 or a2, on the lower level
        int32_t bok;        // the slanted side, b or c
        size_t wysokosc;    // entry of the second height
        const Figura& figura;
        int slot;
    };
    const Rownoleglobok rownolegloboki[] = {{lewa, s.bok_a13[0], s.bok_b3[0], 2, ROWNOLEGLOBOK_LEWY, 6},
                                            {prawa, s.bok_a23[0], s.bok_c3[0], 3, ROWNOLEGLOBOK_PRAWY, 7}};
    const int32_t ha = s.ha_3[0];
    Budowa o;
    o.etykieta(lewa, 0, "Parall_1");
    o.etykieta(prawa, 0, "Parall_2");
    for (const Rownoleglobok& r : rownolegloboki) {
        const size_t w = r.wysokosc;
        o.etykieta(r.strona, 1, "a=" + liczba(r.podstawa) + ", b =" + liczba(r.bok) + ", ha =" + liczba(ha) +
                                    ", hb =" + tekst_ulamka(s.c_hb3[w], s.l_hb3[w], s.m_hb3[w]));
        // 64 bits hold both exactly for any 32-bit sides.
        pole_i_obwod(o, r.strona, int64_t{r.podstawa} * ha, 2 * (int64_t{r.podstawa} + r.bok));
    }
    for (const Rownoleglobok& r : rownolegloboki) o.figura(s, r.figura, r.slot, r.strona);
    o.kat("a1", ROWNOLEGLOBOK_LEWY, lewa);
    o.kat("a2", ROWNOLEGLOBOK_PRAWY, prawa);
    o.os("P101", "P102");
    std::vector<Ksztalt> ksztalty;
    for (const Rownoleglobok& r : rownolegloboki)
        ksztalty.push_back(rownoleglobok(s, r.strona, r.podstawa, r.bok, r.wysokosc));
    return o.wynik(std::move(ksztalty));
}

}  // namespace dreiecke::rysunek
