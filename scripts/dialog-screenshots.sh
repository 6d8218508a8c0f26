#!/usr/bin/env bash
# Opens every property dialog on every page under a virtual display and saves a picture of each
# into build/dialog-screenshots (or the folder given), for people to look at.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/dialog-screenshots}")"
cmake --build build -j2 --target test_shell_DialogLayoutTest
mkdir -p "$out"
BRV_SCREENSHOT_DIR="$out" QTWEBENGINE_DISABLE_SANDBOX=1 \
    xvfb-run -a -s "-screen 0 1280x800x24" build/tests/test_shell_DialogLayoutTest
echo "Pictures in $out"
