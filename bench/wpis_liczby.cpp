// The number prompt fed from a pipe: 4 MiB of digits and Enter, as a script
// or a careless paste sends them, read by the console as the program reads
// it when standard input is no terminal. The bytes per second are the result.
//
// Goal: such an entry reads at pipe speed (hundreds of MB/s), not a system
// call or two per byte.
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <benchmark/benchmark.h>

#include "terminal/konsola_posix.h"

namespace {

using namespace dreiecke;

class BezWyjscia : public Wyjscie {
public:
    void zapisz(std::string_view) override {}
};

void WpisZPotoku(benchmark::State& stan) {
    const std::size_t cyfry = std::size_t{4} << 20;
    const std::string wejscie = std::string(cyfry, '9') + '\n';
    for (auto _ : stan) {
        int rury[2];
        if (::pipe(rury) != 0) throw std::runtime_error("pipe");
        // A writer of its own, as the pipe holds only a small part of the input.
        std::thread pisarz([&] {
            std::string_view reszta = wejscie;
            while (!reszta.empty()) {
                const ssize_t n = ::write(rury[1], reszta.data(), reszta.size());
                if (n <= 0) break;
                reszta.remove_prefix(static_cast<std::size_t>(n));
            }
            ::close(rury[1]);
        });
        BezWyjscia wy;
        {
            KonsolaPosix k(rury[0], wy, true);
            const Zdarzenie z = k.czekaj_na_wpis();
            if (z.rodzaj != Zdarzenie::Rodzaj::wpis || z.wpis.wartosc != std::numeric_limits<int32_t>::max())
                stan.SkipWithError("the entry did not read as the clamped number");
        }
        pisarz.join();
        ::close(rury[0]);
    }
    stan.SetBytesProcessed(static_cast<int64_t>(stan.iterations()) * static_cast<int64_t>(wejscie.size()));
}
BENCHMARK(WpisZPotoku)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
