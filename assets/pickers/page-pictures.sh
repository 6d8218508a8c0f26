#!/usr/bin/env bash
# The page template picker's pictures: every HTML page template published as the home page of a
# small sample site (brivanta-cli) and pictured in headless Chromium at desktop width
# (page-pictures.mjs), saved as mc_thumb/pickers/pagetemplates/<name>.png of the program folder.
# Cached by the content of the template's files, the sample project and this step: in BUILD_CACHE
# (looked up first) and in $BRV_THUMB_CACHE/pages, else $XDG_CACHE_HOME/brivanta/pages, else
# ~/.cache/brivanta/pages; a warm run publishes and renders nothing. Without Node or Chromium it
# says so and succeeds: the picker then shows the templates' drawn icons.
#   page-pictures.sh PROGRAM_FOLDER BRIVANTA_CLI BUILD_CACHE [STAMP]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
app="$1" cli="$2" build_cache="$3" stamp="${4:-}"
user_cache="${BRV_THUMB_CACHE:+$BRV_THUMB_CACHE/pages}"
user_cache="${user_cache:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/brivanta/pages}"
out="$app/mc_thumb/pickers/pagetemplates"
mkdir -p "$out" "$build_cache" "$user_cache"
version="$(cat "$here/page-pictures.sh" "$here/page-pictures.mjs" "$root/assets/sample/sample.fls" | sha256sum | cut -c1-16)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The sample site of template $1 in $work/sites/$1.
publish() {
    local name="$1" project="$work/$1.fls"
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
        cat "$root/assets/sample/sample.fls"
    } >"$project"
    "$cli" publish "$project" "$work/sites/$name" --home "$app" >/dev/null 2>"$work/$name.log" ||
        return 1
    rm -rf "$work/sites/$name/ruffle"
    ln -s "$(cd "$app/ruffle" && pwd)" "$work/sites/$name/ruffle"
}

misses=() keys=() cached=0
for folder in "$app"/mc_thumb/html/*/; do
    name="$(basename "$folder")"
    key="$( (echo "$version"; cd "$folder" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) | sha256sum | cut -c1-32)"
    found=""
    for cache in "$build_cache" "$user_cache"; do
        if [ -s "$cache/$key.png" ]; then found="$cache/$key.png"; break; fi
    done
    if [ -n "$found" ]; then
        for cache in "$build_cache" "$user_cache"; do
            [ -s "$cache/$key.png" ] || cp "$found" "$cache/$key.png"
        done
        cmp -s "$found" "$out/$name.png" || cp "$found" "$out/$name.png"
        cached=$((cached + 1))
        continue
    fi
    if ! command -v node >/dev/null || [ ! -x /usr/bin/chromium ]; then
        continue  # nothing to render with: no sample site is published
    fi
    if ! publish "$name"; then
        echo "page pictures: the sample site of $name could not be published:" >&2
        cat "$work/$name.log" >&2
        continue
    fi
    misses+=("$name")
    keys+=("$key")
done
rendered=0
if [ ${#misses[@]} -gt 0 ]; then
    if ! node "$here/page-pictures.mjs" "$work/sites" "$work/pictures" "${misses[@]}" >&2; then
        echo "page pictures: the browser cannot run; the page template list shows the drawn icons"
        exit 0
    fi
    for i in "${!misses[@]}"; do
        picture="$work/pictures/${misses[$i]}.png"
        [ -s "$picture" ] || continue
        cp "$picture" "$build_cache/${keys[$i]}.png"
        cp "$picture" "$user_cache/${keys[$i]}.png"
        cp "$picture" "$out/${misses[$i]}.png"
        rendered=$((rendered + 1))
    done
fi
echo "page pictures: $((cached + rendered)) templates, $rendered rendered, $cached from the cache"
if ! command -v node >/dev/null || [ ! -x /usr/bin/chromium ]; then
    echo "page pictures: no browser (node, /usr/bin/chromium); the page template list shows the drawn icons"
    exit 0
fi
if [ -n "$stamp" ]; then touch "$stamp"; fi
