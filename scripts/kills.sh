#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments, KILLS times (default 1000),
# alternating autopilot days and the clinic, restarting each time on the same
# save; after every kill the store must pass PRAGMA integrity_check and still
# hold its saved progress marker. Prints one line per hundred kills and a total.
#   scripts/kills.sh [KILLS] [SEED]
# KILLS_BIN overrides the program (default build/default/apps/glowfix/glowfix).
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
RANDOM=${2:-1}
bin=${KILLS_BIN:-build/default/apps/glowfix/glowfix}
command -v sqlite3 >/dev/null || { echo "kills.sh needs sqlite3" >&2; exit 2; }
work=$(mktemp -d /tmp/glowfix-kills-XXXXXX)
trap 'rm -rf "$work"' EXIT
days="$work/days" clinic="$work/clinic"
mkdir -p "$days" "$clinic"
bad=0 checked=0
for ((k = 1; k <= kills; k++)); do
    if ((k % 2)); then
        "$bin" run --headless --autopilot random --ads watch --seed "$k" --data-dir "$days" \
            --set ads.sim.interstitial.outcome=random --set ads.sim.rewarded.outcome=random \
            >/dev/null 2>&1 &
        store="$days/prefs.sqlite"
    else
        "$bin" clinic-sim --hours 100 --seed "$k" --data-dir "$clinic" >/dev/null 2>&1 &
        store="$clinic/prefs.sqlite"
    fi
    pid=$!
    sleep "$((RANDOM % 3)).$((RANDOM % 10))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ -f "$store" ] || continue
    checked=$((checked + 1))
    integrity=$(sqlite3 "$store" "PRAGMA integrity_check" 2>&1 || true)
    saved=$(sqlite3 "$store" "SELECT count(*) FROM prefs WHERE key='check'" 2>&1 || true)
    if [ "$integrity" != "ok" ] || [ "$saved" != "1" ]; then
        bad=$((bad + 1))
        echo "kill $k: integrity '$integrity', saved marker '$saved'"
    fi
    ((k % 100)) || echo "$k kills: $checked stores checked, $bad bad"
done
echo "kills: $kills, stores checked: $checked, torn or lost: $bad"
[ "$bad" -eq 0 ]
