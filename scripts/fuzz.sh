#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its seed corpus for a fixed number of
# inputs from a fixed seed, so that a run is repeatable: what passes here passes in CI.
# Usage: fuzz.sh [inputs per target] [seed]
# CI runs 100,000 inputs per target; a longer run, e.g. `bash scripts/fuzz.sh 2000000 20261215`,
# searches further (about two hours on 2 cores; keep what it finds as a seed and a regression row).
source "$(dirname "$0")/common.sh"
runs="${1:-100000}"
seed="${2:-1}"
if ! command -v clang++ >/dev/null 2>&1; then
    echo "clang++ not found: fuzz targets skipped"
    exit 0
fi
CC=clang CXX=clang++ cmake -S "$BRV_ROOT" -B "$BRV_ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1" -DBRV_FUZZ=ON -DBRV_BUILD_TESTS=OFF -DBRV_BUILD_BENCHMARKS=OFF >/dev/null
# Only the fuzz targets (and the layers they link) are built in this configuration.
targets=()
for src in "$BRV_ROOT"/tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$src" .cpp)")
done
cmake --build "$BRV_ROOT/build-fuzz" -j "$BRV_JOBS" --target "${targets[@]}"
# Targets whose every input costs much more than a parse run a fraction of the count: the project
# file target saves and loads back a whole project (some 1,600 records) for each input, the
# project build target loads, builds and publishes one, the .dat target inflates up to 16 MB.
# (The project file target's share went from a fifth to an eighth when the build target came,
# which loads projects too, so that the bounded run takes about as long as before.)
declare -A share=([fuzz_project_file]=8 [fuzz_project_build]=200 [fuzz_dat]=10 [fuzz_font]=4)
# Any single allocation this large is a finding: no input of at most 64 KB justifies it.
malloc_limit_mb=256
for name in "${targets[@]}"; do
    count=$((runs / ${share[$name]:-1}))
    seeds="$BRV_ROOT/tests/fuzz/seeds/${name#fuzz_}"
    work="$(mktemp -d)"  # inputs found in this run; the seeds stay untouched
    log="$BRV_ROOT/build-fuzz/$name.log"
    echo "-- $name: $count inputs from seed $seed"
    if ! (cd "$BRV_ROOT/build-fuzz" && "./fuzz/$name" -seed="$seed" -runs="$count" -max_len=65536 \
        -rss_limit_mb=2048 -malloc_limit_mb="$malloc_limit_mb" -timeout=10 -print_final_stats=1 "$work" \
        $([ -d "$seeds" ] && echo "$seeds")) >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "$name failed: the input that failed is named above (crash-*, timeout-* or oom-*)"
        exit 1
    fi
    echo "   $(grep -Eo 'Done [0-9]+ runs in [0-9]+ second' "$log" | tail -n 1)"
    rm -rf "$work"
done
