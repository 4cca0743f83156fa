#include "export/konstrukcja.h"

#include <limits>

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"

namespace dreiecke::konstrukcja {

namespace {

constexpr const char* RAMKA_POCZATEK =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<CaR version=\"12.0\">\n"
    "<Construction>\n"
    "<Window x=\"0.0\" y=\"0.0\" w=\"8.0\"/>\n"
    "<Objects>\n";
constexpr const char* RAMKA_KONIEC =
    "</Objects>\n"
    "</Construction>\n"
    "</CaR>\n";

// Label places on the two rows above the figures, by side and label digit.
struct Miejsce {
    const char* x;
    const char* y;
};
constexpr Miejsce MIEJSCA[2][6] = {
    {{"-7.5", "3.0"}, {"-6.0", "3.0"}, {"-4.0", "3.0"}, {"-7.5", "2.5"}, {"-2.0", "3.0"}, {"-2.0", "2.5"}},
    {{"0.5", "3.0"}, {"2.0", "3.0"}, {"4.0", "3.0"}, {"0.5", "2.5"}, {"6.0", "3.0"}, {"6.0", "2.5"}},
};

std::string nazwa_punktu(int nr, Strona strona) {
    return zlacz("P", std::to_string(nr), std::to_string(static_cast<int>(strona)));
}

std::string punkt(const std::string& nazwa, double x, double y) {
    return "<Point name=\"" + nazwa + "\" x=\"" + tekst_rzeczywisty(x) + "\" y=\"" + tekst_rzeczywisty(y) +
           "\" shape=\"dot\"></Point>";
}

std::string odcinek(const std::string& nazwa, const std::string& od, const std::string& do_) {
    return "<Segment name=\"" + nazwa + "\" type=\"thick\" from=\"" + od + "\" to=\"" + do_ + "\"></Segment>";
}

}  // namespace

void Obiekty::linia(const std::string& tekst) {
    linie_ += tekst;
    linie_ += '\n';
}

void Obiekty::etykieta(Strona strona, int i, const std::string& tresc) {
    const Miejsce& m = MIEJSCA[strona][i];
    // The first three data labels carry two spaces before x.
    const char* odstep = i >= 1 && i <= 3 ? "  " : " ";
    linia("<Text name=\"Text" + std::to_string(strona + 1) + std::to_string(i) + "\"" + odstep + "x=\"" + m.x +
          "\" y=\"" + m.y + "\">" + tresc + "</Text>");
}

void Obiekty::figura(const Stan& s, const Figura& f, int slot, Strona strona) {
    for (const Punkt& p : f.punkty)
        linia(punkt(nazwa_punktu(p.nr, strona), s.wsp_x[p.x][slot], s.wsp_y[p.y][slot]));
    int numer = 0;
    for (const auto& [od, do_] : f.odcinki)
        linia(odcinek(zlacz("S", std::to_string(static_cast<int>(strona)), std::to_string(++numer)),
                      nazwa_punktu(od, strona), nazwa_punktu(do_, strona)));
}

void Obiekty::kat(const char* nazwa, const Figura& f, Strona strona) {
    // The unit is the degree sign in UTF-8, as the declaration says.
    linia(std::string("<Angle name=\"") + nazwa + "\"  showvalue=\"true\" unit=\"\xC2\xB0\" first=\"" +
          nazwa_punktu(f.pierwszy, strona) + "\" root=\"" + nazwa_punktu(f.wierzcholek, strona) + "\" second=\"" +
          nazwa_punktu(f.drugi, strona) + "\" acute=\"true\"></Angle>");
}

void Obiekty::os(const char* gorny, const char* dolny) {
    linia(punkt(gorny, 0.0, 4.0));
    linia(punkt(dolny, 0.0, -4.0));
    linia(odcinek("S00", gorny, dolny));
}

std::string Obiekty::plik() const { return RAMKA_POCZATEK + linie_ + RAMKA_KONIEC; }

std::string liczba(int64_t v) { return tekst_calkowity(v); }

int64_t suma(int64_t a, int64_t b) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    if (b > 0 && a > MAX - b) return MAX;
    if (b < 0 && a < MIN - b) return MIN;
    return a + b;
}

int64_t iloczyn(int64_t a, int64_t b) {
    if (a == 0 || b == 0) return 0;
    const bool ujemny = (a < 0) != (b < 0);
    const auto modul = [](int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); };
    const uint64_t ma = modul(a);
    const uint64_t mb = modul(b);
    const uint64_t granica = ujemny ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (ma > granica / mb) return ujemny ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    const uint64_t m = ma * mb;
    return static_cast<int64_t>(ujemny ? 0 - m : m);
}

int64_t pole_trapezu(int64_t h, int64_t d, int64_t g) { return iloczyn(h, suma(d, g)) / 2; }

}  // namespace dreiecke::konstrukcja
