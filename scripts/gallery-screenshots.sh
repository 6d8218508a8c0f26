#!/usr/bin/env bash
# Pictures of the window as it opens, the gallery's cards and every picker dialog, at 1366 x 768
# and at 1920 x 1080, into build/gallery-screenshots/<size>/ (or the folder given), for people to
# look at. Usage: bash scripts/gallery-screenshots.sh [FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/build/gallery-screenshots}")"
cmake --build "$root/build" -j2 --target brivanta-gallery-shots brv_program_folder
export QTWEBENGINE_DISABLE_SANDBOX="${QTWEBENGINE_DISABLE_SANDBOX:-1}"
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}"
for size in 1366x768 1920x1080; do
    xvfb-run -a -s "-screen 0 ${size}x24" "$root/build/tests/brivanta-gallery-shots" "$out/$size"
done
echo "Pictures in $out"
