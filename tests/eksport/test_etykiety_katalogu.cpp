// The pictures over the whole catalogue: every single triangle with a few sets
// of upper bases and a spread of pairs. No label overlaps another or covers a
// dot or a segment's end, every label prints at a readable size inside the
// page and ends inside its column (one placed after another on its line ends
// there with the gap before it), and no number is -0, nan or inf. Each
// column reads as the construction file's rows, the title first, each row
// from the left, a note last; no right-angle mark is longer than 45 % of a
// leg (the tall narrow triangle 737 has short ones). Label boxes come from
// the DejaVu Sans table (checked against the renderer in test_metryka.cpp).
// The same for the halves a worksheet draws alone, at fixed scales from small
// to page-wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eksport/obraz_svg.h"
#include "export/eksport_wyboru.h"
#include "export/metryka_dejavu.h"
#include "export/opis_figury.h"
#include "export/opis_zadania.h"
#include "export/uklad_etykiet.h"
#include "export/zapis_svg.h"
#include "katalog/wbudowany.h"
#include "wspolne/znaki_kata.h"

namespace {

namespace r = dreiecke::rysunek;

struct Bilans {
    size_t obrazy = 0, z_kolizja = 0, kolizje = 0, wadliwe = 0, znaki = 0;
    std::vector<std::string> przyklady;

    void zapisz(const std::string& nazwa, const std::string& blad) {
        if (przyklady.size() < 8) przyklady.push_back(nazwa + ": " + blad);
    }
};

// A number that reads as zero with a minus: "-0" not followed by a digit or point.
bool ma_minus_zero(const std::string& svg) {
    for (size_t p = svg.find("-0"); p != std::string::npos; p = svg.find("-0", p + 1)) {
        const char nast = p + 2 < svg.size() ? svg[p + 2] : '"';
        if (nast != '.' && (nast < '0' || nast > '9') && nast != 'e') return true;
    }
    return false;
}

// A label's left and right edge on the page and the column it starts in, in
// millimetres; its width as the layout measures it, with the allowance.
struct Kolumna {
    double lewa, prawa, od, do_;
};

Kolumna kolumna_napisu(const testy::ObrazSvg& o, const testy::NapisSvg& n, bool jedna) {
    const double lewa = (n.x - o.vx) * o.mm();
    const double prawa = lewa + r::dejavu::szerokosc_tekstu(n.tekst) * r::ZAPAS_SZEROKOSCI * n.pismo * o.mm();
    if (jedna) return {lewa, prawa, r::SVG_MARGINES_MM, o.szer_mm - r::SVG_MARGINES_MM};
    const double szer = (o.szer_mm - 2 * r::SVG_MARGINES_MM - r::SVG_KOLUMNY_MM) / 2;
    const double prawej = r::SVG_MARGINES_MM + szer + r::SVG_KOLUMNY_MM;
    return lewa < prawej - r::SVG_KOLUMNY_MM / 2 ? Kolumna{lewa, prawa, r::SVG_MARGINES_MM, r::SVG_MARGINES_MM + szer}
                                                : Kolumna{lewa, prawa, prawej, prawej + szer};
}

// Where a column's labels break the reading order: top down by line, each
// line from the left, they must give the title, then the construction file's
// rows from the top, each from the left, then the note. Empty when they do.
std::string blad_kolejnosci(const r::Konstrukcja& k, std::vector<testy::NapisSvg> kolumna) {
    std::map<std::string, const r::Etykieta*> etykiety;
    for (const r::Element& e : k.elementy)
        if (const auto* t = std::get_if<r::Etykieta>(&e)) etykiety[t->nazwa()] = t;
    std::stable_sort(kolumna.begin(), kolumna.end(), [](const testy::NapisSvg& a, const testy::NapisSvg& b) {
        return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    std::vector<std::string> ids;
    for (const testy::NapisSvg& n : kolumna)
        if (!n.id.empty()) ids.push_back(n.id);
    std::string kolejnosc;
    for (const std::string& id : ids) kolejnosc += " " + id;
    const r::Etykieta* poprzednia = nullptr;
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto it = etykiety.find(ids[i]);
        if (it == etykiety.end()) {   // a note
            if (i + 1 < ids.size()) return "the note not last:" + kolejnosc;
            continue;
        }
        const r::Etykieta& e = *it->second;
        if ((i == 0) != (e.numer == 0)) return "the title not first:" + kolejnosc;
        if (poprzednia && !(poprzednia->y > e.y || (poprzednia->y == e.y && poprzednia->x < e.x)))
            return "not the file's rows, each from the left:" + kolejnosc;
        poprzednia = &e;
    }
    return {};
}

void sprawdz(const std::string& nazwa, const r::Konstrukcja& k, Bilans& b, const r::UkladSvg* uklad = nullptr) {
    const std::string svg = uklad ? r::jako_svg(k, *uklad) : r::jako_svg(k);
    ++b.obrazy;
    const testy::ObrazSvg o = testy::czytaj_obraz(svg);
    const auto kolizje = testy::kolizje(o);
    if (!kolizje.empty()) {
        ++b.z_kolizja;
        b.kolizje += kolizje.size();
        b.zapisz(nazwa, kolizje.front());
    }
    bool wadliwy = false;
    const auto blad = [&](const std::string& co) {
        wadliwy = true;
        b.zapisz(nazwa, co);
    };
    if (!(o.szer_mm > 0 && o.wys_mm <= r::SVG_WYSOKOSC_MM && o.vw > 0 && o.vh > 0)) blad("page");
    const double pismo_min = uklad ? uklad->pismo_min_mm : r::PISMO_MIN_MM;
    std::vector<testy::NapisSvg> kolumny[2];
    for (const testy::NapisSvg& n : o.napisy) {
        if (n.pismo * o.mm() < pismo_min * 0.999) blad("\"" + n.tekst + "\" printed too small");
        if (n.x < o.vx || n.x + r::dejavu::szerokosc_tekstu(n.tekst) * n.pismo > o.vx + o.vw || n.y < o.vy ||
            n.y > o.vy + o.vh)
            blad("\"" + n.tekst + "\" off the page");
        const Kolumna kol = kolumna_napisu(o, n, uklad && uklad->jedna_kolumna);
        if (kol.lewa < kol.od - 0.01 || kol.prawa > kol.do_ + 0.01)
            blad("\"" + n.tekst + "\" out of its column by " +
                 std::to_string(std::max(kol.od - kol.lewa, kol.prawa - kol.do_)) + " mm");
        kolumny[kol.od > r::SVG_MARGINES_MM].push_back(n);
    }
    for (const auto& kolumna : kolumny)
        if (const std::string w = blad_kolejnosci(k, kolumna); !w.empty()) blad(w);
    std::vector<testy::PunktRysunku> kropki;
    for (const testy::KoniecSvg& e : o.konce)
        if (e.promien > 0) kropki.push_back({e.x, e.y});
    for (const std::string& w : testy::bledy_znakow(kropki, o.znaki, 1e-9 * o.vw)) blad(w);
    b.znaki += o.znaki.size();
    for (const testy::KoniecSvg& e : o.konce)
        if (!std::isfinite(e.x) || !std::isfinite(e.y)) blad("end point not finite");
    if (svg.find("nan") != std::string::npos || svg.find("inf") != std::string::npos) blad("nan or inf");
    if (ma_minus_zero(svg)) blad("-0");
    if (uklad && uklad->mm_na_jednostke > 0) {
        // At the scale asked for (the viewBox has six significant digits), and
        // no wider than the figure needs.
        if (std::abs(o.mm() / uklad->mm_na_jednostke - 1) > 1e-5) blad("not at the scale asked for");
        double x0 = INFINITY, x1 = -INFINITY;
        for (const testy::KoniecSvg& e : o.konce) {
            x0 = std::min(x0, e.x);
            x1 = std::max(x1, e.x);
        }
        const double figura = x0 <= x1 ? (x1 - x0) * o.mm() : 0;
        if (o.szer_mm > std::max(uklad->szerokosc_mm, figura + 2 * (r::SVG_MARGINES_MM + r::SVG_PROMIEN_MM)) + 0.1)
            blad("not cropped to the figure");
    }
    b.wadliwe += wadliwy;
}

void oczekuj_czystych(const Bilans& b, size_t obrazy) {
    EXPECT_EQ(b.obrazy, obrazy);
    EXPECT_GT(b.znaki, obrazy / 2) << "right-angle marks read back";
    EXPECT_EQ(b.z_kolizja, 0u) << b.kolizje << " collisions in " << b.z_kolizja << " of " << b.obrazy << " pictures";
    EXPECT_EQ(b.wadliwe, 0u) << "of " << b.obrazy << " pictures";
    for (const std::string& p : b.przyklady) ADD_FAILURE() << p;
}

class EtykietyKatalogu : public ::testing::Test {
protected:
    void SetUp() override { dreiecke::wczytaj_wbudowany(*s_); }
    std::unique_ptr<dreiecke::Stan> s_ = std::make_unique<dreiecke::Stan>();
};

TEST_F(EtykietyKatalogu, KazdyTrojkatZKilkomaPodstawami) {
    // Plain, zero, mixed and the 32-bit limits.
    const std::array<std::array<int32_t, 3>, 4> podstawy{{{10, 20, 4},
                                                           {0, 0, 0},
                                                           {-7, 1000, -3},
                                                           {2147483647, -2147483647 - 1, -100}}};
    Bilans b;
    for (int32_t n = 1; n <= dreiecke::LICZBA_TROJKATOW; ++n) {
        for (const auto& g : podstawy) {
            dreiecke::przygotuj_jeden(*s_, n, g);
            const std::string nazwa = "trapez " + std::to_string(n) + " " + std::to_string(g[0]) + " " +
                                      std::to_string(g[1]) + " " + std::to_string(g[2]);
            sprawdz(nazwa + " (Trapez)", r::opis_trojk_trap(*s_), b);
            sprawdz(nazwa + " (rechtwinklige Trapeze)", r::opis_trap(*s_), b);
            sprawdz(nazwa + " (Parallelogramme)", r::opis_rownol(*s_), b);
        }
    }
    oczekuj_czystych(b, 973 * podstawy.size() * 3);
}

TEST_F(EtykietyKatalogu, Pary) {
    std::vector<std::array<int32_t, 2>> pary{{972, 973}, {973, 973}};
    for (int32_t n = 1; n < dreiecke::LICZBA_TROJKATOW; ++n) {
        pary.push_back({n, n + 1});
        pary.push_back({n, dreiecke::LICZBA_TROJKATOW + 1 - n});
    }
    Bilans b;
    for (const auto& [n, m] : pary) {
        dreiecke::przygotuj_pare(*s_, n, m);
        sprawdz("paar " + std::to_string(n) + " " + std::to_string(m), r::opis_2_trojk(*s_), b);
    }
    oczekuj_czystych(b, pary.size());
}

// Each triangle's and trapezoid's half at scales that print it from about
// 25 mm to 150 mm wide (the layout draws a figure about 6 units wide), with
// the label column of a worksheet.
TEST_F(EtykietyKatalogu, PolowyWStalejSkali) {
    const std::array<double, 3> skale{4, 12, 25};
    Bilans b;
    for (int32_t n = 1; n <= dreiecke::LICZBA_TROJKATOW; ++n) {
        dreiecke::przygotuj_jeden(*s_, n, {(n % 50) + 1, 0, 0});
        for (const double mm : skale) {
            r::UkladSvg u;
            u.szerokosc_mm = 85;
            u.jedna_kolumna = true;
            u.mm_na_jednostke = mm;
            u.pismo_min_mm = 2.5;
            const std::string nazwa = std::to_string(n) + " at " + std::to_string(mm) + " mm";
            sprawdz(nazwa + " (Dreieck)", r::opis_trojkata(*s_), b, &u);
            sprawdz(nazwa + " (Trapez)", r::opis_trapezu(*s_), b, &u);
        }
    }
    oczekuj_czystych(b, 973 * 3 * 2);
}

}  // namespace
