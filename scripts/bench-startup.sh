#!/usr/bin/env bash
# Start-up benchmark of the designer: starts it under a virtual display RUNS times (default 5) and
# reports, per run, the milliseconds from the start of the process to a usable gallery with its
# pickers filled ("ready") and to the player page being open ("player ready"), as the program
# measures them, plus the wall time the script saw until the ready line, then the medians. "player
# ready" means the player page is open and its code compiled; "design playing" that the opening
# design's first frame is on the screen; "gallery pictures" that every card has its picture (0
# where the program folder has no templates or pictures). Goal: ready <= 1500 ms. Say how loaded
# the machine was (the script prints uptime before and after).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
app="$root/build/app/brivanta"
export QTWEBENGINE_DISABLE_SANDBOX="${QTWEBENGINE_DISABLE_SANDBOX:-1}"
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
# The milliseconds of one line of the log ("ready", "player ready", ...), or "?".
stage() { sed -n "s/^brivanta: $1 \([0-9]*\)\$/\1/p" "$2" | grep . || echo "?"; }
run_once() {
    local log start wall
    log="$(mktemp)"
    start=$(date +%s%N)
    "$app" --ready-signal >"$log" 2>/dev/null &
    local pid=$!
    for _ in $(seq 1 1200); do
        if grep -q "player ready" "$log" && grep -q "ready [0-9]" "$log"; then break; fi
        sleep 0.05
    done
    wall=$(( ($(date +%s%N) - start) / 1000000 ))
    # The opening design and the gallery's pictures follow; a program folder without templates
    # or pictures has neither.
    for _ in $(seq 1 100); do
        if grep -q "design playing" "$log" && grep -q "gallery pictures" "$log"; then break; fi
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    local ready player design pictures
    ready=$(stage ready "$log")
    player=$(stage "player ready" "$log")
    design=$(stage "design playing" "$log")
    pictures=$(stage "gallery pictures" "$log")
    rm -f "$log"
    printf "run %d: ready %s ms, player ready %s ms (seen by the script after %s ms), design playing %s ms, gallery pictures %s ms\n" \
        "$1" "$ready" "$player" "$wall" "$design" "$pictures"
    echo "$ready $player $design $pictures" | sed 's/?/0/g' >>"$results"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
if [ -z "${BRV_BENCH_DISPLAY:-}" ]; then
    BRV_BENCH_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x900x24" bash "$0" "$runs"
fi
results="$(mktemp)"
uptime
for i in $(seq 1 "$runs"); do run_once "$i"; done
printf "median: ready %s ms, player ready %s ms, design playing %s ms, gallery pictures %s ms\n" \
    "$(cut -d' ' -f1 "$results" | median)" "$(cut -d' ' -f2 "$results" | median)" \
    "$(cut -d' ' -f3 "$results" | median)" "$(cut -d' ' -f4 "$results" | median)"
uptime
rm -f "$results"
