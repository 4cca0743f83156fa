#include "blatt/uklad_stron.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arith/indeksy.h"
#include "export/metryka_dejavu.h"

namespace dreiecke {

namespace {

// Bold runs are wider than the regular advance widths the table holds.
constexpr double POGRUBIENIE = 1.1;
// Kerning, and the browser's and the office program's own rounding.
constexpr double ZAPAS_SZEROKOSCI = 1.04;

double wysokosc_akapitow(const std::vector<Akapit>& akapity, double szer_mm) {
    double w = 0;
    for (const Akapit& a : akapity) w += wiersze(a, szer_mm) * wysokosc_linii_mm(PISMO_PT) + PO_AKAPICIE_MM;
    return w;
}

}  // namespace

double mm_z_pt(double pt) { return pt * 25.4 / 72; }
double wysokosc_linii_mm(double pt) { return mm_z_pt(pt) * INTERLINIA; }

double szerokosc_szkicu_obok(const RysunekZadania& r) {
    if (r.szkic_w_rozwiazaniu || r.szkice.size() != 1) return 0;
    return r.szkice.front().szer_mm;
}

int wiersze(const Akapit& a, double szer_mm, double pismo_pt) {
    const double em = mm_z_pt(pismo_pt);
    const double spacja = rysunek::dejavu::szerokosc_znaku(' ') * em;
    // The widths of the words; a run that goes on without a blank belongs to the word before.
    std::vector<double> slowa;
    bool ciagnie = false;
    for (const Fragment& f : a) {
        const std::string t = bez_indeksow(f.tekst);
        for (size_t od = 0;;) {
            const size_t sp = t.find(' ', od);
            const std::string_view czesc = std::string_view(t).substr(od, sp == std::string::npos ? sp : sp - od);
            if (!czesc.empty()) {
                const double szer = rysunek::dejavu::szerokosc_tekstu(czesc) * em * ZAPAS_SZEROKOSCI *
                                    (f.wyrozniony ? POGRUBIENIE : 1.0);
                if (ciagnie && !slowa.empty()) {
                    slowa.back() += szer;
                } else {
                    slowa.push_back(szer);
                }
                ciagnie = true;
            }
            if (sp == std::string::npos) break;
            ciagnie = false;
            od = sp + 1;
        }
    }
    int linie = slowa.empty() ? 0 : 1;
    double kursor = 0;
    for (const double s : slowa) {
        if (kursor > 0 && kursor + spacja + s > szer_mm) {
            ++linie;
            kursor = 0;
        }
        kursor += (kursor > 0 ? spacja : 0) + s;
    }
    return linie;
}

MiaryZadania miary_zadania(const Zadanie& z, const TrescZadania& t, const RysunekZadania& r) {
    const double obok = szerokosc_szkicu_obok(r);
    const double podpis = wysokosc_linii_mm(HINWEIS_PT) + 1;
    double tresc = wysokosc_linii_mm(AUFGABE_PT) + PO_TYTULE_MM;
    if (obok > 0) {
        tresc += std::max(wysokosc_akapitow(t.akapity, TEKST_SZER_MM - obok - ODSTEP_SZKICU_MM),
                          r.szkice.front().wys_mm + podpis);
    } else {
        tresc += wysokosc_akapitow(t.akapity, TEKST_SZER_MM);
        if (!r.szkic_w_rozwiazaniu && !r.szkice.empty()) {
            double wys = 0;
            for (const rysunek::Szkic& s : r.szkice) wys = std::max(wys, s.wys_mm);
            tresc += wys + podpis;
        }
    }
    tresc += NAD_PLATZEM_MM + PO_ZADANIU_MM;
    double platz = PLATZ_WARTOSC_MM * static_cast<double>(std::max<size_t>(z.loesung.size(), 1));
    if (z.rodzaj == RodzajZadania::konstruieren)
        platz = std::max(PLATZ_MIN_MM, r.wys * r.mm_na_jednostke + PLATZ_ZAPAS_MM) + PLATZ_BESCHREIBUNG_MM;
    return {tresc, platz};
}

double wysokosc_naglowka(size_t wiersze_testu) {
    return wysokosc_linii_mm(TYTUL_PT) + KOPF_MM + wysokosc_linii_mm(PISMO_PT) + PO_NAZWISKU_MM +
           static_cast<double>(wiersze_testu) * (wysokosc_linii_mm(PISMO_PT) + PO_AKAPICIE_MM);
}

PlanGrupy plan_grupy(const std::vector<MiaryZadania>& zadania, double naglowek_mm, bool karos) {
    PlanGrupy p;
    p.platz_mm.resize(zadania.size());
    p.nowa_strona.assign(zadania.size(), false);
    const double pojemnosc = TEKST_WYS_MM - ZAPAS_STRONY_MM;
    // The pages, greedily: a task goes on the page while its least room fits.
    std::vector<std::vector<size_t>> strony(1);
    double zajete = naglowek_mm;
    for (size_t i = 0; i < zadania.size(); ++i) {
        const double potrzeba = zadania[i].tresc_mm + zadania[i].platz_min_mm;
        if (!strony.back().empty() && zajete + potrzeba > pojemnosc) {
            strony.emplace_back();
            zajete = 0;
            p.nowa_strona[i] = true;
        }
        strony.back().push_back(i);
        zajete += potrzeba;
    }
    // What is left on each page goes to its rooms in proportion to their least.
    for (size_t s = 0; s < strony.size(); ++s) {
        double tresc = s == 0 ? naglowek_mm : 0, minimum = 0;
        for (const size_t i : strony[s]) tresc += zadania[i].tresc_mm, minimum += zadania[i].platz_min_mm;
        const double wolne = pojemnosc - tresc;
        const double krok = karos ? KARO_MM : 0.1;
        double reszta = wolne;
        for (const size_t i : strony[s]) {
            // A task taller than a page keeps the room the page leaves, if less than its least.
            double platz = minimum > 0 ? wolne * zadania[i].platz_min_mm / minimum : zadania[i].platz_min_mm;
            platz = std::max(platz, std::min(zadania[i].platz_min_mm, PLATZ_MIN_MM));
            p.platz_mm[i] = std::floor(platz / krok + 1e-9) * krok;
            reszta -= p.platz_mm[i];
        }
        // The whole squares the rounding left go to the rooms in turn.
        for (size_t k = 0; karos && reszta >= KARO_MM - 1e-9; k = (k + 1) % strony[s].size()) {
            p.platz_mm[strony[s][k]] += KARO_MM;
            reszta -= KARO_MM;
        }
    }
    p.strony = static_cast<int>(strony.size());
    return p;
}

}  // namespace dreiecke
