/*
 * Works out score bands in whole half points, so no fractions are stored. klucz_ocen goes from the
 * best grade down and takes its lower bounds from prog_polowek. klucz_z_tekstu reads the
 * percentages it needs, tekst_klucza writes them back in the same comma form, and tekst_progu
 * words a finished band.
 */
#include "blatt/klucz_ocen.h"

#include "arith/liczba_z_tekstu.h"
#include "arith/liczby_niemieckie.h"
#include "arith/zlacz.h"

namespace dreiecke {

namespace {

constexpr ZakresLiczby PROCENT{1, 100, "keine ganze Zahl", "Prozentzahl"};
constexpr char OPIS_KLUCZA[] =
    "fünf Prozentzahlen für die Noten 1 bis 5, jede kleiner als die davor, etwa 92,81,67,50,30";

}  // namespace

// Widened before multiplying so a large total cannot overflow. 20 points at 92 %: (3680 + 50) /
// 100 = 37, so 18.5 points.
int64_t prog_polowek(int32_t suma, int32_t procent) {
    // round(2 · suma · procent / 100), halves up, in whole numbers.
    return (2 * int64_t{suma} * procent + 50) / 100;
}

std::array<ProgOceny, LICZBA_OCEN> klucz_ocen(int32_t suma, const Notenschluessel& klucz) {
    std::array<ProgOceny, LICZBA_OCEN> w{};
    int64_t gora = 2 * int64_t{suma};
    for (size_t i = 0; i < w.size(); ++i) {
        const int64_t dol = i < klucz.size() ? prog_polowek(suma, klucz[i]) : 0;
        w[i] = {static_cast<int32_t>(i + 1), dol, gora};
        // An empty band leaves gora alone, so the next one still joins on. With 1 point in total,
        // 92 % and 81 % both give 2: grade 1 takes 2, grade 2 is empty, grade 3 starts from 1.
        if (dol <= gora) gora = dol - 1;
    }
    return w;
}

OdczytKlucza klucz_z_tekstu(std::string_view tekst) {
    Notenschluessel k{};
    size_t ile = 0;
    size_t od = 0;
    while (true) {
        const size_t przecinek = tekst.find(',', od);
        const std::string_view czesc = tekst.substr(od, przecinek == std::string_view::npos ? tekst.npos : przecinek - od);
        const OdczytLiczby n = liczba_z_tekstu(czesc, PROCENT);
        if (!n.wartosc) return {std::nullopt, zlacz(OPIS_KLUCZA, ": ", tekst)};
        // Must come before the write below, or a sixth number would land past the array's end.
        if (ile == k.size()) return {std::nullopt, zlacz(OPIS_KLUCZA, ": ", tekst)};
        k[ile] = static_cast<int32_t>(*n.wartosc);
        if (ile > 0 && k[ile] >= k[ile - 1]) return {std::nullopt, zlacz(OPIS_KLUCZA, ": ", tekst)};
        ++ile;
        if (przecinek == std::string_view::npos) break;
        od = przecinek + 1;
    }
    if (ile != k.size()) return {std::nullopt, zlacz(OPIS_KLUCZA, ": ", tekst)};
    return {k, ""};
}

std::string tekst_klucza(const Notenschluessel& k) {
    std::string w;
    for (size_t i = 0; i < k.size(); ++i) w += zlacz(i > 0 ? "," : "", std::to_string(k[i]));
    return w;
}

std::string tekst_progu(const ProgOceny& p) {
    // Tested first, since an empty band would otherwise print as a reversed range.
    if (p.pusty()) return "–";
    if (p.od == p.do_) return tekst_polowek(p.od);
    return zlacz(tekst_polowek(p.od), " – ", tekst_polowek(p.do_));
}

}  // namespace dreiecke
