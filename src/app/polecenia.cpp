#include "app/polecenia.h"

#include <charconv>
#include <limits>

#include "export/eksport_wyboru.h"

namespace dreiecke {

namespace {

constexpr char NAZWA[] = "dreiecke";

// A whole decimal number in 32 bits, nothing before or after it.
std::optional<int32_t> liczba(const std::string& tekst) {
    int32_t wartosc = 0;
    const char* koniec = tekst.data() + tekst.size();
    const char* poczatek = tekst.data() + (!tekst.empty() && tekst[0] == '+' ? 1 : 0);
    const auto [ptr, blad] = std::from_chars(poczatek, koniec, wartosc);
    if (blad != std::errc() || ptr != koniec || poczatek == koniec) return std::nullopt;
    return wartosc;
}

bool w_katalogu(int32_t nr) { return nr >= 1 && nr <= LICZBA_TROJKATOW; }

// Usage error: the message and the hint, status 2.
int zle_wywolanie(std::ostream& bledy, const std::string& polecenie, const std::string& tekst) {
    bledy << NAZWA << " " << polecenie << ": " << tekst << "\nHilfe mit \"" << NAZWA << " " << polecenie
          << " --help\".\n";
    return STATUS_BLAD_WYWOLANIA;
}

// Checks every argument: groups of `grupa`, the first of each a triangle
// number, the others any 32-bit integer or (numery_wszedzie) triangle numbers.
std::optional<std::vector<int32_t>> sprawdz(const std::string& polecenie, const std::vector<std::string>& argumenty,
                                            size_t grupa, bool numery_wszedzie, const char* opis_grupy,
                                            std::ostream& bledy) {
    if (argumenty.empty() || argumenty.size() % grupa != 0) {
        zle_wywolanie(bledy, polecenie,
                      "erwartet " + std::string(opis_grupy) + ", erhalten: " + std::to_string(argumenty.size()) +
                          (argumenty.size() == 1 ? " Zahl" : " Zahlen"));
        return std::nullopt;
    }
    std::vector<int32_t> wartosci;
    for (size_t i = 0; i < argumenty.size(); ++i) {
        const auto v = liczba(argumenty[i]);
        if (!v) {
            const bool numer = numery_wszedzie || i % grupa == 0;
            zle_wywolanie(bledy, polecenie,
                          "keine " + std::string(numer ? "Dreiecksnummer" : "ganze Zahl") + ": " + argumenty[i]);
            return std::nullopt;
        }
        if ((numery_wszedzie || i % grupa == 0) && !w_katalogu(*v)) {
            zle_wywolanie(bledy, polecenie, "Dreiecksnummer nicht zwischen 1 und 973: " + argumenty[i]);
            return std::nullopt;
        }
        wartosci.push_back(*v);
    }
    return wartosci;
}

// Paths written on the output, messages of the failed files on the error stream.
bool zglos(const Zapisane& pliki, std::ostream& wy, std::ostream& bledy) {
    bool wszystkie = true;
    for (const ZapisanyPlik& p : pliki) {
        if (p.blad) {
            bledy << NAZWA << ": " << *p.blad << '\n';
            wszystkie = false;
        } else {
            wy << p.sciezka << '\n';
        }
    }
    wy.flush();
    return wszystkie;
}

}  // namespace

int polecenie_paar(Stan& s, const std::vector<std::string>& argumenty, std::ostream& wy, std::ostream& bledy) {
    const auto n = sprawdz("paar", argumenty, 2, true, "Paare von Dreiecksnummern (N M)", bledy);
    if (!n) return STATUS_BLAD_WYWOLANIA;
    bool wszystkie = true;
    for (size_t i = 0; i < n->size(); i += 2) wszystkie &= zglos(eksportuj_pare(s, (*n)[i], (*n)[i + 1]), wy, bledy);
    return wszystkie ? 0 : STATUS_BLAD_ZAPISU;
}

int polecenie_trapez(Stan& s, const std::vector<std::string>& argumenty, std::ostream& wy, std::ostream& bledy) {
    const auto n = sprawdz("trapez", argumenty, 4, false, "Gruppen aus Dreiecksnummer und drei Grundseiten (N G0 G1 G2)",
                           bledy);
    if (!n) return STATUS_BLAD_WYWOLANIA;
    bool wszystkie = true;
    for (size_t i = 0; i < n->size(); i += 4)
        wszystkie &= zglos(eksportuj_jeden(s, (*n)[i], {(*n)[i + 1], (*n)[i + 2], (*n)[i + 3]}), wy, bledy);
    return wszystkie ? 0 : STATUS_BLAD_ZAPISU;
}

int polecenie_liste(const Stan& s, const OpcjeListy& o, std::ostream& wy, std::ostream& bledy) {
    FormatTabeli format;
    if (o.format == "text")
        format = FormatTabeli::tekst;
    else if (o.format == "csv")
        format = FormatTabeli::csv;
    else if (o.format == "json")
        format = FormatTabeli::json;
    else
        return zle_wywolanie(bledy, "liste", "unbekanntes Format: " + o.format + " (text, csv oder json)");
    for (const auto& [nazwa, wartosc] : {std::pair{"--von", o.von}, std::pair{"--bis", o.bis}})
        if (wartosc && !w_katalogu(*wartosc))
            return zle_wywolanie(bledy, "liste",
                                 std::string(nazwa) + ": Dreiecksnummer nicht zwischen 1 und 973: " +
                                     std::to_string(*wartosc));
    FiltrTabeli filtr;
    filtr.od = o.von.value_or(1);
    filtr.do_ = o.bis.value_or(LICZBA_TROJKATOW);
    if (filtr.od > filtr.do_)
        return zle_wywolanie(bledy, "liste", "--von " + std::to_string(filtr.od) + " liegt hinter --bis " +
                                                 std::to_string(filtr.do_));
    filtr.bok = o.seite;
    filtr.ha = o.ha;
    filtr.cale_wysokosci = o.ganze_hoehen;
    wy << tabela_katalogu(s, format, filtr);
    wy.flush();
    return 0;
}

}  // namespace dreiecke
