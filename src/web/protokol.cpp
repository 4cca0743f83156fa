/*
 * Carries requests and answers between the script and the module through two static strings. The
 * script asks for an input buffer, fills it with name=value lines and calls an export; that parses
 * them and leaves its result, or the collected messages, in the output string. Each answer
 * replaces the one before.
 */
#include "web/protokol.h"

namespace dreiecke::web {

namespace {

std::string wejscie;
std::string wyjscie;

void dopisz_dlugosc(std::string& cel, size_t n) {
    // Lowest byte first: a length of 300 is written as 2C 01 00 00 in hexadecimal.
    for (int i = 0; i < 4; ++i) cel += static_cast<char>((n >> (8 * i)) & 0xFF);
}

}  // namespace

Pola pola_wejscia() {
    Pola p;
    std::string_view reszta = wejscie;
    while (!reszta.empty()) {
        const size_t koniec = reszta.find('\n');
        const std::string_view linia = reszta.substr(0, koniec);
        reszta = koniec == std::string_view::npos ? std::string_view{} : reszta.substr(koniec + 1);
        // The first equals sign splits the line, so "titel=a=b" gives the value "a=b". A line
        // without one is skipped, and a repeated name keeps its last value.
        const size_t rowne = linia.find('=');
        if (rowne == std::string_view::npos) continue;
        p[std::string(linia.substr(0, rowne))] = std::string(linia.substr(rowne + 1));
    }
    return p;
}

void odpowiedz(std::string tresc) { wyjscie = std::move(tresc); }

// Name and content each follow their length in bytes, with no file count or separator, so a reader
// goes on until the data ends.
std::string jako_pliki(const Pliki& pliki) {
    std::string wynik;
    for (const Plik& p : pliki) {
        dopisz_dlugosc(wynik, p.nazwa.size());
        wynik += p.nazwa;
        dopisz_dlugosc(wynik, p.tresc.size());
        wynik += p.tresc;
    }
    return wynik;
}

void Bledy::dodaj(std::string_view pole, const std::string& tekst) {
    tekst_ += pole;
    tekst_ += '\t';
    tekst_ += slowa_ ? slowa_(tekst) : tekst;
    tekst_ += '\n';
}

int Bledy::zglos() {
    odpowiedz(std::move(tekst_));
    // A moved-from string has no guaranteed content; clearing it leaves the object empty for
    // further use.
    tekst_.clear();
    return BLEDY;
}

std::string tekst(const Pola& p, std::string_view pole) {
    const auto it = p.find(pole);
    return it == p.end() ? std::string() : it->second;
}

std::optional<int64_t> liczba(const Pola& p, std::string_view pole, const ZakresLiczby& z, Bledy& b) {
    const OdczytLiczby odczyt = liczba_z_tekstu(tekst(p, pole), z);
    if (!odczyt.wartosc) {
        b.dodaj(pole, odczyt.blad);
        return std::nullopt;
    }
    return odczyt.wartosc;
}

std::optional<int64_t> liczba_opcjonalna(const Pola& p, std::string_view pole, const ZakresLiczby& z, Bledy& b) {
    if (tekst(p, pole).empty()) return std::nullopt;
    return liczba(p, pole, z, b);
}

}  // namespace dreiecke::web

// The buffers, for the script: it asks for an input of n bytes and writes
// into it; after a call it reads the output's address and length.
DREIECKE_WEB_EKSPORT(web_wejscie) char* web_wejscie(uint32_t n) {
    // Resizing may move the buffer, so an address from an earlier call no longer counts.
    dreiecke::web::wejscie.assign(n, '\0');
    return dreiecke::web::wejscie.data();
}
DREIECKE_WEB_EKSPORT(web_wynik) const char* web_wynik() { return dreiecke::web::wyjscie.data(); }
DREIECKE_WEB_EKSPORT(web_dlugosc) uint32_t web_dlugosc() { return static_cast<uint32_t>(dreiecke::web::wyjscie.size()); }
