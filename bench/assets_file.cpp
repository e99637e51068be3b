// The shared generated assets read from the build's asset file against making
// them in process, as every process did before the file: prints both times and
// "ratio: shared assets made / loaded from the file = N" (the goal: well over 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchMain.h"
#include "assets/gen/AssetFileReader.h"
#include "assets/gen/AssetWarmUp.h"
#include "assets/gen/BakedAssets.h"

namespace {

using assets::AssetFileReader;
using assets::BakedAssets;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Every record opened and decoded; false when the file is refused.
bool loadAll() {
    AssetFileReader file;
    if (!file.open(BakedAssets::defaultPath(), BakedAssets::sourceKey()).empty()) return false;
    std::string error;
    for (const std::string& name : file.names()) {
        if (name.starts_with("mesh/"))
            benchmark::DoNotOptimize(file.mesh(name, error));
        else
            benchmark::DoNotOptimize(file.texture(name, error));
    }
    return error.empty();
}

void BM_LoadEveryAsset(benchmark::State& state) {
    for (auto _ : state)
        if (!loadAll()) state.SkipWithError("the asset file is refused");
}
BENCHMARK(BM_LoadEveryAsset)->Unit(benchmark::kMillisecond);

void compare() {
    double loaded = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        if (!loadAll()) {
            std::printf("the asset file %s is refused\n", BakedAssets::defaultPath().c_str());
            return;
        }
        loaded = std::min(loaded, since(start));
    }
    // The getters keep what they make, so this happens once a process.
    BakedAssets::makeAll(nullptr);
    const auto start = Clock::now();
    while (assets::AssetWarmUp::step()) {
    }
    const double made = since(start);
    std::printf("shared assets: made in process %.1f ms, loaded from the file %.1f ms\n", made,
                loaded);
    std::printf("ratio: shared assets made / loaded from the file = %.1f\n", made / loaded);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, compare);
}
