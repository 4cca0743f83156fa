// The grading key of a class test: grades 1 to 6 by the share of the total,
// grade g from the least percentage of --notenschluessel (92/81/67/50/30 % by
// default), each bound rounded half up to half points. The bands follow one
// another without a gap: every score in half points from 0 to the total lies
// in exactly one; a band that rounding leaves empty says so.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "blatt/opcje_blatt.h"

namespace dreiecke {

inline constexpr int32_t LICZBA_OCEN = 6;

// The scores of one grade in half points, od to do_ inclusive.
struct ProgOceny {
    int32_t ocena;
    int64_t od, do_;
    bool pusty() const { return od > do_; }
};

std::array<ProgOceny, LICZBA_OCEN> klucz_ocen(int32_t suma_punktow, const Notenschluessel& klucz);

// The least score of each of the grades 1 to 5 in half points.
int64_t prog_polowek(int32_t suma_punktow, int32_t procent);

struct OdczytKlucza {
    std::optional<Notenschluessel> klucz;
    std::string blad;   // German, when the text is none
};

// "92,81,67,50,30": five whole percentages from 100 down to 1, each below the one before.
OdczytKlucza klucz_z_tekstu(std::string_view tekst);

// "92,81,67,50,30", as --notenschluessel takes it.
std::string tekst_klucza(const Notenschluessel& k);

// "20,5 – 22", "0 – 6", "–" for an empty band.
std::string tekst_progu(const ProgOceny& p);

}  // namespace dreiecke
