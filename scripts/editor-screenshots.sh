#!/usr/bin/env bash
# Pictures of the selection frame on a template for people to look at: the pointer on effects at
# 100%, 50% and Fit, a drag caught half-way, a memo with its resize handle. Writes them into
# build/editor-shots/ (each with a close-up of the canvas). Usage:
#   bash scripts/editor-screenshots.sh [SCREENSHOT_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/editor-shots}"
cmake --build "$root/build" -j8 --target brivanta-editor-shots brivanta brv_program_folder
export QTWEBENGINE_DISABLE_SANDBOX="${QTWEBENGINE_DISABLE_SANDBOX:-1}"
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
xvfb-run -a -s "-screen 0 1366x768x24" "$root/build/tests/brivanta-editor-shots" "$out"
