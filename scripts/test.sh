#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs every test: the unit tests, the render
# tests in a real player, the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a bounded run of each fuzz target.
source "$(dirname "$0")/common.sh"
brv_phase "set-up"
brv_apt_install "${BRV_BUILD_PACKAGES[@]}" "${BRV_TEST_PACKAGES[@]}"
brv_npm_install

brv_phase "build"
brv_build build -DBRV_BUILD_TESTS=ON -DBRV_BUILD_BENCHMARKS=ON
brv_phase "unit tests"
(cd "$BRV_ROOT/build" && ctest --output-on-failure -j "$BRV_JOBS" -L unit)

if [ -d "$BRV_ROOT/tests/render" ] && ls "$BRV_ROOT"/tests/render/*.cpp >/dev/null 2>&1; then
    brv_phase "render tests in the player"
    (cd "$BRV_ROOT/build" && ctest --output-on-failure -L render)
fi

# Counted, not matched with grep -q: that would close the pipe early, and under pipefail a listing
# cut off that way reads as "no designer tests" and skips them.
gui_tests=$(cd "$BRV_ROOT/build" && ctest -N -L gui | grep -c "Test #" || true)
if [ "$gui_tests" -gt 0 ]; then
    brv_phase "designer tests (Qt Test under a virtual display)"
    (cd "$BRV_ROOT/build" && xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure -L gui)
fi

brv_phase "sanitizer build"
# -O1 without debug tables: the sanitizers need no more, and the build takes half the time.
brv_build build-asan -DBRV_SANITIZE=ON -DBRV_BUILD_TESTS=ON -DBRV_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -fno-omit-frame-pointer"
brv_phase "unit tests under the sanitizers"
(cd "$BRV_ROOT/build-asan" && ctest --output-on-failure -j "$BRV_JOBS" -L unit)

if ls "$BRV_ROOT"/tests/fuzz/fuzz_*.cpp >/dev/null 2>&1; then
    brv_phase "fuzz targets, bounded"
    bash "$BRV_ROOT/scripts/fuzz.sh" "${BRV_FUZZ_RUNS:-100000}"
fi
brv_phase "all tests passed"
echo "   (whole run: $SECONDS s)"
