#include "blatt/zadania.h"

#include <utility>

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"

namespace dreiecke {

namespace {

std::string t(int64_t v) { return tekst_calkowity(v); }
std::string kwadrat(int64_t v) { return zlacz(t(v), "²"); }

// b from a1 and ha, c from a2 and ha: Pythagoras in the two right triangles.
std::string pitagoras(int32_t noga, int32_t ha, int32_t bok) {
    return zlacz("√(", kwadrat(noga), " + ", kwadrat(ha), ") = √", t(int64_t{bok} * bok));
}

// A leg from the hypotenuse and the other leg: Pythagoras backwards.
std::string pitagoras_wstecz(const char* nazwa, int32_t bok, int32_t ha, int32_t noga) {
    return zlacz("√(", nazwa, "² − ha²) = √(", kwadrat(bok), " − ", kwadrat(ha), ") = √", t(int64_t{noga} * noga));
}

Wartosc obwod_trojkata(const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    return {"U", w.obwod, zlacz("a + b + c = ", t(tr.bok_a), " + ", t(tr.bok_b), " + ", t(tr.bok_c))};
}

Wartosc pole_trojkata(const WierszTabeli& w) {
    return {"F", w.pole, zlacz("a · ha : 2 = ", t(w.t.bok_a), " · ", t(w.ha), " : 2")};
}

// hb and hc from the area.
std::vector<Wartosc> wysokosci_b_c(const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    return {{"hb", tr.hb, zlacz("2F : b = ", t(2 * w.pole), " : ", t(tr.bok_b))},
            {"hc", tr.hc, zlacz("2F : c = ", t(2 * w.pole), " : ", t(tr.bok_c))}};
}

std::vector<Wartosc> wartosci_trojkata(const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    std::vector<Wartosc> v = {{"a", tr.bok_a, zlacz("a1 + a2 = ", t(w.a1), " + ", t(w.a2))},
                              {"b", tr.bok_b, pitagoras(w.a1, w.ha, tr.bok_b)},
                              {"c", tr.bok_c, pitagoras(w.a2, w.ha, tr.bok_c)},
                              obwod_trojkata(w),
                              pole_trojkata(w)};
    for (Wartosc& h : wysokosci_b_c(w)) v.push_back(std::move(h));
    return v;
}

std::vector<Wartosc> boki_trojkata(const WierszTabeli& w) {
    return {{"a", w.t.bok_a, ""}, {"b", w.t.bok_b, ""}, {"c", w.t.bok_c, ""}};
}

std::vector<Wartosc> abschnitte(const WierszTabeli& w) {
    return {{"a1", w.a1, ""}, {"a2", w.a2, ""}, {"ha", w.ha, ""}};
}

// ha from the three sides alone: the foot splits a so that b² − a1² = c² − a2²,
// hence a1 = (a² + b² − c²) : 2a, then Pythagoras in the right triangle at b.
Wartosc ha_z_bokow(const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    return {"ha", w.ha,
            zlacz("a1 = (a² + b² − c²) : (2 · a) = (", kwadrat(tr.bok_a), " + ", kwadrat(tr.bok_b), " − ",
                  kwadrat(tr.bok_c), ") : ", t(2 * int64_t{tr.bok_a}), " = ", t(w.a1),
                  "; ha = √(b² − a1²) = √(", kwadrat(tr.bok_b), " − ", kwadrat(w.a1), ") = √",
                  t(int64_t{w.ha} * w.ha))};
}

// Heron's formula as the other way to F; the perimeter of a triangle with
// whole sides and a whole area is even, so s is whole.
std::string heron_rachunek(const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    const int64_t s = w.obwod / 2;
    return zlacz("oder mit Heron: s = U : 2 = ", t(s), ", F = √(s · (s − a) · (s − b) · (s − c)) = √(", t(s), " · ",
                 t(s - tr.bok_a), " · ", t(s - tr.bok_b), " · ", t(s - tr.bok_c), ") = √", t(w.pole * w.pole));
}

// The parallelogram of a right part: the leg on the base, the hypotenuse the slanted side.
void rownoleglobok(std::vector<Wartosc>& v, const char* nr, const char* noga, int32_t dl_nogi, const char* bok,
                   int32_t dl_boku, int32_t ha) {
    v.push_back({zlacz("F", nr), int64_t{dl_nogi} * ha, zlacz(noga, " · ha = ", t(dl_nogi), " · ", t(ha))});
    v.push_back({zlacz("U", nr), 2 * (int64_t{dl_nogi} + dl_boku),
                 zlacz("2 · (", noga, " + ", bok, ") = 2 · (", t(dl_nogi), " + ", t(dl_boku), "), ", bok, " = ",
                       pitagoras(dl_nogi, ha, dl_boku))});
}

// The right trapezoid of a right part with the rectangle g × ha beside its
// height: lower base leg + g, upper base g, the legs ha and the hypotenuse.
void trapez_prostokatny(std::vector<Wartosc>& v, const char* nr, const char* noga, int32_t dl_nogi, const char* bok,
                        int32_t dl_boku, int32_t ha, int32_t g) {
    const int64_t dolna = int64_t{dl_nogi} + g;
    // noga · ha is even (one leg of a right triangle with whole sides is), so is 2g · ha.
    v.push_back({zlacz("F", nr), (dolna + g) * ha / 2,
                 zlacz("untere Grundseite ", noga, " + g = ", t(dl_nogi), " + ", t(g), " = ", t(dolna),
                       "; (untere + g) · ha : 2 = (", t(dolna), " + ", t(g), ") · ", t(ha), " : 2")});
    v.push_back({zlacz("U", nr), dolna + g + ha + dl_boku,
                 zlacz("untere + g + ha + ", bok, " = ", t(dolna), " + ", t(g), " + ", t(ha), " + ", t(dl_boku))});
}

}  // namespace

Wartosc::Wartosc(std::string nazwa_, int64_t v, std::string rachunek_)
    : nazwa(std::move(nazwa_)), tekst(t(v)), rachunek(std::move(rachunek_)), calosc(v) {}

// A height's fraction names the side as its denominator when it is whole.
Wartosc::Wartosc(std::string nazwa_, const Ulamek& u, std::string rachunek_)
    : nazwa(std::move(nazwa_)),
      tekst(tekst_ulamka(u.calosc, u.licznik, u.mianownik)),
      rachunek(std::move(rachunek_)),
      calosc(u.calosc),
      licznik(u.licznik),
      mianownik(u.licznik == 0 ? 1 : u.mianownik) {}

int32_t gorna_podstawa(const WierszTabeli& w) { return static_cast<int32_t>((int64_t{w.t.bok_a} + 1) / 2); }

int32_t punkte_zadania(RodzajZadania rodzaj) {
    switch (rodzaj) {
        case RodzajZadania::berechnen: return 7;
        case RodzajZadania::konstruieren: return 3;
        case RodzajZadania::trapez: return 2;
        case RodzajZadania::rueckwaerts: return 5;
        case RodzajZadania::heron: return 4;
        case RodzajZadania::parallelogramm: return 4;
        case RodzajZadania::rechtwinklig: return 4;
        case RodzajZadania::hoehen: return 3;
    }
    return 0;
}

Zadanie zadanie(const WierszTabeli& w, RodzajZadania rodzaj) {
    Zadanie z{rodzaj, w.nr, w.a1, w.a2, w.ha, 0, {}, {}, punkte_zadania(rodzaj)};
    const Trojkat& tr = w.t;
    switch (rodzaj) {
        case RodzajZadania::berechnen:
            z.gegeben = abschnitte(w);
            z.loesung = wartosci_trojkata(w);
            z.gefragt = {"a", "b", "c", "U", "F", "hb", "hc"};
            break;
        case RodzajZadania::konstruieren:
            z.gegeben = {{"a", tr.bok_a, ""}, {"b", tr.bok_b, ""}, {"ha", w.ha, ""}};
            z.loesung = {{"c", tr.bok_c, zlacz("gemessen; ", pitagoras(w.a2, w.ha, tr.bok_c))}};
            z.gefragt = {"c"};
            break;
        case RodzajZadania::trapez: {
            z.g = gorna_podstawa(w);
            z.gegeben = abschnitte(w);
            z.gegeben.push_back({"g", z.g, ""});
            // The two right triangles moved apart by g: the lower base grows by g,
            // the legs are b and c, the height stays ha.
            const int64_t dolna = int64_t{tr.bok_a} + z.g;
            const int64_t pole = (dolna + z.g) * w.ha / 2;
            const int64_t obwod = dolna + z.g + tr.bok_b + tr.bok_c;
            // Named as the construction's picture names them: a the lower base,
            // the upper base b = g, the legs c and d.
            z.loesung = {{"a", dolna, zlacz("untere Grundseite: a1 + g + a2 = ", t(w.a1), " + ", t(z.g), " + ", t(w.a2))},
                         {"c", tr.bok_b, zlacz("Schenkel: ", pitagoras(w.a1, w.ha, tr.bok_b))},
                         {"d", tr.bok_c, zlacz("Schenkel: ", pitagoras(w.a2, w.ha, tr.bok_c))},
                         {"F", pole, zlacz("(a + g) · ha : 2 = (", t(dolna), " + ", t(z.g), ") · ", t(w.ha), " : 2")},
                         {"U", obwod, zlacz("a + c + g + d = ", t(dolna), " + ", t(tr.bok_b), " + ", t(z.g), " + ", t(tr.bok_c))}};
            z.gefragt = {"F", "U"};
            break;
        }
        case RodzajZadania::rueckwaerts:
            z.gegeben = {{"b", tr.bok_b, ""}, {"c", tr.bok_c, ""}, {"ha", w.ha, ""}};
            z.loesung = {{"a1", w.a1, pitagoras_wstecz("b", tr.bok_b, w.ha, w.a1)},
                         {"a2", w.a2, pitagoras_wstecz("c", tr.bok_c, w.ha, w.a2)},
                         {"a", tr.bok_a, zlacz("a1 + a2 = ", t(w.a1), " + ", t(w.a2))},
                         obwod_trojkata(w),
                         pole_trojkata(w)};
            z.gefragt = {"a1", "a2", "a", "U", "F"};
            break;
        case RodzajZadania::heron: {
            z.gegeben = boki_trojkata(w);
            Wartosc pole = pole_trojkata(w);
            pole.rachunek += zlacz("; ", heron_rachunek(w));
            z.loesung = {ha_z_bokow(w), pole};
            for (Wartosc& h : wysokosci_b_c(w)) z.loesung.push_back(std::move(h));
            z.gefragt = {"ha", "F", "hb", "hc"};
            break;
        }
        case RodzajZadania::parallelogramm:
            z.gegeben = abschnitte(w);
            rownoleglobok(z.loesung, "1", "a1", w.a1, "b", tr.bok_b, w.ha);
            rownoleglobok(z.loesung, "2", "a2", w.a2, "c", tr.bok_c, w.ha);
            z.gefragt = {"F1", "F2", "U1", "U2"};
            break;
        case RodzajZadania::rechtwinklig:
            z.g = gorna_podstawa(w);
            z.gegeben = abschnitte(w);
            z.gegeben.push_back({"g", z.g, ""});
            trapez_prostokatny(z.loesung, "1", "a1", w.a1, "b", tr.bok_b, w.ha, z.g);
            trapez_prostokatny(z.loesung, "2", "a2", w.a2, "c", tr.bok_c, w.ha, z.g);
            z.gefragt = {"F1", "F2", "U1", "U2"};
            break;
        case RodzajZadania::hoehen:
            z.gegeben = boki_trojkata(w);
            z.gegeben.push_back({"F", w.pole, ""});
            z.loesung = {{"ha", w.ha, zlacz("2F : a = ", t(2 * w.pole), " : ", t(tr.bok_a))}};
            for (Wartosc& h : wysokosci_b_c(w)) z.loesung.push_back(std::move(h));
            z.gefragt = {"ha", "hb", "hc"};
            break;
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

const Wartosc* wartosc_rozwiazania(const Zadanie& z, const std::string& nazwa) {
    for (const Wartosc& w : z.loesung)
        if (w.nazwa == nazwa) return &w;
    return nullptr;
}

}  // namespace dreiecke
