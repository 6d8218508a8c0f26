#!/usr/bin/env bash
# Preview benchmark of the designer: under a virtual display, times F5 and a position change made
# as a drag's release makes it, each from the user's action to the player's first frame of the new
# movie, for the templates Banner1 and Navigation1 and a 200-photo album (photos cached), and
# splits each wait into build, hand-over and player. Goals: median 150 ms or less for the
# templates, 250 ms or less for the album. Usage: bash scripts/bench-preview.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
cmake --build "$root/build" -j2 --target bench_preview brivanta brv_program_folder
export QTWEBENGINE_DISABLE_SANDBOX="${QTWEBENGINE_DISABLE_SANDBOX:-1}"
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
xvfb-run -a -s "-screen 0 1600x1000x24" "$root/build/bench/bench_preview" --runs "$runs" \
    --home "$root/build/app"
