/*
 * Fills a Stan by hand and runs the library's calculations over it, so that export tests start
 * from known numbers. The catalogue entry has to be written first, because opisz_trojkat finds its
 * triangle by number. The later functions take file contents as text, split by linie, and report
 * through gtest.
 */
#include "eksport/przyklad.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "arith/trojkat.h"
#include "export/rekord.h"
#include "export/uklad.h"
#include "wspolne/pliki.h"

namespace testy {

using dreiecke::Stan;

void do_katalogu(Stan& s, int32_t nr, int32_t a1, int32_t a2, int32_t ha) {
    // Numbers count from 1 and the arrays from 0: triangle 7 goes to index 6, and nr must be at
    // least 1.
    s.bok_a1[nr - 1] = a1;
    s.bok_a2[nr - 1] = a2;
    s.wys_ha[nr - 1] = ha;
}

void opisz_trojkat(Stan& s, int32_t nr, int32_t slot) {
    // The triangle is chosen through the state, as a zero-based index, so this comes before the
    // derivation.
    s.numer_2 = nr - 1;
    dreiecke::oblicz_boki_wys(s, 0);
    dreiecke::podstaw_wartosci(s, slot);
    dreiecke::wyliczenie_wsp(s, slot);
}

void opis_dwoch(Stan& s, int32_t p1, int32_t p2) {
    s.pamiec_1 = p1;
    s.pamiec_2 = p2;
    s.pamiec_3 = -1;
    opisz_trojkat(s, p1, 0);
    opisz_trojkat(s, p2, 1);
}

void opis_jednego(Stan& s, int32_t p3, int32_t g0, int32_t g1, int32_t g2) {
    s.pamiec_3 = p3;
    opisz_trojkat(s, p3, 0);
    s.g_podst = {g0, g1, g2};
    // Slot 0 must be described by now, since the sums read its a1 and a2. Triangle 7 with 10, 20,
    // 4 gives 10 + 5 + 9 = 24, 5 + 20 = 25 and 9 + 4 = 13. The int64_t operand keeps bases near
    // the 32-bit limits from overflowing.
    s.d_podst[0] = int64_t{g0} + s.bok_a13[0] + s.bok_a23[0];
    s.d_podst[1] = int64_t{s.bok_a13[0]} + g1;
    s.d_podst[2] = int64_t{s.bok_a23[0]} + g2;
    dreiecke::podstaw_wartosci(s, 2);
    dreiecke::wyliczenie_wsp_trojkat_trapez(s);
    dreiecke::wyliczenie_wsp_trapezy_prostok(s);
    dreiecke::wyliczenie_wsp_rownolegl(s);
}

std::unique_ptr<Stan> przyklad_dwoch() {
    auto s = std::make_unique<Stan>();
    do_katalogu(*s, 7, 5, 9, 12);
    do_katalogu(*s, 8, 35, 9, 12);
    opis_dwoch(*s, 7, 8);
    return s;
}

// Leaves pamiec_1 and pamiec_2 alone; a test that also saves a pair from this state sets them
// itself.
std::unique_ptr<Stan> przyklad_jednego(int32_t g0, int32_t g1, int32_t g2) {
    auto s = std::make_unique<Stan>();
    do_katalogu(*s, 7, 5, 9, 12);
    opis_jednego(*s, 7, g0, g1, g2);
    return s;
}

std::string oczekiwany(const std::string& nazwa) {
    return czytaj_plik(zrodla() / "tests" / "eksport" / "oczekiwane" / nazwa);
}

std::vector<std::string> linie(const std::string& tresc) {
    std::vector<std::string> wynik;
    std::istringstream we(tresc);
    // A final line feed adds no empty entry, but a blank line in between comes out as an empty
    // string.
    for (std::string linia; std::getline(we, linia);) wynik.push_back(linia);
    return wynik;
}

std::vector<std::string> etykiety(const std::string& tresc) {
    std::vector<std::string> wynik;
    for (const std::string& linia : linie(tresc))
        if (linia.rfind("<Text ", 0) == 0) wynik.push_back(linia);
    return wynik;
}

void sprawdz_format(const std::string& tresc, size_t liczba_linii) {
    EXPECT_EQ(tresc.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CaR version=\"12.0\">\n", 0), 0u)
        << "no declaration at the very start (byte order mark?)";
    EXPECT_TRUE(tresc.ends_with("\n</CaR>\n")) << "must end in </CaR> and one line feed";
    EXPECT_EQ(tresc.find('\r'), std::string::npos);
    const auto wiersze = linie(tresc);
    EXPECT_EQ(wiersze.size(), liczba_linii);
    for (const std::string& w : wiersze) {
        EXPECT_FALSE(w.empty());
        // Non-ASCII only as the degree sign, once on each angle line and nowhere else.
        size_t stopnie = 0;
        for (size_t i = 0; i < w.size(); ++i) {
            const auto bajt = static_cast<unsigned char>(w[i]);
            if (bajt < 0x80) continue;
            ASSERT_TRUE(bajt == 0xC2 && i + 1 < w.size() && static_cast<unsigned char>(w[i + 1]) == 0xB0) << w;
            ++stopnie;
            // Steps over 0xB0, which would fail the assertion above if it were read as a first
            // byte.
            ++i;
        }
        EXPECT_EQ(stopnie, w.rfind("<Angle ", 0) == 0 ? 1u : 0u) << w;
        EXPECT_EQ(w.find("inf"), std::string::npos) << w;
        EXPECT_EQ(w.find("nan"), std::string::npos) << w;
    }
}

void sprawdz_xmllint(const std::vector<std::filesystem::path>& pliki) {
#ifdef _WIN32
    // No xmllint beside the Windows test runs; the Linux runs parse the same contents.
    (void)pliki;
#else
    static const bool jest = std::system("command -v xmllint >/dev/null 2>&1") == 0;
    ASSERT_TRUE(jest) << "xmllint not found: install the Debian package libxml2-utils";
    std::string polecenie = "xmllint --noout";
    for (const auto& plik : pliki) polecenie += " '" + plik.string() + "'";
    // The first 16 characters are the command and a space, so the message lists only the quoted
    // paths.
    EXPECT_EQ(std::system(polecenie.c_str()), 0) << "xmllint rejects one of: " << polecenie.substr(16);
#endif
}

}  // namespace testy
