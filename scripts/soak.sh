#!/usr/bin/env bash
# Soak: DAYS autopilot days (default 1000) in one headless run, with random play
# outcomes and random advert outcomes, sampling once a second the process's
# resident memory, its open files and the size of its data directory.
#   scripts/soak.sh [DAYS] [SEED]
# Writes build/soak/soak.csv (seconds,days,rss_kb,open_files,data_bytes) and
# prints the curve, one line per tenth of the days, and the run's summary; then
# plays an hour of the idle clinic (clinic-sim) on a save of its own, sampled the
# same way into build/soak/clinic.csv.
# SOAK_BIN overrides the program (default build/default/apps/glowfix/glowfix).
set -euo pipefail
cd "$(dirname "$0")/.."
days=${1:-1000}
seed=${2:-1}
bin=${SOAK_BIN:-build/default/apps/glowfix/glowfix}
out=build/soak
[ -x "$bin" ] || { cmake --preset default >/dev/null && cmake --build --preset default -j 4 --target glowfix; }
rm -rf "$out" && mkdir -p "$out/data"
csv="$out/soak.csv"
echo "seconds,days,rss_kb,open_files,data_bytes" >"$csv"

# Samples a running program into a CSV until it ends; days are the "game_end" events sent.
sample() {
    local pid=$1 data=$2 csv=$3 start=$SECONDS
    while kill -0 "$pid" 2>/dev/null; do
        local rss files bytes done_days
        rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        files=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
        bytes=$(du -sb "$data" 2>/dev/null | cut -f1 || true)
        done_days=$(grep -c '"event":"game_end"' "$data/analytics.jsonl" 2>/dev/null || true)
        echo "$((SECONDS - start)),${done_days:-0},${rss:-0},$files,${bytes:-0}" >>"$csv"
        sleep 1
    done
}

"$bin" run --headless --autopilot random --ads watch --days "$days" --seed "$seed" \
    --data-dir "$out/data" --set ads.sim.interstitial.outcome=random \
    --set ads.sim.rewarded.outcome=random --set ads.sim.seed="$seed" >"$out/summary.txt" 2>&1 &
pid=$!
sample "$pid" "$out/data" "$csv"
wait "$pid" || { echo "the run failed:"; cat "$out/summary.txt"; exit 1; }

# Then an hour of play in the idle clinic, on a save of its own.
"$bin" clinic-sim --hours 1 --seed "$seed" --data-dir "$out/clinic" >"$out/clinic.txt" 2>&1 &
pid=$!
clinic_csv="$out/clinic.csv"
echo "seconds,days,rss_kb,open_files,data_bytes" >"$clinic_csv"
sample "$pid" "$out/clinic" "$clinic_csv"
wait "$pid" || { echo "the clinic hour failed:"; cat "$out/clinic.txt"; exit 1; }

echo "curve (seconds, days, resident kB, open files, data directory bytes):"
awk -F, -v days="$days" 'NR == 1 { next }
    { last = $0; if ($2 >= next_mark) { print "  " $0; next_mark += days / 10 } }
    END { print "  " last " (last sample)" }' "$csv"
awk -F, 'NR > 1 && $2 >= 50 { if (!base) { base = $3; basef = $4 } max = $3 > max ? $3 : max; maxf = $4 > maxf ? $4 : maxf }
    END { if (base) printf "resident memory after day 50: %d kB, highest later %d kB (%+.1f %%); open files %d -> %d at most\n", base, max, (max - base) * 100 / base, basef, maxf }' "$csv"
cat "$out/summary.txt"
echo "clinic hour (seconds, -, resident kB, open files, data directory bytes), a tenth at a time:"
awk -F, 'NR > 1 { row[NR] = $0 } END { n = NR - 1; for (i = 1; i <= 10; i++) print "  " row[1 + int(i * n / 10)] }' "$clinic_csv"
awk -F, 'NR > 2 && $3 > 0 { if (!first) first = $3; max = $3 > max ? $3 : max; maxf = $4 > maxf ? $4 : maxf }
    END { if (first) printf "clinic resident memory: after its first second %d kB, highest %d kB; open files at most %d\n", first, max, maxf }' "$clinic_csv"
tail -n 3 "$out/clinic.txt"
