// Byte streams through the console layer's reading of keys and number
// entries, fed from memory as a terminal would send them: keys parsed whole,
// each key into a number entry echoed into a screen model, and the same
// bytes read line by line as from a pipe. Checked: every key is a plain
// ASCII code or a special key, the echo never leaves the screen's grid, and
// every number read is the one a plain reading of the line gives, clamped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/ekran_model.h"
#include "terminal/klawisze_z_bajtow.h"
#include "terminal/konsola.h"
#include "terminal/wpis_liczby.h"

namespace {

using namespace dreiecke;

class ZPamieci : public ZrodloBajtow {
public:
    explicit ZPamieci(std::string_view bajty) : bajty_(bajty) {}
    int bajt(int) override {
        if (i_ >= bajty_.size()) return BAJT_KONIEC;
        return static_cast<unsigned char>(bajty_[i_++]);
    }

private:
    std::string_view bajty_;
    std::size_t i_ = 0;
};

void sprawdz(bool warunek) {
    if (!warunek) std::abort();
}

// The number at the start of a line by the plain rules: blanks, a sign,
// digits; beyond the 32-bit range its nearest limit.
std::optional<Wpis> wzorzec(std::string_view linia) {
    std::size_t i = 0;
    auto odstep = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; };
    while (i < linia.size() && odstep(linia[i])) ++i;
    if (i == linia.size()) return std::nullopt;
    bool ujemna = false;
    if (linia[i] == '+' || linia[i] == '-') ujemna = linia[i++] == '-';
    std::size_t cyfry = 0;
    int64_t wartosc = 0;
    for (; i < linia.size() && linia[i] >= '0' && linia[i] <= '9'; ++i, ++cyfry)
        wartosc = std::min<int64_t>(wartosc * 10 + (linia[i] - '0'), int64_t{1} << 40);
    if (cyfry == 0) return Wpis{Wpis::Rodzaj::nie_liczba, 0};
    if (ujemna) wartosc = -wartosc;
    wartosc = std::max<int64_t>(std::min<int64_t>(wartosc, 2147483647), -2147483648LL);
    return Wpis{Wpis::Rodzaj::liczba, static_cast<int32_t>(wartosc)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);

    // Keys, each into a number entry at the prompt's place.
    ZPamieci zrodlo(bajty);
    CzytnikKlawiszy czytnik(zrodlo);
    EkranModel ekran(117, 27, true);
    ekran.gotoxy(100, 14);   // where the prompt left the cursor
    std::optional<EdycjaWpisu> edycja;
    for (;;) {
        const int kod = czytnik.klawisz_od(czytnik.bajt(-1));
        sprawdz(kod == KONIEC_WEJSCIA || kod == KLAWISZ_SPECJALNY || (kod >= 0 && kod < 0x80));
        if (!edycja) edycja.emplace(ekran, 100, 14, true);
        const std::optional<Wpis> wpis = edycja->klawisz(kod);
        sprawdz(ekran.kursor_kolumna() >= 1 && ekran.kursor_kolumna() <= 118 && ekran.kursor_wiersz() == 14);
        if (kod == KONIEC_WEJSCIA) {
            sprawdz(wpis.has_value() && wpis->rodzaj == Wpis::Rodzaj::koniec);
            break;
        }
        if (wpis) edycja.reset();
    }
    for (int k = 1; k < 100; ++k) sprawdz(ekran.komorka(k, 14) == " ");   // the prompt's side untouched
    ekran.aktualizacja();

    // The same bytes as lines from a pipe.
    std::size_t od = 0;
    while (od < bajty.size()) {
        std::size_t koniec = bajty.find('\n', od);
        koniec = koniec == std::string_view::npos ? bajty.size() : koniec + 1;
        const std::string_view linia = bajty.substr(od, koniec - od);
        const std::optional<Wpis> w = wpis_z_wiersza(linia, false);
        const std::optional<Wpis> oczekiwany = wzorzec(linia);
        sprawdz(w.has_value() == oczekiwany.has_value());
        if (w) sprawdz(w->rodzaj == oczekiwany->rodzaj && w->wartosc == oczekiwany->wartosc);
        od = koniec;
    }
    return 0;
}
