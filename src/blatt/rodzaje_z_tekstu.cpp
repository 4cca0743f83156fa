/*
 * Reads the list from left to right: each piece is trimmed, brought to the spelling of
 * NAZWY_RODZAJOW and looked up there. The first piece without a match ends the reading with a
 * message and no kinds, even when earlier pieces were found. A kind typed twice is kept twice.
 */
#include "blatt/rodzaje_z_tekstu.h"

#include <optional>

namespace dreiecke {

namespace {

constexpr std::string_view BIALE = " \t\r\n\f\v";

std::string_view bez_bialych(std::string_view s) {
    const size_t poczatek = s.find_first_not_of(BIALE);
    // Without this, a text of blanks alone would call substr with npos as its start, which throws.
    if (poczatek == std::string_view::npos) return {};
    return s.substr(poczatek, s.find_last_not_of(BIALE) - poczatek + 1);
}

// The name in the spelling of NAZWY_RODZAJOW: ASCII in lower case, the
// umlauts (UTF-8, either case) as two letters.
std::string jak_nazwa(std::string_view s) {
    std::string wynik;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A 0xC3 at the very end has no second byte to look at; it is copied as it is, like 0xC3
        // before a letter not listed here.
        if (c == 0xC3 && i + 1 < s.size()) {
            const char* zamiana = nullptr;
            switch (static_cast<unsigned char>(s[i + 1])) {
                case 0xA4: case 0x84: zamiana = "ae"; break;   // ä Ä
                case 0xB6: case 0x96: zamiana = "oe"; break;   // ö Ö
                case 0xBC: case 0x9C: zamiana = "ue"; break;   // ü Ü
                default: break;
            }
            if (zamiana) {
                wynik += zamiana;
                ++i;
                continue;
            }
        }
        wynik += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return wynik;
}

std::optional<RodzajZadania> rodzaj(std::string_view nazwa) {
    const std::string szukana = jak_nazwa(nazwa);
    // The index becomes the enum value, so NAZWY_RODZAJOW must keep the order of RodzajZadania.
    for (size_t i = 0; i < NAZWY_RODZAJOW.size(); ++i)
        if (szukana == NAZWY_RODZAJOW[i]) return static_cast<RodzajZadania>(i);
    return std::nullopt;
}

std::string blad_nazwy(std::string_view nazwa) {
    std::string tekst = "unbekannte Aufgabenart: ";
    // An empty name would vanish from the message.
    tekst += nazwa.empty() ? std::string_view("\"\"") : nazwa;
    tekst += " (";
    for (size_t i = 0; i < NAZWY_RODZAJOW.size(); ++i) {
        if (i > 0) tekst += i + 1 == NAZWY_RODZAJOW.size() ? " oder " : ", ";
        tekst += NAZWY_RODZAJOW[i];
    }
    return tekst + ")";
}

}  // namespace

OdczytRodzajow rodzaje_z_tekstu(std::string_view lista) {
    OdczytRodzajow wynik;
    for (;;) {
        // Without a comma substr takes the whole rest. After "heron," the rest is empty and goes
        // round once more as an empty name.
        const size_t przecinek = lista.find(',');
        const std::string_view nazwa = bez_bialych(lista.substr(0, przecinek));
        const std::optional<RodzajZadania> r = rodzaj(nazwa);
        if (!r) return {{}, blad_nazwy(nazwa)};
        wynik.rodzaje.push_back(*r);
        if (przecinek == std::string_view::npos) return wynik;
        lista.remove_prefix(przecinek + 1);
    }
}

}  // namespace dreiecke
