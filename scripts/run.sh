#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine and runs the program: the designer when a
# display is there, else the command line brivanta-cli. Arguments that name a cli command
# (build, publish, dump, copy, save-roundtrip, --help) always go to brivanta-cli.
source "$(dirname "$0")/common.sh"
brv_apt_install "${BRV_BUILD_PACKAGES[@]}" chromium  # chromium: the build renders the thumbnails
brv_npm_install  # the player that the designer and the published sites use
brv_build build -DBRV_BUILD_TESTS=OFF -DBRV_BUILD_BENCHMARKS=OFF
app="$BRV_ROOT/build/app"
case "${1:-}" in
    build | publish | dump | copy | save-roundtrip | --help)
        exec "$app/brivanta-cli" "$@" ;;
esac
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$app/brivanta" ]; then
    exec "$app/brivanta" "$@"
fi
echo "No display found: the designer window needs one (an X or Wayland session)." >&2
echo "Without a display use the command line, e.g.:" >&2
echo "  bash scripts/run.sh build my.fls -o out.swf    build a project's movie" >&2
echo "  bash scripts/run.sh dump movie.swf             print a movie's tags" >&2
if [ $# -eq 0 ]; then
    echo "Building the bundled sample project into build/app/temp.swf instead:" >&2
    exec "$app/brivanta-cli" build "$BRV_ROOT/assets/sample/sample.fls"
fi
exit 2
