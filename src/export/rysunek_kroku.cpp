#include "export/rysunek_kroku.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "arith/zlacz.h"
#include "export/nazwy_punktow.h"

namespace dreiecke::rysunek {

namespace {

// A helper line's reach beyond its figure, in millimetres on the page.
constexpr double ZAPAS_POMOCNICZEJ_MM = 3.0;

// A figure is drawn by this description when its points are among its elements.
bool rysowana(const Konstrukcja& k, const Ksztalt& f) {
    return std::any_of(f.w_opisie.begin(), f.w_opisie.end(),
                       [&k](const auto& para) { return znajdz_punkt(k, para.second) != nullptr; });
}

// The description as the steps draw it: the figures and their titles; no
// data labels (the steps' sentences give the values), no centre line.
Konstrukcja do_krokow(const Konstrukcja& k) {
    Konstrukcja w;
    for (const Element& e : k.elementy) {
        if (std::holds_alternative<Os>(e)) continue;
        if (const auto* t = std::get_if<Etykieta>(&e); t && t->numer != 0) continue;
        w.elementy.push_back(e);
    }
    return w;
}

// What the first `ile` steps have drawn, as the description names it: the
// file's elements, the corners' labels ("Ecke-A_1") and the helper lines.
std::set<std::string> narysowane(const Konstrukcja& k, const std::vector<KrokRysunku>& kroki, size_t ile) {
    std::set<std::string> w;
    for (size_t i = 0; i < ile && i < kroki.size(); ++i) {
        const Ksztalt& f = k.ksztalty.at(kroki[i].figura);
        for (const std::string& e : kroki[i].krok.elementy) {
            for (const auto& [szkolna, w_pliku] : f.w_opisie)
                if (szkolna == e) w.insert(w_pliku);
            if (std::any_of(f.punkty.begin(), f.punkty.end(), [&e](const PunktDokladny& p) { return p.nazwa == e; }))
                w.insert(zlacz("Ecke-", e));
        }
        for (const Pomocnicza& p : kroki[i].krok.pomocnicze) w.insert(p.nazwa);
    }
    // A right angle once the three points that make it are there.
    for (const Element& e : k.elementy)
        if (const auto* kat = std::get_if<Kat>(&e);
            kat && w.count(kat->pierwszy) && w.count(kat->wierzcholek) && w.count(kat->drugi))
            w.insert(kat->nazwa);
    return w;
}

std::string w_opisie(const Ksztalt& f, const std::string& nazwa) {
    for (const auto& [szkolna, w_pliku] : f.w_opisie)
        if (szkolna == nazwa) return w_pliku;
    return {};
}

// The helper line p of figure f across the figure's frame and a little beyond.
std::optional<LiniaPomocnicza> linia_pomocnicza(const Konstrukcja& k, const Ksztalt& f, const Pomocnicza& p,
                                                double zapas) {
    const Punkt* przez = znajdz_punkt(k, w_opisie(f, p.przez));
    const Punkt* od = znajdz_punkt(k, w_opisie(f, p.od));
    const Punkt* do_ = znajdz_punkt(k, w_opisie(f, p.do_));
    if (!przez || !od || !do_) return std::nullopt;
    double ux = do_->x - od->x, uy = do_->y - od->y;
    const double d = std::hypot(ux, uy);
    if (!(d > 0) || !std::isfinite(d)) return std::nullopt;
    ux /= d, uy /= d;
    // A perpendicular rises from its point into the figure, which stands above
    // its base: nothing of it below, where the names of the base's points stand.
    if (p.prostopadla) std::tie(ux, uy) = ux >= 0 ? std::pair{-uy, ux} : std::pair{uy, -ux};
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (const auto& [szkolna, w_pliku] : f.w_opisie)
        if (const Punkt* q = znajdz_punkt(k, w_pliku)) {
            x0 = std::min(x0, q->x), x1 = std::max(x1, q->x);
            y0 = std::min(y0, q->y), y1 = std::max(y1, q->y);
        }
    x0 -= zapas, x1 += zapas, y0 -= zapas, y1 += zapas;
    // Where the line enters and leaves the frame.
    double t0 = -INFINITY, t1 = INFINITY;
    const auto przedzial = [&](double poczatek, double kierunek, double lo, double hi) {
        if (std::fabs(kierunek) < 1e-12) return;
        double a = (lo - poczatek) / kierunek, b = (hi - poczatek) / kierunek;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a), t1 = std::min(t1, b);
    };
    przedzial(przez->x, ux, x0, x1);
    przedzial(przez->y, uy, y0, y1);
    if (p.prostopadla) t0 = std::max(t0, 0.0);
    if (!(t0 < t1)) return std::nullopt;
    return LiniaPomocnicza{p.nazwa, przez->x + t0 * ux, przez->y + t0 * uy, przez->x + t1 * ux, przez->y + t1 * uy};
}

}  // namespace

std::vector<KrokRysunku> kroki_rysunku(const Konstrukcja& k, const OpisDlugosci& dlugosc) {
    std::vector<KrokRysunku> w;
    for (size_t i = 0; i < k.ksztalty.size(); ++i) {
        if (!rysowana(k, k.ksztalty[i])) continue;
        for (KrokKonstrukcji& krok : kroki_konstrukcji(k.ksztalty[i], dlugosc)) w.push_back({i, std::move(krok)});
    }
    return w;
}

Rozmieszczenie rozmiesc_kroki(const Konstrukcja& k, const std::vector<KrokRysunku>& kroki, size_t ile,
                              const UkladSvg& u) {
    const Konstrukcja widok = do_krokow(k);
    Rozmieszczenie r = rozmiesc(widok, u);
    std::map<std::string, std::pair<double, double>> kropki;
    for (const Rysowany& e : r.rysowane)
        if (const auto* p = std::get_if<Kropka>(&e)) kropki[p->nazwa] = {p->x, p->y};

    // Every corner's name where its figure is drawn, kept below as its corner is found.
    std::set<size_t> figury;
    for (const KrokRysunku& krok : kroki) figury.insert(krok.figura);
    for (const size_t i : figury) {
        const Ksztalt& f = k.ksztalty.at(i);
        std::vector<NazwaPunktu> nazwy;
        for (const PunktDokladny& p : f.punkty) {
            const auto it = kropki.find(w_opisie(f, p.nazwa));
            if (it == kropki.end()) break;
            nazwy.push_back({zlacz("Ecke-", p.nazwa), p.nazwa.substr(0, p.nazwa.rfind('_')), it->second.first,
                             it->second.second});
        }
        if (nazwy.size() == f.punkty.size()) dopisz_nazwy_punktow(nazwy, f.naroza, r);
    }

    const std::set<std::string> teraz = narysowane(k, kroki, ile);
    const std::set<std::string> przedtem = ile > 0 ? narysowane(k, kroki, ile - 1) : std::set<std::string>{};
    std::vector<Rysowany> rysowane;
    // The helper lines first, under the figure; none where the figure is left out.
    for (size_t i = 0; i < ile && i < kroki.size(); ++i) {
        const Ksztalt& f = k.ksztalty.at(kroki[i].figura);
        for (const Pomocnicza& p : kroki[i].krok.pomocnicze) {
            if (!kropki.count(w_opisie(f, p.przez))) continue;
            if (auto l = linia_pomocnicza(widok, f, p, ZAPAS_POMOCNICZEJ_MM / r.mm_na_jednostke))
                rysowane.push_back(std::move(*l));
        }
    }
    for (Rysowany& e : r.rysowane) {
        const std::string& nazwa = std::visit([](const auto& x) -> const std::string& { return x.nazwa; }, e);
        if (teraz.count(nazwa)) rysowane.push_back(std::move(e));
    }
    r.rysowane = std::move(rysowane);
    std::erase_if(r.napisy, [&teraz](const Napis& n) { return n.id.starts_with("Ecke-") && !teraz.count(n.id); });
    for (const std::string& n : teraz)
        if (!przedtem.count(n)) r.nowe.insert(n);
    return r;
}

}  // namespace dreiecke::rysunek
