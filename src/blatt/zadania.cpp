#include "blatt/zadania.h"

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"

namespace dreiecke {

namespace {

std::string t(int64_t v) { return tekst_calkowity(v); }
std::string ulamek(const Ulamek& u) { return tekst_ulamka(u.calosc, u.licznik, u.mianownik); }
std::string kwadrat(int64_t v) { return zlacz(t(v), "²"); }

// b from a1 and ha, c from a2 and ha: Pythagoras in the two right triangles.
std::string pitagoras(int32_t noga, int32_t ha, int32_t bok) {
    return zlacz("√(", kwadrat(noga), " + ", kwadrat(ha), ") = √", t(int64_t{bok} * bok));
}

std::vector<Wartosc> wartosci_trojkata(const WierszTabeli& w) {
    const Trojkat& tr = w.t;
    return {{"a", t(tr.bok_a), zlacz("a1 + a2 = ", t(w.a1), " + ", t(w.a2))},
            {"b", t(tr.bok_b), pitagoras(w.a1, w.ha, tr.bok_b)},
            {"c", t(tr.bok_c), pitagoras(w.a2, w.ha, tr.bok_c)},
            {"U", t(w.obwod), zlacz("a + b + c = ", t(tr.bok_a), " + ", t(tr.bok_b), " + ", t(tr.bok_c))},
            {"F", t(w.pole), zlacz("a · ha : 2 = ", t(tr.bok_a), " · ", t(w.ha), " : 2")},
            {"hb", ulamek(tr.hb), zlacz("2F : b = ", t(2 * w.pole), " : ", t(tr.bok_b))},
            {"hc", ulamek(tr.hc), zlacz("2F : c = ", t(2 * w.pole), " : ", t(tr.bok_c))}};
}

}  // namespace

int32_t gorna_podstawa(const WierszTabeli& w) { return static_cast<int32_t>((int64_t{w.t.bok_a} + 1) / 2); }

Zadanie zadanie(const WierszTabeli& w, RodzajZadania rodzaj) {
    Zadanie z{rodzaj, w.nr, w.a1, w.a2, w.ha, 0, {}, {}};
    const Trojkat& tr = w.t;
    switch (rodzaj) {
        case RodzajZadania::berechnen:
            z.gegeben = {{"a1", t(w.a1), ""}, {"a2", t(w.a2), ""}, {"ha", t(w.ha), ""}};
            z.loesung = wartosci_trojkata(w);
            break;
        case RodzajZadania::konstruieren:
            z.gegeben = {{"a", t(tr.bok_a), ""}, {"b", t(tr.bok_b), ""}, {"ha", t(w.ha), ""}};
            z.loesung = {{"c", t(tr.bok_c), zlacz("gemessen; ", pitagoras(w.a2, w.ha, tr.bok_c))}};
            break;
        case RodzajZadania::trapez: {
            z.g = gorna_podstawa(w);
            z.gegeben = {{"a1", t(w.a1), ""}, {"a2", t(w.a2), ""}, {"ha", t(w.ha), ""}, {"g", t(z.g), ""}};
            // The two right triangles moved apart by g: the lower base grows by g,
            // the legs are b and c, the height stays ha.
            const int64_t dolna = int64_t{tr.bok_a} + z.g;
            const int64_t pole = (dolna + z.g) * w.ha / 2;
            const int64_t obwod = dolna + z.g + tr.bok_b + tr.bok_c;
            // Named as the construction's picture names them: a the lower base,
            // the upper base b = g, the legs c and d.
            z.loesung = {{"a", t(dolna), zlacz("untere Grundseite: a1 + g + a2 = ", t(w.a1), " + ", t(z.g), " + ", t(w.a2))},
                         {"c", t(tr.bok_b), zlacz("Schenkel: ", pitagoras(w.a1, w.ha, tr.bok_b))},
                         {"d", t(tr.bok_c), zlacz("Schenkel: ", pitagoras(w.a2, w.ha, tr.bok_c))},
                         {"F", t(pole), zlacz("(a + g) · ha : 2 = (", t(dolna), " + ", t(z.g), ") · ", t(w.ha), " : 2")},
                         {"U", t(obwod), zlacz("a + c + g + d = ", t(dolna), " + ", t(tr.bok_b), " + ", t(z.g), " + ", t(tr.bok_c))}};
            break;
        }
    }
    return z;
}

RodzajZadania rodzaj_zadania(const std::vector<RodzajZadania>& aufgaben, size_t i) {
    static const std::vector<RodzajZadania> WSZYSTKIE = {RodzajZadania::berechnen, RodzajZadania::konstruieren,
                                                         RodzajZadania::trapez};
    const auto& lista = aufgaben.empty() ? WSZYSTKIE : aufgaben;
    return lista[i % lista.size()];
}

}  // namespace dreiecke
