/*
 * Draws a task's figures to scale as one SVG text and gathers their sketches and, for a
 * construction, its written steps. rysunek_zadania first prepares the triangle in the caller's
 * working Stan, which it changes; figury_zadania then reads one or two figures from it. Each
 * figure is relabelled, measured, placed at its scale, written as SVG and given its own id prefix.
 * Three units meet here: the drawing's own, the catalogue's lengths and millimetres on paper, with
 * Figura::jednostki linking the first two. szkice_svg turns the gathered sketches into SVG
 * separately.
 */
#include "blatt/rysunek_zadania.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "arith/liczby_niemieckie.h"
#include "arith/trojkat.h"
#include "arith/zlacz.h"
#include "export/eksport_wyboru.h"
#include "export/nazwy_punktow.h"
#include "export/opis_zadania.h"
#include "export/szkic_svg.h"
#include "export/zapis_svg.h"

namespace dreiecke {

namespace {

// The search goes on behind the inserted text, so na may contain co, as it does when ids get their
// prefix; otherwise the loop would never end. co must not be empty.
std::string zamien_wszystkie(std::string t, const std::string& co, const std::string& na) {
    for (size_t i = t.find(co); i != std::string::npos; i = t.find(co, i + na.size())) t.replace(i, co.size(), na);
    return t;
}

// The printed size of the root element as a style: the HTML checker knows no
// millimetres in the width and height attributes.
void rozmiar_jako_styl(std::string& svg) {
    const size_t poczatek = svg.find("<svg");
    if (poczatek == std::string::npos) return;
    std::string styl = " style=\"";
    for (const char* nazwa : {"width", "height"}) {
        const std::string klucz = zlacz(" ", nazwa, "=\"");
        const size_t i = svg.find(klucz, poczatek);
        // The attribute must lie before the first '>', or a child element's width would be taken.
        // That end is looked up anew each time, since the erase below moves it.
        if (i == std::string::npos || i > svg.find('>', poczatek)) continue;
        const size_t koniec = svg.find('"', i + klucz.size());
        // The opening text is 8 characters long, so a semicolon is added only after a first entry:
        // width="90mm" height="50mm" gives width:90mm;height:50mm.
        styl += zlacz(styl.size() > 8 ? ";" : "", nazwa, ":", svg.substr(i + klucz.size(), koniec - i - klucz.size()));
        svg.erase(i, koniec + 1 - i);
    }
    svg.insert(poczatek + 4, styl + "\"");
}

// Extent of the description's points in its own units.
std::array<double, 2> rozpietosc(const rysunek::Konstrukcja& k) {
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const rysunek::Element& e : k.elementy)
        if (const auto* p = std::get_if<rysunek::Punkt>(&e); p && std::isfinite(p->x) && std::isfinite(p->y)) {
            x0 = std::min(x0, p->x);
            x1 = std::max(x1, p->x);
            y0 = std::min(y0, p->y);
            y1 = std::max(y1, p->y);
        }
    // With no finite point the bounds are still infinite and the wrong way round; the extent is
    // then zero instead of minus infinity.
    if (!(x0 <= x1)) return {0, 0};
    return {x1 - x0, y1 - y0};
}

// A figure of the task: its half of the description, the figure in catalogue
// units, and its length units per drawing unit (each figure of a construction
// is laid out at its own scale, its base drawn against its true length).
struct Figura {
    rysunek::Konstrukcja opis;
    rysunek::Ksztalt ksztalt;
    double jednostki;
    std::string nazwa;   // as the task names it, when it has two
};

// A true length of 14 drawn 7 long gives 2 catalogue units per drawing unit. A drawn length of
// zero or less gives 1, which avoids the division.
double jednostki(double rysowana, double prawdziwa) { return rysowana > 0 ? prawdziwa / rysowana : 1.0; }

// strona, 0 or 1, picks the half of the description and the shape with the same index, so the two
// must stand in the same order; at() throws when the shape is missing.
Figura figura(const rysunek::Konstrukcja& calosc, int strona, double jednostki_rysunku, std::string nazwa = {}) {
    return {rysunek::polowa(calosc, strona), calosc.ksztalty.at(static_cast<size_t>(strona)), jednostki_rysunku,
            std::move(nazwa)};
}

std::vector<Figura> figury_zadania(const Stan& r, RodzajZadania rodzaj) {
    switch (rodzaj) {
        case RodzajZadania::trapez:
            return {figura(rysunek::opis_trojk_trap(r), 1, jednostki(r.d_podst4[0], static_cast<double>(r.d_podst[0])))};
        case RodzajZadania::rechtwinklig: {
            const rysunek::Konstrukcja k = rysunek::opis_trap(r);
            return {figura(k, 0, jednostki(r.d_podst4[1], static_cast<double>(r.d_podst[1])), "Trapez 1"),
                    figura(k, 1, jednostki(r.d_podst4[2], static_cast<double>(r.d_podst[2])), "Trapez 2")};
        }
        case RodzajZadania::parallelogramm: {
            // Slots 6 and 7: the base is the leg a1 or a2.
            const rysunek::Konstrukcja k = rysunek::opis_rownol(r);
            return {figura(k, 0, jednostki(r.bok_a14[6], r.bok_a13[0]), "Parallelogramm 1"),
                    figura(k, 1, jednostki(r.bok_a24[7], r.bok_a23[0]), "Parallelogramm 2")};
        }
        // The remaining kinds show the triangle itself, the other half of the description that the
        // trapezoid comes from. Its base is drawn in two parts, a1 and a2, which are added before
        // the comparison with the true base.
        default:
            return {figura(rysunek::opis_trojk_trap(r), 0, jednostki(r.bok_a14[0] + r.bok_a24[0], r.bok_a3[0]))};
    }
}

// --- the solution figure's labels in the sheet's words ---

// Label number -> text; a label left out here is not drawn.
using Etykiety = std::map<int, std::string>;

// The texts are worked out from a1, a2, ha and g rather than read from the drawing. The keys are
// the label numbers of the descriptions, so a number missing for a kind, such as 2 for a
// trapezoid, removes that label in z_etykietami.
Etykiety etykiety(const Zadanie& z, size_t figura) {
    const Trojkat t = oblicz_trojkat(z.a1, z.a2, z.ha);
    const auto dl = [&](int64_t v) { return z_jednostka(std::to_string(v), z.zapis); };
    const auto pole = [&](int64_t v) { return z_jednostka(std::to_string(v), z.zapis, Wielkosc::pole); };
    const auto pole_t = static_cast<int64_t>(t.pole);
    const std::string nr = std::to_string(figura + 1);
    switch (z.rodzaj) {
        case RodzajZadania::trapez: {
            // The trapezoid is the triangle widened by g, so both parallel sides grow by g and the
            // legs stay b and c. With a1 = 5, a2 = 9, ha = 12 and g = 4 the sides are 14, 13 and
            // 15: the lower base is 18, F = (18 + 4) * 12 / 2 = 132 and U = 18 + 4 + 13 + 15 = 50.
            const int64_t dolna = int64_t{t.bok_a} + z.g;
            return {{0, "Trapez"},
                    {1, zlacz("a = ", dl(dolna), ", g = ", dl(z.g), ", h_a = ", dl(z.ha))},
                    {3, zlacz("b = ", dl(t.bok_c), ", d = ", dl(t.bok_b))},
                    {4, zlacz("F = ", pole((dolna + z.g) * z.ha / 2))},
                    {5, zlacz("U = ", dl(dolna + z.g + t.bok_b + t.bok_c))}};
        }
        case RodzajZadania::rechtwinklig: {
            // Figure 0 is built on a1 with the slanted side b, figure 1 on a2 with c; ha is the
            // upright leg. For a1 = 5, b = 13, ha = 12 and g = 4 the lower base is 9, F_1 = (9 +
            // 4) * 12 / 2 = 78 and U_1 = 9 + 4 + 12 + 13 = 38.
            const int64_t noga = figura == 0 ? z.a1 : z.a2, bok = figura == 0 ? t.bok_b : t.bok_c;
            const int64_t dolna = noga + z.g;
            return {{0, zlacz("Trapez ", nr)},
                    {1, zlacz(figura == 0 ? "a_1" : "a_2", " + g = ", dl(dolna), ", g = ", dl(z.g), ", h_a = ", dl(z.ha),
                              figura == 0 ? ", b = " : ", c = ", dl(bok))},
                    {4, zlacz("F_", nr, " = ", pole((dolna + z.g) * z.ha / 2))},
                    {5, zlacz("U_", nr, " = ", dl(dolna + z.g + z.ha + bok))}};
        }
        case RodzajZadania::parallelogramm: {
            // The leg is the base and b or c the other side. The second height is the area over
            // that side, kept as a fraction: 5 * 12 = 60 over 13 for a1 = 5, ha = 12, b = 13.
            const int64_t noga = figura == 0 ? z.a1 : z.a2, bok = figura == 0 ? t.bok_b : t.bok_c;
            return {{0, zlacz("Parallelogramm ", nr)},
                    {1, zlacz(figura == 0 ? "a_1 = " : "a_2 = ", dl(noga), figura == 0 ? ", b = " : ", c = ", dl(bok),
                              ", h_a = ", dl(z.ha), figura == 0 ? ", h_b = " : ", h_c = ",
                              z_jednostka(tekst_mieszany(noga * z.ha, bok), z.zapis))},
                    {4, zlacz("F_", nr, " = ", pole(noga * z.ha))},
                    {5, zlacz("U_", nr, " = ", dl(2 * (noga + bok)))}};
        }
        default:
            return {{0, zlacz("Dreieck Nr. ", std::to_string(z.nr))},
                    {1, zlacz("a = ", dl(t.bok_a), ", b = ", dl(t.bok_b), ", c = ", dl(t.bok_c))},
                    {2, zlacz("(", std::to_string(z.a1), " + ", std::to_string(z.a2), " = ", std::to_string(t.bok_a), ")")},
                    {3, zlacz("h_a = ", dl(z.ha), ", h_b = ", z_jednostka(tekst_mieszany(2 * pole_t, t.bok_b), z.zapis),
                              ", h_c = ", z_jednostka(tekst_mieszany(2 * pole_t, t.bok_c), z.zapis))},
                    {4, zlacz("F = ", pole(pole_t))},
                    {5, zlacz("U = ", dl(int64_t{t.bok_a} + t.bok_b + t.bok_c))}};
    }
}

// Only the elements are carried over, in their order; the result has no ksztalty, which is why
// Figura keeps its shape apart.
rysunek::Konstrukcja z_etykietami(const rysunek::Konstrukcja& k, const Etykiety& e) {
    rysunek::Konstrukcja w;
    for (const rysunek::Element& el : k.elementy) {
        if (const auto* t = std::get_if<rysunek::Etykieta>(&el)) {
            const auto it = e.find(t->numer);
            if (it == e.end()) continue;
            rysunek::Etykieta nowa = *t;
            nowa.tresc = it->second;
            w.elementy.emplace_back(std::move(nowa));
        } else {
            w.elementy.push_back(el);
        }
    }
    return w;
}

// --- the corners' names on a construction's picture ---

// The figure in catalogue units stands as the drawn one, scaled and moved:
// each of its points maps onto the drawn point at the same place.
std::optional<std::vector<std::pair<std::string, std::array<double, 2>>>> punkty_na_rysunku(
    const rysunek::Ksztalt& k, const rysunek::Rozmieszczenie& r) {
    std::vector<std::array<double, 2>> kropki;
    for (const rysunek::Rysowany& e : r.rysowane)
        if (const auto* p = std::get_if<rysunek::Kropka>(&e)) kropki.push_back({p->x, p->y});
    // The dots carry no names, so they are matched by place, which needs as many dots as the shape
    // has points.
    if (kropki.size() != k.punkty.size() || kropki.empty()) return std::nullopt;
    double kx0 = INFINITY, kx1 = -INFINITY, ky0 = INFINITY, ky1 = -INFINITY;
    for (const rysunek::PunktDokladny& p : k.punkty) {
        kx0 = std::min(kx0, static_cast<double>(p.x)), kx1 = std::max(kx1, static_cast<double>(p.x));
        ky0 = std::min(ky0, static_cast<double>(p.y)), ky1 = std::max(ky1, static_cast<double>(p.y));
    }
    double rx0 = INFINITY, rx1 = -INFINITY, ry0 = INFINITY, ry1 = -INFINITY;
    for (const auto& [x, y] : kropki) rx0 = std::min(rx0, x), rx1 = std::max(rx1, x), ry0 = std::min(ry0, y), ry1 = std::max(ry1, y);
    // A shape without width or height would make the scale below divide by zero.
    if (!(kx1 > kx0) || !(ky1 > ky0)) return std::nullopt;
    // The two bounding boxes give scale and shift for each axis: catalogue x from 0 to 14 drawn
    // from 10 to 80 gives sx = 5, so x = 5 lands at 35. The tolerance is a millionth of the drawn
    // extent and takes up rounding.
    const double sx = (rx1 - rx0) / (kx1 - kx0), sy = (ry1 - ry0) / (ky1 - ky0);
    const double tx = 1e-6 * (rx1 - rx0), ty = 1e-6 * (ry1 - ry0);
    std::vector<std::pair<std::string, std::array<double, 2>>> w;
    for (const rysunek::PunktDokladny& p : k.punkty) {
        const double x = rx0 + (static_cast<double>(p.x) - kx0) * sx, y = ry0 + (static_cast<double>(p.y) - ky0) * sy;
        const bool jest = std::any_of(kropki.begin(), kropki.end(), [&](const std::array<double, 2>& q) {
            return std::fabs(q[0] - x) <= tx && std::fabs(q[1] - y) <= ty;
        });
        // One point without a dot means the boxes do not correspond, so no names are given at all
        // rather than some in wrong places.
        if (!jest) return std::nullopt;
        // The part from the last underscore on is cut off, "B_1" becoming "B"; a name without one
        // stays whole, as rfind then returns npos.
        w.push_back({p.nazwa.substr(0, p.nazwa.rfind('_')), {x, y}});
    }
    return w;
}

// Each corner's name beside its dot (export/nazwy_punktow.h).
void nazwy_wierzcholkow(const rysunek::Ksztalt& k, rysunek::Rozmieszczenie& r) {
    const auto punkty = punkty_na_rysunku(k, r);
    if (!punkty) return;
    std::vector<rysunek::NazwaPunktu> nazwy;
    for (const auto& [nazwa, p] : *punkty) nazwy.push_back({zlacz("Ecke-", nazwa), nazwa, p[0], p[1]});
    rysunek::dopisz_nazwy_punktow(nazwy, k.naroza, r);
}

// --- the sketches and the construction's steps ---

rysunek::PodpisySzkicu podpisy(const Zadanie& z, const Figura& f) {
    // The givens bring their texts, the solution's values only their names, so no sought number is
    // handed to the sketch.
    rysunek::PodpisySzkicu p;
    for (const Wartosc& w : z.gegeben) p.wartosci[w.nazwa] = w.tekst;
    for (const Wartosc& w : z.loesung) p.dodatkowe.insert(w.nazwa);
    p.tytul = f.nazwa;
    return p;
}

// Each length is stated in the task's unit and as it measures on paper: 14 units at 5 mm a unit
// are 70 mm.
std::vector<rysunek::KrokKonstrukcji> kroki(const Zadanie& z, const rysunek::Ksztalt& k) {
    return rysunek::kroki_konstrukcji(k, [&z](const std::string& nazwa, int64_t v) {
        return zlacz(nazwa, " = ", z_jednostka(std::to_string(v), z.zapis), " ≙ ",
                     mm_na_papierze(static_cast<double>(v) * z.mm_na_jednostke));
    });
}

}  // namespace

RysunekZadania rysunek_zadania(Stan& roboczy, const Zadanie& z, const std::string& prefiks) {
    // The right trapezoids take the task's upper base too.
    const bool prostokatne = z.rodzaj == RodzajZadania::rechtwinklig;
    // This must run before figury_zadania, which reads the lengths it lays out in roboczy. Further
    // calls may share one roboczy, since each prepares its own triangle first.
    przygotuj_jeden(roboczy, z.nr, {z.g, prostokatne ? z.g : 0, prostokatne ? z.g : 0});
    const std::vector<Figura> figury = figury_zadania(roboczy, z.rodzaj);
    const bool konstrukcja = z.rodzaj == RodzajZadania::konstruieren;

    RysunekZadania wynik{};
    for (size_t i = 0; i < figury.size(); ++i) {
        const rysunek::Konstrukcja opis = z_etykietami(figury[i].opis, etykiety(z, i));
        const auto [szer, wys] = rozpietosc(opis);
        const double jedn = figury[i].jednostki;
        // A construction keeps the task's scale, since the pupil's drawing and the paper lengths
        // in the steps use it too; other figures are fitted into MIEJSCE_ILUSTRACJI by their size
        // in catalogue units.
        const double mm =
            konstrukcja ? z.mm_na_jednostke : skala_rysunku(szer * jedn, wys * jedn, MIEJSCE_ILUSTRACJI);
        WymiarFigury wymiar{mm, szer * jedn, wys * jedn, {}};
        rysunek::UkladSvg uklad;
        uklad.szerokosc_mm = RYSUNEK_MIN_SZEROKOSC_MM;
        uklad.jedna_kolumna = true;
        // Millimetres per catalogue unit times catalogue units per drawing unit: 5 mm and 2 units
        // make 10 mm per drawing unit.
        uklad.mm_na_jednostke = wymiar.mm_na_jednostke * jedn;
        uklad.pismo_min_mm = RYSUNEK_PISMO_MIN_MM;
        wymiar.uklad = rysunek::rozmiesc(opis, uklad);
        wymiar.uklad.indeksy = true;
        // The names are added to the finished layout, whose dots they are matched against, and
        // before jako_svg writes it out.
        if (konstrukcja) nazwy_wierzcholkow(figury[i].ksztalt, wymiar.uklad);
        std::string svg = rysunek::jako_svg(wymiar.uklad);
        // An XML declaration may stand only at the start of a document, and these pictures are
        // joined and embedded.
        if (svg.rfind("<?xml", 0) == 0) svg.erase(0, svg.find("<svg"));
        rozmiar_jako_styl(svg);
        // Two figures need prefixes of their own, or equal ids in the joined text would clash:
        // prefix "z3-" gives "z3-1-" and "z3-2-". Definitions and both forms of reference change
        // alike, so links stay within their figure.
        const std::string przedrostek = figury.size() == 1 ? prefiks : zlacz(prefiks, std::to_string(i + 1), "-");
        for (const char* odwolanie : {" id=\"", "url(#", "href=\"#"})
            svg = zamien_wszystkie(svg, odwolanie, odwolanie + przedrostek);
        wynik.svg += svg;
        // figury and szkice grow together and share the index of the figure. wymiar is moved from
        // here, so the SVG has to be written before.
        wynik.figury.push_back(std::move(wymiar));
        wynik.szkice.push_back(rysunek::szkic(figury[i].ksztalt, podpisy(z, figury[i])));
    }
    // figury_zadania gives at least one figure for every kind, so front() is valid. The single
    // size and scale of the result are those of the first figure.
    const WymiarFigury& pierwsza = wynik.figury.front();
    wynik.mm_na_jednostke = pierwsza.mm_na_jednostke;
    wynik.szer = pierwsza.szer;
    wynik.wys = pierwsza.wys;
    wynik.skala = maszstab(z.zapis.jednostka, pierwsza.mm_na_jednostke);
    // Figures fitted separately can differ in scale; then both scales are named, each with its
    // figure, else one stands for both.
    if (figury.size() == 2 && wynik.figury[1].mm_na_jednostke != pierwsza.mm_na_jednostke)
        wynik.skala = zlacz(wynik.skala, " (", figury[0].nazwa, ") und ",
                            maszstab(z.zapis.jednostka, wynik.figury[1].mm_na_jednostke), " (", figury[1].nazwa, ")");
    if (konstrukcja) {
        // pytania_moodle reads this flag to put the sketch with the solution, not the task, where
        // it would give away what is to be drawn.
        wynik.szkic_w_rozwiazaniu = true;
        wynik.kroki = kroki(z, figury.front().ksztalt);
    }
    return wynik;
}

// The sketches follow one another in the order of the figures; without any the text is empty.
std::string szkice_svg(const RysunekZadania& r) {
    std::string w;
    for (size_t i = 0; i < r.szkice.size(); ++i) w += rysunek::szkic_svg(r.szkice[i], rysunek::PODPIS_SZKICU);
    return w;
}

}  // namespace dreiecke
