/*
 * Pushes corner labels outward from the mean of the corners, in page millimetres, then anchors
 * each text by its direction from the dot.
 */
#include "export/nazwy_punktow.h"

#include <cmath>

#include "export/metryka_dejavu.h"

namespace dreiecke::rysunek {

void dopisz_nazwy_punktow(const std::vector<NazwaPunktu>& punkty, size_t naroza, Rozmieszczenie& r) {
    // Zero corners would divide by zero below; too few points would read past the end.
    if (naroza == 0 || punkty.size() < naroza) return;
    double sx = 0, sy = 0;
    for (size_t i = 0; i < naroza; ++i) sx += r.x_mm(punkty[i].x), sy += r.y_mm(punkty[i].y);
    sx /= static_cast<double>(naroza), sy /= static_cast<double>(naroza);
    const double pismo = PISMO_MM;
    const double wznios = pismo * dejavu::WZNIOS / dejavu::JEDNOSTKI_EM;
    for (size_t i = 0; i < punkty.size(); ++i) {
        const NazwaPunktu& p = punkty[i];
        const double x = r.x_mm(p.x), y = r.y_mm(p.y);
        const double szer = dejavu::szerokosc_tekstu(p.tekst) * pismo;
        double dx = x - sx, dy = y - sy;
        if (i >= naroza) dx = 0, dy = 1;   // a foot: straight below
        const double d = std::hypot(dx, dy);
        // A corner exactly on the mean keeps (0, 0), so its text is centred on the dot.
        if (d > 0) dx /= d, dy /= d;
        const double odstep = SVG_PROMIEN_MM + 0.8;
        const double bx = x + odstep * dx, by = y + odstep * dy;
        // Direction (0.6, 0.8) starts the text at bx with its baseline one ascent below by;
        // components within ±0.35 centre it on that axis.
        const double lewo = dx > 0.35 ? bx : dx < -0.35 ? bx - szer : bx - szer / 2;
        const double linia = dy > 0.35 ? by + wznios : dy < -0.35 ? by : by + wznios / 2;
        r.napisy.push_back({p.id, p.tekst, lewo, linia, pismo, false});
    }
}

}  // namespace dreiecke::rysunek
