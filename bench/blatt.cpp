// A worksheet of 30 tasks with their figures: the time to write it through
// the blatt command (draw, tasks, solutions, figures, HTML, safe save), and
// its size in bytes as a counter. The page count comes from printing it
// (tools/arbeitsblatt.sh prints with chromium; pdfinfo counts).
#include <filesystem>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "app/polecenie_blatt.h"
#include "katalog/wbudowany.h"

namespace {

void BM_Arbeitsblatt30(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "dreiecke_bench_blatt";
    fs::create_directories(folder);
    auto s = std::make_unique<dreiecke::Stan>();
    dreiecke::wczytaj_wbudowany(*s);
    s->folder_zapisu = folder.string();
    dreiecke::OpcjeBlatt o;
    o.anzahl = 30;
    o.zufall = 7;
    for (auto _ : state) {
        std::ostringstream wy, bledy;
        if (dreiecke::polecenie_blatt(*s, o, wy, bledy) != 0) state.SkipWithError("sheet not written");
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(folder / "arbeitsblatt.html"));
    fs::remove_all(folder);
}
BENCHMARK(BM_Arbeitsblatt30)->Unit(benchmark::kMillisecond);

}  // namespace
