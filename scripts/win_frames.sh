#!/usr/bin/env bash
# Times every frame of a run in a window under Xvfb (frame = World::step +
# SdlWindow::present) with perf uprobes, and counts the functions the CPU GL
# driver puts through LLVM in each (a shader variant compiled or loaded from
# its disk cache), which wall times on a busy machine cannot tell from load.
# Prints every frame over 16.7 ms or with such work after the first, then a summary.
# Needs perf, xvfb-run and the rights to add probes (root).
#   scripts/win_frames.sh [glowfix run flags...]
# FRAMES_BIN overrides the program (default build/default/apps/glowfix/glowfix).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(readlink -f "${FRAMES_BIN:-build/default/apps/glowfix/glowfix}")
llvm=$(ldconfig -p | awk '/libLLVM-[0-9.]*\.so\.1 / { print $NF; exit }')
[ $# -gt 0 ] || set -- --autopilot success --seconds 60 --seed 7
work=$(mktemp -d /tmp/glowfix-winframes-XXXXXX)
group="winframes$$"  # own group: runs side by side must not delete each other's probes
trap 'rm -rf "$work"; perf probe -q -d "$group:*" 2>/dev/null || true' EXIT
symbol() { nm "$bin" | awk -v s="$1" '$2 == "T" && $3 == s { print $1 }'; }
st=$(symbol _ZN6engine5World4stepEf)
pr=$(symbol _ZN6engine9SdlWindow7presentEv)
perf probe -q -x "$bin" -a "$group:s_in=0x$st" -a "$group:s_out=0x$st%return"
perf probe -q -x "$bin" -a "$group:p_in=0x$pr" -a "$group:p_out=0x$pr%return"
[ -n "$llvm" ] && perf probe -q -x "$llvm" -a "$group:jit=LLVMGetPointerToGlobal"
perf record -q -e "$group:*" -o "$work/perf.data" -- xvfb-run -a -s "-screen 0 800x1400x24" \
    "$bin" run --data-dir "$work/data" "$@" >/dev/null 2>&1 || true
perf script -i "$work/perf.data" -F time,event 2>/dev/null | awk '
  { t = $1; sub(":", "", t) }
  $2 ~ /:jit/ { jit++; next }
  $2 ~ /s_in/ { s = t; next }
  $2 ~ /s_out/ { sd = (t - s) * 1000; next }
  $2 ~ /p_in/ { p = t; next }
  $2 ~ /p_out/ {
    n++; ms = sd + (t - p) * 1000
    if (n > 1) {
      if (ms > mx) { mx = ms; at = n }
      if (ms > 16.7) over++
      if (ms > 16.7 || jit) printf "frame %d %.1f ms (step %.1f) jit %d\n", n, ms, sd, jit
      tot += ms; jits += jit; if (jit) jitFrames++
    }
    jit = 0
  }
  END { printf "frames %d; mean %.2f ms; slowest after first %.1f ms (frame %d); over 16.7 ms: %d; " \
               "frames with jit after first: %d (%d functions)\n", n, tot / (n - 1), mx, at, over, jitFrames, jits }'
