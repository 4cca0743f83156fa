/*
 * Checks the angle marks of a drawing against the figure's dots and returns one message per fault,
 * so an empty list means none was found. A mark's vertex is worked out from its other three
 * corners and must lie on a dot; both sides are then compared with the leg that ramie measures
 * from there.
 */
#include "wspolne/znaki_kata.h"

#include <cmath>
#include <sstream>

namespace testy {

namespace {

// The leg from w in the direction of q: the distance to the farthest dot on
// that ray, 0 when there is none.
double ramie(const std::vector<PunktRysunku>& kropki, PunktRysunku w, PunktRysunku q, double tolerancja) {
    const double ux = q.x - w.x, uy = q.y - w.y, dl = std::hypot(ux, uy);
    double najdalej = 0;
    for (const PunktRysunku& k : kropki) {
        const double dx = k.x - w.x, dy = k.y - w.y;
        // The cross product is dl times the dot's distance from the line, hence tolerancja * dl;
        // the positive dot product drops dots behind w and w itself.
        if (std::abs(ux * dy - uy * dx) <= tolerancja * dl && ux * dx + uy * dy > 0)
            najdalej = std::max(najdalej, std::hypot(dx, dy));
    }
    return najdalej;
}

}  // namespace

std::vector<std::string> bledy_znakow(const std::vector<PunktRysunku>& kropki, const std::vector<ZnakKataRysunku>& znaki,
                                      double tolerancja) {
    std::vector<std::string> bledy;
    for (const ZnakKataRysunku& z : znaki) {
        const auto blad = [&](const std::string& co) { bledy.push_back(z.nazwa + ": " + co); };
        // The vertex closes the square opposite its inner corner.
        const PunktRysunku w{z.na_pierwszym.x + z.na_drugim.x - z.w_kacie.x, z.na_pierwszym.y + z.na_drugim.y - z.w_kacie.y};
        bool przy_kropce = false;
        for (const PunktRysunku& k : kropki) przy_kropce = przy_kropce || std::hypot(k.x - w.x, k.y - w.y) <= tolerancja;
        if (!przy_kropce) {
            blad("its vertex is no dot of the figure");
            // Without a vertex on a dot, legs measured from w would mean nothing.
            continue;
        }
        for (const PunktRysunku& na : {z.na_pierwszym, z.na_drugim}) {
            const double bok = std::hypot(na.x - w.x, na.y - w.y);
            const double noga = ramie(kropki, w, na, tolerancja);
            // Exact comparison works here: ramie returns its initial 0 unless some dot lies ahead.
            if (noga == 0) {
                blad("a side along no leg of the figure");
            } else if (bok > NAJWIEKSZY_UDZIAL_ZNAKU * noga + tolerancja) {
                std::ostringstream o;
                o << "a side of " << bok << " on a leg of " << noga << " (" << 100 * bok / noga << " %)";
                blad(o.str());
            }
        }
    }
    return bledy;
}

}  // namespace testy
