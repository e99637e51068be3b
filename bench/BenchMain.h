#pragma once
// What the bench programs share: the median of timed rounds, and a main that
// runs the registered benchmarks and then prints the program's side-by-side
// comparisons (the "ratio:" lines).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace bench {

inline double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// `report` may answer false to fail the program.
template <typename Report>
int runThenReport(int argc, char** argv, Report report) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if constexpr (std::is_same_v<std::invoke_result_t<Report>, bool>) {
        return report() ? 0 : 1;
    } else {
        report();
        return 0;
    }
}

}  // namespace bench
