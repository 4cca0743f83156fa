/*
 * Renders the selected catalogue rows as aligned text, CSV or JSON. tabela_katalogu fetches the
 * rows once, already filtered and ordered, and hands them to one formatter, so the formats differ
 * in spelling and not in content. Text and CSV share pola, which turns a row into its 18 fields,
 * with a Slowa set supplying the words; JSON builds its objects separately because it also splits
 * each height into numbers.
 */
#include "zapytania/tabela_katalogu.h"

#include <algorithm>
#include <array>

#include "arith/liczby_tekst.h"
#include "arith/zlacz.h"

namespace dreiecke {

namespace {

// Today's columns first, the properties after them, so that a reader of the
// first eleven keeps working.
constexpr size_t KOLUMNY = 18;
// The position of a heading is its only tie to a value: this list, NAGLOWEK_CSV and the fields in
// pola must keep the same order.
constexpr std::array<const char*, KOLUMNY> NAGLOWEK_TEKSTU = {
    "Nr", "a1", "a2", "ha", "a", "b", "c", "hb", "hc", "U", "F",
    "klasse", "erstes", "gleichschenklig", "winkel", "ganzes_hb", "ganzes_hc", "max_seite"};
constexpr std::array<const char*, KOLUMNY> NAGLOWEK_CSV = {
    "nr", "a1", "a2", "ha", "a", "b", "c", "hb", "hc", "U", "F",
    "klasse", "erstes", "gleichschenklig", "winkel", "ganzes_hb", "ganzes_hc", "max_seite"};

std::string ulamek(const Ulamek& u) { return tekst_ulamka(u.calosc, u.licznik, u.mianownik); }

// How each format writes a yes or no, and no equal sides.
struct Slowa {
    const char* tak;
    const char* nie;
    const char* bez_ramion;
};
constexpr Slowa SLOWA_TEKSTU{"ja", "nein", "-"};
constexpr Slowa SLOWA_CSV{"1", "0", ""};

// A new column needs KOLUMNY, both heading lists and this list changed together. An initializer
// that is too short still compiles and leaves the last fields as empty strings.
std::array<std::string, KOLUMNY> pola(const WierszTabeli& w, const Slowa& s) {
    const auto tak_nie = [&s](bool b) { return std::string(b ? s.tak : s.nie); };
    const Wlasnosci& p = w.w;
    return {tekst_calkowity(w.nr),      tekst_calkowity(w.a1),      tekst_calkowity(w.a2),
            tekst_calkowity(w.ha),      tekst_calkowity(w.t.bok_a), tekst_calkowity(w.t.bok_b),
            tekst_calkowity(w.t.bok_c), ulamek(w.t.hb),             ulamek(w.t.hc),
            tekst_calkowity(w.obwod),   tekst_calkowity(w.pole),    tekst_calkowity(p.klasa),
            tak_nie(p.pierwszy),        p.ramiona == Ramiona::brak ? s.bez_ramion : nazwa_ramion(p.ramiona),
            nazwa_kata(p.kat),          tak_nie(p.cale_hb),         tak_nie(p.cale_hc),
            tekst_calkowity(p.najdluzszy)};
}

std::string tekst(const std::vector<WierszTabeli>& wiersze) {
    std::vector<std::array<std::string, KOLUMNY>> tabela;
    // The headings become row 0 of the table, so they count towards the column widths and are
    // padded like any other row.
    tabela.emplace_back();
    std::copy(NAGLOWEK_TEKSTU.begin(), NAGLOWEK_TEKSTU.end(), tabela.back().begin());
    for (const WierszTabeli& w : wiersze) tabela.push_back(pola(w, SLOWA_TEKSTU));
    // Starts at zero in every column, as the maximum is built up from here. Widths are counted in
    // bytes, which equals the visible width only while the fields are plain ASCII.
    std::array<size_t, KOLUMNY> szerokosc{};
    for (const auto& wiersz : tabela)
        for (size_t i = 0; i < KOLUMNY; ++i) szerokosc[i] = std::max(szerokosc[i], wiersz[i].size());
    std::string wynik;
    for (const auto& wiersz : tabela) {
        for (size_t i = 0; i < KOLUMNY; ++i) {
            if (i > 0) wynik += "  ";
            // Padding goes in front, which aligns right. The difference cannot wrap below zero,
            // because each width is the maximum over these same rows.
            wynik.append(szerokosc[i] - wiersz[i].size(), ' ');
            wynik += wiersz[i];
        }
        wynik += '\n';
    }
    return wynik;
}

// No field holds a comma, a quote or a line break, so none needs quoting.
std::string csv(const std::vector<WierszTabeli>& wiersze) {
    // The parameter is generic because the heading row holds C strings and the data rows hold
    // std::string.
    const auto linia = [](const auto& pola) {
        std::string l;
        for (size_t i = 0; i < KOLUMNY; ++i) {
            if (i > 0) l += ',';
            l += pola[i];
        }
        return l + "\r\n";
    };
    std::string wynik = linia(NAGLOWEK_CSV);
    for (const WierszTabeli& w : wiersze) wynik += linia(pola(w, SLOWA_CSV));
    return wynik;
}

// A whole height has the numerator 0 and the denominator 1 here, whatever
// side the derivation keeps as its denominator.
std::string wysokosc_json(const char* klucz, const Ulamek& u) {
    const std::string k = klucz;
    // For 12 12/13 under the key hb this writes "hb": "12 12/13", "hb_ganz": 12, "hb_zaehler": 12,
    // "hb_nenner": 13.
    return "\"" + k + "\": \"" + ulamek(u) + "\", \"" + k + "_ganz\": " + tekst_calkowity(u.calosc) + ", \"" + k +
           "_zaehler\": " + tekst_calkowity(u.licznik) + ", \"" + k +
           "_nenner\": " + tekst_calkowity(u.licznik == 0 ? 1 : u.mianownik);
}

std::string wlasnosci_json(const Wlasnosci& p) {
    const auto tak_nie = [](bool b) { return b ? "true" : "false"; };
    // The name of Ramiona::brak is an empty string, so it is written as an unquoted null and a
    // reader can tell "no equal sides" from a name.
    const std::string ramiona = p.ramiona == Ramiona::brak ? std::string("null") : zlacz("\"", nazwa_ramion(p.ramiona), "\"");
    return zlacz("\"klasse\": ", tekst_calkowity(p.klasa), ", \"erstes\": ", tak_nie(p.pierwszy),
                 ", \"gleichschenklig\": ", ramiona, ", \"winkel\": \"", nazwa_kata(p.kat), "\", \"ganzes_hb\": ",
                 tak_nie(p.cale_hb), ", \"ganzes_hc\": ", tak_nie(p.cale_hc),
                 ", \"max_seite\": ", tekst_calkowity(p.najdluzszy));
}

std::string json(const std::vector<WierszTabeli>& wiersze) {
    // An empty result is still a valid array, kept on one line.
    if (wiersze.empty()) return "[]\n";
    std::string wynik = "[\n";
    for (size_t i = 0; i < wiersze.size(); ++i) {
        const WierszTabeli& w = wiersze[i];
        wynik += "  {\"nr\": " + tekst_calkowity(w.nr) + ", \"a1\": " + tekst_calkowity(w.a1) +
                 ", \"a2\": " + tekst_calkowity(w.a2) + ", \"ha\": " + tekst_calkowity(w.ha) +
                 ", \"a\": " + tekst_calkowity(w.t.bok_a) + ", \"b\": " + tekst_calkowity(w.t.bok_b) +
                 ", \"c\": " + tekst_calkowity(w.t.bok_c) + ", " + wysokosc_json("hb", w.t.hb) + ", " +
                 wysokosc_json("hc", w.t.hc) + ", \"U\": " + tekst_calkowity(w.obwod) +
                 ", \"F\": " + tekst_calkowity(w.pole) + ", " + wlasnosci_json(w.w) + "}";
        // JSON allows no comma after the last element, so the last row gets a bare line break.
        wynik += i + 1 < wiersze.size() ? ",\n" : "\n";
    }
    return wynik + "]\n";
}

}  // namespace

std::string tabela_katalogu(const Stan& s, FormatTabeli format, const FiltrTabeli& f, Porzadek p) {
    const std::vector<WierszTabeli> wiersze = wiersze_tabeli(s, f, p);
    switch (format) {
        case FormatTabeli::csv: return csv(wiersze);
        case FormatTabeli::json: return json(wiersze);
        // Covers FormatTabeli::tekst and also any value outside the enum, so every path returns a
        // table.
        default: return tekst(wiersze);
    }
}

}  // namespace dreiecke
