// What the page's pictures look like on the screen, and the files of an
// answer, for the tests of the picture entry points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <string>
#include <utility>
#include <vector>

struct Pudelko {
    int breite, hoehe, schrift;
    std::string pola() const {
        return "breite=" + std::to_string(breite) + "\nhoehe=" + std::to_string(hoehe) + "\nschrift=" +
               std::to_string(schrift) + "\n";
    }
};

// What a picture looks like on the screen when it is shown breite pixels wide.
struct NaEkranie {
    double wysokosc = 0;              // pixels
    double najmniejsze_pismo = 1e9;   // pixels
    size_t napisy = 0;
    bool uwaga = false;               // a figure left out, with its note
};

inline NaEkranie na_ekranie(const std::string& svg, double breite) {
    NaEkranie e;
    std::smatch m;
    if (!std::regex_search(svg, m, std::regex(R"re(viewBox="\S+ \S+ (\S+) (\S+)")re"))) {
        ADD_FAILURE() << "no viewBox: " << svg.substr(0, 300);
        return e;
    }
    const double piksele = breite / std::stod(m[1]);
    e.wysokosc = std::stod(m[2]) * piksele;
    const std::regex pismo(R"re(font-size="([^"]+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pismo); it != std::sregex_iterator(); ++it) {
        e.najmniejsze_pismo = std::min(e.najmniejsze_pismo, std::stod((*it)[1]) * piksele);
        ++e.napisy;
    }
    e.uwaga = svg.find("nicht gezeichnet") != std::string::npos;
    return e;
}

// The files of an answer in the page's layout: name and bytes, lengths first.
inline std::vector<std::pair<std::string, std::string>> pliki(const std::string& t) {
    std::vector<std::pair<std::string, std::string>> wynik;
    size_t i = 0;
    const auto dlugosc = [&t, &i] {
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) n |= static_cast<uint32_t>(static_cast<unsigned char>(t[i + k])) << (8 * k);
        i += 4;
        return n;
    };
    while (i < t.size()) {
        const uint32_t dn = dlugosc();
        std::string nazwa = t.substr(i, dn);
        i += dn;
        const uint32_t dt = dlugosc();
        wynik.emplace_back(std::move(nazwa), t.substr(i, dt));
        i += dt;
    }
    return wynik;
}

// Drawn for the box: labels at least its size, no higher than it, every figure drawn.
inline void sprawdz(const std::string& svg, const Pudelko& p, const std::string& co) {
    const NaEkranie e = na_ekranie(svg, p.breite);
    EXPECT_GT(e.napisy, 0u) << co;
    // Six significant digits in the file: a hair's tolerance.
    EXPECT_GE(e.najmniejsze_pismo, p.schrift * 0.999) << co;
    EXPECT_LE(e.wysokosc, p.hoehe * 1.001) << co;
    EXPECT_FALSE(e.uwaga) << co;
}
