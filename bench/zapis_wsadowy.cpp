// The command line's `trapez` over all 973 triangles (2,919 construction
// files) saved safely, against copying the same bytes into the same number
// of files and syncing the file system once, in the same run. Goal: the
// batch within twice the copy; TrapezWsadem's counter `krotnosc` is the
// batch's time over the copy's, both measured in every round, one after the
// other, so that a load on the machine weighs on both alike.
//
// Four measures: the batch (ZapisWsadowy, as `trapez` saves now), the same
// files saved one by one (each with its own flushes, as the menus save), the
// copy, and the building of the contents alone, which the batch includes and
// the copy does not. The folders are made in the working folder, so that the disk is
// the one the user writes to, not a memory file system; DREIECKE_BENCH_FOLDER
// names another place.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "ekrany/zapis_plikow.h"
#include "wspolne/folder_roboczy.h"
#include "katalog/stan.h"
#include "katalog/wbudowany.h"

namespace {

using namespace dreiecke;
namespace fs = std::filesystem;

fs::path baza_folderow() {
    const char* gdzie = std::getenv("DREIECKE_BENCH_FOLDER");
    return gdzie ? fs::path(gdzie) : fs::current_path();
}

std::vector<Grupa> wszystkie_grupy() {
    std::vector<Grupa> grupy;
    for (int32_t n = 1; n <= LICZBA_TROJKATOW; ++n) grupy.push_back({n, {10, 20, 4}});
    return grupy;
}

Stan stan_do(const fs::path& folder) {
    Stan s;
    wczytaj_wbudowany(s);
    s.folder_zapisu = folder.string();
    return s;
}

void sprawdz(const Zapisane& pliki) {
    if (pliki.size() != 3 * static_cast<std::size_t>(LICZBA_TROJKATOW)) throw std::runtime_error("not 2919 files");
    for (const ZapisanyPlik& p : pliki)
        if (p.blad) throw std::runtime_error(*p.blad);
}

// A new, empty folder, as a first export into a new target folder is; the
// old one is removed and the file system synced, so that neither bleeds into
// the next measure.
class Rundy {
public:
    const fs::path& nowy_folder() {
        folder_.reset();
        folder_ = std::make_unique<testy::FolderRoboczy>(baza_folderow(), "dreiecke_bench_");
        const int fd = ::open(folder_->sciezka().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::syncfs(fd);
        ::close(fd);
        return folder_->sciezka();
    }

private:
    std::unique_ptr<testy::FolderRoboczy> folder_;
};

// The same, with the clock of the round stopped meanwhile.
const fs::path& nowy_folder(benchmark::State& stan, Rundy& rundy) {
    stan.PauseTiming();
    const fs::path& folder = rundy.nowy_folder();
    stan.ResumeTiming();
    return folder;
}

// The bytes of the batch's files, read once from a batch.
using Kopia = std::vector<std::pair<std::string, std::string>>;

Kopia pliki_wsadu() {
    const testy::FolderRoboczy zrodlo(baza_folderow(), "dreiecke_bench_");
    Stan s = stan_do(zrodlo.sciezka());
    sprawdz(eksportuj_grupy(s, wszystkie_grupy()));
    Kopia pliki;
    for (const fs::directory_entry& e : fs::directory_iterator(zrodlo.sciezka())) {
        std::string tresc;
        const int fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
        char bufor[65536];
        for (ssize_t n; (n = ::read(fd, bufor, sizeof bufor)) > 0;) tresc.append(bufor, static_cast<std::size_t>(n));
        ::close(fd);
        pliki.emplace_back(e.path().filename().string(), std::move(tresc));
    }
    return pliki;
}

// The floor: the files written as a plain copy does (create, write, close)
// into cel, and the file system synced once.
void kopiuj(const Kopia& pliki, const fs::path& cel) {
    for (const auto& [nazwa, tresc] : pliki) {
        const int fd = ::open((cel / nazwa).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0 || ::write(fd, tresc.data(), tresc.size()) != static_cast<ssize_t>(tresc.size()))
            throw std::runtime_error("copy failed");
        ::close(fd);
    }
    const int folder = ::open(cel.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::syncfs(folder);
    ::close(folder);
}

using Zegar = std::chrono::steady_clock;
double sekundy_od(Zegar::time_point od) { return std::chrono::duration<double>(Zegar::now() - od).count(); }

void TrapezWsadem(benchmark::State& stan) {
    Stan s = stan_do({});
    const std::vector<Grupa> grupy = wszystkie_grupy();
    const Kopia kopia = pliki_wsadu();
    Rundy rundy;
    double wsad = 0, podloga = 0;
    for (auto _ : stan) {
        s.folder_zapisu = nowy_folder(stan, rundy).string();
        const Zegar::time_point start = Zegar::now();
        sprawdz(eksportuj_grupy(s, grupy));
        wsad += sekundy_od(start);
        stan.PauseTiming();
        const fs::path& cel = rundy.nowy_folder();
        const Zegar::time_point start_kopii = Zegar::now();
        kopiuj(kopia, cel);
        podloga += sekundy_od(start_kopii);
        stan.ResumeTiming();
    }
    stan.counters["pliki"] = 3.0 * LICZBA_TROJKATOW;
    stan.counters["podloga_ms"] = 1000 * podloga / static_cast<double>(stan.iterations());
    stan.counters["krotnosc"] = wsad / podloga;
}
BENCHMARK(TrapezWsadem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The part of the batch that is no saving: the contents of the 2,919 files,
// built as the writers build them.
void TrapezTylkoTresci(benchmark::State& stan) {
    Stan s = stan_do({});
    const std::vector<Grupa> grupy = wszystkie_grupy();
    for (auto _ : stan) {
        std::size_t bajty = 0;
        for (const Grupa& g : grupy) {
            przygotuj_jeden(s, g.n, g.g);
            bajty += tresc_trojk_trap(s).size() + tresc_trap(s).size() + tresc_rownol(s).size();
        }
        benchmark::DoNotOptimize(bajty);
    }
}
BENCHMARK(TrapezTylkoTresci)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// How `trapez` saved before the batch: each file on its own, as the menus do.
void TrapezPojedynczo(benchmark::State& stan) {
    Stan s = stan_do({});
    const std::vector<Grupa> grupy = wszystkie_grupy();
    Rundy rundy;
    for (auto _ : stan) {
        s.folder_zapisu = nowy_folder(stan, rundy).string();
        Zapisane wszystkie;
        for (const Grupa& g : grupy) {
            Zapisane pliki = eksportuj_jeden(s, g.n, g.g);
            wszystkie.insert(wszystkie.end(), pliki.begin(), pliki.end());
        }
        sprawdz(wszystkie);
    }
    stan.counters["pliki"] = 3.0 * LICZBA_TROJKATOW;
}
BENCHMARK(TrapezPojedynczo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The floor alone: the same files' bytes copied and the file system synced once.
void KopiaISync(benchmark::State& stan) {
    const Kopia pliki = pliki_wsadu();
    Rundy rundy;
    for (auto _ : stan) kopiuj(pliki, nowy_folder(stan, rundy));
    stan.counters["pliki"] = static_cast<double>(pliki.size());
}
BENCHMARK(KopiaISync)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
