// The random part of a temporary name: "." and 8 letters or digits, never
// the same twice in a batch's worth, every character as likely as the next,
// so that nobody gains by guessing the likelier ones.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "zapis/zapis_atomowy_system.h"

namespace {

namespace za = dreiecke::zapis_atomowy;

TEST(LosowyPrzyrostek, ZnakiRownoPrawdopodobne) {
    const std::string znaki = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int NA_ZNAK = 1000;   // expected count of each character
    const int przyrostki = NA_ZNAK * static_cast<int>(znaki.size()) / 8;
    std::set<std::string> rozne;
    std::map<char, int> liczby;
    for (int i = 0; i < przyrostki; ++i) {
        const std::string p = za::losowy_przyrostek();
        ASSERT_EQ(p.size(), 9u) << p;
        ASSERT_EQ(p[0], '.') << p;
        for (const char c : p.substr(1)) {
            ASSERT_NE(znaki.find(c), std::string::npos) << "in " << p;
            ++liczby[c];
        }
        rozne.insert(p);
    }
    EXPECT_EQ(rozne.size(), static_cast<std::size_t>(przyrostki)) << "a suffix came twice";
    // About 32 either way is one standard deviation; a character favoured by
    // a fifth, as a plain remainder of a byte favours the first eight, lies
    // six of them out.
    for (const char c : znaki) {
        EXPECT_GT(liczby[c], NA_ZNAK - 180) << c;
        EXPECT_LT(liczby[c], NA_ZNAK + 180) << c;
    }
}

}  // namespace
