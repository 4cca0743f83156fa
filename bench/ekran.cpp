// What reaches the terminal per screen update: bytes and writes of an update
// of the list page in place, of a full redraw, and of whole key cycles (the
// list page and the menu that follows it, flushed once before the menu reads
// its next key). The counters are the result; the times only show that
// nothing is slow.
//
// The keys come through a pseudo-terminal, so the console runs as it does for
// a user: on a terminal of its own.
//
// Goals: an update in place derives nothing; N or F on the same page is one
// write of at most 40 bytes; a page change is one write of at most the bytes
// of a full redraw; a selection key (1, 2, 3) at most 60 bytes.
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <benchmark/benchmark.h>

#include "ekrany/lista.h"
#include "ekrany/menu_wyboru.h"
#include "katalog/odczyt.h"
#include "katalog/stan.h"
#include "terminal/konsola_posix.h"

namespace {

using namespace dreiecke;

// Counts what would reach the terminal.
class Licznik : public Wyjscie {
public:
    void zapisz(std::string_view bajty) override {
        ++zapisy;
        this->bajty += bajty.size();
        najwiekszy = std::max(najwiekszy, bajty.size());
    }
    void zeruj() { zapisy = bajty = najwiekszy = 0; }

    std::size_t zapisy = 0;
    std::size_t bajty = 0;
    std::size_t najwiekszy = 0;
};

// The shipped catalogue: Daten/ in the working folder, else beside this file's folder.
std::unique_ptr<Stan> stan_z_katalogiem() {
    auto s = std::make_unique<Stan>();
    std::filesystem::path folder = "Daten";
    if (!std::filesystem::exists(folder))
        folder = std::filesystem::path(__FILE__).parent_path().parent_path() / "Daten";
    odczyt_zbiorow_a1_a2_ha(*s, folder.string());
    if (s->bok_a1[0] == 0) throw std::runtime_error("catalogue not found: run from the source tree");
    s->prawdaa = true;
    s->numer = 1;
    s->indeks = 1;
    s->numer_3 = 0;
    s->pamiec_1 = s->pamiec_2 = s->pamiec_3 = -1;
    return s;
}

// A pseudo-terminal of 120 x 30: the console reads keys from its slave side,
// the benchmark types them into the master side.
class Terminal {
public:
    Terminal() {
        winsize okno{};
        okno.ws_col = 120;
        okno.ws_row = 30;
        if (::openpty(&master_, &slave_, nullptr, nullptr, &okno) != 0) throw std::runtime_error("openpty");
        // Raw from the start, so that a key typed before the console's first
        // read is not held back in a line.
        termios t{};
        ::tcgetattr(slave_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(slave_, TCSANOW, &t);
    }
    ~Terminal() {
        ::close(master_);
        ::close(slave_);
    }
    int fd() const { return slave_; }
    void wpisz(char klawisz) const {
        if (::write(master_, &klawisz, 1) != 1) throw std::runtime_error("write");
    }

private:
    int master_ = -1;
    int slave_ = -1;
};

void podsumuj(benchmark::State& stan, const Licznik& l, std::size_t operacje) {
    const double n = static_cast<double>(std::max<std::size_t>(operacje, 1));
    stan.counters["bajty/operacje"] = static_cast<double>(l.bajty) / n;
    stan.counters["zapisy/operacje"] = static_cast<double>(l.zapisy) / n;
    stan.counters["najwiekszy_zapis"] = static_cast<double>(l.najwiekszy);
}

// The current triangle moves inside page 1; each update is sent as before a key read.
void AktualizacjaWMiejscu(benchmark::State& stan) {
    auto s = stan_z_katalogiem();
    Terminal t;
    Licznik l;
    KonsolaPosix k(t.fd(), l, true);
    wyswietl_liste(*s, k);
    k.wyslij();
    l.zeruj();

    std::size_t operacje = 0, wyliczenia = 0;
    for (auto _ : stan) {
        // A derivation would overwrite these.
        s->bok_a = -1;
        s->wiersz = -1;
        s->numer = s->numer % 5 + 1;
        wyswietl_liste(*s, k);
        k.wyslij();
        if (s->bok_a != -1 || s->wiersz != -1) ++wyliczenia;
        ++operacje;
    }
    podsumuj(stan, l, operacje);
    stan.counters["wyliczenia/operacje"] = static_cast<double>(wyliczenia) / static_cast<double>(operacje);
    stan.SetLabel("cel: 1 zapis, 0 wyliczen");
}
BENCHMARK(AktualizacjaWMiejscu);

// The page with its menu drawn whole every time (pages 1 and 2 in turn, B
// without a selection as the key that changes nothing): the measure a page
// change is held against.
void PelnePrzerysowanie(benchmark::State& stan) {
    auto s = stan_z_katalogiem();
    Terminal t;
    Licznik l;
    KonsolaPosix k(t.fd(), l, true);

    std::size_t operacje = 0;
    for (auto _ : stan) {
        s->numer = s->numer == 1 ? 6 : 1;
        s->indeks = 1;
        t.wpisz('b');
        wyswietl_liste(*s, k);
        MENU_1(*s, k);
        ++operacje;
    }
    podsumuj(stan, l, operacje);
    stan.SetLabel("cel: 1 zapis");
}
BENCHMARK(PelnePrzerysowanie);

// The whole screen sent again from the model (Ctrl+L, a resize, a continue):
// the list page with its menu.
void PelneOdswiezenie(benchmark::State& stan) {
    auto s = stan_z_katalogiem();
    Terminal t;
    Licznik l;
    KonsolaPosix k(t.fd(), l, true);
    t.wpisz('b');
    wyswietl_liste(*s, k);
    MENU_1(*s, k);
    l.zeruj();

    std::size_t operacje = 0;
    for (auto _ : stan) {
        k.odswiez();
        ++operacje;
    }
    podsumuj(stan, l, operacje);
    stan.SetLabel("cel: 1 zapis");
}
BENCHMARK(PelneOdswiezenie);

// One key cycle as the user sees it: the key typed, the list page drawn (in
// place or whole) and the menu written again, all sent before the menu reads
// the next key. start prepares the state, klawisz gives the key for the state
// the last one left.
void cykl(benchmark::State& stan, const std::function<void(Stan&)>& start,
          const std::function<char(const Stan&)>& klawisz, const char* cel) {
    auto s = stan_z_katalogiem();
    start(*s);
    Terminal t;
    Licznik l;
    KonsolaPosix k(t.fd(), l, true);
    wyswietl_liste(*s, k);
    t.wpisz(klawisz(*s));
    MENU_1(*s, k);
    l.zeruj();

    std::size_t operacje = 0;
    for (auto _ : stan) {
        t.wpisz(klawisz(*s));
        wyswietl_liste(*s, k);
        MENU_1(*s, k);
        ++operacje;
    }
    podsumuj(stan, l, operacje);
    stan.SetLabel(cel);
}

void bez_zmian(Stan&) {}

// N and F in turn on page 1.
void CyklNFNaStronie(benchmark::State& stan) {
    cykl(stan, bez_zmian, [](const Stan& s) { return s.numer == 1 ? 'n' : 'f'; },
         "cel: 1 zapis, najwyzej 40 bajtow");
}
BENCHMARK(CyklNFNaStronie);

// N from 5 to 6 and F back: every key changes the page.
void CyklZmianaStrony(benchmark::State& stan) {
    cykl(stan, [](Stan& s) { s.numer = 5; }, [](const Stan& s) { return s.numer == 5 ? 'n' : 'f'; },
         "cel: 1 zapis, najwyzej tyle co pelne przerysowanie");
}
BENCHMARK(CyklZmianaStrony);

// The selection key 1: sets and clears selection 1 in turn.
void CyklWyboru1(benchmark::State& stan) {
    cykl(stan, bez_zmian, [](const Stan&) { return '1'; }, "cel: 1 zapis, najwyzej 60 bajtow");
}
BENCHMARK(CyklWyboru1);

// The selection key 3: sets and clears selection 3 in turn.
void CyklWyboru3(benchmark::State& stan) {
    cykl(stan, bez_zmian, [](const Stan&) { return '3'; }, "cel: 1 zapis, najwyzej 60 bajtow");
}
BENCHMARK(CyklWyboru3);

// The selection key 3 with selections 1 and 2 set on other triangles: their
// lines and marks are hidden and shown again, three selection lines and three
// marks change at once.
void CyklWyboru3ZWyborami1I2(benchmark::State& stan) {
    cykl(
        stan,
        [](Stan& s) {
            s.pamiec_1 = 1;
            s.pamiec_2 = 2;
            s.numer = 3;
        },
        [](const Stan&) { return '3'; }, "trzy wiersze wyboru naraz");
}
BENCHMARK(CyklWyboru3ZWyborami1I2);

}  // namespace

BENCHMARK_MAIN();
