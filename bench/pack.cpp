// `glowfix pack` over sheets far larger than a package holds: the time must grow
// with the rows, not with their square (a sheet of 200,000 rows once took 35 s).
// Prints the time for 200,000 rows and its ratio to 20,000 rows (10 when linear).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchMain.h"
#include "game/data/PackageBuilder.h"

namespace {

namespace fs = std::filesystem;

// The bundled sheets, with the first day sheet grown to `rows` copies of its first row.
class GrownSheets {
  public:
    explicit GrownSheets(int rows) {
        std::string pattern = (fs::temp_directory_path() / "glowfix-bench-pack-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        fs::copy(fs::path(GLOWFIX_SOURCE_DIR) / "assets" / "data", dir_,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::ifstream in(dir_ / "dataPac_DaysA.csv");
        std::string header, row;
        std::getline(in, header);
        std::getline(in, row);
        in.close();
        std::ofstream out(dir_ / "dataPac_DaysA.csv", std::ios::trunc);
        out << header << "\n";
        for (int r = 0; r < rows; ++r) out << row << "\n";
    }
    GrownSheets(const GrownSheets&) = delete;
    GrownSheets& operator=(const GrownSheets&) = delete;
    ~GrownSheets() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    [[nodiscard]] const fs::path& dir() const { return dir_; }

  private:
    fs::path dir_;
};

double packSeconds(const GrownSheets& sheets) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(game::PackageBuilder::build(sheets.dir(), true));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PackRows(benchmark::State& state) {
    GrownSheets sheets(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(game::PackageBuilder::build(sheets.dir(), true));
}
BENCHMARK(BM_PackRows)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void compareSizes() {
    GrownSheets small(20000), large(200000);
    double a = packSeconds(small), b = packSeconds(large);
    for (int i = 0; i < 2; ++i) {
        a = std::min(a, packSeconds(small));
        b = std::min(b, packSeconds(large));
    }
    std::printf("sheet sizes: %ju and %ju bytes\n",
                static_cast<std::uintmax_t>(fs::file_size(small.dir() / "dataPac_DaysA.csv")),
                static_cast<std::uintmax_t>(fs::file_size(large.dir() / "dataPac_DaysA.csv")));
    std::printf("pack: 200000 rows = %.3f s, 20000 rows = %.3f s\n", b, a);
    std::printf("ratio: pack time, 200000 rows / 20000 rows = %.1f\n", b / a);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runThenReport(argc, argv, compareSizes);
}
