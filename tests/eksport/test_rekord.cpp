// Copying a described triangle into the triangle slots of the figure record.
#include <gtest/gtest.h>

#include "arith/trojkat.h"
#include "eksport/przyklad.h"
#include "export/rekord.h"

namespace {

using dreiecke::Stan;

// Triangle 7 (a1 = 5, a2 = 9, ha = 12) derived as the description screen does.
std::unique_ptr<Stan> wyprowadzony_7() {
    // Catalogue numbers start at 1 but numer_2 is an index from 0, so 6 selects triangle 7.
    // Triangle 8 is entered for the test that switches the source.
    auto s = std::make_unique<Stan>();
    testy::do_katalogu(*s, 7, 5, 9, 12);
    testy::do_katalogu(*s, 8, 35, 9, 12);
    s->numer_2 = 6;
    dreiecke::oblicz_boki_wys(*s, 0);
    return s;
}

// Heights are stored as whole part, numerator and denominator: 2 * 84 / 13 = 12 12/13 and 2 * 84 /
// 15 = 11 1/5.
void oczekuj_trojkata_7(const Stan& s, size_t k) {
    EXPECT_EQ(s.bok_a3[k], 14);
    EXPECT_EQ(s.bok_b3[k], 13);
    EXPECT_EQ(s.bok_c3[k], 15);
    EXPECT_EQ(s.bok_a13[k], 5);
    EXPECT_EQ(s.bok_a23[k], 9);
    EXPECT_EQ(s.ha_3[k], 12);
    EXPECT_EQ(s.pole_3[k], 84);
    EXPECT_EQ(s.obw_3[k], 42);
    EXPECT_EQ(s.c_hb3[k], 12);
    EXPECT_EQ(s.l_hb3[k], 12);
    EXPECT_EQ(s.m_hb3[k], 13);
    EXPECT_EQ(s.c_hc3[k], 11);
    EXPECT_EQ(s.l_hc3[k], 1);
    EXPECT_EQ(s.m_hc3[k], 5);
}

// Relies on a new state starting at zero; both derived and catalogue fields are sampled.
void oczekuj_pustego(const Stan& s, size_t k) {
    EXPECT_EQ(s.bok_a3[k], 0);
    EXPECT_EQ(s.bok_a13[k], 0);
    EXPECT_EQ(s.ha_3[k], 0);
    EXPECT_EQ(s.pole_3[k], 0);
    EXPECT_EQ(s.obw_3[k], 0);
    EXPECT_EQ(s.m_hc3[k], 0);
}

// podstaw_wartosci: slot argument and the triangle slot it fills.
struct Slot {
    // Only 1 reaches slot 1; the other arguments listed below fall to slot 0.
    int32_t argument;
    size_t wypelniony;
};

std::ostream& operator<<(std::ostream& os, const Slot& s) { return os << "slot argument " << s.argument; }

class PodstawWartosci : public ::testing::TestWithParam<Slot> {};

TEST_P(PodstawWartosci, KopiujeDoSwojegoSlotu) {
    auto s = wyprowadzony_7();
    dreiecke::podstaw_wartosci(*s, GetParam().argument);
    oczekuj_trojkata_7(*s, GetParam().wypelniony);
    // With two slots, 1 - k is the other one, which the copy must leave alone.
    oczekuj_pustego(*s, 1 - GetParam().wypelniony);
}

INSTANTIATE_TEST_SUITE_P(Sloty, PodstawWartosci,
                         ::testing::Values(Slot{0, 0}, Slot{1, 1}, Slot{2, 0}, Slot{7, 0}),
                         [](const auto& info) { return "slot" + std::to_string(info.param.argument); });

// Target slot 0 and source index 7 differ on purpose, so confusing them would miss a1 = 35.
TEST(PodstawWartosciZrodlo, KatalogZIndeksuNumer2NieZeSlotu) {
    auto s = wyprowadzony_7();
    s->numer_2 = 7;  // triangle 8, derived into slot 0
    dreiecke::oblicz_boki_wys(*s, 0);
    dreiecke::podstaw_wartosci_zrodlo(*s, 0);
    EXPECT_EQ(s->bok_a13[0], 35);
    EXPECT_EQ(s->bok_a23[0], 9);
    EXPECT_EQ(s->bok_b3[0], 37);
    EXPECT_EQ(s->pole_3[0], 264);
    EXPECT_EQ(s->obw_3[0], 96);
}

// The area is set by hand to show that it is copied, not recomputed from the sides.
TEST(PodstawWartosciZrodlo, PoleZDerywacjiPoObcieciu) {
    auto s = wyprowadzony_7();
    s->pole = 84.0;
    dreiecke::podstaw_wartosci_zrodlo(*s, 1);
    EXPECT_EQ(s->pole_3[1], 84);
    s->pole = -7.9;  // truncation toward zero, never from a catalogue but defined
    dreiecke::podstaw_wartosci_zrodlo(*s, 1);
    EXPECT_EQ(s->pole_3[1], -7);
}

TEST(PodstawWartosciZrodlo, SlotIIndeksPozaRekordemBezSkutkow) {
    auto s = wyprowadzony_7();
    // Here 2 is rejected, whereas podstaw_wartosci sends it to slot 0; a negative argument is
    // ignored by both.
    dreiecke::podstaw_wartosci_zrodlo(*s, -1);
    dreiecke::podstaw_wartosci_zrodlo(*s, 2);
    dreiecke::podstaw_wartosci(*s, -3);
    oczekuj_pustego(*s, 0);
    oczekuj_pustego(*s, 1);
    // A source index outside the catalogue copies the derived values and no catalogue entries.
    s->numer_2 = 5000;
    dreiecke::podstaw_wartosci_zrodlo(*s, 0);
    EXPECT_EQ(s->bok_a3[0], 14);
    EXPECT_EQ(s->bok_a13[0], 0);
    EXPECT_EQ(s->ha_3[0], 0);
}

// The sum 6000000000 exceeds 32 bits and would wrap to 1705032704, a believable but wrong
// perimeter.
TEST(PodstawWartosciZrodlo, ObwodPozaZakresemZatrzymanyNaGranicy) {
    auto s = wyprowadzony_7();
    s->bok_a = s->bok_b = s->bok_c = 2000000000;
    dreiecke::podstaw_wartosci_zrodlo(*s, 0);
    EXPECT_EQ(s->obw_3[0], 2147483647);
    s->bok_a = s->bok_b = s->bok_c = -2000000000;
    dreiecke::podstaw_wartosci_zrodlo(*s, 0);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(s->obw_3[0], -2147483647 - 1);
}

}  // namespace
