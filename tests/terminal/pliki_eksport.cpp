/*
 * Builds expected file contents by reading a stored file and exchanging its title lines, and picks
 * the labels out of a file line by line. Each title to be exchanged must occur exactly once as a
 * whole line; otherwise an exception ends the comparison before it starts.
 */
#include "terminal/pliki_eksport.h"

#include <stdexcept>

#include "wspolne/pliki.h"

namespace testy {

namespace {

// Replaces the one whole line that is exactly `stara` (no line end) with `nowa`.
void zamien_linie(std::string& plik, const std::string& stara, const std::string& nowa) {
    // The line ends on both sides keep a longer line that merely contains the text from matching.
    const std::string szukana = "\n" + stara + "\n";
    const auto p = plik.find(szukana);
    // Searching on from p + 1 also finds a repeat directly below, which shares its first line end
    // with the match before it.
    if (p == std::string::npos || plik.find(szukana, p + 1) != std::string::npos)
        throw std::runtime_error("expected file lacks the line " + stara);
    // p is the line end before the line, so p + 1 is its first character and both line ends stay.
    plik.replace(p + 1, stara.size(), nowa);
}

// Has to give the stored line character for character, including attribute order and the fixed y,
// or zamien_linie throws.
std::string tytul(const char* nazwa, const char* x, const std::string& tekst) {
    return std::string("<Text name=\"") + nazwa + "\" x=\"" + x + "\" y=\"3.0\">" + tekst + "</Text>";
}

}  // namespace

std::string plik_wzorcowy(const std::string& nazwa) {
    return czytaj_plik(zrodla() / "tests" / "eksport" / "oczekiwane" / nazwa);
}

std::string wzorzec_dwoch_trojkatow(int p1, int p2) {
    std::string plik = plik_wzorcowy("dreieck_7_8.zir");
    // The order does no harm even if p1 is 8: the next search also contains the name Text20 and
    // its x, so it cannot hit the line just changed.
    zamien_linie(plik, tytul("Text10", "-7.5", "Dreieck_7"), tytul("Text10", "-7.5", "Dreieck_" + std::to_string(p1)));
    zamien_linie(plik, tytul("Text20", "0.5", "Dreieck_8"), tytul("Text20", "0.5", "Dreieck_" + std::to_string(p2)));
    return plik;
}

std::string wzorzec_trojkata_z_trapezem(int p3) {
    std::string plik = plik_wzorcowy("dreieck_7_trapez.zir");
    zamien_linie(plik, tytul("Text10", "-7.5", "Dreieck_7"), tytul("Text10", "-7.5", "Dreieck_" + std::to_string(p3)));
    return plik;
}

std::map<std::string, std::string> etykiety(const std::string& plik) {
    // One element per line: <Text name="NAME" ...>TEXT</Text>
    static const std::string poczatek = "<Text name=\"", koniec = "</Text>";
    std::map<std::string, std::string> wynik;
    std::size_t od = 0;
    while (od < plik.size()) {
        std::size_t do_ = plik.find('\n', od);
        if (do_ == std::string::npos) do_ = plik.size();
        const std::string linia = plik.substr(od, do_ - od);
        od = do_ + 1;
        // rfind at position 0 tests for a prefix, so an indented element is skipped.
        if (linia.rfind(poczatek, 0) != 0 || linia.size() < koniec.size() ||
            linia.compare(linia.size() - koniec.size(), koniec.size(), koniec) != 0)
            continue;
        const std::size_t cudzyslow = linia.find('"', poczatek.size());
        const std::size_t tresc = linia.find('>');
        if (cudzyslow == std::string::npos || tresc == std::string::npos) continue;
        // The text lies between the first '>' and the closing tag. If a name occurs twice, the
        // later line wins.
        wynik[linia.substr(poczatek.size(), cudzyslow - poczatek.size())] =
            linia.substr(tresc + 1, linia.size() - koniec.size() - tresc - 1);
    }
    return wynik;
}

std::set<std::string> pliki_w(const std::filesystem::path& folder) {
    std::set<std::string> wynik;
    // Does not descend into subfolders, leaves out "." and "..", and throws if the folder cannot
    // be opened.
    for (const auto& w : std::filesystem::directory_iterator(folder)) wynik.insert(w.path().filename().string());
    return wynik;
}

}  // namespace testy
