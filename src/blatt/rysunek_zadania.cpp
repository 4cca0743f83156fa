#include "blatt/rysunek_zadania.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "arith/zlacz.h"
#include "export/eksport_wyboru.h"
#include "export/opis_zadania.h"
#include "export/zapis_svg.h"

namespace dreiecke {

namespace {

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
        if (i == std::string::npos || i > svg.find('>', poczatek)) continue;
        const size_t koniec = svg.find('"', i + klucz.size());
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
    if (!(x0 <= x1)) return {0, 0};
    return {x1 - x0, y1 - y0};
}

// A figure of the task and its length units per drawing unit: each figure of
// a construction is laid out at its own scale, its base drawn against its true length.
struct Figura {
    rysunek::Konstrukcja opis;
    double jednostki;
    const char* nazwa = "";   // as the task names it, when it has two
};

double jednostki(double rysowana, double prawdziwa) { return rysowana > 0 ? prawdziwa / rysowana : 1.0; }

std::vector<Figura> figury_zadania(const Stan& r, RodzajZadania rodzaj) {
    switch (rodzaj) {
        case RodzajZadania::trapez:
            return {{rysunek::opis_trapezu(r), jednostki(r.d_podst4[0], static_cast<double>(r.d_podst[0]))}};
        case RodzajZadania::rechtwinklig:
            return {{rysunek::opis_trapezu_prostokatnego(r, 0), jednostki(r.d_podst4[1], static_cast<double>(r.d_podst[1])),
                     "Trapez 1"},
                    {rysunek::opis_trapezu_prostokatnego(r, 1), jednostki(r.d_podst4[2], static_cast<double>(r.d_podst[2])),
                     "Trapez 2"}};
        case RodzajZadania::parallelogramm:
            // Slots 6 and 7: the base is the leg a1 or a2.
            return {{rysunek::opis_rownolegloboku(r, 0), jednostki(r.bok_a14[6], r.bok_a13[0]), "Parallelogramm 1"},
                    {rysunek::opis_rownolegloboku(r, 1), jednostki(r.bok_a24[7], r.bok_a23[0]), "Parallelogramm 2"}};
        default:
            return {{rysunek::opis_trojkata(r), jednostki(r.bok_a14[0] + r.bok_a24[0], r.bok_a3[0])}};
    }
}

}  // namespace

double skala_rysunku(double szer, double wys, MiejsceRysunku miejsce) {
    // Whole length units scaled by a list value may land a hair above a limit
    // they meet exactly.
    constexpr double ZAPAS = 1 + 1e-9;
    for (const double mm : SKALE_ZADAN)
        if (szer * mm <= miejsce.szer * ZAPAS && wys * mm <= miejsce.wys * ZAPAS) return mm;
    return SKALE_ZADAN.back();
}

std::string tekst_skali(double mm) {
    if (mm >= 10 && std::fmod(mm, 10) == 0) return zlacz(std::to_string(static_cast<int>(mm / 10)), " cm");
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, mm);
    std::string t(buf, wynik.ptr);
    std::replace(t.begin(), t.end(), '.', ',');   // German decimal comma
    return zlacz(t, " mm");
}

RysunekZadania rysunek_zadania(Stan& roboczy, const Zadanie& z, const std::string& prefiks) {
    // The right trapezoids take the task's upper base too.
    const bool prostokatne = z.rodzaj == RodzajZadania::rechtwinklig;
    przygotuj_jeden(roboczy, z.nr, {z.g, prostokatne ? z.g : 0, prostokatne ? z.g : 0});
    const std::vector<Figura> figury = figury_zadania(roboczy, z.rodzaj);
    const MiejsceRysunku miejsce =
        z.rodzaj == RodzajZadania::konstruieren ? MIEJSCE_KONSTRUKCJI : MIEJSCE_ILUSTRACJI;

    RysunekZadania wynik{};
    for (size_t i = 0; i < figury.size(); ++i) {
        const auto [szer, wys] = rozpietosc(figury[i].opis);
        WymiarFigury wymiar{skala_rysunku(szer * figury[i].jednostki, wys * figury[i].jednostki, miejsce),
                            szer * figury[i].jednostki, wys * figury[i].jednostki, {}};
        rysunek::UkladSvg uklad;
        uklad.szerokosc_mm = RYSUNEK_MIN_SZEROKOSC_MM;
        uklad.jedna_kolumna = true;
        uklad.mm_na_jednostke = wymiar.mm_na_jednostke * figury[i].jednostki;
        uklad.pismo_min_mm = RYSUNEK_PISMO_MIN_MM;
        wymiar.uklad = rysunek::rozmiesc(figury[i].opis, uklad);
        std::string svg = rysunek::jako_svg(wymiar.uklad);
        if (svg.rfind("<?xml", 0) == 0) svg.erase(0, svg.find("<svg"));
        rozmiar_jako_styl(svg);
        const std::string przedrostek = figury.size() == 1 ? prefiks : zlacz(prefiks, std::to_string(i + 1), "-");
        for (const char* odwolanie : {" id=\"", "url(#", "href=\"#"})
            svg = zamien_wszystkie(svg, odwolanie, odwolanie + przedrostek);
        wynik.svg += svg;
        wynik.figury.push_back(std::move(wymiar));
    }
    const WymiarFigury& pierwsza = wynik.figury.front();
    wynik.mm_na_jednostke = pierwsza.mm_na_jednostke;
    wynik.szer = pierwsza.szer;
    wynik.wys = pierwsza.wys;
    wynik.skala = tekst_skali(pierwsza.mm_na_jednostke);
    if (figury.size() == 2 && wynik.figury[1].mm_na_jednostke != pierwsza.mm_na_jednostke)
        wynik.skala = zlacz(wynik.skala, " (", figury[0].nazwa, ") und ", tekst_skali(wynik.figury[1].mm_na_jednostke),
                            " (", figury[1].nazwa, ")");
    return wynik;
}

}  // namespace dreiecke
