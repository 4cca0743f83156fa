#include "blatt/obraz_pytania.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "arith/zlacz.h"
#include "export/zapis_svg.h"

namespace dreiecke {

namespace {

// What is drawn, labels left out, the page shrunk to it with the usual margin.
rysunek::Rozmieszczenie sama_figura(rysunek::Rozmieszczenie r) {
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    const auto punkt = [&](double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, -y);   // the page's y points down
        y1 = std::max(y1, -y);
    };
    for (const rysunek::Rysowany& e : r.rysowane) {
        if (const auto* k = std::get_if<rysunek::Kropka>(&e)) punkt(k->x, k->y);
        if (const auto* l = std::get_if<rysunek::Linia>(&e)) {
            punkt(l->x1, l->y1);
            punkt(l->x2, l->y2);
        }
        if (const auto* z = std::get_if<rysunek::ZnakKata>(&e))
            for (int i = 0; i < 3; ++i) punkt(z->x[i], z->y[i]);
    }
    r.napisy.clear();
    if (!(x0 <= x1)) return r;
    const double margines = rysunek::SVG_MARGINES_MM / r.mm_na_jednostke;
    r.vx = x0 - margines;
    r.vy = y0 - margines;
    r.szerokosc_mm = (x1 - x0) * r.mm_na_jednostke + 2 * rysunek::SVG_MARGINES_MM;
    r.wysokosc_mm = (y1 - y0) * r.mm_na_jednostke + 2 * rysunek::SVG_MARGINES_MM;
    return r;
}

// The figures as the task's text names them.
std::string opis_figury(RodzajZadania rodzaj, size_t i) {
    const std::string nr = std::to_string(i + 1);
    switch (rodzaj) {
        case RodzajZadania::trapez:
            return "Skizze: das Trapez aus den zwei rechtwinkligen Dreiecken, um g auseinandergeschoben";
        case RodzajZadania::parallelogramm: return zlacz("Skizze: Parallelogramm ", nr);
        case RodzajZadania::rechtwinklig: return zlacz("Skizze: das rechtwinklige Trapez ", nr);
        default: return "Skizze: das Dreieck mit der Höhe ha auf der Seite a";
    }
}

}  // namespace

std::vector<ObrazPytania> obrazy_pytania(const Zadanie& z, const RysunekZadania& r) {
    std::vector<ObrazPytania> obrazy;
    for (size_t i = 0; i < r.figury.size(); ++i) {
        const std::string numer = r.figury.size() == 1 ? "" : zlacz("-", std::to_string(i + 1));
        obrazy.push_back({zlacz(nazwa_rodzaju(z.rodzaj), "-", std::to_string(z.nr), numer, ".svg"),
                          rysunek::jako_svg(sama_figura(r.figury[i].uklad)), opis_figury(z.rodzaj, i)});
    }
    return obrazy;
}

}  // namespace dreiecke
