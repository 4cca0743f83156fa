#include "blatt/rysunek_zadania.h"

#include <array>
#include <charconv>

#include "arith/zlacz.h"
#include "export/eksport_wyboru.h"
#include "export/opis_zadania.h"
#include "export/zapis_svg.h"

namespace dreiecke {

namespace {

// Millimetres per length unit a student can draw with a ruler, largest first.
constexpr std::array<double, 21> SKALE = {10,  8,   6,   5,    4,   3,    2,   1.5,  1,    0.8, 0.6,
                                         0.5, 0.4, 0.3, 0.25, 0.2, 0.15, 0.1, 0.05, 0.02, 0.01};

// "0,25 mm": German decimal comma.
std::string tekst_skali(double mm) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, mm);
    std::string t(buf, wynik.ptr);
    for (char& z : t)
        if (z == '.') z = ',';
    return zlacz(t, " mm");
}

std::string zamien_wszystkie(std::string t, const std::string& co, const std::string& na) {
    for (size_t i = t.find(co); i != std::string::npos; i = t.find(co, i + na.size())) t.replace(i, co.size(), na);
    return t;
}

std::string mm(double v) {
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return zlacz(std::string_view(buf, static_cast<size_t>(wynik.ptr - buf)), "mm");
}

// Width and height of the viewBox; 0, 0 when there is none.
std::array<double, 2> rozmiar(const std::string& svg) {
    const std::string klucz = "viewBox=\"";
    const size_t i = svg.find(klucz);
    if (i == std::string::npos) return {0, 0};
    std::array<double, 4> v{};
    const char* p = svg.data() + i + klucz.size();
    const char* koniec = svg.data() + svg.size();
    for (double& x : v) {
        while (p < koniec && *p == ' ') ++p;
        const auto [dalej, blad] = std::from_chars(p, koniec, x);
        if (blad != std::errc()) return {0, 0};
        p = dalej;
    }
    return {v[2], v[3]};
}

// The printed size of the root element as a style: the HTML checker knows no
// millimetres in the width and height attributes.
void ustaw_rozmiar(std::string& svg, const std::string& szerokosc, const std::string& wysokosc) {
    const size_t poczatek = svg.find("<svg");
    if (poczatek == std::string::npos) return;
    for (const char* nazwa : {" width=\"", " height=\""}) {
        const size_t koniec = svg.find('>', poczatek);
        const size_t i = svg.find(nazwa, poczatek);
        if (i == std::string::npos || i > koniec) continue;
        svg.erase(i, svg.find('"', i + std::string_view(nazwa).size()) + 1 - i);
    }
    svg.insert(poczatek + 4, zlacz(" style=\"width:", szerokosc, ";height:", wysokosc, "\""));
}

}  // namespace

RysunekZadania rysunek_zadania(Stan& roboczy, const Zadanie& z, const std::string& prefiks) {
    przygotuj_jeden(roboczy, z.nr, {z.g, 0, 0});
    const bool trapez = z.rodzaj == RodzajZadania::trapez;
    // Length units per drawing unit: the base as laid out against its true length.
    const double rysowana = trapez ? roboczy.d_podst4[0] : roboczy.bok_a14[0] + roboczy.bok_a24[0];
    const double prawdziwa = trapez ? static_cast<double>(roboczy.d_podst[0]) : roboczy.bok_a3[0];
    const double jednostki = rysowana > 0 ? prawdziwa / rysowana : 1.0;

    std::string svg = rysunek::jako_svg(trapez ? rysunek::opis_trapezu(roboczy) : rysunek::opis_trojkata(roboczy));
    if (svg.rfind("<?xml", 0) == 0) svg.erase(0, svg.find("<svg"));
    const auto [w, h] = rozmiar(svg);
    double skala = SKALE.back();
    for (const double mm_na_le : SKALE) {
        if (w * mm_na_le * jednostki <= RYSUNEK_SZEROKOSC_MM && h * mm_na_le * jednostki <= RYSUNEK_WYSOKOSC_MM) {
            skala = mm_na_le;
            break;
        }
    }
    ustaw_rozmiar(svg, mm(w * skala * jednostki), mm(h * skala * jednostki));
    for (const char* odwolanie : {" id=\"", "url(#", "href=\"#"})
        svg = zamien_wszystkie(svg, odwolanie, odwolanie + prefiks);
    return {svg, skala, tekst_skali(skala)};
}

}  // namespace dreiecke
