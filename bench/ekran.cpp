// What reaches the terminal per screen update: bytes and writes of an update
// of the list page in place, of a full redraw, and of a whole key cycle (the
// list page and the menu that follows it). The counters are the result; the
// times only show that nothing is slow.
//
// Goals: an update in place derives nothing and writes only the five number
// entries, in one write of at most 100 bytes; a full redraw is one write.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <benchmark/benchmark.h>

#include "katalog/odczyt.h"
#include "katalog/stan.h"
#include "terminal/konsola_posix.h"
#include "ekrany/lista.h"
#include "ekrany/menu_wyboru.h"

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

class Urzadzenie {
public:
    Urzadzenie() : fd_(::open("/dev/null", O_RDONLY | O_CLOEXEC)) {}
    ~Urzadzenie() { ::close(fd_); }
    int fd() const { return fd_; }

private:
    int fd_;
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
    Urzadzenie nic;
    Licznik l;
    KonsolaPosix k(nic.fd(), l, true);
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
    stan.SetLabel("cel: 1 zapis, najwyzej 100 bajtow, 0 wyliczen");
}
BENCHMARK(AktualizacjaWMiejscu);

// The page changes every time: the whole page is cleared and drawn again.
void PelnePrzerysowanie(benchmark::State& stan) {
    auto s = stan_z_katalogiem();
    Urzadzenie nic;
    Licznik l;
    KonsolaPosix k(nic.fd(), l, true);

    std::size_t operacje = 0;
    for (auto _ : stan) {
        s->numer = s->numer == 1 ? 6 : 1;
        wyswietl_liste(*s, k);
        k.wyslij();
        ++operacje;
    }
    podsumuj(stan, l, operacje);
    stan.SetLabel("cel: 1 zapis");
}
BENCHMARK(PelnePrzerysowanie);

// The key cycle as the user sees it: N or F moves the star inside the page,
// the list page is updated in place and the menu written again, all flushed
// once before the menu reads its key.
void CyklKlawiszaWMiejscu(benchmark::State& stan) {
    auto s = stan_z_katalogiem();
    int potok[2];
    if (::pipe2(potok, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    Licznik l;
    {
        KonsolaPosix k(potok[0], l, true);
        wyswietl_liste(*s, k);
        const char pierwszy = 'n';
        if (::write(potok[1], &pierwszy, 1) != 1) throw std::runtime_error("write");
        MENU_1(*s, k);
        l.zeruj();

        std::size_t operacje = 0;
        for (auto _ : stan) {
            const char klawisz = s->numer == 1 ? 'n' : 'f';
            if (::write(potok[1], &klawisz, 1) != 1) throw std::runtime_error("write");
            wyswietl_liste(*s, k);
            MENU_1(*s, k);
            ++operacje;
        }
        podsumuj(stan, l, operacje);
        stan.SetLabel("lista w miejscu i menu");
    }
    ::close(potok[0]);
    ::close(potok[1]);
}
BENCHMARK(CyklKlawiszaWMiejscu);

}  // namespace

BENCHMARK_MAIN();
