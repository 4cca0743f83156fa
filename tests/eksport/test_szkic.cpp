// The sketches (Planfiguren) and the construction steps of the figures, from
// the one description: over the whole catalogue every figure's sketch keeps
// its labels apart, off its sides and within its picture, and names what the
// figure has; the steps add every corner and side of their figure once, in
// the order they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arith/indeksy.h"
#include "arith/trojkat.h"
#include "export/eksport_wyboru.h"
#include "export/kroki_konstrukcji.h"
#include "export/opis_figury.h"
#include "export/szkic.h"
#include "export/szkic_svg.h"
#include "katalog/wbudowany.h"

namespace {

namespace r = dreiecke::rysunek;

// A segment crosses a box shrunk by `w` on each side.
bool przecina(const r::KreskaSzkicu& k, const r::RamkaNapisu& b, double w) {
    const double x0 = b.x0 + w, y0 = b.y0 + w, x1 = b.x1 - w, y1 = b.y1 - w;
    if (x0 >= x1 || y0 >= y1) return false;
    // Liang–Barsky: the part of the segment within the box.
    double t0 = 0, t1 = 1;
    const double dx = k.x2 - k.x1, dy = k.y2 - k.y1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {k.x1 - x0, x1 - k.x1, k.y1 - y0, y1 - k.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t0 < t1;
}

bool nachodza(const r::RamkaNapisu& a, const r::RamkaNapisu& b, double w) {
    return a.x0 + w < b.x1 && b.x0 + w < a.x1 && a.y0 + w < b.y1 && b.y0 + w < a.y1;
}

class Szkice : public ::testing::Test {
protected:
    void SetUp() override { dreiecke::wczytaj_wbudowany(*s_); }

    // Every figure of triangle n's one-triangle constructions, with the upper base g.
    std::vector<r::Ksztalt> figury(int32_t n, int32_t g) {
        dreiecke::przygotuj_jeden(*s_, n, {g, g, g});
        const r::Konstrukcja t = r::opis_trojk_trap(*s_), p = r::opis_trap(*s_), q = r::opis_rownol(*s_);
        return {t.ksztalty[0], t.ksztalty[1], p.ksztalty[0], p.ksztalty[1], q.ksztalty[0], q.ksztalty[1]};
    }

    std::unique_ptr<dreiecke::Stan> s_ = std::make_unique<dreiecke::Stan>();
};

// The given values as a task labels them: every length of the figure's
// triangle in cm, the whole base asked.
r::PodpisySzkicu podpisy(const dreiecke::Trojkat& t, int32_t a1, int32_t a2, int32_t ha, int32_t g) {
    r::PodpisySzkicu p;
    const auto cm = [](int64_t v) { return std::to_string(v) + "\u00A0cm"; };
    p.wartosci = {{"a_1", cm(a1)}, {"a_2", cm(a2)}, {"h_a", cm(ha)}, {"g", cm(g)}, {"b", cm(t.bok_b)}, {"c", cm(t.bok_c)}};
    p.dodatkowe = {"a"};
    return p;
}

TEST_F(Szkice, KazdyTrojkatKatalogu) {
    size_t szkice = 0;
    double najszerszy = 0, najwyzszy = 0;
    for (int32_t n = 1; n <= dreiecke::LICZBA_TROJKATOW; ++n) {
        const int32_t a1 = s_->bok_a1[n - 1], a2 = s_->bok_a2[n - 1], ha = s_->wys_ha[n - 1];
        const dreiecke::Trojkat t = dreiecke::oblicz_trojkat(a1, a2, ha);
        const int32_t g = (t.bok_a + 1) / 2;
        for (const r::Ksztalt& k : figury(n, g)) {
            const std::string nazwa = std::to_string(n) + " " + k.nazwa;
            r::PodpisySzkicu p = podpisy(t, a1, a2, ha, g);
            p.tytul = k.nazwa;
            const r::Szkic s = r::szkic(k, p);
            ASSERT_FALSE(s.kreski.empty()) << nazwa;
            najszerszy = std::max(najszerszy, s.szer_mm);
            najwyzszy = std::max(najwyzszy, s.wys_mm);
            std::vector<r::RamkaNapisu> ramki;
            for (const r::NapisSzkicu& napis : s.napisy) {
                const r::RamkaNapisu b = r::ramka(napis);
                EXPECT_GE(b.x0, 0) << nazwa << " " << napis.tekst;
                EXPECT_GE(b.y0, 0) << nazwa << " " << napis.tekst;
                EXPECT_LE(b.x1, s.szer_mm) << nazwa << " " << napis.tekst;
                EXPECT_LE(b.y1, s.wys_mm) << nazwa << " " << napis.tekst;
                for (const r::RamkaNapisu& inna : ramki) EXPECT_FALSE(nachodza(b, inna, 0.05)) << nazwa << " " << napis.tekst;
                // No side runs through a label (its box's edges may touch).
                for (const r::KreskaSzkicu& linia : s.kreski) {
                    if (linia.rodzaj != r::Kreska::bok) continue;
                    EXPECT_FALSE(przecina(linia, b, 0.3)) << nazwa << " " << napis.tekst;
                }
                ramki.push_back(b);
            }
            for (const r::KreskaSzkicu& linia : s.kreski)
                for (const double x : {linia.x1, linia.x2}) EXPECT_TRUE(x >= 0 && x <= s.szer_mm) << nazwa;
            ++szkice;
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_EQ(szkice, 6u * dreiecke::LICZBA_TROJKATOW);
    // Small enough to stand beside a task's text.
    EXPECT_LE(najszerszy, 100.0);
    EXPECT_LE(najwyzszy, 60.0);
}

// Triangle 6 (5, 9, 12) with g = 7: each figure names its corners and its
// parts, the given ones with their values, and marks its right angles; the
// parallelogram its turning point M.
TEST_F(Szkice, NazwyIWartosciTrojkata6) {
    const std::vector<r::Ksztalt> f = figury(6, 7);
    r::PodpisySzkicu p;
    p.wartosci = {{"a_1", "5 cm"}, {"h_a", "12 cm"}, {"g", "7 cm"}};
    const std::pair<size_t, std::set<std::string>> przypadki[] = {
        {0, {"A", "B", "C", "H", "a_1 = 5 cm", "a_2", "h_a = 12 cm", "b", "c"}},
        {1, {"A", "B", "C", "D", "a_1 = 5 cm", "g = 7 cm", "a_2", "d", "b", "h_a = 12 cm"}},
        {2, {"A", "B", "C", "D", "a_1 = 5 cm", "g = 7 cm", "h_a = 12 cm", "b"}},
        {3, {"A", "B", "C", "D", "g = 7 cm", "a_2", "h_a = 12 cm", "c"}},
        {4, {"A", "B", "C", "D", "a_1 = 5 cm", "b", "h_a = 12 cm", "M"}},
        {5, {"A", "B", "C", "D", "a_2", "c", "h_a = 12 cm", "M"}},
    };
    for (const auto& [i, nazwy] : przypadki) {
        const r::Szkic s = r::szkic(f[i], p);
        std::set<std::string> napisy;
        for (const r::NapisSzkicu& n : s.napisy) napisy.insert(n.tekst);
        EXPECT_EQ(napisy, nazwy) << f[i].nazwa;
        EXPECT_GE(s.katy.size(), 1u) << f[i].nazwa;
        EXPECT_EQ(s.kropki.size(), i >= 4 ? 1u : 0u) << f[i].nazwa;
    }
    // Asked for, the whole base gets a dimension line below its parts.
    r::PodpisySzkicu z_a = p;
    z_a.dodatkowe = {"a"};
    const r::Szkic s = r::szkic(f[0], z_a);
    EXPECT_EQ(std::count_if(s.napisy.begin(), s.napisy.end(), [](const r::NapisSzkicu& n) { return n.tekst == "a"; }), 1);
    EXPECT_EQ(std::count_if(s.kreski.begin(), s.kreski.end(),
                            [](const r::KreskaSzkicu& k) { return k.rodzaj == r::Kreska::wymiarowa; }),
              3);
    // The SVG lowers the subscripts and names the picture.
    const std::string svg = r::szkic_svg(s, r::PODPIS_SZKICU);
    EXPECT_NE(svg.find("aria-label=\"Skizze (nicht maßstäblich)\""), std::string::npos);
    EXPECT_NE(svg.find(">a<tspan dy=\"0.7\" font-size=\"1.96\">1</tspan><tspan dy=\"-0.7\"> = 5 cm</tspan></text>"),
              std::string::npos)
        << svg;
}

// Not to scale: a part thinner in truth than its label still holds it. Triangle
// 644 (9, 198, 40): a1 is a twenty-second of the base.
TEST_F(Szkice, WaskaCzescMiesciNapis) {
    const std::vector<r::Ksztalt> f = figury(644, 104);
    r::PodpisySzkicu p;
    p.wartosci = {{"a_1", "9 cm"}, {"a_2", "198 cm"}};
    const r::Szkic s = r::szkic(f[0], p);
    // The height, dashed and upright, stands on the foot H; C is the leftmost point.
    double stopa = NAN, lewy = INFINITY;
    for (const r::KreskaSzkicu& k : s.kreski) {
        if (k.rodzaj == r::Kreska::pomocnicza) stopa = k.x1;
        if (k.rodzaj == r::Kreska::bok) lewy = std::min({lewy, k.x1, k.x2});
    }
    ASSERT_FALSE(std::isnan(stopa));
    size_t ile = 0;
    for (const r::NapisSzkicu& n : s.napisy)
        if (n.tekst == "a_1 = 9 cm") {
            const r::RamkaNapisu b = r::ramka(n);
            EXPECT_GE(b.x0, lewy);
            EXPECT_LE(b.x1, stopa);
            ++ile;
        }
    EXPECT_EQ(ile, 1u);
}

// The steps of each figure: every corner, side and height added once, each
// step adding its lengths as the caller names them.
TEST_F(Szkice, KrokiKonstrukcji) {
    const std::vector<r::Ksztalt> f = figury(6, 7);
    for (const r::Ksztalt& k : f) {
        const std::vector<r::KrokKonstrukcji> kroki =
            r::kroki_konstrukcji(k, [](const std::string& n, int64_t v) { return n + " = " + std::to_string(v); });
        ASSERT_GE(kroki.size(), 4u) << k.nazwa;
        std::multiset<std::string> dodane;
        for (const auto& krok : kroki) dodane.insert(krok.elementy.begin(), krok.elementy.end());
        std::multiset<std::string> figury;
        for (const auto& p : k.punkty) figury.insert(p.nazwa);
        figury.insert(k.boki.begin(), k.boki.end());
        for (const auto& w : k.wysokosci) figury.insert(w.nazwa);
        EXPECT_EQ(dodane, figury) << k.nazwa;
        // A side comes after both its ends.
        std::set<std::string> juz;
        for (const auto& krok : kroki)
            for (const std::string& e : krok.elementy) {
                const auto b = std::find(k.boki.begin(), k.boki.end(), e);
                if (b != k.boki.end()) {
                    const size_t i = static_cast<size_t>(b - k.boki.begin());
                    EXPECT_TRUE(juz.count(k.punkty[i].nazwa) && juz.count(k.punkty[(i + 1) % k.naroza].nazwa))
                        << k.nazwa << " " << e;
                }
                juz.insert(e);
            }
    }
    // Triangle 6 as the construction file stands it: a = BC, H at a1 from C, A above H.
    std::vector<std::string> zdania;
    for (const auto& krok : r::kroki_konstrukcji(f[0], [](const std::string& n, int64_t v) {
             return n + " = " + std::to_string(v);
         }))
        zdania.push_back(krok.zdanie);
    EXPECT_EQ(zdania, (std::vector<std::string>{"Zeichne die Seite a = 14 als Strecke BC.",
                                                "Trage a_1 = 5 von C aus auf BC ab: der Fußpunkt H.",
                                                "Errichte in H die Senkrechte zu BC.",
                                                "Trage h_a = 12 von H aus auf der Senkrechten ab: der Punkt A.",
                                                "Verbinde A mit B und mit C: die Seiten c und b."}));
}

}  // namespace
