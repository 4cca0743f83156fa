#include "blatt/rysunek_zadania.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
    przygotuj_jeden(roboczy, z.nr, {z.g, 0, 0});
    const bool trapez = z.rodzaj == RodzajZadania::trapez;
    // Length units per drawing unit: the base as laid out against its true length.
    const double rysowana = trapez ? roboczy.d_podst4[0] : roboczy.bok_a14[0] + roboczy.bok_a24[0];
    const double prawdziwa = trapez ? static_cast<double>(roboczy.d_podst[0]) : roboczy.bok_a3[0];
    const double jednostki = rysowana > 0 ? prawdziwa / rysowana : 1.0;

    const rysunek::Konstrukcja opis = trapez ? rysunek::opis_trapezu(roboczy) : rysunek::opis_trojkata(roboczy);
    const auto [szer, wys] = rozpietosc(opis);
    const double skala = skala_rysunku(szer * jednostki, wys * jednostki,
                                       z.rodzaj == RodzajZadania::konstruieren ? MIEJSCE_KONSTRUKCJI
                                                                               : MIEJSCE_ILUSTRACJI);
    rysunek::UkladSvg uklad;
    uklad.szerokosc_mm = RYSUNEK_MIN_SZEROKOSC_MM;
    uklad.jedna_kolumna = true;
    uklad.mm_na_jednostke = skala * jednostki;
    uklad.pismo_min_mm = RYSUNEK_PISMO_MIN_MM;
    std::string svg = rysunek::jako_svg(opis, uklad);
    if (svg.rfind("<?xml", 0) == 0) svg.erase(0, svg.find("<svg"));
    rozmiar_jako_styl(svg);
    for (const char* odwolanie : {" id=\"", "url(#", "href=\"#"})
        svg = zamien_wszystkie(svg, odwolanie, odwolanie + prefiks);
    return {svg, skala, tekst_skali(skala), szer * jednostki, wys * jednostki};
}

}  // namespace dreiecke
