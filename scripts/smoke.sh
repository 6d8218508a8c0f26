#!/usr/bin/env bash
# Starts the designer under a virtual display as a new user would: start-up, gallery picks, a
# rebuild, a zoom, a dialog, a saved project loaded back; writes a screenshot of each step into
# build/smoke/ for people to look at. Runs unattended (message boxes are pictured and answered);
# exits non-zero when a step went wrong. Usage: bash scripts/smoke.sh [SCREENSHOT_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/smoke}"
cmake --build "$root/build" -j2 --target brivanta-smoke brivanta brv_program_folder
export QTWEBENGINE_DISABLE_SANDBOX="${QTWEBENGINE_DISABLE_SANDBOX:-1}"
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
# BRV_SMOKE_SCREEN=1366x768 (or 1920x1080) pictures the designer on that screen.
xvfb-run -a -s "-screen 0 ${BRV_SMOKE_SCREEN:-1280x900}x24" "$root/build/tests/brivanta-smoke" "$out"
