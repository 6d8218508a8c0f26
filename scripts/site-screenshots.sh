#!/usr/bin/env bash
# Screenshots of every HTML page template, filled with sample text, at desktop (1280 px) and
# phone (390 px) width, for people to look at: build/site-screenshots/<template>-<width>.png.
# Each template is published as the home page of a three-page sample site and opened over
# http://127.0.0.1 in headless Chromium with the bundled player. Template names as arguments
# shoot only those.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cmake --build "$BRV_ROOT/build" -j2 --target brivanta-cli brv_html_assets brv_player_files
app="$BRV_ROOT/build/app"
work="$BRV_ROOT/build/site-screenshots/sites"
shots="$BRV_ROOT/build/site-screenshots"
rm -rf "$work"
mkdir -p "$work"
pages=()
for folder in "$app"/mc_thumb/html/*/; do
    name="$(basename "$folder")"
    if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
    project="$work/$name.fls"
    {
        for n in 1 2 3; do
            printf '<Name>buttonindex%s</Name><Value>1</Value>\r\n' "$n"
            printf '<Name>buttoncreatewebpagecheckbox%s</Name><Value>True</Value>\r\n' "$n"
            printf '<Name>buttonlinkcheckbox%s</Name><Value>False</Value>\r\n' "$n"
            printf '<Name>ButtonLocalwebpagetemplate%s</Name><Value>%s</Value>\r\n' "$n" "$name"
        done
        printf '<Name>buttontext1</Name><Value>Home</Value>\r\n'
        printf '<Name>buttontext2</Name><Value>Gallery</Value>\r\n'
        printf '<Name>buttontext3</Name><Value>Contact</Value>\r\n'
        printf '<Name>ButtonLocalwebpagetitle1</Name><Value>Studio Northlight & Friends</Value>\r\n'
        cat "$BRV_ROOT/assets/sample/sample.fls"
    } > "$project"
    "$app/brivanta-cli" publish "$project" "$work/$name" > /dev/null 2> "$work/$name.log" || {
        echo "publishing $name failed:"; cat "$work/$name.log"; exit 1; }
    # One copy of the player serves every sample site.
    rm -rf "$work/$name/ruffle"
    ln -s "$app/ruffle" "$work/$name/ruffle"
    pages+=("$name/index.html")
done
node "$BRV_ROOT/tests/support/player/site.mjs" --shoot "$work" "$shots" "${pages[@]}"
echo "screenshots in $shots"
