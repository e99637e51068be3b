#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, ASan+UBSan on every library) and runs
# every fuzz target for SECONDS each (default 60), FUZZ_JOBS targets at a time
# (default 4). New inputs go to build/fuzz/work/<target>; the seed corpus in
# fuzz/corpus/<target> is only read. A crash leaves its input in
# build/fuzz/artifacts/<target>/: copy it into fuzz/corpus/<target>/ with the fix,
# and the default suite (test_fuzz_replay) keeps it fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_JOBS:-4}
build=build/fuzz

cmake --preset fuzz >/dev/null
cmake --build "$build" -j "${BUILD_JOBS:-4}" --target fuzz_all

run_target() {
    local name=$1
    mkdir -p "$build/work/$name" "$build/artifacts/$name" "$build/logs"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name/" \
        "$build/work/$name" "fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1
}

targets=()
for src in fuzz/targets/*.cpp; do targets+=("$(basename "$src" .cpp)"); done

failed=0
declare -A pids=()
for name in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    run_target "$name" &
    pids[$name]=$!
done
for name in "${targets[@]}"; do
    if ! wait "${pids[$name]}"; then
        failed=1
        echo "fuzz_$name FOUND A FAULT: see $build/logs/$name.log and $build/artifacts/$name/"
    fi
done

printf '%-20s %12s %8s %8s %8s\n' target execs exec/s cov ft
for name in "${targets[@]}"; do
    log="$build/logs/$name.log"
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    last=$(grep -E '#[0-9]+.*cov: ' "$log" | tail -1 || true)
    cov=$(echo "$last" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || true)
    ft=$(echo "$last" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*' || true)
    printf '%-20s %12s %8s %8s %8s\n' "$name" "${execs:--}" "${rate:--}" "${cov:--}" "${ft:--}"
done
exit "$failed"
