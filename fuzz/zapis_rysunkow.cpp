// The .zir and .svg writers over random selections: a pair of triangles, or
// one triangle with three upper bases anywhere in 32 bits, prepared as the
// commands prepare them, and the pictures of each step of the construction.
// Every text must be well-formed (tags balanced and closed, attributes
// quoted) and hold only finite numbers; a picture no -0.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "export/eksport_wyboru.h"
#include "export/opis_figury.h"
#include "export/rysunek_kroku.h"
#include "export/zapis_svg.h"
#include "export/zapis_zir.h"
#include "katalog/wbudowany.h"

namespace {

void porazka(const char* co, const std::string& tekst) {
    fprintf(stderr, "%s\n%s\n", co, tekst.c_str());
    abort();
}

// Tags nest and close; the prolog and self-closing tags stand alone.
void sprawdz_xml(const std::string& t) {
    std::vector<std::string> otwarte;
    size_t p = 0;
    while ((p = t.find('<', p)) != std::string::npos) {
        const size_t k = t.find('>', p);
        if (k == std::string::npos) porazka("unclosed tag", t);
        const std::string tag = t.substr(p + 1, k - p - 1);
        if (tag.empty()) porazka("empty tag", t);
        if (tag.find('<') != std::string::npos) porazka("'<' inside a tag", t);
        size_t cudzyslowy = 0;
        for (char z : tag) cudzyslowy += z == '"';
        if (cudzyslowy % 2) porazka("unbalanced quotes", t);
        if (tag[0] == '?') {
            if (tag.back() != '?') porazka("bad prolog", t);
        } else if (tag[0] == '/') {
            if (otwarte.empty() || otwarte.back() != tag.substr(1)) porazka("mismatched end tag", t);
            otwarte.pop_back();
        } else if (tag.back() != '/') {
            otwarte.push_back(tag.substr(0, tag.find(' ')));
        }
        p = k + 1;
    }
    if (!otwarte.empty()) porazka("unclosed element", t);
    // Text between tags holds no stray markup: '&' only as an entity.
    for (size_t a = t.find('&'); a != std::string::npos; a = t.find('&', a + 1))
        if (t.compare(a, 4, "&lt;") && t.compare(a, 4, "&gt;") && t.compare(a, 5, "&amp;") && t.compare(a, 6, "&quot;"))
            porazka("bare '&'", t);
}

// Every attribute value that starts like a number reads as a finite one; the
// picture's numbers never read -0.
void sprawdz_liczby(const std::string& t, bool svg) {
    for (size_t p = t.find('"'); p != std::string::npos; p = t.find('"', p + 1)) {
        const size_t k = t.find('"', p + 1);
        if (k == std::string::npos) break;
        const std::string wartosc = t.substr(p + 1, k - p - 1);
        p = k;
        if (wartosc.find("nan") != std::string::npos || wartosc.find("inf") != std::string::npos)
            porazka("nan or inf", t);
        const char* s = wartosc.c_str();
        while (*s) {
            if ((*s == '-' && s[1] >= '0' && s[1] <= '9') || (*s >= '0' && *s <= '9')) {
                char* koniec = nullptr;
                const double v = std::strtod(s, &koniec);
                if (!std::isfinite(v)) porazka("number not finite", t);
                if (svg && v == 0 && *s == '-') porazka("-0 in the picture", t);
                s = koniec;
            } else {
                ++s;
            }
        }
    }
}

int32_t int32(const uint8_t*& d, size_t& n) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v = (v << 8) | (n ? *d : 0);
        if (n) ++d, --n;
    }
    return static_cast<int32_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    static const std::unique_ptr<dreiecke::Stan> wzor = [] {
        auto s = std::make_unique<dreiecke::Stan>();
        dreiecke::wczytaj_wbudowany(*s);
        return s;
    }();
    auto s = std::make_unique<dreiecke::Stan>(*wzor);
    namespace r = dreiecke::rysunek;
    const auto numer = [&](int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) % dreiecke::LICZBA_TROJKATOW) + 1; };
    const bool para = rozmiar > 0 && (dane[0] & 1);
    std::vector<r::Konstrukcja> opisy;
    if (para) {
        ++dane, --rozmiar;
        const int32_t n = numer(int32(dane, rozmiar));
        const int32_t m = numer(int32(dane, rozmiar));
        dreiecke::przygotuj_pare(*s, n, m);
        opisy.push_back(r::opis_2_trojk(*s));
    } else {
        if (rozmiar) ++dane, --rozmiar;
        const int32_t n = numer(int32(dane, rozmiar));
        std::array<int32_t, 3> g{};
        for (int32_t& v : g) v = int32(dane, rozmiar);
        dreiecke::przygotuj_jeden(*s, n, g);
        opisy.push_back(r::opis_trojk_trap(*s));
        opisy.push_back(r::opis_trap(*s));
        opisy.push_back(r::opis_rownol(*s));
    }
    for (const r::Konstrukcja& k : opisy) {
        const std::string zir = r::jako_zir(k);
        const std::string svg = r::jako_svg(k);
        sprawdz_xml(zir);
        sprawdz_xml(svg);
        sprawdz_liczby(zir, false);
        sprawdz_liczby(svg, true);
        const auto kroki = r::kroki_rysunku(k, [](const std::string& n, int64_t v) { return n + " = " + std::to_string(v); });
        for (size_t ile = 1; ile <= kroki.size(); ++ile) {
            const std::string krok = r::jako_svg(r::rozmiesc_kroki(k, kroki, ile, {}));
            sprawdz_xml(krok);
            sprawdz_liczby(krok, true);
        }
    }
    return 0;
}
