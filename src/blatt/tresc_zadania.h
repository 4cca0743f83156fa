// The words of the sheet as every document format prints them: a task's
// paragraphs (plain and emphasised runs) with the height of its answer room,
// and the short texts of the heads and the solutions. The HTML page and the
// OpenDocument text render these, so their wording cannot drift apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "blatt/rysunek_zadania.h"
#include "blatt/zadania.h"

namespace dreiecke {

struct Fragment {
    std::string tekst;
    bool wyrozniony = false;   // printed bold
};
using Akapit = std::vector<Fragment>;

struct TrescZadania {
    std::vector<Akapit> akapity;
    std::optional<double> platz_mm;   // the answer room's height where it is not the usual one
};

// The usual answer room's height.
inline constexpr double PLATZ_MM = 28;

// A length on paper as both sheets write it: "12.5mm".
std::string mm(double v);

inline constexpr char POLE_NAME[] = "Name: ______________________________";
inline constexpr char POLE_DATUM[] = "Datum: ________________";

// How a task asks for the values that may be fractions: as mixed numbers (the
// sheets), or as decimals rounded to MIEJSCA_DZIESIETNE places (a quiz, whose
// answer fields take one number).
enum class ZapisUlamkow { mieszane, dziesietne };
inline constexpr int MIEJSCA_DZIESIETNE = 2;

TrescZadania tresc_zadania(const Zadanie& z, const RysunekZadania& r, ZapisUlamkow ulamki = ZapisUlamkow::mieszane);

// "a1 = 5, a2 = 9 und ha = 12"
std::string lista_wartosci(const std::vector<Wartosc>& wartosci);
// "Aufgabe 2 (Dreieck Nr. 38)": the head of task i's (from 0) solution.
std::string tytul_rozwiazania(const Zadanie& z, size_t i);
// "Zeichnung im Maßstab 1 LE ≙ 5 mm"; "Zeichnungen …" for two figures.
std::string opis_skali(const RysunekZadania& r);
// "Dieselben Aufgaben wieder mit: dreiecke blatt …" (Arkusz::powtorka).
std::string opis_powtorki(const std::string& polecenie);

// With --punkte: "1 Punkt", "7 Punkte" beside a task and in its solution,
// "______ / 16 Punkte" on a group's first page, "Zusammen 16 Punkte" over its solutions.
std::string tekst_punktow(int32_t n);
std::string pole_punktow(int32_t suma);
std::string suma_punktow(int32_t suma);

}  // namespace dreiecke
