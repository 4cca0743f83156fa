/*
 * Turns the catalogue's stored a1, a2 and ha into a finished table string. The rows are filtered
 * and derived first, independently of the format, and then handed to one of three writers. The
 * text and CSV writers share one conversion of a row into string fields, while JSON builds its
 * objects directly because it splits each height into parts. Nothing is kept between calls, and
 * the state is only read.
 */
#include "export/tabela_katalogu.h"

#include <algorithm>
#include <array>

#include "arith/liczby_tekst.h"

namespace dreiecke {

namespace {

constexpr size_t KOLUMNY = 11;
constexpr std::array<const char*, KOLUMNY> NAGLOWEK_TEKSTU = {"Nr", "a1", "a2", "ha", "a", "b",
                                                              "c",  "hb", "hc", "U",  "F"};
constexpr std::array<const char*, KOLUMNY> NAGLOWEK_CSV = {"nr", "a1", "a2", "ha", "a", "b",
                                                           "c",  "hb", "hc", "U",  "F"};

std::string ulamek(const Ulamek& u) { return tekst_ulamka(u.calosc, u.licznik, u.mianownik); }

// The order here must match both heading arrays, since fields and headings are paired by index
// alone.
std::array<std::string, KOLUMNY> pola(const WierszTabeli& w) {
    return {tekst_calkowity(w.nr),        tekst_calkowity(w.a1),        tekst_calkowity(w.a2),
            tekst_calkowity(w.ha),        tekst_calkowity(w.t.bok_a),   tekst_calkowity(w.t.bok_b),
            tekst_calkowity(w.t.bok_c),   ulamek(w.t.hb),               ulamek(w.t.hc),
            tekst_calkowity(w.obwod),     tekst_calkowity(w.pole)};
}

std::string tekst(const std::vector<WierszTabeli>& wiersze) {
    std::vector<std::array<std::string, KOLUMNY>> tabela;
    // The headings become row 0, so they count towards the column widths and are aligned like the
    // data.
    tabela.emplace_back();
    std::copy(NAGLOWEK_TEKSTU.begin(), NAGLOWEK_TEKSTU.end(), tabela.back().begin());
    for (const WierszTabeli& w : wiersze) tabela.push_back(pola(w));
    std::array<size_t, KOLUMNY> szerokosc{};
    for (const auto& wiersz : tabela)
        for (size_t i = 0; i < KOLUMNY; ++i) szerokosc[i] = std::max(szerokosc[i], wiersz[i].size());
    std::string wynik;
    for (const auto& wiersz : tabela) {
        for (size_t i = 0; i < KOLUMNY; ++i) {
            if (i > 0) wynik += "  ";
            // The subtraction cannot wrap below zero: the width is the maximum over these same
            // rows.
            wynik.append(szerokosc[i] - wiersz[i].size(), ' ');
            wynik += wiersz[i];
        }
        wynik += '\n';
    }
    return wynik;
}

// No field holds a comma, a quote or a line break, so none needs quoting.
std::string csv(const std::vector<WierszTabeli>& wiersze) {
    // Generic because the headings are C strings and the data rows std::string.
    const auto linia = [](const auto& pola) {
        std::string l;
        for (size_t i = 0; i < KOLUMNY; ++i) {
            if (i > 0) l += ',';
            l += pola[i];
        }
        return l + "\r\n";
    };
    std::string wynik = linia(NAGLOWEK_CSV);
    for (const WierszTabeli& w : wiersze) wynik += linia(pola(w));
    return wynik;
}

// A whole height has the numerator 0 and the denominator 1 here, whatever
// side the derivation keeps as its denominator.
std::string wysokosc_json(const char* klucz, const Ulamek& u) {
    // A std::string is needed for the + chain below, as two C strings cannot be added.
    const std::string k = klucz;
    // A height of 12 and 3/5 under the key hb gives hb_ganz 12, hb_zaehler 3 and hb_nenner 5.
    return "\"" + k + "\": \"" + ulamek(u) + "\", \"" + k + "_ganz\": " + tekst_calkowity(u.calosc) + ", \"" + k +
           "_zaehler\": " + tekst_calkowity(u.licznik) + ", \"" + k +
           "_nenner\": " + tekst_calkowity(u.licznik == 0 ? 1 : u.mianownik);
}

std::string json(const std::vector<WierszTabeli>& wiersze) {
    if (wiersze.empty()) return "[]\n";
    std::string wynik = "[\n";
    for (size_t i = 0; i < wiersze.size(); ++i) {
        const WierszTabeli& w = wiersze[i];
        wynik += "  {\"nr\": " + tekst_calkowity(w.nr) + ", \"a1\": " + tekst_calkowity(w.a1) +
                 ", \"a2\": " + tekst_calkowity(w.a2) + ", \"ha\": " + tekst_calkowity(w.ha) +
                 ", \"a\": " + tekst_calkowity(w.t.bok_a) + ", \"b\": " + tekst_calkowity(w.t.bok_b) +
                 ", \"c\": " + tekst_calkowity(w.t.bok_c) + ", " + wysokosc_json("hb", w.t.hb) + ", " +
                 wysokosc_json("hc", w.t.hc) + ", \"U\": " + tekst_calkowity(w.obwod) +
                 ", \"F\": " + tekst_calkowity(w.pole) + "}";
        // The last object gets no comma, which JSON would reject.
        wynik += i + 1 < wiersze.size() ? ",\n" : "\n";
    }
    return wynik + "]\n";
}

}  // namespace

std::string blad_kolejnosci(const FiltrTabeli& f) {
    // Equal bounds are in order and select a single number. The bounds are compared as given,
    // before any clamping.
    if (f.od <= f.do_) return {};
    return "--von " + std::to_string(f.od) + " liegt hinter --bis " + std::to_string(f.do_);
}

std::vector<WierszTabeli> wiersze_tabeli(const Stan& s, const FiltrTabeli& f) {
    std::vector<WierszTabeli> wynik;
    // Clamping keeps the index below inside the catalogue: bounds of -5 and 3 list numbers 1 to 3.
    // Bounds the wrong way round run the loop zero times and give no rows.
    const int32_t od = std::max(f.od, 1);
    const int32_t do_ = std::min(f.do_, LICZBA_TROJKATOW);
    for (int32_t nr = od; nr <= do_; ++nr) {
        // Numbers start at 1, the state's arrays at 0.
        const auto k = static_cast<size_t>(nr - 1);
        WierszTabeli w{nr, s.bok_a1[k], s.bok_a2[k], s.wys_ha[k], oblicz_trojkat(s.bok_a1[k], s.bok_a2[k], s.wys_ha[k]),
                       0, 0};
        // Widened before the first addition: three sides of 1,000,000,000 sum to 3,000,000,000,
        // which is beyond int32_t.
        w.obwod = int64_t{w.t.bok_a} + w.t.bok_b + w.t.bok_c;
        w.pole = static_cast<int64_t>(w.t.pole);
        if (f.bok && *f.bok != w.t.bok_a && *f.bok != w.t.bok_b && *f.bok != w.t.bok_c) continue;
        if (f.ha && *f.ha != w.ha) continue;
        // A numerator of 0 marks a whole height, so 12 and 3/5 in either height drops the row.
        if (f.cale_wysokosci && (w.t.hb.licznik != 0 || w.t.hc.licznik != 0)) continue;
        wynik.push_back(w);
    }
    return wynik;
}

std::string tabela_katalogu(const Stan& s, FormatTabeli format, const FiltrTabeli& f) {
    // The order of the bounds is not checked here. Without rows, text and CSV still give their
    // heading line and JSON an empty array.
    const std::vector<WierszTabeli> wiersze = wiersze_tabeli(s, f);
    switch (format) {
        case FormatTabeli::csv: return csv(wiersze);
        case FormatTabeli::json: return json(wiersze);
        default: return tekst(wiersze);
    }
}

}  // namespace dreiecke
