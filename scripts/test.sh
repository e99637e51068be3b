#!/usr/bin/env bash
# Installs what is missing, builds the default preset and runs every test; then
# the whole suite again under the address and undefined-behaviour sanitizers
# (asan preset), and the tests of the renderer's threads and the audio mixer
# under the thread sanitizer (tsan preset). Each phase prints its time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
phase() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}
bash scripts/setup.sh
phase "default build" bash -c "cmake --preset default && cmake --build --preset default -j $jobs"
phase "default tests" ctest --preset default -j "$jobs"
phase "asan build" bash -c "cmake --preset asan && cmake --build --preset asan -j $jobs"
phase "asan tests" ctest --preset asan -j "$jobs"
phase "tsan build" bash -c "cmake --preset tsan && cmake --build --preset tsan -j $jobs"
phase "tsan tests" ctest --preset tsan -j "$jobs"
