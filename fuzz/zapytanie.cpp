// The catalogue query under any filter, any range text and any draw, on the
// shipped catalogue with its first three entries replaced by any 32-bit
// values (a catalogue read from files may hold them). Besides the
// sanitizers' checks: a range that reads reads back the same from its text;
// the rows come in the order asked; a drawn sheet has its tasks in every
// group from the rows given, none twice in a group while the rows suffice;
// a sheet without a notice keeps every promise of the fair draw; and where
// tasks ask for constructions in whole millimetres (the switches' last bit,
// the tasks by the seed's bits), one group's or fair groups' places get such
// triangles while the rows hold enough of them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "katalog/wbudowany.h"
#include "zapytania/konstrukcja_w_mm.h"
#include "zapytania/losowanie_grup.h"
#include "zapytania/przedzial.h"
#include "zapytania/zapytanie.h"

namespace {

using dreiecke::WierszTabeli;

// The input read from the front in this machine's layout, missing bytes
// zero; what follows is the range text.
struct Wejscie {
    std::array<std::array<int32_t, 3>, 3> wpisy;   // a1, a2, ha of triangles 1 to 3
    int32_t od, do_, bok, ha, max_bok, min_bok;
    int32_t pole_od, pole_do, obwod_od, obwod_do;
    uint16_t przelaczniki;   // which of the optional fields are set, the switches, and whether tasks ask more
    uint8_t kat, stufe, porzadek, na_grupe, gruppen;
    uint32_t ziarno;
};

[[noreturn]] void blad(const char* co) {
    std::fprintf(stderr, "%s\n", co);
    std::abort();
}

bool bit(const Wejscie& w, int i) { return ((w.przelaczniki >> i) & 1) != 0; }

dreiecke::FiltrTabeli filtr(const Wejscie& w) {
    dreiecke::FiltrTabeli f;
    f.od = w.od;
    f.do_ = w.do_;
    if (bit(w, 0)) f.bok = w.bok;
    if (bit(w, 1)) f.ha = w.ha;
    if (bit(w, 2)) f.max_bok = w.max_bok;
    if (bit(w, 3)) f.min_bok = w.min_bok;
    if (bit(w, 4)) f.kat = static_cast<dreiecke::RodzajKata>(w.kat % 3);
    if (bit(w, 5)) f.stufe = static_cast<dreiecke::Stufe>(w.stufe % 3);
    if (bit(w, 6)) f.pole.od = w.pole_od;
    if (bit(w, 7)) f.pole.do_ = w.pole_do;
    if (bit(w, 8)) f.obwod.od = w.obwod_od;
    if (bit(w, 9)) f.obwod.do_ = w.obwod_do;
    f.cale_wysokosci = bit(w, 10);
    f.ramiona = bit(w, 11);
    f.cale_hb = bit(w, 12);
    f.cale_hc = bit(w, 13);
    f.bez_odbic = bit(w, 14);
    return f;
}

void sprawdz_przedzial(std::string_view tekst) {
    const dreiecke::OdczytPrzedzialu o = dreiecke::przedzial_z_tekstu(tekst);
    if (o.wartosc.has_value() != o.blad.empty()) blad("a range is either read or refused with a message");
    if (!o.wartosc) return;
    const dreiecke::Przedzial& p = *o.wartosc;
    if (p.otwarty()) blad("a range without either end was read");
    if (p.od && p.do_ && *p.od > *p.do_) blad("an empty range was read");
    const dreiecke::OdczytPrzedzialu znowu = dreiecke::przedzial_z_tekstu(dreiecke::tekst_przedzialu(p));
    if (!znowu.wartosc || !(*znowu.wartosc == p)) blad("a range's text does not read back as the range");
}

int64_t klucz(const WierszTabeli& w, dreiecke::Porzadek p) {
    switch (p) {
        case dreiecke::Porzadek::obwod: return w.obwod;
        case dreiecke::Porzadek::pole: return w.pole;
        case dreiecke::Porzadek::bok: return w.w.najdluzszy;
        default: return w.nr;
    }
}

void sprawdz_zapytanie(const dreiecke::Stan& s, const Wejscie& w) {
    const dreiecke::FiltrTabeli f = filtr(w);
    const auto p = static_cast<dreiecke::Porzadek>(w.porzadek % 4);
    const std::vector<WierszTabeli> wiersze = dreiecke::wiersze_tabeli(s, f, p);
    for (size_t i = 1; i < wiersze.size(); ++i) {
        const int64_t a = klucz(wiersze[i - 1], p), b = klucz(wiersze[i], p);
        if (a > b || (a == b && wiersze[i - 1].nr > wiersze[i].nr)) blad("the rows are not in the order asked");
    }
    if (f.bez_odbic) {
        std::set<int32_t> klasy;
        for (const WierszTabeli& r : wiersze)
            if (!klasy.insert(r.w.klasa).second) blad("a class twice without mirror images");
    }

    const std::vector<WierszTabeli> kandydaci = dreiecke::wiersze_do_losowania(s, f);
    const size_t na_grupe = 1 + w.na_grupe % 8, gruppen = 1 + w.gruppen % 4;
    if (kandydaci.size() < na_grupe) return;
    std::vector<dreiecke::Wymog> wymogi;
    size_t konstrukcji = 0;
    for (size_t i = 0; i < na_grupe && bit(w, 15); ++i) {
        const bool konstrukcja = ((w.ziarno >> i) & 1) != 0;
        wymogi.push_back(konstrukcja ? dreiecke::Wymog::konstrukcja_na_stronie : dreiecke::Wymog::brak);
        konstrukcji += konstrukcja ? 1 : 0;
    }
    const dreiecke::WylosowaneGrupy r = dreiecke::losuj_grupy(kandydaci, na_grupe, gruppen, w.ziarno, wymogi);
    if (r.grupy.size() != gruppen) blad("a group too few or too many");
    std::map<int32_t, const WierszTabeli*> wolno;
    for (const WierszTabeli& k : kandydaci) wolno[k.nr] = &k;
    std::set<int32_t> klasy;
    size_t zadan = 0;
    for (const auto& g : r.grupy) {
        if (g.size() != na_grupe) blad("a group without all its tasks");
        if (std::set<int32_t>(g.begin(), g.end()).size() != g.size()) blad("a triangle twice in one group");
        for (const int32_t nr : g) {
            if (!wolno.count(nr)) blad("a triangle the filters left out");
            klasy.insert(wolno[nr]->w.klasa);
            ++zadan;
        }
    }
    // Enough rows that meet it: one group's each, fair groups' each class.
    std::set<int32_t> spelniajace;
    size_t wiersze_spelniajace = 0;
    for (const WierszTabeli& k : kandydaci)
        if (dreiecke::spelnia(k, dreiecke::Wymog::konstrukcja_na_stronie)) {
            ++wiersze_spelniajace;
            spelniajace.insert(k.w.klasa);
        }
    std::set<int32_t> wszystkie_klasy;
    for (const WierszTabeli& k : kandydaci) wszystkie_klasy.insert(k.w.klasa);
    const bool starczy = gruppen == 1 ? wiersze_spelniajace >= konstrukcji
                                      : wszystkie_klasy.size() >= na_grupe * gruppen &&
                                            spelniajace.size() >= konstrukcji * gruppen;
    for (const auto& g : r.grupy)
        for (size_t i = 0; i < wymogi.size() && starczy; ++i)
            if (!dreiecke::spelnia(*wolno[g[i]], wymogi[i])) blad("a construction without whole millimetres while rows had them");
    if (gruppen == 1 && !r.uwaga.empty()) blad("a notice for one group");
    if (gruppen == 1 || !r.uwaga.empty()) return;
    if (klasy.size() != zadan) blad("congruent triangles without a notice");
    for (size_t i = 0; i < na_grupe; ++i) {
        const dreiecke::Wlasnosci& a = wolno[r.grupy[0][i]]->w;
        int32_t od = a.najdluzszy, do_ = a.najdluzszy;
        for (const auto& g : r.grupy) {
            const dreiecke::Wlasnosci& b = wolno[g[i]]->w;
            if ((a.ramiona == dreiecke::Ramiona::brak) != (b.ramiona == dreiecke::Ramiona::brak))
                blad("isosceles in one group only, without a notice");
            if (a.kat != b.kat) blad("another largest angle, without a notice");
            od = std::min(od, b.najdluzszy);
            do_ = std::max(do_, b.najdluzszy);
        }
        if (!dreiecke::w_pasmie(od, do_)) blad("sizes apart, without a notice");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, std::size_t rozmiar) {
    static dreiecke::Stan katalog = [] {
        dreiecke::Stan s;
        dreiecke::wczytaj_wbudowany(s);
        return s;
    }();
    Wejscie w{};
    std::memcpy(&w, dane, std::min(rozmiar, sizeof w));
    const std::string_view tekst =
        rozmiar > sizeof w ? std::string_view(reinterpret_cast<const char*>(dane) + sizeof w, rozmiar - sizeof w) : "";
    sprawdz_przedzial(tekst);

    // An entry of zeros keeps the shipped one, so that short inputs ask the
    // real catalogue.
    dreiecke::Stan s = katalog;
    for (size_t i = 0; i < w.wpisy.size(); ++i) {
        if (w.wpisy[i] == std::array<int32_t, 3>{}) continue;
        s.bok_a1[i] = w.wpisy[i][0];
        s.bok_a2[i] = w.wpisy[i][1];
        s.wys_ha[i] = w.wpisy[i][2];
    }
    sprawdz_zapytanie(s, w);
    return 0;
}
