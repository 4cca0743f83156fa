// The description screen and its save menu, run by the main loop with
// scripted keys in a temporary working folder, where the save writes.
// Triangle 6 of the catalogue is a1 = 5, a2 = 9, ha = 12 (b = 13, c = 15,
// hb = 12 12/13, hc = 11 1/5, U = 42, F = 84) and triangle 38 is a1 = 35,
// a2 = 9, ha = 12 (b = 37, c = 15, hb = 528/37 = 14 10/37, hc = 528/15 =
// 35 1/5, U = 96, F = 264), worked out by hand.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "terminal/pliki_eksport.h"
#include "terminal/sesja_ekranow.h"
#include "wspolne/pliki.h"

namespace testy {
namespace {

const Obszar CALY_TERMINAL{1, WIERSZE_TERMINALA, 1, KOLUMNY_TERMINALA};

// Selection 1 = 6, selection 2 = 38, then B: the two-triangle screen.
const std::string DWA = "r6\n1r38\n2b";
// Selection 3 = 6, then B and the upper bases 10, 20 and 4.
const std::string JEDEN = "r6\n3b10\n20\n4\n";

class Opis : public ::testing::Test {
protected:
    std::set<std::string> pliki() const { return pliki_w(folder_.sciezka()); }
    std::string plik(const std::string& nazwa) const { return czytaj_plik(folder_.sciezka() / nazwa); }

    TymczasowyFolder folder_;
    WFolderze w_folderze_{folder_.sciezka()};
};

TEST_F(Opis, DwaTrojkatyZMenuZapisu) {
    auto s = uruchom_ekrany(DWA + "e");
    EXPECT_EKRAN(*s->ekran, CALY_TERMINAL, R"(
        |                                            BESCHREIBUNG ZWEI DREIECKEN
        |                                            ============================
        |
        |
        | 6)      b = 13              c = 15                                  E - Ende Programm
        |         hb = 12 12/13       hc = 11 1/5
        |                   ha = 12                  U▲ = 42                  B - beschreibung Computerdatei und zeig Liste
        |                   a = 5 + 9 = 14           F▲ = 84
        |*****************************************************************    N - nicht beschreibung und zeig Liste
        | 38)     b = 37              c = 15
        |         hb = 14 10/37       hc = 35 1/5
        |                   ha = 12                  U▲ = 96
        |                   a = 35 + 9 = 44          F▲ = 264
        |*****************************************************************
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
    )");
    // The menu line keeps its blank at the end.
    EXPECT_NE(s->ekran->zapisy().back().find("N - nicht beschreibung und zeig Liste "), std::string::npos);
}

TEST_F(Opis, JedenTrojkatZTrzemaPodstawami) {
    auto s = uruchom_ekrany(JEDEN + "e");
    // Typed entries are echoed by a terminal only; the keys here come from a pipe.
    EXPECT_EKRAN(*s->ekran, CALY_TERMINAL, R"(
        |                                            BESCHREIBUNG DREIECKE, TRAPEZE, PARALLEOGRAMME
        |                                            =================================================
        |
        |
        | 6)      b = 13              c = 15                                  E - Ende Programm
        |         hb = 12 12/13       hc = 11 1/5
        |                   ha = 12                  U▲ = 42                  B - beschreibung Computerdatei und zeig Liste
        |                   a = 5 + 9 = 14           F▲ = 84
        |*****************************************************************    N - nicht beschreibung und zeig Liste
        | TRAPEZ 1
        | Eingeben obere gegenstand b=
        | TRAPEZ RECHTWINKLINGEN 1
        | Eingeben obere gegenstand b=
        | TRAPEZ RECHTWINKLINGEN 2
        | Eingeben obere gegenstand b=
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
        |
    )");
    // Lower bases: 10 + a1 + a2, a1 + 20, a2 + 4.
    EXPECT_EQ(s->stan->g_podst, (std::array<int32_t, 3>{10, 20, 4}));
    EXPECT_EQ(s->stan->d_podst, (std::array<int64_t, 3>{24, 25, 13}));
    // Each prompt ends in one blank, behind which the entry is typed.
    int zachety = 0;
    for (const auto& zapis : s->ekran->zapisy())
        for (auto p = zapis.find("Eingeben obere gegenstand b= "); p != std::string::npos;
             p = zapis.find("Eingeben obere gegenstand b= ", p + 1))
            ++zachety;
    EXPECT_EQ(zachety, 3);
}

// b of a catalogue triangle, from its a1 and ha.
std::string bok_b(int32_t numer) {
    const auto& s = stan_z_katalogiem();
    const int64_t a1 = s.bok_a1[static_cast<size_t>(numer - 1)];
    const int64_t ha = s.wys_ha[static_cast<size_t>(numer - 1)];
    int64_t b = static_cast<int64_t>(std::llround(std::sqrt(static_cast<double>(a1 * a1 + ha * ha))));
    EXPECT_EQ(b * b, a1 * a1 + ha * ha) << "triangle " << numer;
    return "b = " + std::to_string(b) + "\n";
}

struct Wariant {
    const char* nazwa;
    const char* klawisze;   // up to the save menu
    const char* naglowek;
    int32_t pierwszy;       // number before the block on row 5
    int32_t drugi;          // on row 10; 0 in the one-triangle variant
    std::set<std::string> pliki_po_b;
};

class WariantOpisu : public Opis, public ::testing::WithParamInterface<Wariant> {};

TEST_P(WariantOpisu, NumeryPrzedBlokamiIPlikiPoB) {
    const Wariant& w = GetParam();
    {
        auto s = uruchom_ekrany(w.klawisze);
        EXPECT_EQ(s->ekran->obraz(Obszar{1, 1, 45, KOLUMNY_TERMINALA}), std::string(w.naglowek) + "\n");
        EXPECT_EQ(s->ekran->obraz(Obszar{5, 5, 1, 9}), " " + std::to_string(w.pierwszy) + ")\n");
        EXPECT_EQ(s->ekran->obraz(Obszar{5, 5, 10, 29}), bok_b(w.pierwszy));
        if (w.drugi != 0) {
            EXPECT_EQ(s->ekran->obraz(Obszar{10, 10, 1, 9}), " " + std::to_string(w.drugi) + ")\n");
            EXPECT_EQ(s->ekran->obraz(Obszar{10, 10, 10, 29}), bok_b(w.drugi));
        } else {
            EXPECT_EQ(s->ekran->obraz(Obszar{10, 10, 1, 29}), " TRAPEZ 1\n");
        }
        EXPECT_EQ(pliki(), std::set<std::string>{});
    }
    uruchom_ekrany(std::string(w.klawisze) + "b");
    EXPECT_EQ(pliki(), w.pliki_po_b);
}

const char DWA_TROJKATY[] = "BESCHREIBUNG ZWEI DREIECKEN";
const char TRZY_PLIKI[] = "BESCHREIBUNG DREIECKE, TRAPEZE, PARALLEOGRAMME";

INSTANTIATE_TEST_SUITE_P(
    Wybory, WariantOpisu,
    ::testing::Values(
        Wariant{"wybor_3_to_17", "r17\n3b1\n2\n3\n", TRZY_PLIKI, 17, 0,
                {"dreieck_17_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_17.zir",
                 "parallel_aus_dreieck_17.zir"}},
        // 7 and 8 as selections 1 and 2, then 9 as selection 3: triangle 9 alone.
        Wariant{"wybor_3_przy_wyborach_1_i_2", "r7\n1n2n3b1\n2\n3\n", TRZY_PLIKI, 9, 0,
                {"dreieck_9_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_9.zir",
                 "parallel_aus_dreieck_9.zir"}},
        Wariant{"wybor_1_973_wybor_2_1", "r973\n1r1\n2b", DWA_TROJKATY, 973, 1, {"dreieck_973_1.zir"}},
        // The order of the blocks is that of the selections, not of the numbers.
        Wariant{"wybor_2_przed_wyborem_1", "r5\n2r12\n1b", DWA_TROJKATY, 12, 5, {"dreieck_12_5.zir"}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

struct Powrot {
    const char* nazwa;
    std::string klawisze;
    std::set<std::string> pliki;
};

class PowrotDoListy : public Opis, public ::testing::WithParamInterface<Powrot> {};

// Whatever page was shown before (36 to 40 with 38 current, or 6 to 10), the
// list comes back as at the start: page 1, triangle 1 current, no selections.
TEST_P(PowrotDoListy, StronaPierwszaBezWyborow) {
    auto start = uruchom_ekrany("");
    auto s = uruchom_ekrany(GetParam().klawisze);
    EXPECT_EQ(s->ekran->obraz(), start->ekran->obraz());
    EXPECT_EQ(s->stan->numer, 1);
    EXPECT_EQ(s->stan->pamiec_1, -1);
    EXPECT_EQ(s->stan->pamiec_2, -1);
    EXPECT_EQ(s->stan->pamiec_3, -1);
    EXPECT_EQ(pliki(), GetParam().pliki);
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, PowrotDoListy,
    ::testing::Values(Powrot{"b_dwa_trojkaty", DWA + "b", {"dreieck_6_38.zir"}},
                      Powrot{"B_jeden_trojkat", JEDEN + "B",
                             {"dreieck_6_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_6.zir",
                              "parallel_aus_dreieck_6.zir"}},
                      Powrot{"n_dwa_trojkaty", DWA + "n", {}}, Powrot{"N_jeden_trojkat", JEDEN + "N", {}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(Opis, EKonczyBezCzyszczeniaEkranuIBezZapisu) {
    for (const std::string& klawisze : {DWA + "e", DWA + "Enb", JEDEN + "e"}) {
        SCOPED_TRACE(klawisze);
        auto s = uruchom_ekrany(klawisze);
        EXPECT_FALSE(s->stan->prawdaa);
        EXPECT_EQ(s->stan->indeks, 3);
        // The menu was the last thing written: no clear, no list after it.
        EXPECT_NE(s->ekran->zapisy().back().find("N - nicht beschreibung und zeig Liste "), std::string::npos);
        EXPECT_TRUE(s->ekran->zawiera("BESCHREIBUNG"));
        EXPECT_EQ(s->stan->numer, s->stan->pamiec_3 == -1 ? 38 : 6);
        EXPECT_EQ(pliki(), std::set<std::string>{});
    }
    auto s = uruchom_ekrany(DWA + "e");
    EXPECT_EQ(s->stan->pamiec_1, 6);
    EXPECT_EQ(s->stan->pamiec_2, 38);
    EXPECT_EQ(s->stan->pamiec_3, -1);
}

struct Klawisz {
    const char* nazwa;
    const char* bajty;
};

class PominietyWMenuZapisu : public Opis, public ::testing::WithParamInterface<Klawisz> {};

// The key changes nothing on screen and writes nothing; the B after it saves.
TEST_P(PominietyWMenuZapisu, NicNieRobiABDzialaPotem) {
    auto bez = uruchom_ekrany(DWA);
    auto z = uruchom_ekrany(DWA + GetParam().bajty);
    EXPECT_EQ(z->ekran->obraz(), bez->ekran->obraz());
    EXPECT_EQ(z->ekran->zapisy().size(), bez->ekran->zapisy().size());
    EXPECT_EQ(z->stan->indeks, 3);
    EXPECT_EQ(pliki(), std::set<std::string>{});

    auto potem = uruchom_ekrany(DWA + GetParam().bajty + "b");
    EXPECT_EQ(pliki(), std::set<std::string>{"dreieck_6_38.zir"});
    EXPECT_EQ(potem->stan->pamiec_1, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Klawisze, PominietyWMenuZapisu,
    ::testing::Values(Klawisz{"x", "x"}, Klawisz{"spacja", " "}, Klawisz{"Enter", "\n"},
                      Klawisz{"strzalka_w_gore", "\x1b[A"}, Klawisz{"strzalka_w_lewo", "\x1b[D"},
                      // Final bytes that are keys of this menu (B, E, N would act if the
                      // sequence were cut short).
                      Klawisz{"strzalka_w_dol_CSI_B", "\x1b[B"}, Klawisz{"End_SS3_F", "\x1bOF"},
                      Klawisz{"Ctrl_strzalka", "\x1b[1;5C"}, Klawisz{"F5", "\x1b[15~"},
                      Klawisz{"a_umlaut", "\xc3\xa4"},
                      // Keys of the selection menu mean nothing here.
                      Klawisz{"f", "f"}, Klawisz{"r", "r"}, Klawisz{"1", "1"}, Klawisz{"3", "3"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// Labels of the trapezoid for the upper base g of triangle 6 (a1 = 5, a2 = 9,
// ha = 12, b = 13, c = 15): lower base g + 14, area 12 (d + g) / 2, perimeter
// d + g + 13 + 15.
std::map<std::string, std::string> etykiety_trapezu(int64_t g) {
    const int64_t d = g + 14;
    return {{"Text21", "a=" + std::to_string(d) + ", b =" + std::to_string(g) + ", h =12"},
            {"Text23", "c =13, d =15"},
            {"Text24", "F =" + std::to_string(12 * (d + g) / 2) + " "},
            {"Text25", "U =" + std::to_string(d + g + 28)}};
}

struct Podstawa {
    const char* nazwa;
    const char* wpis;
    int64_t wartosc;
};

class PierwszaPodstawa : public Opis, public ::testing::WithParamInterface<Podstawa> {};

// The first entry is odd; the next two prompts still get their own lines, 20
// and 4, so the other two files are the expected ones.
TEST_P(PierwszaPodstawa, WartoscWEtykietachTrapezu) {
    auto s = uruchom_ekrany(std::string("r6\n3b") + GetParam().wpis + "\n20\n4\nb");
    ASSERT_EQ(pliki(), (std::set<std::string>{"dreieck_6_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_6.zir",
                                              "parallel_aus_dreieck_6.zir"}));
    auto e = etykiety(plik("dreieck_6_trapez.zir"));
    for (const auto& [nazwa, tekst] : etykiety_trapezu(GetParam().wartosc)) EXPECT_EQ(e[nazwa], tekst) << nazwa;
    EXPECT_EQ(e["Text10"], "Dreieck_6");
    EXPECT_EQ(plik("trapez_rechtwinklingen_aus_dreieck_6.zir"),
              plik_wzorcowy("trapez_rechtwinklingen_aus_dreieck_7.zir"));
    EXPECT_EQ(plik("parallel_aus_dreieck_6.zir"), plik_wzorcowy("parallel_aus_dreieck_7.zir"));
}

INSTANTIATE_TEST_SUITE_P(
    Wpisy, PierwszaPodstawa,
    ::testing::Values(Podstawa{"litery", "abc", 0}, Podstawa{"sam_znak", "+", 0}, Podstawa{"zero", "0", 0},
                      Podstawa{"ujemna", "-20", -20},
                      Podstawa{"ponad_zakresem", "99999999999", 2147483647},
                      Podstawa{"ponizej_zakresu", "-99999999999", -2147483648LL}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// The 32-bit limits as bases: the lower bases, areas and perimeters leave the
// 32-bit range and must still be exact (and, in the sanitizer build, free of
// undefined behaviour).
TEST_F(Opis, PodstawyNaGranicach32Bitow) {
    const int64_t g0 = 2147483647, g1 = -2147483648LL, g2 = 2147483647;
    auto s = uruchom_ekrany("r6\n3b2147483647\n-2147483648\n2147483647\nb");
    ASSERT_EQ(pliki(), (std::set<std::string>{"dreieck_6_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_6.zir",
                                              "parallel_aus_dreieck_6.zir"}));
    auto trapez = etykiety(plik("dreieck_6_trapez.zir"));
    for (const auto& [nazwa, tekst] : etykiety_trapezu(g0)) EXPECT_EQ(trapez[nazwa], tekst) << nazwa;
    // One value written out: 12 * (2147483661 + 2147483647) / 2.
    EXPECT_EQ(trapez["Text24"], "F =25769803848 ");

    // Right trapezoids: lower bases a1 + g1 and a2 + g2; perimeter d + g + leg + ha.
    const int64_t d1 = 5 + g1, d2 = 9 + g2;
    auto prostokatne = etykiety(plik("trapez_rechtwinklingen_aus_dreieck_6.zir"));
    EXPECT_EQ(prostokatne["Text11"], "a=" + std::to_string(d1) + ", b =" + std::to_string(g1) + ", h =12, c =13");
    EXPECT_EQ(prostokatne["Text14"], "F =" + std::to_string(12 * (d1 + g1) / 2) + " ");
    EXPECT_EQ(prostokatne["Text15"], "U =" + std::to_string(d1 + g1 + 13 + 12));
    EXPECT_EQ(prostokatne["Text21"], "a=" + std::to_string(d2) + ", b =" + std::to_string(g2) + ", h =12, c =15");
    EXPECT_EQ(prostokatne["Text24"], "F =" + std::to_string(12 * (d2 + g2) / 2) + " ");
    EXPECT_EQ(prostokatne["Text25"], "U =" + std::to_string(d2 + g2 + 15 + 12));
    EXPECT_EQ(prostokatne["Text11"], "a=-2147483643, b =-2147483648, h =12, c =13");

    // The parallelograms do not use the bases.
    EXPECT_EQ(plik("parallel_aus_dreieck_6.zir"), plik_wzorcowy("parallel_aus_dreieck_7.zir"));
    // With ha = 12 every scale is at least 3: all coordinates are finite numbers.
    for (const char* nazwa : {"dreieck_6_trapez.zir", "trapez_rechtwinklingen_aus_dreieck_6.zir"}) {
        const std::string tresc = plik(nazwa);
        EXPECT_EQ(tresc.find("nan"), std::string::npos) << nazwa;
        EXPECT_EQ(tresc.find("inf"), std::string::npos) << nazwa;
    }
}

}  // namespace
}  // namespace testy
