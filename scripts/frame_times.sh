#!/usr/bin/env bash
# Times every World::step of a headless run with perf uprobes and prints the
# frame count, the slowest frame after the first and how many took over 50 ms.
# Needs perf and the rights to add probes (root).
#   scripts/frame_times.sh [glowfix run flags...]
# FRAMES_BIN overrides the program (default build/default/apps/glowfix/glowfix).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(readlink -f "${FRAMES_BIN:-build/default/apps/glowfix/glowfix}")
[ $# -gt 0 ] || set -- --autopilot success --days 3 --seed 7
work=$(mktemp -d /tmp/glowfix-frames-XXXXXX)
trap 'rm -rf "$work"; perf probe -q -d "probe_glowfix:*" 2>/dev/null || true' EXIT
at=$(nm "$bin" | awk '$2 == "T" && $3 == "_ZN6engine5World4stepEf" { print $1 }')
perf probe -q -d "probe_glowfix:*" 2>/dev/null || true
perf probe -q -x "$bin" -a "step_in=0x$at"
perf probe -q -x "$bin" -a "step_out=0x$at%return"
perf record -q -e probe_glowfix:step_in -e probe_glowfix:step_out__return -o "$work/perf.data" \
    -- "$bin" run --headless --data-dir "$work/data" "$@" >/dev/null 2>&1
perf script -i "$work/perf.data" -F time,event 2>/dev/null | awk '
    { t = $1; sub(":", "", t) }
    $2 ~ /step_in/ { start = t; next }
    { n++; ms = (t - start) * 1000
      if (n > 1 && ms > slowest) { slowest = ms; at = n }
      if (n > 1 && ms > 50) over++ }
    END { printf "frames %d; slowest after the first %.1f ms (frame %d); over 50 ms: %d\n", n, slowest, at, over }'
