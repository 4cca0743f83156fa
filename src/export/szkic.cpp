#include "export/szkic.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "arith/zlacz.h"
#include "export/metryka_dejavu.h"
#include "export/teksty_indeksow.h"

namespace dreiecke::rysunek {

namespace {

// Gaps, in millimetres.
constexpr double ODSTEP = 1.2;          // between a line and its label
constexpr double MARGINES = 1.0;        // around everything drawn
constexpr double KAT_MM = 2.5;          // side of a right-angle mark

double wznios() { return PISMO_SZKICU_MM * dejavu::WZNIOS / dejavu::JEDNOSTKI_EM; }
double opad() { return PISMO_SZKICU_MM * dejavu::OPAD / dejavu::JEDNOSTKI_EM; }
double szerokosc(const std::string& t) { return szerokosc_z_indeksami(t) * PISMO_SZKICU_MM * 1.03; }

// A height's label stands just over the right angle at its foot; the part
// beside it narrows upwards at most to nothing at the top, so at the label's
// top it keeps this share of its width on the lowest sketch.
double nad_stopa() { return KAT_MM + opad() + 0.6; }
double zostaje_u_gory() { return 1 - (nad_stopa() + wznios()) / SZKIC_WYSOKOSC_MIN_MM; }

// A point of the figure in catalogue units, y pointing up.
struct P {
    double x, y;
};

// A line of the figure between two points, its label's name ("" for none).
struct Odcinek {
    P a, b;
    std::string nazwa;
};

// A height or a cut: upright from the base to the top, its label on one side
// (-1 left, +1 right).
struct Pion {
    P dol, gora;
    std::string nazwa;
    int strona;
};

// The sketch's content in catalogue units, before the parts are widened.
struct Opis {
    std::vector<Odcinek> boki{};     // slanted or upright sides, labelled outside
    std::vector<Odcinek> dolne{};    // pieces of the lower base, labelled below
    std::vector<Odcinek> gorne{};    // pieces of the upper base, labelled above
    std::vector<Pion> piony{};       // heights and cuts inside, dashed
    std::string wymiar{};            // the whole lower base, when shown: a dimension line below the pieces
    std::vector<std::array<P, 3>> katy{};
    std::vector<std::pair<std::string, P>> wierzcholki{};   // corners named outward from the middle
    std::vector<std::pair<std::string, P>> spodki{};        // feet on the base, named below it
    std::optional<std::pair<std::string, P>> srodek{};      // M: a dot, named opposite the height's label
};

std::string bez_strony(const std::string& n) { return n.substr(0, n.rfind('_')); }

class Punkty {
public:
    explicit Punkty(const Ksztalt& k) {
        for (const PunktDokladny& p : k.punkty)
            punkty_[bez_strony(p.nazwa)] = {static_cast<double>(p.x), static_cast<double>(p.y)};
    }
    P operator[](const std::string& n) const {
        const auto it = punkty_.find(n);
        return it == punkty_.end() ? P{0, 0} : it->second;
    }

private:
    std::map<std::string, P> punkty_;
};

Opis trojkat(const Punkty& p) {
    const P a = p["A"], b = p["B"], c = p["C"], h = p["H"];
    // The label of h_a beside the wider part.
    return {.boki = {{c, a, "b"}, {a, b, "c"}},
            .dolne = {{c, h, "a_1"}, {h, b, "a_2"}},
            .piony = {{h, a, "h_a", h.x - c.x > b.x - h.x ? -1 : 1}},
            .wymiar = std::string(1, 'a'),
            .katy = {{a, h, c}},
            .wierzcholki = {{"A", a}, {"B", b}, {"C", c}},
            .spodki = {{"H", h}}};
}

// The triangle's parts moved apart by g, the rectangle g × ha between them.
Opis trapez(const Punkty& p) {
    const P a = p["A"], b = p["B"], c = p["C"], d = p["D"], h = p["H"];
    const P h2{c.x, 0};
    return {.boki = {{d, a, "d"}, {b, c, "b"}},
            .dolne = {{a, h, "a_1"}, {h, h2, "g"}, {h2, b, "a_2"}},
            .gorne = {{d, c, "g"}},
            .piony = {{h, d, "h_a", 1}, {h2, c, "", 0}},
            .wymiar = std::string(1, 'a'),
            .katy = {{d, h, a}},
            .wierzcholki = {{"A", a}, {"B", b}, {"C", c}, {"D", d}}};
}

// The part and the rectangle g × ha beside its height: the upright side
// stands on the right of the left one (strona 0) and on the left of the right one.
Opis trapez_prostokatny(const Punkty& p, int strona) {
    const P a = p["A"], b = p["B"], c = p["C"], d = p["D"];
    Opis o;
    o.gorne = {{d, c, "g"}};
    o.wierzcholki = {{"A", a}, {"B", b}, {"C", c}, {"D", d}};
    if (strona == 0) {
        const P f{d.x, 0};
        o.boki = {{a, d, "b"}, {b, c, "h_a"}};
        o.dolne = {{a, f, "a_1"}, {f, b, "g"}};
        o.piony = {{f, d, "", 0}};
        o.katy = {{c, b, a}};
    } else {
        const P f{c.x, 0};
        o.boki = {{b, c, "c"}, {d, a, "h_a"}};
        o.dolne = {{a, f, "g"}, {f, b, "a_2"}};
        o.piony = {{f, c, "", 0}};
        o.katy = {{d, a, b}};
    }
    return o;
}

// The part and its copy turned by 180° about the midpoint M of ha, which
// joins a corner of the lower base to one of the upper.
Opis rownoleglobok(const Punkty& p, int strona) {
    const P a = p["A"], b = p["B"], c = p["C"], d = p["D"];
    const char* noga = strona == 0 ? "a_1" : "a_2";
    const char* bok = strona == 0 ? "b" : "c";
    Opis o;
    o.boki = {{a, d, bok}, {b, c, bok}};
    o.dolne = {{a, b, noga}};
    o.gorne = {{d, c, noga}};
    o.wierzcholki = {{"A", a}, {"B", b}, {"C", c}, {"D", d}};
    // Left: ha from B up to D, the part on its left; right: from A up to C, the part on its right.
    const P dol = strona == 0 ? b : a, gora = strona == 0 ? d : c;
    o.piony = {{dol, gora, "h_a", strona == 0 ? -1 : 1}};
    o.katy = {{gora, dol, strona == 0 ? a : b}};
    o.srodek = {"M", {dol.x, (dol.y + gora.y) / 2}};
    return o;
}

std::string napis(const std::string& nazwa, const PodpisySzkicu& p) {
    const auto it = p.wartosci.find(nazwa);
    return it == p.wartosci.end() ? nazwa : zlacz(nazwa, " = ", it->second);
}

// The widths of the parts between neighbouring x positions: each as the
// figure has it, scaled to `szer`, but none narrower than its need; the
// others share what is left.
std::vector<double> szerokosci(const std::vector<double>& xs, const std::vector<double>& potrzeby, double szer) {
    const size_t n = xs.size() - 1;
    std::vector<double> w(n);
    std::vector<bool> stale(n, false);
    for (size_t krok = 0; krok <= n; ++krok) {
        double wolne = szer, naturalne = 0;
        for (size_t i = 0; i < n; ++i) {
            if (stale[i]) {
                wolne -= potrzeby[i];
            } else {
                naturalne += xs[i + 1] - xs[i];
            }
        }
        bool zmiana = false;
        for (size_t i = 0; i < n; ++i) {
            if (stale[i]) {
                w[i] = potrzeby[i];
                continue;
            }
            w[i] = naturalne > 0 ? std::max(wolne, 0.0) * (xs[i + 1] - xs[i]) / naturalne : 0;
            if (w[i] < potrzeby[i]) stale[i] = zmiana = true;
        }
        if (!zmiana) break;
    }
    for (size_t i = 0; i < n; ++i) w[i] = std::max(w[i], potrzeby[i]);
    return w;
}

class Uklad {
public:
    Uklad(const Opis& o, const PodpisySzkicu& p) : o_(o), p_(p) {
        double wys = 0;
        for (const auto* lista : {&o.boki, &o.dolne, &o.gorne})
            for (const Odcinek& s : *lista)
                for (const P& q : {s.a, s.b}) {
                    xs_.push_back(q.x);
                    wys = std::max(wys, q.y);
                }
        std::sort(xs_.begin(), xs_.end());
        xs_.erase(std::unique(xs_.begin(), xs_.end()), xs_.end());
        if (xs_.size() < 2 || !(wys > 0)) return;
        wys_ = wys;
        uloz_kolumny();
        const double naturalna = (xs_.back() - xs_.front()) > 0 ? wys / (xs_.back() - xs_.front()) * szer_ : 0;
        wys_mm_ = std::clamp(naturalna, SZKIC_WYSOKOSC_MIN_MM, SZKIC_WYSOKOSC_MAX_MM);
    }

    Szkic wynik() {
        Szkic s;
        if (wys_mm_ == 0) return s;
        for (const Odcinek& b : o_.boki) s.kreski.push_back(kreska(b.a, b.b, Kreska::bok));
        for (const auto* lista : {&o_.dolne, &o_.gorne})
            for (const Odcinek& b : *lista) s.kreski.push_back(kreska(b.a, b.b, Kreska::bok));
        for (const Pion& p : o_.piony) s.kreski.push_back(kreska(p.dol, p.gora, Kreska::pomocnicza));
        for (const auto& [p1, w, p2] : o_.katy) s.katy.push_back(kat(p1, w, p2));
        napisy(s);
        przesun(s);
        return s;
    }

private:
    // What each part between neighbouring x positions needs: the labels of the
    // pieces it holds, the names of the feet at its ends, and a height's label
    // beside it.
    void uloz_kolumny() {
        std::vector<double> potrzeby(xs_.size() - 1, 2 * ODSTEP);
        const auto kolumna = [&](double x0, double x1) {
            std::vector<size_t> w;
            for (size_t i = 0; i + 1 < xs_.size(); ++i)
                if (xs_[i] >= std::min(x0, x1) && xs_[i + 1] <= std::max(x0, x1)) w.push_back(i);
            return w;
        };
        const auto rozdziel = [&](double x0, double x1, double potrzeba) {
            const std::vector<size_t> k = kolumna(x0, x1);
            for (const size_t i : k) potrzeby[i] = std::max(potrzeby[i], potrzeba / static_cast<double>(k.size()));
        };
        for (const auto* lista : {&o_.dolne, &o_.gorne})
            for (const Odcinek& s : *lista) {
                double potrzeba = szerokosc(napis(s.nazwa, p_)) + 2 * ODSTEP;
                if (lista == &o_.dolne)
                    for (const auto& [nazwa, q] : o_.spodki)
                        if (q.x == s.a.x || q.x == s.b.x) potrzeba += szerokosc(nazwa) / 2 + ODSTEP;
                rozdziel(s.a.x, s.b.x, potrzeba);
            }
        for (const Pion& p : o_.piony) {
            if (p.nazwa.empty()) continue;
            const double potrzeba = (szerokosc(napis(p.nazwa, p_)) + 2 * ODSTEP) / zostaje_u_gory();
            for (size_t i = 0; i + 1 < xs_.size(); ++i)
                if ((p.strona < 0 && xs_[i + 1] == p.dol.x) || (p.strona > 0 && xs_[i] == p.dol.x))
                    potrzeby[i] = std::max(potrzeby[i], potrzeba);
        }
        const std::vector<double> w = szerokosci(xs_, potrzeby, SZKIC_SZEROKOSC_MM);
        kolumny_mm_ = {0};
        for (const double d : w) kolumny_mm_.push_back(kolumny_mm_.back() + d);
        szer_ = kolumny_mm_.back();
    }

    // x in millimetres: linear within each part.
    double x(double v) const {
        for (size_t i = 0; i + 1 < xs_.size(); ++i)
            if (v <= xs_[i + 1] || i + 2 == xs_.size()) {
                const double d = xs_[i + 1] - xs_[i];
                return kolumny_mm_[i] + (d > 0 ? (v - xs_[i]) / d : 0) * (kolumny_mm_[i + 1] - kolumny_mm_[i]);
            }
        return 0;
    }
    double y(double v) const { return wys_mm_ * (1 - v / wys_); }

    KreskaSzkicu kreska(P a, P b, Kreska r) const { return {x(a.x), y(a.y), x(b.x), y(b.y), r}; }

    KatSzkicu kat(P p1, P w, P p2) const {
        const double wx = x(w.x), wy = y(w.y);
        double ux = x(p1.x) - wx, uy = y(p1.y) - wy, vx = x(p2.x) - wx, vy = y(p2.y) - wy;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        const double bok = std::min({KAT_MM, 0.4 * lu, 0.4 * lv});
        ux *= bok / lu, uy *= bok / lu, vx *= bok / lv, vy *= bok / lv;
        return {{wx + ux, wx + ux + vx, wx + vx}, {wy + uy, wy + uy + vy, wy + vy}};
    }

    // The middle of the corners, from which names and side labels stand outward.
    P srodek_mm() const {
        double sx = 0, sy = 0;
        for (const auto& [n, q] : o_.wierzcholki) sx += x(q.x), sy += y(q.y);
        const double n = static_cast<double>(std::max<size_t>(o_.wierzcholki.size(), 1));
        return {sx / n, sy / n};
    }

    // A label beside (px, py) in the direction (dx, dy), ODSTEP away.
    static NapisSzkicu obok(std::string t, double px, double py, double dx, double dy) {
        const double d = std::hypot(dx, dy);
        if (d > 0) dx /= d, dy /= d;
        const Kotwica k = dx > 0.35 ? Kotwica::poczatek : dx < -0.35 ? Kotwica::koniec : Kotwica::srodek;
        const double bx = px + ODSTEP * dx, by = py + ODSTEP * dy;
        // Below the point the text hangs from it, above it stands on it, beside it is centred on it.
        const double linia = dy > 0.35 ? by + wznios() : dy < -0.35 ? by : by + (wznios() - opad()) / 2;
        return {std::move(t), bx, linia, k};
    }

    void napisy(Szkic& s) const {
        const P m = srodek_mm();
        const double podstawa = y(0), gora = y(wys_);
        const double dol_napisow = podstawa + ODSTEP + wznios();
        for (const Odcinek& b : o_.boki) {
            const double ax = x(b.a.x), ay = y(b.a.y), bx = x(b.b.x), by = y(b.b.y);
            const double sx = (ax + bx) / 2, sy = (ay + by) / 2;
            double nx = by - ay, ny = ax - bx;   // a normal, turned outward
            if (nx * (sx - m.x) + ny * (sy - m.y) < 0) nx = -nx, ny = -ny;
            s.napisy.push_back(obok(napis(b.nazwa, p_), sx, sy, nx, ny));
        }
        for (const Odcinek& b : o_.dolne)
            s.napisy.push_back({napis(b.nazwa, p_), (x(b.a.x) + x(b.b.x)) / 2, dol_napisow, Kotwica::srodek});
        for (const Odcinek& b : o_.gorne)
            s.napisy.push_back({napis(b.nazwa, p_), (x(b.a.x) + x(b.b.x)) / 2, gora - ODSTEP - opad(), Kotwica::srodek});
        for (const Pion& p : o_.piony) {
            if (p.nazwa.empty()) continue;
            const double px = x(p.dol.x), py = podstawa - nad_stopa() - (wznios() - opad()) / 2;
            s.napisy.push_back(obok(napis(p.nazwa, p_), px, py, p.strona, 0));
        }
        for (const auto& [nazwa, q] : o_.wierzcholki)
            s.napisy.push_back(obok(nazwa, x(q.x), y(q.y), x(q.x) - m.x, y(q.y) - m.y));
        for (const auto& [nazwa, q] : o_.spodki) s.napisy.push_back({nazwa, x(q.x), dol_napisow, Kotwica::srodek});
        if (o_.srodek) {
            const auto& [nazwa, q] = *o_.srodek;
            s.kropki.push_back({x(q.x), y(q.y)});
            const int strona = o_.piony.empty() ? 1 : -o_.piony.front().strona;
            s.napisy.push_back(obok(nazwa, x(q.x), y(q.y), strona, 0));
        }
        const bool wymiar = !o_.wymiar.empty() && (p_.wartosci.count(o_.wymiar) || p_.dodatkowe.count(o_.wymiar));
        if (wymiar) {
            const double wy = dol_napisow + opad() + 1.5, x0 = x(xs_.front()), x1 = x(xs_.back());
            s.kreski.push_back({x0, wy, x1, wy, Kreska::wymiarowa});
            for (const double k : {x0, x1}) s.kreski.push_back({k, wy - 1, k, wy + 1, Kreska::wymiarowa});
            s.napisy.push_back({napis(o_.wymiar, p_), (x0 + x1) / 2, wy + ODSTEP + wznios(), Kotwica::srodek});
        }
        if (!p_.tytul.empty()) {
            double najwyzej = gora;
            for (const NapisSzkicu& n : s.napisy) najwyzej = std::min(najwyzej, ramka(n).y0);
            s.napisy.push_back({p_.tytul, szer_ / 2, najwyzej - 1.5 - opad(), Kotwica::srodek});
        }
    }

    // Everything moved so that the box of lines and labels starts MARGINES from the top left.
    static void przesun(Szkic& s) {
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        const auto dodaj = [&](double px, double py) {
            x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
        };
        for (const KreskaSzkicu& k : s.kreski) dodaj(k.x1, k.y1), dodaj(k.x2, k.y2);
        for (const NapisSzkicu& n : s.napisy) {
            const RamkaNapisu r = ramka(n);
            dodaj(r.x0, r.y0), dodaj(r.x1, r.y1);
        }
        const double dx = MARGINES - x0, dy = MARGINES - y0;
        for (KreskaSzkicu& k : s.kreski) k.x1 += dx, k.x2 += dx, k.y1 += dy, k.y2 += dy;
        for (KatSzkicu& k : s.katy)
            for (int i = 0; i < 3; ++i) k.x[i] += dx, k.y[i] += dy;
        for (KropkaSzkicu& k : s.kropki) k.x += dx, k.y += dy;
        for (NapisSzkicu& n : s.napisy) n.x += dx, n.y += dy;
        s.szer_mm = std::ceil((x1 - x0 + 2 * MARGINES) * 10) / 10;
        s.wys_mm = std::ceil((y1 - y0 + 2 * MARGINES) * 10) / 10;
    }

    const Opis& o_;
    const PodpisySzkicu& p_;
    std::vector<double> xs_;           // the x positions of the figure, catalogue units
    std::vector<double> kolumny_mm_;   // the same in millimetres
    double wys_ = 0;                   // the figure's height, catalogue units
    double szer_ = 0, wys_mm_ = 0;     // the figure's size on paper
};

}  // namespace

RamkaNapisu ramka(const NapisSzkicu& n) {
    const double w = szerokosc(n.tekst);
    const double x0 = n.kotwica == Kotwica::poczatek ? n.x : n.kotwica == Kotwica::srodek ? n.x - w / 2 : n.x - w;
    return {x0, n.y - wznios(), x0 + w, n.y + opad() + INDEKS_OBNIZENIE * PISMO_SZKICU_MM};
}

Szkic szkic(const Ksztalt& k, const PodpisySzkicu& p) {
    const Punkty punkty(k);
    const std::string rodzaj = bez_strony(k.nazwa);
    Opis o;
    if (rodzaj == "Dreieck") {
        o = trojkat(punkty);
    } else if (rodzaj == "Trapez") {
        o = k.punkty.size() > k.naroza ? trapez(punkty) : trapez_prostokatny(punkty, k.strona);
    } else if (rodzaj == "Parallelogramm") {
        o = rownoleglobok(punkty, k.strona);
    } else {
        return {};
    }
    return Uklad(o, p).wynik();
}

}  // namespace dreiecke::rysunek
