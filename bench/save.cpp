// One save of the main controller's progress (535 keys) to the SQLite
// preference store: as the game does it, one transaction, against the same
// writes each committed on its own. The clinic saves every frame for about a
// second while money is paid in, so one save must stay far under a frame.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"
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
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glowfix-bench-XXXXXX").string();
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

// The store skips values that did not change, so each save here changes every
// one of the 535 keys: the cost of a whole save, as after a reset.
void touchAll(MainCode& m, int n) {
    for (int* v : {&m.data_active_count, &m.data_vib, &m.data_reward_show_count,
                   &m.data_current_day_index, &m.data_money, &m.data_idle_office_open,
                   &m.data_idle_office_first, &m.data_idle_doctor_max, &m.data_idle_myself_speed,
                   &m.data_idle_doctor_speed, &m.data_idle_ope_speed, &m.data_idle_reward,
                   &m.data_idle_first_bed_open, &m.data_idle_first_floor_all_bed_open,
                   &m.data_idle_show_fukidasi, &m.data_idle_show_fukidasi_count})
        *v = n;
    m.data_volume = m.data_idle_play_time = static_cast<float>(n);
    m.data_dl_version = std::to_string(n);
    for (auto* v : {&m.data_box_items_on, &m.data_box_items_index, &m.data_day_start_count,
                    &m.data_day_complete_count, &m.data_day_show_idle, &m.data_idle_floor_open_on,
                    &m.data_idle_floor_open_money, &m.data_idle_bed_open_on,
                    &m.data_idle_bed_open_money, &m.data_idle_bonus_status, &m.data_item_selected})
        std::fill(v->begin(), v->end(), n);
}

// The clinic's save while money is paid into a bed: one price moves.
void touchOne(MainCode& m, int n) {
    m.data_money = n;
    m.data_idle_bed_open_money[static_cast<std::size_t>(n % 64)] = n;
}

void perKeyAutocommit(MainCode& main) {
    SaveData::writeAll(main);
}

void BM_SaveOneTransaction(benchmark::State& state) {
    TempStore store;
    MainCode main;
    int n = 0;
    for (auto _ : state) {
        touchAll(main, ++n);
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
        touchAll(main, ++n);
        perKeyAutocommit(main);
    }
}
BENCHMARK(BM_SavePerKeyAutocommit)->Unit(benchmark::kMicrosecond);

void BM_ClinicPaymentSave(benchmark::State& state) {
    TempStore store;
    MainCode main;
    main.saveData();
    int n = 0;
    for (auto _ : state) {
        touchOne(main, ++n);
        main.saveData();
    }
}
BENCHMARK(BM_ClinicPaymentSave)->Unit(benchmark::kMicrosecond);

template <typename F>
double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both ways alternate on the same store in one run, so disk and cache state
// weigh on them alike.
void compareSideBySide() {
    constexpr int kRounds = 61;
    TempStore store;
    MainCode main;
    main.saveData();  // every key exists, as after the first start
    std::vector<double> transaction, autocommit, clinic;
    for (int i = 1; i <= kRounds; ++i) {
        touchAll(main, 2 * i);
        transaction.push_back(seconds([&] { main.saveData(); }));
        touchAll(main, 2 * i + 1);
        autocommit.push_back(seconds([&] { perKeyAutocommit(main); }));
        touchOne(main, 1000 + i);
        clinic.push_back(seconds([&] { main.saveData(); }));
    }
    const double one = bench::median(transaction);
    std::printf("keys per save: %zu\n", SaveData::keyCount());
    std::printf("median: one save, one transaction = %.3f ms\n", one * 1e3);
    std::printf("median: one save, per-key autocommit = %.3f ms\n",
                bench::median(autocommit) * 1e3);
    std::printf("median: one clinic payment save (2 values changed) = %.3f ms\n",
                bench::median(clinic) * 1e3);
    std::printf("ratio: save, per-key autocommit / one transaction = %.1f\n",
                bench::median(autocommit) / one);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, compareSideBySide);
}
