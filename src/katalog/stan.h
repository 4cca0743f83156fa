// The whole state of the program in one object that every operation reaches.
// Names and types follow the program's long-standing variables; tests make a
// fresh Stan for each case instead of sharing one global.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dreiecke {

// Number of triangles in the catalogue: records per file, end of the last page,
// bounds of the menu and of the number prompt.
inline constexpr int32_t LICZBA_TROJKATOW = 973;

// Code of the triangle glyph written after "U" and "F" on the list page.
inline constexpr char trojkat = 30;

struct Stan {
    // --- browsing state ---
    bool prawdaa = false;   // running flag
    int32_t indeks = 0;     // screen state 1, 2, 3 (record count while loading)
    uint16_t znak = 0;      // last key code read by a menu; 120 = no command key
    int32_t numer = 0;      // current triangle number, 1..973
    int32_t iloraz = 0;     // zero-based page of numer
    int32_t numer_2 = 0;    // table index the derivation adds its row offset to
    int32_t numer_3 = 0;    // numer_2 at the last full drawing of the list page
    int32_t numer_4 = 0;    // triangle number of the row being drawn
    int32_t wiersz = 0;     // console row of the next triangle block
    int32_t pamiec_1 = 0;   // selections: triangle number or -1
    int32_t pamiec_2 = 0;
    int32_t pamiec_3 = 0;

    // --- catalogue, entry i belongs to triangle i + 1 ---
    std::array<int32_t, 1000> bok_a1{};
    std::array<int32_t, 1000> bok_a2{};
    std::array<int32_t, 1000> wys_ha{};
    char srednik = 0;

    // --- derived values of the triangle last derived ---
    int32_t bok_a = 0;
    int32_t bok_b = 0;
    int32_t bok_c = 0;
    double pole = 0.0;
    int32_t calosc_1 = 0, licznik_1 = 0, mianownik_1 = 0;   // hb
    int32_t calosc_2 = 0, licznik_2 = 0, mianownik_2 = 0;   // hc

    // --- file name and number text ---
    std::string nazwa_zbioru;
    std::string folder_zapisu;   // where the writers put their files; empty: the working folder
    bool rysunki = false;        // the writers add a picture (.svg) beside each file
    bool geogebra = false;       // the writers add a GeoGebra file (.ggb) beside each file
    int32_t dlugosc = 0;
    std::array<int32_t, 3> cyfra{};
    int32_t calosc = 0;
    char cyfra_tekst = 0;

    // --- figure record: triangle slots 0 and 1 ---
    std::array<int32_t, 2> bok_a3{}, bok_b3{}, bok_c3{}, ha_3{}, pole_3{}, obw_3{};
    std::array<int32_t, 2> c_hc3{}, l_hc3{}, m_hc3{};
    std::array<int32_t, 2> bok_a13{}, bok_a23{};
    // entries 0, 1: hb of the triangle slots; 2, 3: second heights of the parallelograms
    std::array<int32_t, 4> c_hb3{}, l_hb3{}, m_hb3{};

    // --- bases: 0 trapezoid, 1 and 2 right trapezoids ---
    std::array<int32_t, 3> g_podst{};
    // Lower bases are 64-bit: an upper base near the 32-bit limit plus a1 + a2
    // must not overflow.
    std::array<int64_t, 3> d_podst{};

    // --- figure slots 0..7 (slot 2 holds no figure) ---
    double wsp_x[4][8]{};
    double wsp_y[2][8]{};
    std::array<double, 8> bok_a14{}, bok_a24{}, ha_4{};
    std::array<double, 3> g_podst4{}, d_podst4{};
    double iloraz_11 = 0.0;   // scale of the figure being laid out
    double iloraz_22 = 0.0;   // vertical candidate for that scale
    double wartosc = 0.0;     // margin of the figure being laid out
};

}  // namespace dreiecke
