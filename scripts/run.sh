#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs the program.
source "$(dirname "$0")/common.sh"
brv_apt_install "${BRV_BUILD_PACKAGES[@]}"
brv_build build -DBRV_BUILD_TESTS=OFF -DBRV_BUILD_BENCHMARKS=OFF
if [ $# -eq 0 ]; then
    # Until the designer window exists: build the bundled sample project into build/app/temp.swf.
    set -- build "$BRV_ROOT/assets/sample/sample.fls"
fi
exec "$BRV_ROOT/build/app/brivanta-cli" "$@"
