// The words of the sheet as every document format prints them: a task's
// paragraphs (plain and emphasised runs, subscripts marked as in
// arith/indeksy.h) and the short texts of the heads and the solutions. The
// HTML page and the OpenDocument text render these, so their wording cannot
// drift apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "blatt/zadania.h"

namespace dreiecke {

struct Fragment {
    std::string tekst;
    bool wyrozniony = false;   // printed bold
};
using Akapit = std::vector<Fragment>;

struct TrescZadania {
    std::vector<Akapit> akapity;
};

// A length on paper as both sheets write it: "12.5mm"; a font size: "12.5pt".
std::string mm(double v);
std::string pt(double v);

inline constexpr char POLE_NAME[] = "Name: ______________________________";
inline constexpr char POLE_KLASSE[] = "Klasse: ________";
inline constexpr char POLE_DATUM[] = "Datum: ________________";
inline constexpr char POLE_NOTE[] = "Note: ________";

// How a task asks for the values that may be fractions: as mixed numbers (the
// sheets; with --dezimal also rounded), or as decimals alone, rounded to the
// places of z.zapis.dezimal (a quiz, whose answer fields take one number).
enum class ZapisUlamkow { mieszane, dziesietne };

TrescZadania tresc_zadania(const Zadanie& z, ZapisUlamkow ulamki = ZapisUlamkow::mieszane);

// "a_1 = 5 cm, a_2 = 9 cm und h_a = 12 cm"
std::string lista_wartosci(const std::vector<Wartosc>& wartosci);
// "Aufgabe 2 (Dreieck Nr. 38)": the head of task i's (from 0) solution.
std::string tytul_rozwiazania(const Zadanie& z, size_t i);
// "Zeichnung im Maßstab 1 cm ≙ 5 mm"; "Zeichnungen …" for two figures; `skala`
// as the task's figure states it (RysunekZadania::skala).
std::string opis_skali(const std::string& skala, size_t figury);
// "Dieses Blatt erneut erzeugen: dreiecke blatt …" (Arkusz::powtorka).
std::string opis_powtorki(const std::string& polecenie);

// With points: "1 Punkt", "7 Punkte" beside a task and in its solution,
// "______ / 16 Punkte" on a group's first page, "Insgesamt 16 Punkte" over its
// solutions, "2 P." beside a step of a solution.
std::string tekst_punktow(int32_t n);
std::string pole_punktow(int32_t suma);
std::string suma_punktow(int32_t suma);
std::string punkty_kroku(int32_t n);

// A class test's lines: "Bearbeitungszeit: 45 Minuten", "Hilfsmittel: …".
std::string tekst_czasu(int32_t minuty);
std::string tekst_pomocy(const std::string& hilfsmittel);

inline constexpr char NOTENSCHLUESSEL[] = "Notenschlüssel";

}  // namespace dreiecke
