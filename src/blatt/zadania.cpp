#include "blatt/zadania.h"

#include <numeric>
#include <utility>

#include "arith/indeksy.h"
#include "arith/liczby_niemieckie.h"
#include "arith/liczby_tekst.h"
#include "arith/wyliczenie.h"
#include "arith/zaokraglenie.h"
#include "arith/zlacz.h"
#include "blatt/skala.h"
#include "zapytania/konstrukcja_w_mm.h"

namespace dreiecke {

namespace {

std::string t(int64_t v) { return tekst_calkowity(v); }
std::string kwadrat(int64_t v) { return zlacz(t(v), "²"); }

// The steps of each kind and their points, in the order of the solution.
// A construction's parts come first, then its measured side.
using Kroki = std::vector<std::pair<std::string, int32_t>>;
const Kroki& kroki(RodzajZadania rodzaj) {
    static const std::array<Kroki, NAZWY_RODZAJOW.size()> KROKI = {{
        {{"a", 1}, {"b", 2}, {"c", 2}, {"U", 1}, {"F", 1}, {"h_b", 2}, {"h_c", 2}},
        {{PLANFIGUR, 1}, {KONSTRUKTION, 3}, {KONSTRUKTIONSBESCHREIBUNG, 2}, {"c", 1}},
        {{"a", 1}, {"b", 2}, {"d", 2}, {"F", 2}, {"U", 1}},
        {{"a_1", 2}, {"a_2", 2}, {"a", 1}, {"U", 1}, {"F", 1}},
        {{"F", 3}, {"h_a", 2}, {"h_b", 2}, {"h_c", 2}},
        {{"F_1", 1}, {"U_1", 3}, {"F_2", 1}, {"U_2", 3}},
        {{"F_1", 3}, {"U_1", 3}, {"F_2", 3}, {"U_2", 3}},
        {{"h_a", 2}, {"h_b", 2}, {"h_c", 2}},
    }};
    return KROKI[static_cast<size_t>(rodzaj)];
}

// The values of one task, written with its unit.
class Wartosci {
public:
    explicit Wartosci(const Zapis& z) : z_(z) {}

    Wartosc dlugosc(const char* nazwa, int64_t v, std::string rachunek = {}) const {
        return calkowita(nazwa, v, Wielkosc::dlugosc, std::move(rachunek));
    }
    Wartosc pole(const char* nazwa, int64_t v, std::string rachunek = {}) const {
        return calkowita(nazwa, v, Wielkosc::pole, std::move(rachunek));
    }
    // licznik / mianownik as a mixed number, rounded too where --dezimal asks and it is no whole number.
    Wartosc ulamek(const char* nazwa, int64_t licznik, int64_t mianownik, std::string rachunek) const {
        Wartosc w = calkowita(nazwa, licznik / mianownik, Wielkosc::dlugosc, std::move(rachunek));
        w.tekst = z_jednostka(tekst_mieszany(licznik, mianownik), z_);
        const int64_t reszta = licznik % mianownik;
        if (reszta != 0) {
            const int64_t d = std::gcd(reszta, mianownik);
            w.licznik = static_cast<int32_t>(reszta / d);
            w.mianownik = static_cast<int32_t>(mianownik / d);
            if (z_.dezimal) w.przyblizenie = z_jednostka(tekst_zaokraglony(licznik, mianownik, *z_.dezimal), z_);
        }
        return w;
    }

private:
    Wartosc calkowita(const char* nazwa, int64_t v, Wielkosc w, std::string rachunek) const {
        Wartosc wartosc;
        wartosc.nazwa = nazwa;
        wartosc.tekst = z_jednostka(t(v), z_, w);
        wartosc.rachunek = std::move(rachunek);
        wartosc.wielkosc = w;
        wartosc.calosc = v;
        return wartosc;
    }

    const Zapis& z_;
};

// b from a1 and ha, c from a2 and ha: Pythagoras in the two right triangles.
std::string pitagoras(const char* noga, int32_t dl_nogi, int32_t ha, int32_t bok) {
    return zlacz("√(", noga, "² + h_a²) = √(", kwadrat(dl_nogi), " + ", kwadrat(ha), ") = √", t(int64_t{bok} * bok));
}

// A leg from the hypotenuse and the other leg: Pythagoras backwards.
std::string pitagoras_wstecz(const char* nazwa, int32_t bok, int32_t ha, int32_t noga) {
    return zlacz("√(", nazwa, "² − h_a²) = √(", kwadrat(bok), " − ", kwadrat(ha), ") = √", t(int64_t{noga} * noga));
}

Wartosc obwod_trojkata(const Wartosci& v, const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    return v.dlugosc("U", w.obwod, zlacz("a + b + c = ", t(tr.bok_a), " + ", t(tr.bok_b), " + ", t(tr.bok_c)));
}

Wartosc pole_trojkata(const Wartosci& v, const WierszTabeli& w) {
    return v.pole("F", w.pole, zlacz("a · h_a : 2 = ", t(w.t.bok_a), " · ", t(w.ha), " : 2"));
}

// A height from the area: 2F divided by its side.
Wartosc wysokosc(const Wartosci& v, const char* nazwa, const char* bok, const WierszTabeli& w, int32_t dl_boku) {
    return v.ulamek(nazwa, 2 * w.pole, dl_boku, zlacz("2F : ", bok, " = ", t(2 * w.pole), " : ", t(dl_boku)));
}

std::vector<Wartosc> wysokosci_b_c(const Wartosci& v, const WierszTabeli& w) {
    return {wysokosc(v, "h_b", "b", w, w.t.bok_b), wysokosc(v, "h_c", "c", w, w.t.bok_c)};
}

std::vector<Wartosc> boki_trojkata(const Wartosci& v, const WierszTabeli& w) {
    return {v.dlugosc("a", w.t.bok_a), v.dlugosc("b", w.t.bok_b), v.dlugosc("c", w.t.bok_c)};
}

std::vector<Wartosc> abschnitte(const Wartosci& v, const WierszTabeli& w) {
    return {v.dlugosc("a_1", w.a1), v.dlugosc("a_2", w.a2), v.dlugosc("h_a", w.ha)};
}

// Heron's formula; the perimeter of a triangle with whole sides and a whole
// area is even, so s is whole.
Wartosc pole_herona(const Wartosci& v, const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    const int64_t s = w.obwod / 2;
    return v.pole("F", w.pole,
                  zlacz("s = (a + b + c) : 2 = ", t(s), "; F = √(s · (s − a) · (s − b) · (s − c)) = √(", t(s), " · ",
                        t(s - tr.bok_a), " · ", t(s - tr.bok_b), " · ", t(s - tr.bok_c), ") = √", t(w.pole * w.pole)));
}

// ha from the area, and the other way through the two right triangles: the
// foot splits a so that b² − a1² = c² − a2², hence a1 = (a² + b² − c²) : 2a.
Wartosc ha_herona(const Wartosci& v, const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    Wartosc h = wysokosc(v, "h_a", "a", w, tr.bok_a);
    h.rachunek += zlacz("; oder über die rechtwinkligen Dreiecke: a_1 = (a² + b² − c²) : (2 · a) = (", kwadrat(tr.bok_a),
                        " + ", kwadrat(tr.bok_b), " − ", kwadrat(tr.bok_c), ") : ", t(2 * int64_t{tr.bok_a}), " = ",
                        t(w.a1), ", h_a = √(b² − a_1²) = √(", kwadrat(tr.bok_b), " − ", kwadrat(w.a1), ") = √",
                        t(int64_t{w.ha} * w.ha));
    return h;
}

// The parallelogram of a right part: the leg on the base, the hypotenuse the slanted side.
void rownoleglobok(const Wartosci& v, std::vector<Wartosc>& w, const char* f, const char* u, const char* noga,
                   int32_t dl_nogi, const char* bok, int32_t dl_boku, int32_t ha) {
    w.push_back(v.pole(f, int64_t{dl_nogi} * ha, zlacz(noga, " · h_a = ", t(dl_nogi), " · ", t(ha))));
    w.push_back(v.dlugosc(u, 2 * (int64_t{dl_nogi} + dl_boku),
                          zlacz("2 · (", noga, " + ", bok, ") = 2 · (", t(dl_nogi), " + ", t(dl_boku), "), ", bok, " = ",
                                pitagoras(noga, dl_nogi, ha, dl_boku))));
}

// The right trapezoid of a right part with the rectangle g × ha beside its
// height: lower base leg + g, upper base g, the legs ha and the hypotenuse.
void trapez_prostokatny(const Wartosci& v, std::vector<Wartosc>& w, const char* f, const char* u, const char* noga,
                        int32_t dl_nogi, const char* bok, int32_t dl_boku, int32_t ha, int32_t g) {
    const int64_t dolna = int64_t{dl_nogi} + g;
    // noga · ha is even (one leg of a right triangle with whole sides is), so is 2g · ha.
    w.push_back(v.pole(f, (dolna + g) * ha / 2,
                       zlacz("untere Grundseite ", noga, " + g = ", t(dl_nogi), " + ", t(g), " = ", t(dolna), "; (", noga,
                             " + g + g) · h_a : 2 = (", t(dolna), " + ", t(g), ") · ", t(ha), " : 2")));
    w.push_back(v.dlugosc(u, dolna + g + ha + dl_boku,
                          zlacz("(", noga, " + g) + g + h_a + ", bok, " = ", t(dolna), " + ", t(g), " + ", t(ha), " + ",
                                t(dl_boku), ", ", bok, " = ", pitagoras(noga, dl_nogi, ha, dl_boku))));
}

// The construction from a, a1 and ha: c measured on paper, within the
// tolerance either way, and checked with Pythagoras.
Wartosc zmierzone_c(const Wartosci& v, const WierszTabeli& w, double mm) {
    const Trojkat& tr = w.t;
    const double c_mm = tr.bok_c * mm, tol = TOLERANCJA_KONSTRUKCJI_MM;
    return v.dlugosc("c", tr.bok_c,
                     zlacz("gemessen ", mm_na_papierze(c_mm), " auf dem Blatt, richtig von ", mm_na_papierze(c_mm - tol),
                           " bis ", mm_na_papierze(c_mm + tol), "; Kontrolle: a_2 = a − a_1 = ", t(tr.bok_a), " − ",
                           t(w.a1), " = ", t(w.a2), ", c = ", pitagoras("a_2", w.a2, w.ha, tr.bok_c)));
}

}  // namespace

std::string jednostka(const Zapis& z, Wielkosc w) {
    if (z.jednostka == Jednostka::LE) return w == Wielkosc::pole ? "FE" : "LE";
    const std::string d = NAZWY_JEDNOSTEK[static_cast<size_t>(z.jednostka)];
    return w == Wielkosc::pole ? zlacz(d, "²") : d;
}

std::string z_jednostka(const std::string& liczba, const Zapis& z, Wielkosc w) {
    return zlacz(liczba, SPACJA_TWARDA, jednostka(z, w));
}

// No line breaks inside "h_b = 12 12/13 cm".
std::string Wartosc::napis() const {
    const std::string w = zlacz(nazwa, SPACJA_TWARDA, "=", SPACJA_TWARDA, tekst);
    return przyblizenie.empty() ? w : zlacz(w, SPACJA_TWARDA, "≈", SPACJA_TWARDA, przyblizenie);
}

int32_t gorna_podstawa(const WierszTabeli& w) { return static_cast<int32_t>((int64_t{w.t.bok_a} + 1) / 2); }

std::vector<std::pair<std::string, int32_t>> punkte_krokow(RodzajZadania rodzaj) { return kroki(rodzaj); }

int32_t punkte_zadania(RodzajZadania rodzaj) {
    int32_t suma = 0;
    for (const auto& [nazwa, n] : kroki(rodzaj)) suma += n;
    return suma;
}

std::vector<std::string> opis_punktow() {
    std::vector<std::string> w;
    for (size_t r = 0; r < NAZWY_RODZAJOW.size(); ++r) {
        const auto rodzaj = static_cast<RodzajZadania>(r);
        std::string linia = zlacz(NAZWY_RODZAJOW[r], " ", t(punkte_zadania(rodzaj)), ":");
        for (const auto& [nazwa, n] : kroki(rodzaj))
            linia += zlacz(linia.back() == ':' ? " " : ", ", bez_indeksow(nazwa), " ", t(n));
        w.push_back(std::move(linia));
    }
    return w;
}

Zadanie zadanie(const WierszTabeli& w, RodzajZadania rodzaj, const Zapis& zapis, bool strona) {
    Zadanie z{rodzaj, w.nr, w.a1, w.a2, w.ha, 0, zapis, {}, {}, {}, 0, punkte_zadania(rodzaj)};
    const Wartosci v(zapis);
    const Trojkat& tr = w.t;
    switch (rodzaj) {
        case RodzajZadania::berechnen:
            z.gegeben = abschnitte(v, w);
            z.loesung = {v.dlugosc("a", tr.bok_a, zlacz("a_1 + a_2 = ", t(w.a1), " + ", t(w.a2))),
                         v.dlugosc("b", tr.bok_b, pitagoras("a_1", w.a1, w.ha, tr.bok_b)),
                         v.dlugosc("c", tr.bok_c, pitagoras("a_2", w.a2, w.ha, tr.bok_c)),
                         obwod_trojkata(v, w),
                         pole_trojkata(v, w)};
            for (Wartosc& h : wysokosci_b_c(v, w)) z.loesung.push_back(std::move(h));
            z.gefragt = {"a", "b", "c", "U", "F", "h_b", "h_c"};
            break;
        case RodzajZadania::konstruieren:
            // Drawn as the construction file stands it: a = BC, the foot H at a1 from C, A above H.
            z.gegeben = {v.dlugosc("a", tr.bok_a), v.dlugosc("a_1", w.a1), v.dlugosc("h_a", w.ha)};
            z.mm_na_jednostke = skala_konstrukcji(w, strona).mm_na_jednostke;
            z.loesung = {zmierzone_c(v, w, z.mm_na_jednostke)};
            z.gefragt = {"c"};
            break;
        case RodzajZadania::trapez: {
            z.g = gorna_podstawa(w);
            z.gegeben = abschnitte(v, w);
            z.gegeben.push_back(v.dlugosc("g", z.g));
            // The two right triangles moved apart by g and the gap closed by a
            // rectangle g × ha: the lower base grows by g, the legs are b and
            // c, the height stays ha. Named as a trapezoid ABCD: a the lower
            // base, the upper base c = g, b = BC over a2 and d = DA over a1.
            const int64_t dolna = int64_t{tr.bok_a} + z.g;
            z.loesung = {
                v.dlugosc("a", dolna, zlacz("untere Grundseite a_1 + g + a_2 = ", t(w.a1), " + ", t(z.g), " + ", t(w.a2))),
                v.dlugosc("b", tr.bok_c, zlacz("rechter Schenkel ", pitagoras("a_2", w.a2, w.ha, tr.bok_c))),
                v.dlugosc("d", tr.bok_b, zlacz("linker Schenkel ", pitagoras("a_1", w.a1, w.ha, tr.bok_b))),
                v.pole("F", (dolna + z.g) * w.ha / 2,
                       zlacz("(a + g) · h_a : 2 = (", t(dolna), " + ", t(z.g), ") · ", t(w.ha), " : 2")),
                v.dlugosc("U", dolna + z.g + tr.bok_b + tr.bok_c,
                          zlacz("a + b + g + d = ", t(dolna), " + ", t(tr.bok_c), " + ", t(z.g), " + ", t(tr.bok_b)))};
            z.gefragt = {"a", "b", "d", "F", "U"};
            break;
        }
        case RodzajZadania::rueckwaerts:
            z.gegeben = {v.dlugosc("b", tr.bok_b), v.dlugosc("c", tr.bok_c), v.dlugosc("h_a", w.ha)};
            z.loesung = {v.dlugosc("a_1", w.a1, pitagoras_wstecz("b", tr.bok_b, w.ha, w.a1)),
                         v.dlugosc("a_2", w.a2, pitagoras_wstecz("c", tr.bok_c, w.ha, w.a2)),
                         v.dlugosc("a", tr.bok_a, zlacz("a_1 + a_2 = ", t(w.a1), " + ", t(w.a2))),
                         obwod_trojkata(v, w),
                         pole_trojkata(v, w)};
            z.gefragt = {"a_1", "a_2", "a", "U", "F"};
            break;
        case RodzajZadania::heron:
            z.gegeben = boki_trojkata(v, w);
            z.loesung = {pole_herona(v, w), ha_herona(v, w)};
            for (Wartosc& h : wysokosci_b_c(v, w)) z.loesung.push_back(std::move(h));
            z.gefragt = {"F", "h_a", "h_b", "h_c"};
            break;
        case RodzajZadania::parallelogramm:
            z.gegeben = abschnitte(v, w);
            rownoleglobok(v, z.loesung, "F_1", "U_1", "a_1", w.a1, "b", tr.bok_b, w.ha);
            rownoleglobok(v, z.loesung, "F_2", "U_2", "a_2", w.a2, "c", tr.bok_c, w.ha);
            z.gefragt = {"F_1", "F_2", "U_1", "U_2"};
            break;
        case RodzajZadania::rechtwinklig:
            z.g = gorna_podstawa(w);
            z.gegeben = abschnitte(v, w);
            z.gegeben.push_back(v.dlugosc("g", z.g));
            trapez_prostokatny(v, z.loesung, "F_1", "U_1", "a_1", w.a1, "b", tr.bok_b, w.ha, z.g);
            trapez_prostokatny(v, z.loesung, "F_2", "U_2", "a_2", w.a2, "c", tr.bok_c, w.ha, z.g);
            z.gefragt = {"F_1", "F_2", "U_1", "U_2"};
            break;
        case RodzajZadania::hoehen:
            z.gegeben = boki_trojkata(v, w);
            z.gegeben.push_back(v.pole("F", w.pole));
            z.loesung = {wysokosc(v, "h_a", "a", w, tr.bok_a)};
            for (Wartosc& h : wysokosci_b_c(v, w)) z.loesung.push_back(std::move(h));
            z.gefragt = {"h_a", "h_b", "h_c"};
            break;
    }
    // The points of the steps: a construction's parts first, then the values in order.
    const Kroki& k = kroki(rodzaj);
    const size_t czesci = k.size() - z.loesung.size();
    for (size_t i = 0; i < k.size(); ++i) {
        if (i < czesci) {
            z.czesci.push_back({k[i].first, k[i].second});
        } else {
            z.loesung[i - czesci].punkte = k[i].second;
        }
    }
    return z;
}

const std::vector<RodzajZadania>& rodzaje_zadan(const std::vector<RodzajZadania>& aufgaben) {
    static const std::vector<RodzajZadania> DOMYSLNE = {RodzajZadania::berechnen, RodzajZadania::konstruieren,
                                                        RodzajZadania::trapez};
    return aufgaben.empty() ? DOMYSLNE : aufgaben;
}

RodzajZadania rodzaj_zadania(const std::vector<RodzajZadania>& aufgaben, size_t i) {
    const auto& lista = rodzaje_zadan(aufgaben);
    return lista[i % lista.size()];
}

std::string uwaga_konstrukcji(const Zadanie& z) {
    if (z.rodzaj != RodzajZadania::konstruieren) return {};
    std::vector<std::string> ulamkowe;
    for (const Wartosc& w : z.gegeben)
        if (!wielokrotnosci({w.calosc}, z.mm_na_jednostke, 1))
            ulamkowe.push_back(zlacz(bez_indeksow(w.nazwa), " = ", t(w.calosc), " ", jednostka(z.zapis, Wielkosc::dlugosc),
                                     " ≙ ", mm_na_papierze(static_cast<double>(w.calosc) * z.mm_na_jednostke)));
    if (ulamkowe.empty()) return {};
    return zlacz("im Maßstab ", maszstab(z.zapis.jednostka, z.mm_na_jednostke), " keine ganzen Millimeter: ",
                 wyliczenie(ulamkowe, "und"));
}

const Wartosc* wartosc_rozwiazania(const Zadanie& z, const std::string& nazwa) {
    for (const Wartosc& w : z.loesung)
        if (w.nazwa == nazwa) return &w;
    return nullptr;
}

}  // namespace dreiecke
