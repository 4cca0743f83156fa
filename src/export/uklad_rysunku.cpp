#include "export/uklad_rysunku.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace dreiecke::rysunek {

namespace {

// Box in the file's coordinates, y up.
struct Ramka {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void dodaj(double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    void dodaj(const Ramka& r) {
        if (r.pusta()) return;
        dodaj(r.x0, r.y0);
        dodaj(r.x1, r.y1);
    }
    bool pusta() const { return !(x0 <= x1); }
    double szer() const { return x1 - x0; }
    double wys() const { return y1 - y0; }
};

bool skonczony(const Punkt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Side of the centre line a point belongs to: the last digit of its name.
int strona_punktu(const std::string& nazwa) { return !nazwa.empty() && nazwa.back() == '1' ? 1 : 0; }

// One side's figure: where its points lie, and why it is not drawn if not.
struct Figura {
    bool jest = false;
    bool skonczona = true;
    Ramka ramka;
    std::string tytul;
    std::string uwaga;   // empty while the figure is drawn
    bool rysowana() const { return jest && uwaga.empty(); }
};

std::string bez_spacji(const std::string& t) {
    const size_t p = t.find_first_not_of(' ');
    if (p == std::string::npos) return {};
    return t.substr(p, t.find_last_not_of(' ') - p + 1);
}

// A page size that the width and height attributes state exactly.
double w_gore_do_dziesiatej(double mm) { return std::ceil(mm * 10 - 1e-6) / 10; }

class Uklad {
public:
    Uklad(const Konstrukcja& k, const UkladSvg& u) : k_(k), u_(u), szerokosc_mm_(u.szerokosc_mm) {
        for (const Element& e : k.elementy) {
            if (const auto* p = std::get_if<Punkt>(&e)) {
                punkty_[p->nazwa] = *p;
                Figura& f = figury_[static_cast<size_t>(strona_punktu(p->nazwa))];
                f.jest = true;
                if (skonczony(*p)) {
                    f.ramka.dodaj(p->x, p->y);
                } else {
                    f.skonczona = false;
                }
            }
            if (const auto* o = std::get_if<Os>(&e)) {
                for (const Punkt* p : {&o->gorny, &o->dolny}) {
                    punkty_[p->nazwa] = *p;
                    osiowe_.push_back(p->nazwa);
                    if (skonczony(*p)) os_.dodaj(p->x, p->y);
                }
            }
            if (const auto* t = std::get_if<Etykieta>(&e); t && t->numer == 0 && t->strona >= 0 && t->strona <= 1)
                figury_[static_cast<size_t>(t->strona)].tytul = bez_spacji(t->tresc);
        }
        for (Figura& f : figury_)
            if (f.jest && !f.skonczona) f.uwaga = "ohne endliche Koordinaten";
        if (u_.mm_na_jednostke > 0) {
            figury_w_skali();
        } else {
            wybierz_figury();
        }
    }

    Rozmieszczenie wynik() {
        Rozmieszczenie r;
        r.szerokosc_mm = szerokosc_mm_;
        r.wysokosc_mm = wysokosc_mm_;
        r.mm_na_jednostke = m_;
        r.vx = vx_;
        r.vy = vy_;
        r.napisy = napisy_;
        for (const Element& e : k_.elementy) std::visit(*this, e);
        r.rysowane = std::move(rysowane_);
        return r;
    }

    void operator()(const Etykieta&) {}   // placed by the layout, see napis
    void operator()(const Punkt& p) {
        if (!skonczony(p) || !rysowany(p.nazwa)) return;
        kropka(p);
    }
    void operator()(const Odcinek& o) {
        const Punkt* a = punkt(o.od);
        const Punkt* b = punkt(o.do_);
        if (!a || !b) return;
        rysowane_.push_back(Linia{o.nazwa, a->x, a->y, b->x, b->y});
    }
    // The square sits in the corner at the vertex, along both legs; on a short
    // leg it shrinks so as to stay inside the figure.
    void operator()(const Kat& k) {
        const Punkt* w = punkt(k.wierzcholek);
        const Punkt* p = punkt(k.pierwszy);
        const Punkt* d = punkt(k.drugi);
        if (!w || !p || !d) return;
        const double ux = p->x - w->x, uy = p->y - w->y, vx = d->x - w->x, vy = d->y - w->y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        if (!(lu > 0) || !(lv > 0) || !std::isfinite(lu) || !std::isfinite(lv)) return;
        const double bok = std::min({SVG_KAT_MM / m_, 0.45 * lu, 0.45 * lv});
        const double ax = w->x + bok * ux / lu, ay = w->y + bok * uy / lu;
        const double bx = w->x + bok * vx / lv, by = w->y + bok * vy / lv;
        const double cx = ax + bok * vx / lv, cy = ay + bok * vy / lv;
        rysowane_.push_back(ZnakKata{k.nazwa, {ax, cx, bx}, {ay, cy, by}});
    }
    void operator()(const Os& o) {
        if (skonczony(o.gorny)) kropka(o.gorny);
        if (skonczony(o.dolny)) kropka(o.dolny);
        (*this)(Odcinek{o.odcinek, o.gorny.nazwa, o.dolny.nazwa});
    }

private:
    // Drawn figures, the centre line and the frame the layout keeps to.
    Ramka geometria() const {
        Ramka g;
        if (!u_.jedna_kolumna) {
            g.dodaj(-SVG_RAMA, 0);
            g.dodaj(SVG_RAMA, 0);
        }
        g.dodaj(os_);
        for (const Figura& f : figury_)
            if (f.rysowana()) g.dodaj(f.ramka);
        if (g.pusta()) g.dodaj(0, 0);   // nothing drawn: the labels alone
        return g;
    }

    double kolumna_mm() const {
        return u_.jedna_kolumna ? szerokosc_mm_ - 2 * SVG_MARGINES_MM
                                : (szerokosc_mm_ - 2 * SVG_MARGINES_MM - SVG_KOLUMNY_MM) / 2;
    }

    // The labels and notes of both columns, laid out from the page's top.
    double uloz_etykiety(std::vector<Napis>& napisy) const {
        std::array<std::vector<const Etykieta*>, 2> etykiety;
        for (const Element& e : k_.elementy)
            if (const auto* t = std::get_if<Etykieta>(&e); t && t->strona >= 0 && t->strona <= 1)
                etykiety[static_cast<size_t>(t->strona)].push_back(t);
        double dol = SVG_MARGINES_MM;
        std::vector<Wpis> jedna;   // both sides' entries, when in one column
        for (size_t s = 0; s < 2; ++s) {
            // The file's rows from the top, each from the left.
            std::stable_sort(etykiety[s].begin(), etykiety[s].end(),
                             [](const Etykieta* a, const Etykieta* b) { return a->y > b->y || (a->y == b->y && a->x < b->x); });
            std::vector<Wpis> wpisy;
            for (size_t i = 0; i < etykiety[s].size(); ++i)
                wpisy.push_back({etykiety[s][i]->nazwa(), etykiety[s][i]->tresc,
                                 i > 0 && etykiety[s][i]->y != etykiety[s][i - 1]->y, false});
            const Figura& f = figury_[s];
            if (f.jest && !f.uwaga.empty())
                wpisy.push_back({"Hinweis" + std::to_string(s + 1),
                                 (f.tytul.empty() ? std::string("Figur") : f.tytul) + " nicht gezeichnet: " + f.uwaga + ".",
                                 true, true});
            if (u_.jedna_kolumna) {
                if (!wpisy.empty() && !jedna.empty()) wpisy.front().nowy_wiersz = true;
                jedna.insert(jedna.end(), wpisy.begin(), wpisy.end());
                continue;
            }
            const double x = SVG_MARGINES_MM + static_cast<double>(s) * (kolumna_mm() + SVG_KOLUMNY_MM);
            dol = std::max(dol, uloz_kolumne(wpisy, x, kolumna_mm(), SVG_MARGINES_MM, napisy, u_.pismo_min_mm));
        }
        if (u_.jedna_kolumna)
            dol = std::max(dol, uloz_kolumne(jedna, SVG_MARGINES_MM, kolumna_mm(), SVG_MARGINES_MM, napisy,
                                             u_.pismo_min_mm));
        return dol;
    }

    // Millimetres per unit for the geometry g under labels ending at `dol`:
    // the page's width, or less where the height would pass the page's.
    double skala(const Ramka& g, double dol) const { return std::min(skala_szerokosci(g), skala_wysokosci(g, dol)); }
    double skala_szerokosci(const Ramka& g) const {
        return (szerokosc_mm_ - 2 * SVG_MARGINES_MM - 2 * SVG_PROMIEN_MM) / g.szer();
    }
    double skala_wysokosci(const Ramka& g, double dol) const {
        const double wys = u_.wysokosc_mm - dol - SVG_POD_ETYKIETAMI_MM - SVG_MARGINES_MM - 2 * SVG_PROMIEN_MM;
        return g.wys() > 0 ? wys / g.wys() : INFINITY;
    }

    // Leaves out, one at a time, the figures that cannot print legibly: one
    // too flat or too narrow even on its own, else the one that squeezes the
    // rest: the widest where the page's width limits the scale (the figures
    // stand side by side), the highest where its height does. Ends at the
    // latest with no figure drawn, as the frame alone always fits.
    void wybierz_figury() {
        for (;;) {
            napisy_.clear();
            dol_etykiet_ = uloz_etykiety(napisy_);
            const Ramka g = geometria();
            m_ = skala(g, dol_etykiet_);
            bool czytelny = m_ >= SVG_SKALA_MIN;
            for (const Figura& f : figury_)
                if (f.rysowana())
                    czytelny = czytelny && std::min(f.ramka.szer(), f.ramka.wys()) * m_ >= SVG_FIGURA_MIN_MM;
            if (czytelny) break;
            bool usunieta = false;
            for (Figura& f : figury_) {
                if (!f.rysowana()) continue;
                Ramka sama;
                if (!u_.jedna_kolumna) {
                    sama.dodaj(-SVG_RAMA, 0);
                    sama.dodaj(SVG_RAMA, 0);
                }
                sama.dodaj(os_);
                sama.dodaj(f.ramka);
                const double m = skala(sama, dol_etykiet_);
                if (f.ramka.wys() * m < SVG_FIGURA_MIN_MM) f.uwaga = "bei diesen Maßen zu flach für ein lesbares Bild";
                else if (f.ramka.szer() * m < SVG_FIGURA_MIN_MM)
                    f.uwaga = "bei diesen Maßen zu schmal für ein lesbares Bild";
                usunieta = usunieta || !f.uwaga.empty();
            }
            if (usunieta) continue;
            const bool za_szeroko = skala_szerokosci(g) <= skala_wysokosci(g, dol_etykiet_);
            const auto rozmiar = [za_szeroko](const Figura& f) { return za_szeroko ? f.ramka.szer() : f.ramka.wys(); };
            Figura* najwieksza = nullptr;
            for (Figura& f : figury_)
                if (f.rysowana() && (!najwieksza || rozmiar(f) > rozmiar(*najwieksza))) najwieksza = &f;
            if (!najwieksza) {   // not reached with the frame: it alone fits under any labels
                m_ = g.szer() > 0 ? (szerokosc_mm_ - 2 * SVG_MARGINES_MM) / g.szer() : 1;
                break;
            }
            najwieksza->uwaga = za_szeroko ? "bei diesen Maßen zu breit für ein lesbares Bild"
                                           : "bei diesen Maßen zu hoch für ein lesbares Bild";
        }
        umiesc_figury(false);
    }

    // The figures below the labels, centred across the page; the viewBox maps
    // the file's units onto the page at m_ millimetres each. `dokladnie`: the
    // height a whole number of tenths.
    void umiesc_figury(bool dokladnie) {
        const Ramka g = geometria();
        const double gora = dol_etykiet_ + SVG_POD_ETYKIETAMI_MM + SVG_PROMIEN_MM;
        const double lewo = (szerokosc_mm_ - g.szer() * m_) / 2;
        wysokosc_mm_ = gora + g.wys() * m_ + SVG_PROMIEN_MM + SVG_MARGINES_MM;
        if (dokladnie) wysokosc_mm_ = w_gore_do_dziesiatej(wysokosc_mm_);
        vx_ = g.x0 - lewo / m_;
        vy_ = -g.y1 - gora / m_;
    }

    // At the caller's scale: the page as wide as the figures need at least,
    // its size a whole number of tenths so that the attributes state it exactly.
    void figury_w_skali() {
        m_ = u_.mm_na_jednostke;
        for (Figura& f : figury_) {
            if (!f.rysowana()) continue;
            if (f.ramka.wys() * m_ < SVG_FIGURA_MIN_MM) f.uwaga = "bei diesen Maßen zu flach für ein lesbares Bild";
            else if (f.ramka.szer() * m_ < SVG_FIGURA_MIN_MM)
                f.uwaga = "bei diesen Maßen zu schmal für ein lesbares Bild";
        }
        const double figury = geometria().szer() * m_ + 2 * (SVG_MARGINES_MM + SVG_PROMIEN_MM);
        szerokosc_mm_ = w_gore_do_dziesiatej(std::max(szerokosc_mm_, figury));
        dol_etykiet_ = uloz_etykiety(napisy_);
        umiesc_figury(true);
    }

    bool rysowany(const std::string& nazwa) const {
        return figury_[static_cast<size_t>(strona_punktu(nazwa))].rysowana();
    }
    // A drawn point with finite coordinates, else none.
    const Punkt* punkt(const std::string& nazwa) const {
        const auto it = punkty_.find(nazwa);
        if (it == punkty_.end() || !skonczony(it->second)) return nullptr;
        if (std::find(osiowe_.begin(), osiowe_.end(), nazwa) == osiowe_.end() && !rysowany(nazwa)) return nullptr;
        return &it->second;
    }
    void kropka(const Punkt& p) { rysowane_.push_back(Kropka{p.nazwa, p.x, p.y}); }

    const Konstrukcja& k_;
    const UkladSvg u_;
    double szerokosc_mm_;
    std::map<std::string, Punkt> punkty_;
    std::vector<std::string> osiowe_;   // the centre line's ends, drawn whatever the figures
    std::array<Figura, 2> figury_;
    Ramka os_;
    std::vector<Napis> napisy_;
    double dol_etykiet_ = 0;
    double m_ = 1;   // millimetres per unit
    double wysokosc_mm_ = 0;
    double vx_ = 0, vy_ = 0;
    std::vector<Rysowany> rysowane_;
};

}  // namespace

Rozmieszczenie rozmiesc(const Konstrukcja& k, const UkladSvg& u) { return Uklad(k, u).wynik(); }

}  // namespace dreiecke::rysunek
