#include "export/zapis_ggb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "arith/liczby_tekst.h"
#include "arith/ucieczka_xml.h"
#include "export/wyrazenia_ggb.h"
#include "export/zip.h"

namespace dreiecke::rysunek {

namespace {

// Colours of the figure left and right of the centre line; texts in black.
struct Kolor {
    int r, g, b;
};
constexpr Kolor KOLORY[2] = {{0, 92, 184}, {204, 68, 0}};
constexpr Kolor CZARNY{0, 0, 0};

// Line styles: thickness 1 to 13 as GeoGebra counts it, type 0 full, 15 dashed.
constexpr int BOK_GRUBOSC = 5;
constexpr int WYSOKOSC_GRUBOSC = 3;
constexpr int WYSOKOSC_TYP = 15;

// Whole numbers with a decimal point, as GeoGebra's coordinates are written.
std::string calkowita(int64_t v) { return std::to_string(v) + ".0"; }

// The shortest text that reads back as v, with a decimal point or exponent.
std::string rzeczywista(double v) {
    if (v == 0.0) v = 0.0;   // no "-0"
    char buf[32];
    const auto wynik = std::to_chars(buf, buf + sizeof buf, v);
    std::string t(buf, wynik.ptr);
    if (t.find_first_of(".e") == std::string::npos) t += ".0";
    return t;
}

// A text position to the thousandth of a unit, written exactly and shortest:
// no binary noise such as 13.899999999999999.
std::string tysieczne(double v) {
    const int64_t t = std::llround(v * 1000.0);
    const int64_t m = t < 0 ? -t : t;
    std::string w = t < 0 ? "-" : "";
    w += tekst_calkowity(m / 1000);
    w += '.';
    const std::string tysiace = tekst_calkowity(m % 1000 + 1000);   // "1xyz": the digits with their zeros
    size_t koniec = tysiace.size();
    while (koniec > 2 && tysiace[koniec - 1] == '0') --koniec;
    w.append(tysiace, 1, koniec - 1);
    return w;
}

size_t znaki_utf8(const std::string& t) {
    return static_cast<size_t>(std::count_if(t.begin(), t.end(), [](char z) { return (z & 0xC0) != 0x80; }));
}

std::string kolor(const Kolor& k, const char* alfa) {
    return "\t<objColor r=\"" + std::to_string(k.r) + "\" g=\"" + std::to_string(k.g) + "\" b=\"" +
           std::to_string(k.b) + "\" alpha=\"" + alfa + "\"/>\n";
}
std::string linia(int grubosc, int typ) {
    return "\t<lineStyle thickness=\"" + std::to_string(grubosc) + "\" type=\"" + std::to_string(typ) + "\"/>\n";
}
std::string pokaz(bool nazwa) {
    return std::string("\t<show object=\"true\" label=\"") + (nazwa ? "true" : "false") + "\"/>\n";
}
std::string tryb_etykiety(int tryb) { return "\t<labelMode val=\"" + std::to_string(tryb) + "\"/>\n"; }
constexpr int NAZWA = 0;
constexpr int WARTOSC = 2;

std::string element(const char* typ, const std::string& nazwa, const std::string& wnetrze) {
    return std::string("<element type=\"") + typ + "\" label=\"" + ucieczka_xml(nazwa) + "\">\n" + wnetrze + "</element>\n";
}

std::string polecenie(const char* nazwa, const std::vector<std::string>& wejscie,
                      const std::vector<std::string>& wyjscie) {
    const auto lista = [](const std::vector<std::string>& v) {
        std::string t;
        for (size_t i = 0; i < v.size(); ++i) t += " a" + std::to_string(i) + "=\"" + ucieczka_xml(v[i]) + "\"";
        return t;
    };
    return std::string("<command name=\"") + nazwa + "\">\n\t<input" + lista(wejscie) + "/>\n\t<output" +
           lista(wyjscie) + "/>\n</command>\n";
}

// A figure's place: its shift to the right in catalogue units; its numbers and texts.
struct Miejsce {
    int64_t przesuniecie;
    WyrazeniaFigury wyrazenia;
};

struct Ramka {
    int64_t x0, y0, x1, y1;
};

Ramka ramka(const Ksztalt& k) {
    Ramka r{0, 0, 0, 0};
    bool pierwszy = true;
    for (const PunktDokladny& p : k.punkty) {
        if (pierwszy) {
            r = {p.x, p.y, p.x, p.y};
            pierwszy = false;
        }
        r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
    return r;
}

const PunktDokladny& punkt(const Ksztalt& k, const std::string& nazwa) {
    for (const PunktDokladny& p : k.punkty)
        if (p.nazwa == nazwa) return p;
    return k.punkty.front();
}

bool rowne(const PunktDokladny& a, const PunktDokladny& b) { return a.x == b.x && a.y == b.y; }

// Counter-clockwise from V->P to V->Q is a positive turn. The products reach
// 2^68 for 32-bit entries, beyond 64 bits.
__extension__ typedef __int128 int128;
bool przeciwnie_do_zegara(const PunktDokladny& p, const PunktDokladny& v, const PunktDokladny& q) {
    const int128 iloczyn = int128{p.x - v.x} * (q.y - v.y) - int128{p.y - v.y} * (q.x - v.x);
    return iloczyn >= 0;
}

class Geogebra {
public:
    explicit Geogebra(const Konstrukcja& k) : k_(k) { uloz(); }

    std::string xml() const {
        std::string w =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<geogebra format=\"5.0\">\n";
        w += widok();
        w +=
            "<kernel>\n"
            "\t<decimals val=\"2\"/>\n"
            "\t<angleUnit val=\"degree\"/>\n"
            "</kernel>\n"
            "<construction>\n";
        for (size_t i = 0; i < k_.ksztalty.size(); ++i) w += figura(k_.ksztalty[i], miejsca_[i]);
        w += "</construction>\n</geogebra>\n";
        return w;
    }

private:
    // Scale, places and view, in screen pixels where the texts need them.
    void uloz() {
        double szerokosc = 0.0;
        int64_t dol = 0, gora = 0;
        size_t wiersze = 0;
        std::vector<Ramka> ramki;
        for (const Ksztalt& k : k_.ksztalty) {
            const Ramka r = ramka(k);
            ramki.push_back(r);
            szerokosc += static_cast<double>(r.x1 - r.x0);
            dol = std::min(dol, r.y0);
            gora = std::max(gora, r.y1);
            Miejsce m{0, wyrazenia_ggb(k)};
            wiersze = std::max(wiersze, m.wyrazenia.teksty.size());
            miejsca_.push_back(std::move(m));
        }
        const double wysokosc = static_cast<double>(gora - dol);
        skala_ = 50.0;   // only when every figure is a single point
        if (szerokosc > 0.0 && wysokosc > 0.0)
            skala_ = std::min(GGB_SZEROKOSC_FIGUR / szerokosc, GGB_WYSOKOSC_FIGUR / wysokosc);
        else if (szerokosc > 0.0)
            skala_ = GGB_SZEROKOSC_FIGUR / szerokosc;
        else if (wysokosc > 0.0)
            skala_ = GGB_WYSOKOSC_FIGUR / wysokosc;

        // Side by side from x = 0: each figure's place is as wide as the
        // figure or its widest text, the gap follows in whole units.
        int64_t x = 0;
        double prawy_px = 0.0;
        for (size_t i = 0; i < miejsca_.size(); ++i) {
            Miejsce& m = miejsca_[i];
            m.przesuniecie = x - ramki[i].x0;
            size_t znaki = 0;
            for (const TekstGgb& t : m.wyrazenia.teksty) znaki = std::max(znaki, znaki_utf8(t.tresc));
            const double figura_px = static_cast<double>(ramki[i].x1 - ramki[i].x0) * skala_;
            const double miejsce_px = std::max(figura_px, GGB_ZNAK * static_cast<double>(znaki));
            prawy_px = static_cast<double>(x) * skala_ + miejsce_px;
            x += static_cast<int64_t>(std::ceil((miejsce_px + GGB_ODSTEP) / skala_));
        }
        // Text lines stacked above the highest figure, the titles on one line.
        y_tekstow_ = static_cast<double>(gora) + (GGB_NAD_FIGURA + GGB_WIERSZ * static_cast<double>(wiersze)) / skala_;
        x_zero_ = GGB_MARGINES;
        y_zero_ = GGB_MARGINES + y_tekstow_ * skala_;
        szerokosc_px_ = static_cast<int64_t>(std::ceil(prawy_px + 2 * GGB_MARGINES));
        wysokosc_px_ = static_cast<int64_t>(std::ceil(y_zero_ - static_cast<double>(dol) * skala_ + GGB_MARGINES));
    }

    std::string widok() const {
        return "<euclidianView>\n"
               "\t<size width=\"" + std::to_string(szerokosc_px_) + "\" height=\"" + std::to_string(wysokosc_px_) +
               "\"/>\n"
               "\t<coordSystem xZero=\"" + rzeczywista(x_zero_) + "\" yZero=\"" + rzeczywista(y_zero_) +
               "\" scale=\"" + rzeczywista(skala_) + "\" yscale=\"" + rzeczywista(skala_) + "\"/>\n"
               "\t<evSettings axes=\"false\" grid=\"false\" pointCapturing=\"3\" rightAngleStyle=\"1\"/>\n"
               "\t<bgColor r=\"255\" g=\"255\" b=\"255\"/>\n"
               "</euclidianView>\n";
    }

    std::string figura(const Ksztalt& k, const Miejsce& m) const {
        const Kolor& c = KOLORY[k.strona == 0 ? 0 : 1];
        std::string w;
        for (const PunktDokladny& p : k.punkty)
            w += element("point", p.nazwa,
                         pokaz(true) + kolor(c, "0.0") + tryb_etykiety(NAZWA) + "\t<coords x=\"" +
                             calkowita(p.x + m.przesuniecie) + "\" y=\"" + calkowita(p.y) + "\" z=\"1.0\"/>\n" +
                             "\t<pointSize val=\"5\"/>\n\t<pointStyle val=\"0\"/>\n");

        // The polygon through the corners: its outputs are the polygon and each side.
        std::vector<std::string> naroza;
        for (size_t i = 0; i < k.naroza; ++i) naroza.push_back(k.punkty[i].nazwa);
        std::vector<std::string> wyjscie{k.nazwa};
        wyjscie.insert(wyjscie.end(), k.boki.begin(), k.boki.end());
        w += polecenie("Polygon", naroza, wyjscie);
        w += element("polygon", k.nazwa, pokaz(false) + kolor(c, "0.15") + linia(BOK_GRUBOSC, 0));
        for (const std::string& bok : k.boki)
            w += element("segment", bok,
                         pokaz(true) + kolor(c, "0.0") + tryb_etykiety(WARTOSC) + linia(BOK_GRUBOSC, 0));

        for (const Odcinek& h : k.wysokosci) {
            w += polecenie("Segment", {h.od, h.do_}, {h.nazwa});
            w += element("segment", h.nazwa,
                         pokaz(true) + kolor(c, "0.0") + tryb_etykiety(WARTOSC) +
                             linia(WYSOKOSC_GRUBOSC, WYSOKOSC_TYP));
        }

        // GeoGebra measures Angle(P, V, Q) counter-clockwise from VP to VQ:
        // the legs in that order give 90 degrees, not 270. A leg of length 0
        // (a base of 0) leaves no angle to mark: it would load undefined.
        for (const Kat& kat : k.katy_proste) {
            std::string p = kat.pierwszy, q = kat.drugi;
            const PunktDokladny& v = punkt(k, kat.wierzcholek);
            if (rowne(punkt(k, p), v) || rowne(punkt(k, q), v)) continue;
            if (!przeciwnie_do_zegara(punkt(k, p), v, punkt(k, q))) std::swap(p, q);
            w += polecenie("Angle", {p, kat.wierzcholek, q}, {kat.nazwa});
            w += element("angle", kat.nazwa,
                         pokaz(true) + kolor(c, "0.1") + tryb_etykiety(WARTOSC) + linia(2, 0) +
                             "\t<arcSize val=\"30\"/>\n");
        }

        // Area, perimeter and the heights without a segment: numbers that
        // follow the figure, listed in the algebra view, not drawn.
        for (const WyrazenieGgb& l : m.wyrazenia.liczby) {
            w += "<expression label=\"" + ucieczka_xml(l.nazwa) + "\" exp=\"" + ucieczka_xml(l.wyrazenie) + "\"/>\n";
            w += element("numeric", l.nazwa, "\t<show object=\"false\" label=\"true\"/>\n");
        }

        // The texts top down, left-aligned with the figure's place; each an
        // expression of the objects it shows, so it follows a dragged point.
        const double x = static_cast<double>(m.przesuniecie + ramka(k).x0);
        for (size_t i = 0; i < m.wyrazenia.teksty.size(); ++i) {
            const TekstGgb& t = m.wyrazenia.teksty[i];
            const double y = y_tekstow_ - GGB_WIERSZ * static_cast<double>(i + 1) / skala_;
            w += "<expression label=\"" + t.nazwa + "\" exp=\"" + ucieczka_xml(t.wyrazenie) + "\"/>\n";
            w += element("text", t.nazwa,
                         pokaz(true) + kolor(CZARNY, "0.0") + tryb_etykiety(NAZWA) + "\t<startPoint x=\"" +
                             tysieczne(x) + "\" y=\"" + tysieczne(y) + "\" z=\"1.0\"/>\n");
        }
        return w;
    }

    const Konstrukcja& k_;
    std::vector<Miejsce> miejsca_;
    double skala_ = 1.0;
    double y_tekstow_ = 0.0;   // top of the text block
    double x_zero_ = 0.0, y_zero_ = 0.0;
    int64_t szerokosc_px_ = 0, wysokosc_px_ = 0;
};

}  // namespace

std::string jako_geogebra_xml(const Konstrukcja& k) { return Geogebra(k).xml(); }

std::optional<std::string> jako_ggb(const Konstrukcja& k) { return zip::archiwum({{"geogebra.xml", jako_geogebra_xml(k)}}); }

}  // namespace dreiecke::rysunek
