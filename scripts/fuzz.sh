#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on its seed corpus.
# Usage: fuzz.sh [seconds per target]
source "$(dirname "$0")/common.sh"
seconds="${1:-60}"
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ not found: fuzz targets skipped"
    exit 0
fi
CC=clang CXX=clang++ cmake -S "$BRV_ROOT" -B "$BRV_ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRV_FUZZ=ON -DBRV_BUILD_TESTS=OFF -DBRV_BUILD_BENCHMARKS=OFF >/dev/null
# Only the fuzz targets (and the layers they link) are built in this configuration.
targets=()
for src in "$BRV_ROOT"/tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$src" .cpp)")
done
cmake --build "$BRV_ROOT/build-fuzz" -j "$BRV_JOBS" --target "${targets[@]}"
for target in "$BRV_ROOT"/build-fuzz/fuzz/fuzz_*; do
    name="$(basename "$target")"
    seeds="$BRV_ROOT/tests/fuzz/seeds/${name#fuzz_}"
    work="$BRV_ROOT/build-fuzz/corpus/$name"  # new inputs found; the seeds stay untouched
    mkdir -p "$work"
    echo "-- $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
        -print_final_stats=1 "$work" $( [ -d "$seeds" ] && echo "$seeds" ) 2>&1 | tail -n 5
done
