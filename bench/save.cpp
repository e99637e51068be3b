// One save of the main controller's progress (535 keys) to the SQLite
// preference store: as the game does it, one transaction, against the same
// writes each committed on its own. The clinic saves every frame for about a
// second while money is paid in, so one save must stay far under a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "game/main/MainCode.h"
#include "game/main/SaveData.h"

namespace {

using engine::PlayerPrefs;
using game::MainCode;
using game::SaveData;

// A store in a fresh temporary folder, removed again at the end.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glowfix-bench-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string{};
        PlayerPrefs::open((std::filesystem::path(dir_) / "prefs.sqlite").string());
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;
    ~TempStore() {
        PlayerPrefs::close();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

private:
    std::string dir_;
};

// Progress that changes between saves, as the clinic's money does.
void touch(MainCode& main, int n) {
    main.data_money = n;
    main.data_idle_bed_open_money[static_cast<std::size_t>(n % 64)] = n;
}

void perKeyAutocommit(MainCode& main) { SaveData::writeAll(main); }

void BM_SaveOneTransaction(benchmark::State& state) {
    TempStore store;
    MainCode main;
    int n = 0;
    for (auto _ : state) {
        touch(main, ++n);
        main.saveData();
    }
    state.counters["keys"] = static_cast<double>(SaveData::keyCount());
}
BENCHMARK(BM_SaveOneTransaction)->Unit(benchmark::kMicrosecond);

void BM_SavePerKeyAutocommit(benchmark::State& state) {
    TempStore store;
    MainCode main;
    int n = 0;
    for (auto _ : state) {
        touch(main, ++n);
        perKeyAutocommit(main);
    }
}
BENCHMARK(BM_SavePerKeyAutocommit)->Unit(benchmark::kMicrosecond);

template <typename F>
double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Both ways alternate on the same store in one run, so disk and cache state
// weigh on them alike.
void compareSideBySide() {
    constexpr int kRounds = 61;
    TempStore store;
    MainCode main;
    main.saveData();  // every key exists, as after the first start
    std::vector<double> transaction, autocommit;
    for (int i = 0; i < kRounds; ++i) {
        touch(main, i);
        transaction.push_back(seconds([&] { main.saveData(); }));
        touch(main, i + kRounds);
        autocommit.push_back(seconds([&] { perKeyAutocommit(main); }));
    }
    const double one = median(transaction);
    std::printf("keys per save: %zu\n", SaveData::keyCount());
    std::printf("median: one save, one transaction = %.3f ms\n", one * 1e3);
    std::printf("median: one save, per-key autocommit = %.3f ms\n", median(autocommit) * 1e3);
    std::printf("ratio: save, per-key autocommit / one transaction = %.1f\n",
                median(autocommit) / one);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    compareSideBySide();
    return 0;
}
