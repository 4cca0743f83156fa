// A request to one of the page's entry points, built natively: the
// "field=value" lines as the script writes them, the call, the answer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

extern "C" char* web_wejscie(uint32_t n);
extern "C" const char* web_wynik();
extern "C" uint32_t web_dlugosc();

struct Odpowiedz {
    int wynik;
    std::string tresc;
};

inline Odpowiedz zapytaj(int (*wejscie)(), const std::string& pola) {
    std::memcpy(web_wejscie(static_cast<uint32_t>(pola.size())), pola.data(), pola.size());
    const int wynik = wejscie();
    return {wynik, std::string(web_wynik(), web_dlugosc())};
}
