/*
 * Turns the text of an SVG picture into plain geometry and tests that geometry for overlaps.
 * czytaj_obraz walks the tags in document order with string searches, not an XML parser, and sorts
 * what it finds into labels, end points and angle marks. kolizje then works on that result alone:
 * it rebuilds a box for each label from its baseline, font size and the DejaVu metrics, and
 * describes whatever meets it. All coordinates stay in the picture's own units, with y growing
 * downwards.
 */
#include "eksport/obraz_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "export/metryka_dejavu.h"
#include "wspolne/atrybut_xml.h"

namespace testy {

namespace {

namespace dv = dreiecke::rysunek::dejavu;

// strtod stops at the first character that is no part of a number, so a unit after the value is
// dropped: "12.5mm" gives 12.5. A missing or empty attribute gives domyslna.
double liczba(const std::string& tag, const std::string& nazwa, double domyslna = NAN) {
    const std::string t = atrybut(tag, nazwa);
    return t.empty() ? domyslna : std::strtod(t.c_str(), nullptr);
}

std::string bez_encji(std::string t) {
    // "&amp;" has to come last: "&amp;lt;" stands for the text "&lt;", and decoding the ampersand
    // first would turn it into "<".
    const std::pair<const char*, const char*> encje[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [encja, znak] : encje)
        for (size_t p = t.find(encja); p != std::string::npos; p = t.find(encja, p + 1)) t.replace(p, std::string(encja).size(), znak);
    return t;
}

std::string bez_spacji(const std::string& t) {
    const size_t p = t.find_first_not_of(' ');
    if (p == std::string::npos) return {};
    return t.substr(p, t.find_last_not_of(' ') - p + 1);
}

struct Pudlo {
    double x0, y0, x1, y1;
};

// The baseline is at n.y, so the ascent is subtracted for the top edge and the descent added for
// the bottom one.
Pudlo pudlo(const NapisSvg& n) {
    const double em = static_cast<double>(dv::JEDNOSTKI_EM);
    return {n.x, n.y - dv::WZNIOS / em * n.pismo, n.x + dv::szerokosc_tekstu(n.tekst) * n.pismo,
            n.y + dv::OPAD / em * n.pismo};
}

}  // namespace

ObrazSvg czytaj_obraz(const std::string& svg) {
    ObrazSvg o;
    // Font size of the last <g> tag met, used for a <text> that has none of its own.
    double pismo_grupy = NAN;
    for (size_t p = svg.find('<'); p != std::string::npos; p = svg.find('<', p + 1)) {
        const size_t koniec = svg.find('>', p);
        if (koniec == std::string::npos) break;
        const std::string tag = svg.substr(p, koniec - p + 1);
        if (tag.rfind("<svg ", 0) == 0) {
            o.szer_mm = liczba(tag, "width");
            o.wys_mm = liczba(tag, "height");
            const std::string vb = atrybut(tag, "viewBox");
            char* k = nullptr;
            o.vx = std::strtod(vb.c_str(), &k);
            // Each strtod skips the blanks before its number and leaves k behind it, so the four
            // values must be read in this order.
            o.vy = std::strtod(k, &k);
            o.vw = std::strtod(k, &k);
            o.vh = std::strtod(k, &k);
        } else if (tag.rfind("<g ", 0) == 0) {
            pismo_grupy = liczba(tag, "font-size");
        } else if (tag.rfind("<text", 0) == 0) {
            const size_t zamkniecie = svg.find("</text>", koniec);
            o.napisy.push_back({bez_spacji(bez_encji(svg.substr(koniec + 1, zamkniecie - koniec - 1))), liczba(tag, "x"),
                                liczba(tag, "y"), liczba(tag, "font-size", pismo_grupy), atrybut(tag, "id")});
        } else if (tag.rfind("<line ", 0) == 0) {
            o.konce.push_back({liczba(tag, "x1"), liczba(tag, "y1"), 0});
            o.konce.push_back({liczba(tag, "x2"), liczba(tag, "y2"), 0});
        } else if (tag.rfind("<circle ", 0) == 0) {
            o.konce.push_back({liczba(tag, "cx"), liczba(tag, "cy"), liczba(tag, "r")});
        } else if (tag.rfind("<polyline ", 0) == 0) {
            std::istringstream punkty(atrybut(tag, "points"));
            PunktRysunku p3[3]{};
            char przecinek = 0;
            // Reads "x,y x,y x,y": the char takes the comma, and >> skips the blanks between
            // points.
            for (PunktRysunku& q : p3) punkty >> q.x >> przecinek >> q.y;
            o.znaki.push_back({atrybut(tag, "id"), p3[0], p3[1], p3[2]});
        }
    }
    return o;
}

std::vector<std::string> kolizje(const ObrazSvg& o) {
    std::vector<std::string> wynik;
    for (size_t i = 0; i < o.napisy.size(); ++i) {
        const Pudlo a = pudlo(o.napisy[i]);
        // Starting at i + 1 reports each pair once and never sets a label against itself. Boxes
        // that merely share an edge do not collide.
        for (size_t j = i + 1; j < o.napisy.size(); ++j) {
            const Pudlo b = pudlo(o.napisy[j]);
            if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                wynik.push_back("\"" + o.napisy[i].tekst + "\" over \"" + o.napisy[j].tekst + "\"");
        }
        for (const KoniecSvg& k : o.konce) {
            // Distance from the end point to the box; the dot must stay clear of it.
            const double dx = std::max({a.x0 - k.x, 0.0, k.x - a.x1});
            const double dy = std::max({a.y0 - k.y, 0.0, k.y - a.y1});
            // Touching counts here: a dot of radius 3 at x 23, level with a box ending at x 20,
            // has distance 3 and is reported. With radius 0 the point must lie in the box or on
            // its edge.
            if (std::hypot(dx, dy) <= k.promien)
                wynik.push_back("end point (" + std::to_string(k.x) + ", " + std::to_string(k.y) + ") in \"" +
                                o.napisy[i].tekst + "\"");
        }
    }
    return wynik;
}

}  // namespace testy
