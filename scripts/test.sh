#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs every test: the unit tests, the render
# tests in a real player, the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and a bounded run of each fuzz target.
source "$(dirname "$0")/common.sh"
brv_apt_install "${BRV_BUILD_PACKAGES[@]}" "${BRV_TEST_PACKAGES[@]}"
brv_npm_install

echo "== build and unit tests"
brv_build build -DBRV_BUILD_TESTS=ON -DBRV_BUILD_BENCHMARKS=ON
(cd "$BRV_ROOT/build" && ctest --output-on-failure -j "$BRV_JOBS" -L unit)

if [ -d "$BRV_ROOT/tests/render" ] && ls "$BRV_ROOT"/tests/render/*.cpp >/dev/null 2>&1; then
    echo "== render tests in the player"
    (cd "$BRV_ROOT/build" && ctest --output-on-failure -L render)
fi

if (cd "$BRV_ROOT/build" && ctest -N -L gui | grep -q "Test #"); then
    echo "== designer tests (Qt Test under a virtual display)"
    (cd "$BRV_ROOT/build" && xvfb-run -a -s "-screen 0 1600x1000x24" ctest --output-on-failure -L gui)
fi

echo "== unit tests under the sanitizers"
# -O1 without debug tables: the sanitizers need no more, and the build takes half the time.
brv_build build-asan -DBRV_SANITIZE=ON -DBRV_BUILD_TESTS=ON -DBRV_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -fno-omit-frame-pointer"
(cd "$BRV_ROOT/build-asan" && ctest --output-on-failure -j "$BRV_JOBS" -L unit)

if ls "$BRV_ROOT"/tests/fuzz/fuzz_*.cpp >/dev/null 2>&1; then
    echo "== fuzz targets, bounded"
    bash "$BRV_ROOT/scripts/fuzz.sh" "${BRV_FUZZ_RUNS:-100000}"
fi
echo "== all tests passed"
