// Making every code-made sound of the game: each clip on its own, and the
// whole set as the program makes it at start-up when a sound device opens.
// The ratio is how many seconds of sound one second of work makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchMain.h"
#include "game/sound/SoundBank.h"

namespace {

using game::SoundBank;

double makeAll() {
    double seconds = 0.0;
    for (const SoundBank::Recipe& r : SoundBank::recipes()) {
        const engine::AudioClipPtr clip = SoundBank::make(r);
        benchmark::DoNotOptimize(clip->data().data());
        seconds += clip->length();
    }
    return seconds;
}

void BM_MakeClip(benchmark::State& state) {
    const SoundBank::Recipe& r = SoundBank::recipes()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(r.name);
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::make(r)->data().data());
}
BENCHMARK(BM_MakeClip)
    ->DenseRange(0, static_cast<int>(SoundBank::recipes().size()) - 1)
    ->Unit(benchmark::kMillisecond);

void BM_MakeEverySound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(makeAll());
}
BENCHMARK(BM_MakeEverySound)->Unit(benchmark::kMillisecond);

void summary() {
    constexpr int kRounds = 9;
    std::vector<double> work;
    double sound = 0.0;
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        sound = makeAll();
        work.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double median = bench::median(work);
    std::printf("median: every sound (%.1f s of audio) made in %.1f ms\n", sound, median * 1e3);
    std::printf("ratio: seconds of sound made / seconds of work = %.0f\n", sound / median);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, summary);
}
