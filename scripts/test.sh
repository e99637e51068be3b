#!/usr/bin/env bash
# Installs what is missing, checks the format and the include layering, builds the
# default preset and runs every test; then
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
# The public JSON test suite, where it lies beside the checkout, is an optional extra.
corpus=""
[ -d ../shared/corpus/json-test-suite ] &&
    corpus="-DGLOWFIX_JSON_TEST_SUITE_DIR=$(cd ../shared/corpus/json-test-suite && pwd)"
# The fast checks come before any compiling: the format of every first-party file, that
# every parameterised suite names its cases, and (once configured, which writes the
# layer map) that no include runs upward.
first_party() {
    find engine services game launcher scenes assets apps reference tests bench fuzz \
        -name corpus -prune -o \( -name '*.cpp' -o -name '*.h' \) -print
}
phase "format check" bash -c "$(declare -f first_party); first_party | xargs clang-format --dry-run -Werror"
phase "test names check" python3 scripts/check_test_names.py
phase "default configure" bash -c "cmake --preset default $corpus"
phase "layering check" python3 scripts/check_layers.py --map build/default/layers.txt
phase "default build" cmake --build --preset default -j "$jobs"
phase "default tests" ctest --preset default -j "$jobs"
phase "asan build" bash -c "cmake --preset asan $corpus && cmake --build --preset asan -j $jobs"
phase "asan tests" ctest --preset asan -j "$jobs"
phase "tsan build" bash -c "cmake --preset tsan $corpus && cmake --build --preset tsan -j $jobs"
phase "tsan tests" ctest --preset tsan -j "$jobs"
