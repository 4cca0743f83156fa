#include "terminal/ekran_model.h"

#include <algorithm>

namespace dreiecke {

namespace {

// A cell whose content on the terminal is not known: never equal to a wanted one.
constexpr char32_t NIEZNANA = 0xFFFFFFFF;
constexpr char32_t TROJKAT = 30;
constexpr char32_t ZAMIENNIK = '?';
constexpr char CZYSC[] = "\x1b[2J";
constexpr char ATRYBUTY_DOMYSLNE[] = "\x1b[0m";

// A character that takes exactly one cell on every terminal: Latin, Greek,
// Cyrillic, punctuation, arrows, mathematical signs, box drawing and shapes
// (the German texts and their signs all are). Anything else, a combining mark,
// a format character, a wide character, a C1 control, is shown as '?', so the
// terminal's cursor never parts from the model's.
bool jedna_komorka(char32_t z) {
    struct Zakres {
        char32_t od, do_;
    };
    static constexpr Zakres ZAKRESY[] = {
        {0x20, 0x7E},     {0xA0, 0x2FF},    {0x370, 0x482},   {0x48A, 0x52F},   {0x1E00, 0x1FFF},
        {0x2010, 0x2027}, {0x2030, 0x205E}, {0x2070, 0x209F}, {0x20A0, 0x20CF}, {0x2100, 0x2328},
        {0x232B, 0x25FF},
    };
    for (const Zakres& r : ZAKRESY)
        if (z >= r.od && z <= r.do_) return true;
    return false;
}

// The smallest code point that needs n continuation bytes: anything below it
// came in an overlong form, which could smuggle in a control byte.
constexpr char32_t NAJMNIEJSZY[] = {0, 0x80, 0x800, 0x10000};

std::string liczba(int n) { return std::to_string(n); }

std::size_t cyfry(int n) { return n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : liczba(n).size(); }

// Cursor forward on the same row: ESC [ n C, the count left out for 1.
std::size_t koszt_w_prawo(int o) { return o == 1 ? 3 : 3 + cyfry(o); }

// The length of a relative move by o cells (see wzgledny).
std::size_t dlugosc_wzglednego(int o) {
    if (o == 0) return 0;
    return koszt_w_prawo(o > 0 ? o : -o);
}

// A relative move by o cells: ESC [ n and the letter for the direction (the
// count left out for 1), nothing for 0.
void wzgledny(std::string& wy, int o, char naprzod, char wstecz) {
    if (o == 0) return;
    const int n = o > 0 ? o : -o;
    wy += "\x1b[";
    if (n != 1) wy += liczba(n);
    wy += o > 0 ? naprzod : wstecz;
}

// Writes cursor moves, choosing the shortest of an absolute and relative ones
// (the first of equal lengths). The lengths are compared before anything is
// written: a screen is a hundred moves and more.
struct Pisarz {
    std::string wy;
    int k = 0;   // the terminal's cursor, 1-based; 0: not known
    int w = 0;

    void idz(int kolumna, int wiersz) {
        if (k == kolumna && w == wiersz) return;
        enum { bezwzgledny, w_wierszu, od_poczatku } ruch = bezwzgledny;
        if (k > 0 && w > 0) {
            std::size_t najkrotszy = 4 + cyfry(wiersz) + cyfry(kolumna);
            const std::size_t pion = dlugosc_wzglednego(wiersz - w);
            if (const std::size_t d = pion + dlugosc_wzglednego(kolumna - k); d < najkrotszy) {
                ruch = w_wierszu;
                najkrotszy = d;
            }
            if (pion + 1 + dlugosc_wzglednego(kolumna - 1) < najkrotszy) ruch = od_poczatku;
        }
        if (ruch == bezwzgledny) {
            wy += "\x1b[";
            wy += liczba(wiersz);
            wy += ';';
            wy += liczba(kolumna);
            wy += 'H';
        } else {
            wzgledny(wy, wiersz - w, 'B', 'A');
            if (ruch == w_wierszu) {
                wzgledny(wy, kolumna - k, 'C', 'D');
            } else {
                wy += '\r';
                wzgledny(wy, kolumna - 1, 'C', 'D');
            }
        }
        k = kolumna;
        w = wiersz;
    }
};

}  // namespace

EkranModel::EkranModel(int kolumny, int wiersze, bool utf8)
    : kolumny_(std::max(kolumny, 1)),
      wiersze_(std::max(wiersze, 1)),
      utf8_(utf8),
      chciany_(static_cast<std::size_t>(kolumny_ * wiersze_), U' '),
      znany_(chciany_.size(), NIEZNANA) {}

void EkranModel::gotoxy(int kolumna, int wiersz) {
    // Beyond the grid only the cursor goes; text there is dropped.
    kursor_k_ = std::clamp(kolumna, 1, kolumny_ + 1);
    kursor_w_ = std::clamp(wiersz, 1, wiersze_ + 1);
}

void EkranModel::pisz_znak(char32_t z) {
    if (kursor_k_ <= kolumny_ && kursor_w_ <= wiersze_)
        chciany_[static_cast<std::size_t>((kursor_w_ - 1) * kolumny_ + (kursor_k_ - 1))] = z;
    if (kursor_k_ <= kolumny_) ++kursor_k_;
}

void EkranModel::pisz(std::string_view tekst) {
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (brakuje_ > 0) {
            if ((b & 0xC0) == 0x80) {
                zaczety_ = (zaczety_ << 6) | (b & 0x3F);
                ++dalszych_;
                if (--brakuje_ == 0)
                    pisz_znak(zaczety_ >= NAJMNIEJSZY[dalszych_] && jedna_komorka(zaczety_) ? zaczety_ : ZAMIENNIK);
                continue;
            }
            brakuje_ = 0;
            pisz_znak(ZAMIENNIK);   // a character cut short
        }
        if (b == TROJKAT) {
            pisz_znak(TROJKAT);
        } else if (b < 0x20 || b == 0x7F) {
            // A control byte would move the terminal's cursor behind our back.
            pisz_znak(ZAMIENNIK);
        } else if (b < 0x80 || !utf8_) {
            pisz_znak(b);
        } else if (b >= 0xC2 && b <= 0xDF) {
            zaczety_ = b & 0x1F;
            brakuje_ = 1;
            dalszych_ = 0;
        } else if (b >= 0xE0 && b <= 0xEF) {
            zaczety_ = b & 0x0F;
            brakuje_ = 2;
            dalszych_ = 0;
        } else if (b >= 0xF0 && b <= 0xF4) {
            zaczety_ = b & 0x07;
            brakuje_ = 3;
            dalszych_ = 0;
        } else {
            pisz_znak(ZAMIENNIK);
        }
    }
}

void EkranModel::czysc() {
    std::fill(chciany_.begin(), chciany_.end(), U' ');
    kursor_k_ = 1;
    kursor_w_ = 1;
}

void EkranModel::okno(int kolumny, int wiersze) {
    if (kolumny == okno_k_ && wiersze == okno_w_) return;
    okno_k_ = kolumny;
    okno_w_ = wiersze;
    // A terminal whose size changed has reflowed or cut what it showed.
    zapomnij();
}

void EkranModel::zapomnij() {
    std::fill(znany_.begin(), znany_.end(), NIEZNANA);
    znany_k_ = 0;
    znany_w_ = 0;
}

void EkranModel::przywroc(const Obraz& o) {
    if (o.komorki.size() == chciany_.size()) chciany_ = o.komorki;
    kursor_k_ = o.kursor_k;
    kursor_w_ = o.kursor_w;
}

std::size_t EkranModel::bajty_komorki(char32_t z) const {
    if (z == TROJKAT) return utf8_ ? 3 : 1;
    if (!utf8_ || z < 0x80) return 1;
    return z < 0x800 ? 2 : z < 0x10000 ? 3 : 4;
}

void EkranModel::dopisz_komorke(std::string& wy, char32_t z) const {
    if (z == TROJKAT) {
        wy += utf8_ ? "\xE2\x96\xB2" : "^";
    } else if (!utf8_ || z < 0x80) {
        wy += static_cast<char>(z);
    } else if (z < 0x800) {
        wy += static_cast<char>(0xC0 | (z >> 6));
        wy += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        wy += static_cast<char>(0xE0 | (z >> 12));
        wy += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        wy += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        wy += static_cast<char>(0xF0 | (z >> 18));
        wy += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        wy += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        wy += static_cast<char>(0x80 | (z & 0x3F));
    }
}

std::string EkranModel::komorka(int kolumna, int wiersz) const {
    std::string wy;
    if (kolumna < 1 || kolumna > kolumny_ || wiersz < 1 || wiersz > wiersze_) return wy;
    dopisz_komorke(wy, chciany_[static_cast<std::size_t>((wiersz - 1) * kolumny_ + (kolumna - 1))]);
    return wy;
}

int EkranModel::widoczne_kolumny() const { return okno_k_ > 0 ? std::min(kolumny_, okno_k_) : kolumny_; }

int EkranModel::widoczne_wiersze() const { return okno_w_ > 0 ? std::min(wiersze_, okno_w_) : wiersze_; }

void EkranModel::znany_jak_chciany() {
    const auto kolumny = static_cast<std::size_t>(widoczne_kolumny());
    const auto wiersze = static_cast<std::size_t>(widoczne_wiersze());
    const auto szerokosc = static_cast<std::size_t>(kolumny_);
    for (std::size_t w = 0; w < static_cast<std::size_t>(wiersze_); ++w) {
        const auto wiersz = static_cast<std::ptrdiff_t>(w * szerokosc);
        const auto widoczne = static_cast<std::ptrdiff_t>(w < wiersze ? kolumny : 0);
        std::copy(chciany_.begin() + wiersz, chciany_.begin() + wiersz + widoczne, znany_.begin() + wiersz);
        std::fill(znany_.begin() + wiersz + widoczne, znany_.begin() + wiersz + static_cast<std::ptrdiff_t>(szerokosc),
                  NIEZNANA);
    }
}

bool EkranModel::nic_nie_wiadomo() const {
    return std::all_of(znany_.begin(), znany_.end(), [](char32_t z) { return z == NIEZNANA; });
}

void EkranModel::wyczyszczony() { std::fill(znany_.begin(), znany_.end(), U' '); }

std::optional<EkranModel::Prostokat> EkranModel::zmieniony_prostokat() {
    std::optional<Prostokat> p;
    for (int w = 0; w < widoczne_wiersze(); ++w)
        for (int k = 0; k < widoczne_kolumny(); ++k) {
            const auto i = static_cast<std::size_t>(w * kolumny_ + k);
            if (chciany_[i] == znany_[i]) continue;
            if (!p) p = Prostokat{k + 1, k + 1, w + 1, w + 1};
            p->kolumna_od = std::min(p->kolumna_od, k + 1);
            p->kolumna_do = std::max(p->kolumna_do, k + 1);
            p->wiersz_do = w + 1;
        }
    znany_jak_chciany();
    return p;
}

char32_t EkranModel::znak(int kolumna, int wiersz) const {
    if (kolumna < 1 || kolumna > kolumny_ || wiersz < 1 || wiersz > wiersze_) return U' ';
    return chciany_[static_cast<std::size_t>((wiersz - 1) * kolumny_ + (kolumna - 1))];
}

std::string EkranModel::przebieg(const std::vector<char32_t>& znane) const {
    const int kolumny = widoczne_kolumny();
    const int wiersze = widoczne_wiersze();
    Pisarz p;
    p.k = znany_k_;
    p.w = znany_w_;
    for (int w = 0; w < wiersze; ++w) {
        const char32_t* chce = &chciany_[static_cast<std::size_t>(w * kolumny_)];
        const char32_t* jest = &znane[static_cast<std::size_t>(w * kolumny_)];
        // A row as it is needs nothing (most rows, once a page is on screen).
        if (std::equal(chce, chce + kolumny, jest)) continue;
        // From here on the row is to be blank.
        int tresc = kolumny;
        while (tresc > 0 && chce[tresc - 1] == U' ') --tresc;
        // The row's last changed cell, found at its first.
        int ostatnia = -1;
        int x = 0;
        while (x < kolumny) {
            if (chce[x] == jest[x]) {
                ++x;
                continue;
            }
            // A run of changed cells; unchanged cells between two runs are
            // written again when that is shorter than moving over them.
            const int od = x;
            if (ostatnia < 0) {
                ostatnia = kolumny - 1;
                while (chce[ostatnia] == jest[ostatnia]) --ostatnia;
            }
            if (od >= tresc && ostatnia - od + 1 > 3) {
                // Erasing to the end of the line is shorter than the blanks.
                p.idz(od + 1, w + 1);
                p.wy += "\x1b[K";
                break;
            }
            int koniec = x + 1;
            for (;;) {
                while (koniec < kolumny && chce[koniec] != jest[koniec]) ++koniec;
                int nastepna = koniec;
                std::size_t przerwa = 0;
                while (nastepna < kolumny && chce[nastepna] == jest[nastepna]) przerwa += bajty_komorki(chce[nastepna++]);
                if (nastepna >= kolumny || przerwa > koszt_w_prawo(nastepna - koniec)) break;
                koniec = nastepna;
            }
            p.idz(od + 1, w + 1);
            for (int i = od; i < koniec; ++i) dopisz_komorke(p.wy, chce[i]);
            // In the last column the terminal may hold the cursor there until
            // the next character: not known.
            p.k = koniec >= kolumny ? 0 : koniec + 1;
            x = koniec;
        }
    }
    const int granica_k = okno_k_ > 0 ? okno_k_ : kolumny_ + 1;
    const int granica_w = okno_w_ > 0 ? okno_w_ : wiersze_;
    p.idz(std::min(kursor_k_, granica_k), std::min(kursor_w_, granica_w));
    return p.wy;
}

std::string EkranModel::aktualizacja() {
    const bool od_zera = nic_nie_wiadomo();
    std::string wynik;
    if (!od_zera) wynik = przebieg(znany_);
    // From a cleared terminal, when that is shorter, and always when nothing is
    // known of what it shows (outside the grid too). Not worked out when the
    // changes are no longer than the clearing alone.
    if (od_zera || wynik.size() > sizeof CZYSC - 1) {
        const std::vector<char32_t> pusty(chciany_.size(), U' ');
        std::string od_nowa = CZYSC + przebieg(pusty);
        if (od_zera)
            wynik = ATRYBUTY_DOMYSLNE + std::move(od_nowa);
        else if (od_nowa.size() < wynik.size())
            wynik = std::move(od_nowa);
    }
    znany_jak_chciany();
    if (!wynik.empty()) {
        znany_k_ = std::min(kursor_k_, okno_k_ > 0 ? okno_k_ : kolumny_ + 1);
        znany_w_ = std::min(kursor_w_, okno_w_ > 0 ? okno_w_ : wiersze_);
    }
    return wynik;
}

std::string EkranModel::na_koniec() const {
    const int wiersz = okno_w_ > 0 ? std::min(wiersze_ + 1, okno_w_) : wiersze_ + 1;
    return ATRYBUTY_DOMYSLNE + std::string("\x1b[") + liczba(wiersz) + ";1H";
}

}  // namespace dreiecke
