/*
 * Draws the page of triangles that holds the current one. wyswietl_liste puts the table index
 * before the page's first number into numer_2, then either rewrites the number column or clears
 * the screen and has lista_trojkatow derive and print block after block. The blocks share the row
 * in s.wiersz, so each starts below the rule of the one before.
 */
#include "ekrany/lista.h"

#include <string>

#include "arith/liczby_tekst.h"
#include "arith/trojkat.h"

namespace dreiecke {

namespace {

constexpr int32_t TROJKATOW_NA_STRONIE = 5;

// Number column of triangle numer_4 at row r: the star of the current triangle,
// then each mark rewrites the number and the three characters behind it.
void kolumna_numeru(Stan& s, Konsola& k, int32_t r) {
    const int32_t n = s.numer_4;
    auto wpis = [&](const char* znacznik) {
        k.gotoxy(2, r);
        k.pisz(tekst_calkowity(n));
        k.pisz(znacznik);
    };
    // Each call starts again at column 2 and the marks are equally wide, so the last one that
    // applies wins: a current triangle 7 that is also selection 1 ends as "7)m1", without its
    // star.
    wpis(n == s.numer ? ")* " : ")  ");
    if (n == s.pamiec_1 && s.pamiec_3 == -1) wpis(")m1");
    if (n == s.pamiec_2 && s.pamiec_3 == -1) wpis(")m2");
    if (n == s.pamiec_3) wpis(")m3");
}

}  // namespace

void lista_trojkatow(Stan& s, Konsola& k, int32_t offset) {
    // Has to come before the printing, which reads the derived values out of s.
    oblicz_boki_wys(s, offset);
    // Summed in 64 bits so that it cannot overflow; an index outside the table prints zeros for
    // a1, a2 and ha.
    const int64_t i = int64_t{s.numer_2} + offset;
    const bool w_tabeli = i >= 0 && i < static_cast<int64_t>(s.bok_a1.size());
    const int32_t a1 = w_tabeli ? s.bok_a1[i] : 0;
    const int32_t a2 = w_tabeli ? s.bok_a2[i] : 0;
    const int32_t ha = w_tabeli ? s.wys_ha[i] : 0;
    const std::string glif(1, trojkat);

    k.pisz_w(10, s.wiersz, "b = " + tekst_calkowity(s.bok_b));
    k.pisz_w(30, s.wiersz, "c = " + tekst_calkowity(s.bok_c));
    ++s.wiersz;
    k.pisz_w(10, s.wiersz, "hb = " + tekst_ulamka(s.calosc_1, s.licznik_1, s.mianownik_1));
    k.pisz_w(30, s.wiersz, "hc = " + tekst_ulamka(s.calosc_2, s.licznik_2, s.mianownik_2));
    ++s.wiersz;
    k.pisz_w(20, s.wiersz, "ha = " + tekst_calkowity(ha));
    ++s.wiersz;
    k.pisz_w(20, s.wiersz,
            "a = " + tekst_calkowity(a1) + " + " + tekst_calkowity(a2) + " = " +
                tekst_calkowity(int64_t{a1} + a2));
    k.pisz_w(45, s.wiersz - 1,
            "U" + glif + " = " + tekst_calkowity(int64_t{s.bok_a} + s.bok_b + s.bok_c));
    k.pisz_w(45, s.wiersz, "F" + glif + " = " + tekst_rzeczywisty(s.pole));
    ++s.wiersz;
    k.pisz_w(1, s.wiersz, std::string(65, '*'));
}

void wyswietl_liste(Stan& s, Konsola& k) {
    s.iloraz = s.numer / TROJKATOW_NA_STRONIE;
    // A multiple of five is the last triangle of its page, not the first of the next. For numer 7
    // the quotient 1 gives numer_2 = 5; for numer 10 the quotient 2 drops to 1 and gives 5 too,
    // the page 6 to 10.
    if (s.iloraz * TROJKATOW_NA_STRONIE == s.numer) --s.iloraz;
    s.numer_2 = s.iloraz * TROJKATOW_NA_STRONIE;

    if (s.numer_2 == s.numer_3 && s.indeks == 2) {
        // Same page on screen: only the number column changes.
        int32_t r = -2;
        for (int32_t offset = 0; offset < TROJKATOW_NA_STRONIE; ++offset) {
            s.numer_4 = s.numer_2 + offset + 1;
            if (s.numer_4 > LICZBA_TROJKATOW) continue;
            r += 5;
            kolumna_numeru(s, k, r);
        }
    } else {
        s.numer_3 = s.numer_2;
        k.czysc_ekran();
        k.pisz_w(45, 1, "DREIECKE");
        k.pisz_w(45, 2, "========");
        s.wiersz = 2;
        for (int32_t offset = 0; offset < TROJKATOW_NA_STRONIE; ++offset) {
            s.numer_4 = s.numer_2 + offset + 1;
            // The last page may be short: with 973 triangles it holds 971 to 973, and the other
            // two places stay empty.
            if (s.numer_4 > LICZBA_TROJKATOW) continue;
            ++s.wiersz;
            kolumna_numeru(s, k, s.wiersz);
            lista_trojkatow(s, k, offset);
        }
    }
    s.indeks = 2;
}

}  // namespace dreiecke
