// The step-by-step pictures: each figure in catalogue units knows which of
// the description's elements draw it (the file's points are its points,
// scaled and moved; a side's segments lie on that side); a step's picture
// keeps the whole construction's layout, draws what the steps so far added,
// and the helper lines where a pupil draws them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/eksport_wyboru.h"
#include "export/opis_figury.h"
#include "export/rysunek_kroku.h"
#include "katalog/wbudowany.h"

namespace {

namespace r = dreiecke::rysunek;

class RysunekKroku : public ::testing::Test {
protected:
    void SetUp() override { dreiecke::wczytaj_wbudowany(*s_); }

    // The four constructions of triangles n and m (the pair), n with upper bases g.
    std::vector<r::Konstrukcja> konstrukcje(int32_t n, int32_t m, int32_t g) {
        dreiecke::przygotuj_pare(*s_, n, m);
        std::vector<r::Konstrukcja> w{r::opis_2_trojk(*s_)};
        dreiecke::przygotuj_jeden(*s_, n, {g, g, g});
        for (auto opis : {r::opis_trojk_trap, r::opis_trap, r::opis_rownol}) w.push_back(opis(*s_));
        return w;
    }

    std::unique_ptr<dreiecke::Stan> s_ = std::make_unique<dreiecke::Stan>();
};

std::string dlugosc(const std::string& n, int64_t v) { return n + " = " + std::to_string(v); }

const r::PunktDokladny* punkt(const r::Ksztalt& f, const std::string& nazwa) {
    for (const r::PunktDokladny& p : f.punkty)
        if (p.nazwa == nazwa) return &p;
    return nullptr;
}

// Every point the figure maps is drawn where its catalogue point lies, by one
// scale per axis and one shift (upright; the file mirrors the pair's right
// triangle); every segment of a side or height runs along it, between its ends.
TEST_F(RysunekKroku, FiguraWOpisie) {
    for (const auto& [n, m, g] : {std::array{6, 38, 10}, std::array{120, 973, 0}, std::array{644, 1, 3}})
        for (const r::Konstrukcja& k : konstrukcje(n, m, g))
            for (const r::Ksztalt& f : k.ksztalty) {
                std::map<std::string, const r::Punkt*> w_pliku;   // the figure's points in the file
                std::set<std::string> odwzorowane;
                for (const auto& [szkolna, plik] : f.w_opisie) {
                    odwzorowane.insert(szkolna);
                    if (punkt(f, szkolna)) {
                        w_pliku[szkolna] = r::znajdz_punkt(k, plik);
                        ASSERT_NE(w_pliku[szkolna], nullptr) << f.nazwa << " " << szkolna << " " << plik;
                    }
                }
                ASSERT_EQ(w_pliku.size(), f.punkty.size()) << f.nazwa;
                const r::PunktDokladny& p0 = f.punkty[0];
                const r::Punkt& q0 = *w_pliku[p0.nazwa];
                double sx = 0, sy = 0;
                for (const r::PunktDokladny& p : f.punkty) {
                    if (p.x != p0.x && sx == 0) sx = (w_pliku[p.nazwa]->x - q0.x) / static_cast<double>(p.x - p0.x);
                    if (p.y != p0.y && sy == 0) sy = (w_pliku[p.nazwa]->y - q0.y) / static_cast<double>(p.y - p0.y);
                }
                EXPECT_NE(sx, 0) << f.nazwa;
                EXPECT_GT(sy, 0) << f.nazwa;
                for (const r::PunktDokladny& p : f.punkty) {
                    const r::Punkt& q = *w_pliku[p.nazwa];
                    EXPECT_NEAR(q.x, q0.x + sx * static_cast<double>(p.x - p0.x), 1e-9) << f.nazwa << " " << p.nazwa;
                    EXPECT_NEAR(q.y, q0.y + sy * static_cast<double>(p.y - p0.y), 1e-9) << f.nazwa << " " << p.nazwa;
                }
                // Each side and height: the segments drawing it lie on it.
                std::map<std::string, std::pair<std::string, std::string>> konce;
                for (size_t i = 0; i < f.boki.size(); ++i)
                    konce[f.boki[i]] = {f.punkty[i].nazwa, f.punkty[(i + 1) % f.naroza].nazwa};
                for (const r::Odcinek& h : f.wysokosci) konce[h.nazwa] = {h.od, h.do_};
                for (const auto& [nazwa, ends] : konce) EXPECT_TRUE(odwzorowane.count(nazwa)) << f.nazwa << " " << nazwa;
                for (const r::Element& e : k.elementy) {
                    const auto* o = std::get_if<r::Odcinek>(&e);
                    if (!o) continue;
                    for (const auto& [szkolna, plik] : f.w_opisie) {
                        if (plik != o->nazwa) continue;
                        ASSERT_TRUE(konce.count(szkolna)) << f.nazwa << " " << szkolna;
                        const r::Punkt& a = *w_pliku[konce[szkolna].first];
                        const r::Punkt& b = *w_pliku[konce[szkolna].second];
                        for (const r::Punkt* q : {r::znajdz_punkt(k, o->od), r::znajdz_punkt(k, o->do_)}) {
                            const double krzyz = (b.x - a.x) * (q->y - a.y) - (b.y - a.y) * (q->x - a.x);
                            const double skal = (b.x - a.x) * (q->x - a.x) + (b.y - a.y) * (q->y - a.y);
                            const double dl2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
                            if (dl2 == 0) {   // an upper base of 0: the side is a point
                                EXPECT_TRUE(q->x == a.x && q->y == a.y) << f.nazwa << " " << szkolna;
                                continue;
                            }
                            EXPECT_NEAR(krzyz / dl2, 0, 1e-9) << f.nazwa << " " << szkolna << " " << o->nazwa;
                            EXPECT_GE(skal, -1e-9 * dl2) << f.nazwa << " " << szkolna << " " << o->nazwa;
                            EXPECT_LE(skal, dl2 * (1 + 1e-9)) << f.nazwa << " " << szkolna << " " << o->nazwa;
                        }
                    }
                }
            }
}

// The height of the point a helper line of the steps passes through.
double pierwszy_y(const r::Konstrukcja& k, const std::vector<r::KrokRysunku>& kroki, const std::string& linia) {
    for (const r::KrokRysunku& krok : kroki)
        for (const r::Pomocnicza& p : krok.krok.pomocnicze) {
            if (p.nazwa != linia) continue;
            for (const auto& [szkolna, plik] : k.ksztalty.at(krok.figura).w_opisie)
                if (szkolna == p.przez) return r::znajdz_punkt(k, plik)->y;
        }
    ADD_FAILURE() << "no helper line " << linia;
    return NAN;
}

// Steps of the pair: the left triangle's, then the right one's; every step
// picture on the same page; what it draws grows, and the marked part is what
// it added; the helper line of the perpendicular stands upright through H and
// stays on the page.
TEST_F(RysunekKroku, KrokPoKroku) {
    for (const r::Konstrukcja& k : konstrukcje(6, 38, 10)) {
        const std::vector<r::KrokRysunku> kroki = r::kroki_rysunku(k, dlugosc);
        size_t oczekiwane = 0;
        for (const r::Ksztalt& f : k.ksztalty) oczekiwane += r::kroki_konstrukcji(f, dlugosc).size();
        ASSERT_EQ(kroki.size(), oczekiwane);
        EXPECT_EQ(kroki.front().figura, 0u);
        EXPECT_EQ(kroki.back().figura, 1u);
        std::set<std::string> przedtem;
        const r::Rozmieszczenie pierwszy = r::rozmiesc_kroki(k, kroki, 1, {});
        for (size_t ile = 1; ile <= kroki.size(); ++ile) {
            const r::Rozmieszczenie rk = r::rozmiesc_kroki(k, kroki, ile, {});
            EXPECT_EQ(rk.vx, pierwszy.vx);
            EXPECT_EQ(rk.vy, pierwszy.vy);
            EXPECT_EQ(rk.mm_na_jednostke, pierwszy.mm_na_jednostke);
            EXPECT_EQ(rk.wysokosc_mm, pierwszy.wysokosc_mm);
            std::set<std::string> teraz;
            for (const r::Rysowany& e : rk.rysowane) {
                teraz.insert(std::visit([](const auto& x) { return x.nazwa; }, e));
                if (const auto* l = std::get_if<r::LiniaPomocnicza>(&e)) {
                    for (const auto& [x, y] : {std::pair{l->x1, l->y1}, std::pair{l->x2, l->y2}}) {
                        EXPECT_GE(rk.x_mm(x), 0) << l->nazwa;
                        EXPECT_LE(rk.x_mm(x), rk.szerokosc_mm) << l->nazwa;
                        EXPECT_GE(rk.y_mm(y), 0) << l->nazwa;
                        EXPECT_LE(rk.y_mm(y), rk.wysokosc_mm) << l->nazwa;
                    }
                    if (l->nazwa.starts_with("Senkrechte")) {
                        EXPECT_NEAR(l->x1, l->x2, 1e-9) << l->nazwa;
                        // From its point on the base up, nothing of it below.
                        EXPECT_LT(l->y1, l->y2) << l->nazwa;
                        EXPECT_NEAR(std::min(l->y1, l->y2), pierwszy_y(k, kroki, l->nazwa), 1e-9) << l->nazwa;
                    } else {
                        EXPECT_NEAR(l->y1, l->y2, 1e-9) << l->nazwa;
                    }
                }
            }
            for (const r::Napis& n : rk.napisy)
                if (n.id.starts_with("Ecke-")) teraz.insert(n.id);
            for (const std::string& n : przedtem) EXPECT_TRUE(teraz.count(n)) << "step " << ile << " lost " << n;
            std::set<std::string> dodane;
            for (const std::string& n : teraz)
                if (!przedtem.count(n)) dodane.insert(n);
            EXPECT_EQ(rk.nowe, dodane) << "step " << ile;
            EXPECT_FALSE(dodane.empty()) << "step " << ile;
            // Each step's helper line is drawn in it.
            for (const r::Pomocnicza& p : kroki[ile - 1].krok.pomocnicze) EXPECT_TRUE(dodane.count(p.nazwa)) << p.nazwa;
            przedtem = teraz;
        }
    }
}

}  // namespace
