#include "export/uklad_etykiet.h"

#include <algorithm>

#include "export/metryka_dejavu.h"

namespace dreiecke::rysunek {

namespace {

double wznios() { return static_cast<double>(dejavu::WZNIOS) / dejavu::JEDNOSTKI_EM; }
double opad() { return static_cast<double>(dejavu::OPAD) / dejavu::JEDNOSTKI_EM; }

// Width in ems with the allowance the layout keeps.
double szerokosc(const std::string& t) { return dejavu::szerokosc_tekstu(t) * ZAPAS_SZEROKOSCI; }

std::string bez_spacji_na_koncach(const std::string& t) {
    const size_t p = t.find_first_not_of(' ');
    if (p == std::string::npos) return {};
    return t.substr(p, t.find_last_not_of(' ') - p + 1);
}

// Pieces a line may break after: after ", " for labels (between their
// values), after any space for notes and for a label piece still too wide.
std::vector<std::string> kawalki(const std::string& t, const std::string& po) {
    std::vector<std::string> w;
    size_t od = 0;
    for (size_t p = t.find(po); p != std::string::npos; p = t.find(po, od)) {
        w.push_back(t.substr(od, p + po.size() - od));
        od = p + po.size();
    }
    w.push_back(t.substr(od));
    return w;
}

// Lines of at most `em` ems each, filled greedily from the pieces; a piece
// wider than that on its own keeps a line to itself.
std::vector<std::string> zawin(const std::vector<std::string>& czesci, double em) {
    std::vector<std::string> linie;
    std::string biezaca;
    for (const std::string& c : czesci) {
        if (!biezaca.empty() && szerokosc(bez_spacji_na_koncach(biezaca + c)) > em) {
            linie.push_back(bez_spacji_na_koncach(biezaca));
            biezaca.clear();
        }
        biezaca += c;
    }
    if (!bez_spacji_na_koncach(biezaca).empty()) linie.push_back(bez_spacji_na_koncach(biezaca));
    return linie;
}

// The lines of one entry at its font size: whole at the full size, else
// shrunk to fit, else at the smallest size broken between values, and between
// words where a value still does not fit.
std::vector<std::string> linie_wpisu(const Wpis& w, double szer, double pismo_min, double& pismo) {
    const std::string tekst = bez_spacji_na_koncach(w.tekst);
    const double em = szerokosc(tekst);
    pismo = PISMO_MM;
    if (em * PISMO_MM <= szer) return {tekst};
    if (!w.uwaga && em * pismo_min <= szer) {
        pismo = szer / em;
        return {tekst};
    }
    pismo = w.uwaga ? PISMO_MM : pismo_min;
    const double em_linii = szer / pismo;
    std::vector<std::string> czesci;
    for (const std::string& k : kawalki(tekst, w.uwaga ? " " : ", ")) {
        if (szerokosc(bez_spacji_na_koncach(k)) <= em_linii) {
            czesci.push_back(k);
        } else {
            for (const std::string& s : kawalki(k, " ")) czesci.push_back(s);
        }
    }
    return zawin(czesci, em_linii);
}

}  // namespace

Prostokat ramka_napisu(const std::string& tekst, double x, double y, double pismo) {
    return {x, y - wznios() * pismo, x + dejavu::szerokosc_tekstu(tekst) * pismo, y + opad() * pismo};
}

double uloz_kolumne(const std::vector<Wpis>& wpisy, double x, double szer, double y, std::vector<Napis>& napisy,
                    double pismo_min) {
    const double krok = WIERSZ * PISMO_MM;
    double linia = y + wznios() * PISMO_MM;   // baseline of the current line
    double kursor = 0;                        // used width of the current line
    bool pusta = true;
    double dol = y;
    const auto nowa_linia = [&] {
        if (!pusta) linia += krok;
        kursor = 0;
        pusta = true;
    };
    for (const Wpis& w : wpisy) {
        double pismo = PISMO_MM;
        const std::vector<std::string> linie = linie_wpisu(w, szer, pismo_min, pismo);
        if (linie.empty()) continue;
        const double odstep = ODSTEP_NAPISOW * pismo;
        const double pierwsza = szerokosc(linie.front()) * pismo;
        if (w.nowy_wiersz || linie.size() > 1 || (!pusta && kursor + odstep + pierwsza > szer)) nowa_linia();
        for (size_t i = 0; i < linie.size(); ++i) {
            if (i > 0) nowa_linia();
            const double od = pusta ? 0 : kursor + odstep;
            napisy.push_back({i == 0 ? w.id : std::string(), linie[i], x + od, linia, pismo, w.uwaga});
            kursor = od + szerokosc(linie[i]) * pismo;
            pusta = false;
            dol = linia + opad() * PISMO_MM;
        }
        if (linie.size() > 1) nowa_linia();
    }
    return dol;
}

}  // namespace dreiecke::rysunek
