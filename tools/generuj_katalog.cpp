// Writes the catalogue of Daten/: bok_a1.txt, bok_a2.txt and wys_ha.txt.
//
// The rule: every triple (a1, a2, ha) of positive integers for which
// ha^2 + a1^2 and ha^2 + a2^2 are both perfect squares (a1 and a2 in both
// orders, a1 = a2 included), ordered by the perimeter U = a1 + a2 + b + c
// ascending (b = sqrt(ha^2 + a1^2), c = sqrt(ha^2 + a2^2)), then by ha, a1, a2.
// The catalogue is the first 973 triples of that order.
//
// Completeness: b > a1, b > ha, c > a2 and c > ha, so a triple with U <= Umax has
// 2 ha < b + c < U, 2 a1 < a1 + b < U and 2 a2 < a2 + c < U: all of ha, a1, a2
// are below Umax / 2. The search takes every leg pair below that bound, keeps the
// triples with U <= Umax, and doubles Umax until at least 973 are kept; then every
// triple that sorts before the 973rd kept one has U <= Umax and was kept too.
//
// Usage: generuj_katalog <folder>. Each file holds one record per line: the
// number, ";" and a line feed (no carriage return, no byte-order mark).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::size_t LICZBA = 973;

struct Trojka {
    int64_t obwod, ha, a1, a2;
    bool operator<(const Trojka& t) const {
        return std::tie(obwod, ha, a1, a2) < std::tie(t.obwod, t.ha, t.a1, t.a2);
    }
};

// Integer square root: the largest r with r * r <= n.
int64_t pierwiastek(int64_t n) {
    int64_t r = 0;
    int64_t krok = int64_t{1} << 31;
    while (krok > 0) {
        const int64_t kandydat = r + krok;
        if (kandydat <= n / kandydat) r = kandydat;
        krok >>= 1;
    }
    return r;
}

// All triples with U <= obwod_max, in the catalogue order.
std::vector<Trojka> trojki_do(int64_t obwod_max) {
    const int64_t granica = obwod_max / 2;  // every value is below obwod_max / 2
    std::vector<Trojka> wynik;
    std::vector<std::pair<int64_t, int64_t>> nogi;  // (leg, hypotenuse) for one ha
    for (int64_t ha = 1; ha <= granica; ++ha) {
        nogi.clear();
        for (int64_t a = 1; a <= granica; ++a) {
            const int64_t suma = ha * ha + a * a;
            const int64_t r = pierwiastek(suma);
            if (r * r == suma) nogi.emplace_back(a, r);
        }
        for (const auto& [a1, b] : nogi)
            for (const auto& [a2, c] : nogi) {
                const int64_t obwod = a1 + a2 + b + c;
                if (obwod <= obwod_max) wynik.push_back({obwod, ha, a1, a2});
            }
    }
    std::sort(wynik.begin(), wynik.end());
    return wynik;
}

bool zapisz(const std::string& sciezka, const std::vector<Trojka>& katalog, int64_t Trojka::*pole) {
    std::ofstream wy(sciezka, std::ios::binary | std::ios::trunc);
    for (const Trojka& t : katalog) wy << std::to_string(t.*pole) << ";\n";
    wy.close();
    return !wy.fail();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: generuj_katalog <folder>\n";
        return 2;
    }
    int64_t obwod_max = 64;
    std::vector<Trojka> trojki = trojki_do(obwod_max);
    while (trojki.size() < LICZBA) {
        obwod_max *= 2;
        trojki = trojki_do(obwod_max);
    }
    trojki.resize(LICZBA);

    const std::string folder = argv[1];
    bool dobrze = zapisz(folder + "/bok_a1.txt", trojki, &Trojka::a1);
    dobrze = zapisz(folder + "/bok_a2.txt", trojki, &Trojka::a2) && dobrze;
    dobrze = zapisz(folder + "/wys_ha.txt", trojki, &Trojka::ha) && dobrze;
    if (!dobrze) {
        std::cerr << "generuj_katalog: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
