// The tasks of a worksheet and their solutions, as values and German text; the
// values are the list page's derivation (one row of the catalogue table).
// Every text marks its subscripts (arith/indeksy.h), every length carries the
// sheet's unit and every area its square unit, so each writer (HTML,
// OpenDocument, a quiz) renders the same words.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arith/trojkat.h"
#include "blatt/opcje_blatt.h"
#include "zapytania/zapytanie.h"

namespace dreiecke {

// How the sheet writes its values: the unit, and with --dezimal the places a
// fractional result is also rounded to.
struct Zapis {
    Jednostka jednostka = Jednostka::cm;
    std::optional<int32_t> dezimal;
};

enum class Wielkosc { dlugosc, pole };

// "cm", "cm²"; "LE", "FE".
std::string jednostka(const Zapis& z, Wielkosc w);
// "14 cm", "84 cm²": the number, a space that never breaks, the unit.
std::string z_jednostka(const std::string& liczba, const Zapis& z, Wielkosc w = Wielkosc::dlugosc);

// One value as the sheet prints it: "<nazwa> = <tekst>", e.g. "h_b = 12 12/13 cm".
// The text is made from the exact value, which a quiz grades by.
struct Wartosc {
    std::string nazwa;          // "h_b", subscripts marked
    std::string tekst;          // the exact value with its unit: mixed numbers with a thin space
    std::string rachunek;       // the working shown after a solution value; empty for given values
    std::string przyblizenie;   // with --dezimal, a fractional value rounded: "12,92 cm"; else empty
    int32_t punkte = 0;         // what its working step is worth in a test
    Wielkosc wielkosc = Wielkosc::dlugosc;
    int64_t calosc = 0;                    // the value: whole part
    int32_t licznik = 0, mianownik = 1;    // and proper fraction, licznik 0 when whole
    bool calkowita() const { return licznik == 0; }
    // "h_b = 12 12/13 cm", with --dezimal "h_b = 12 12/13 cm ≈ 12,92 cm", the blanks ones that never break.
    std::string napis() const;
};

// How far a length measured on a construction may be off, on paper: the
// solution's "richtig von … bis …", a quiz's tolerance.
inline constexpr double TOLERANCJA_KONSTRUKCJI_MM = 1.0;

// What a task grades apart from its values: a construction's sketch, drawing
// and description, under these names.
inline constexpr char PLANFIGUR[] = "Planfigur";
inline constexpr char KONSTRUKTION[] = "Konstruktion";
inline constexpr char KONSTRUKTIONSBESCHREIBUNG[] = "Konstruktionsbeschreibung";
struct Czesc {
    std::string nazwa;
    int32_t punkte;
};

struct Zadanie {
    RodzajZadania rodzaj;
    int32_t nr;                      // triangle number
    int32_t a1, a2, ha;
    int32_t g = 0;                   // trapez, rechtwinklig: the upper base
    Zapis zapis;
    std::vector<Wartosc> gegeben;    // what the task gives
    std::vector<Wartosc> loesung;    // the solution's values, with their working
    std::vector<Czesc> czesci;       // konstruieren: Planfigur, Konstruktion, Konstruktionsbeschreibung
    double mm_na_jednostke = 0;      // konstruieren: the scale the task sets
    int32_t punkte = 0;              // what the task is worth in a test: its steps and parts together
    // The names of the values of `loesung` the task asks for, in the order its
    // text asks them; the others are steps on the way.
    std::vector<std::string> gefragt{};
};

// The upper base of a trapez or rechtwinklig task: half the triangle's base, rounded up.
int32_t gorna_podstawa(const WierszTabeli& w);

// The points of each working step of a kind, in the order of its solution
// (a construction's parts first), by what the step takes: a sum 1, a product
// 1, a Pythagoras step 2, a height from the area 2, Heron's formula 3, ...
std::vector<std::pair<std::string, int32_t>> punkte_krokow(RodzajZadania rodzaj);
// Their sum.
int32_t punkte_zadania(RodzajZadania rodzaj);
// "berechnen 11: a 1, b 2, c 2, U 1, F 1, hb 2, hc 2", one line a kind, for the help.
std::vector<std::string> opis_punktow();

// `strona`: a construction may take a page of its own (zapytania/konstrukcja_w_mm.h).
Zadanie zadanie(const WierszTabeli& w, RodzajZadania rodzaj, const Zapis& zapis = {}, bool strona = false);

// For a construction whose given lengths are not all whole millimetres at its
// scale, those lengths: "im Maßstab 1 cm ≙ 0,5 mm keine ganzen Millimeter:
// a = 175 cm ≙ 87,5 mm und a1 = 15 cm ≙ 7,5 mm"; empty for any other task.
std::string uwaga_konstrukcji(const Zadanie& z);

// The kinds a sheet takes in turn: the list; empty, berechnen, konstruieren and trapez.
const std::vector<RodzajZadania>& rodzaje_zadan(const std::vector<RodzajZadania>& aufgaben);

// The kind of task number i (from 0): rodzaje_zadan in turn.
RodzajZadania rodzaj_zadania(const std::vector<RodzajZadania>& aufgaben, size_t i);

// The value of z.loesung named `nazwa`; none when there is no such.
const Wartosc* wartosc_rozwiazania(const Zadanie& z, const std::string& nazwa);

}  // namespace dreiecke
