#!/usr/bin/env bash
# Builds the Debian package from an already built tree, lists it, validates
# its desktop entry and AppStream metadata, unpacks it into a scratch root and
# runs the programs from there.
# Usage: check_package.sh BUILD_DIR APP_ID
set -euo pipefail

build_dir="$1"
app_id="$2"
failed=0

fail()
{
    echo "FAIL: $*" >&2
    failed=1
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

echo "=== cpack"
cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" > "$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
debs=("$scratch"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { fail "cpack made no single .deb: ${debs[*]}"; exit 1; }
deb="${debs[0]}"

echo "=== $(basename "$deb")"
dpkg-deb --field "$deb"
echo "=== contents"
listing="$(dpkg-deb --contents "$deb" | awk '{ print $NF }')"
echo "$listing"

expected=(
    ./usr/bin/ORVA-Edit ./usr/bin/orva-cli ./usr/bin/orva-mixer-sim
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    ./usr/share/man/man1/ORVA-Edit.1.gz ./usr/share/man/man1/orva-cli.1.gz
    ./usr/share/man/man1/orva-mixer-sim.1.gz
    ./usr/share/doc/orva-edit/copyright ./usr/share/doc/orva-edit/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for path in "${expected[@]}"; do
    grep -qxF "$path" <<<"$listing" || fail "the package lacks $path"
done
grep -v -E '^\./(usr/(share/)?)?$|^\./usr/bin/|^\./usr/share/(applications|metainfo|icons|man|doc)/' <<<"$listing" |
    sed 's/^/unexpected in the package: /' | grep . >&2 && failed=1

# dpkg-shlibdeps found the libraries only if libc6 is named; the fonts are
# named by hand.
depends="$(dpkg-deb --field "$deb" Depends)"
for dependency in libc6 libfreetype6 fonts-liberation; do
    grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
[ "$(dpkg-deb --field "$deb" Section)" = sound ] || fail "the section is not sound"

root="$scratch/root"
dpkg-deb --extract "$deb" "$root"

echo "=== desktop entry and metadata"
desktop="$root/usr/share/applications/$app_id.desktop"
# Its hints count too: a missing main category hides the program in "Other".
if ! report="$(desktop-file-validate "$desktop" 2>&1)" || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
fi
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the metadata"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

exec_name="$(sed -n 's/^\(Try\)\?Exec=\([^ ]*\).*/\2/p' "$desktop" | sort -u)"
for program in $exec_name; do
    [ -x "$root/usr/bin/$program" ] || fail "the desktop entry starts $program, which the package lacks"
done
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || fail "the desktop entry names another icon"

release="$(grep -oE '<release version="[^"]+"' "$root/usr/share/metainfo/$app_id.metainfo.xml" | head -1 | cut -d'"' -f2)"
version="$(dpkg-deb --field "$deb" Version)"
[ "$release" = "$version" ] || fail "the metadata's newest release is $release, the package's version $version"
zcat "$root/usr/share/doc/orva-edit/changelog.gz" | head -1 | grep -qF " $version" ||
    fail "the changelog does not begin with version $version"
editor_version="$(env -u DISPLAY "$root/usr/bin/ORVA-Edit" --version 2>&1 || true)"
[ "$editor_version" = "ORVA-Edit $version" ] ||
    fail "ORVA-Edit --version says \"$editor_version\", the package's version is $version"

for size in 16 22 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$(file "$png")"
done

echo "=== programs run from the scratch root"
# No display: the editor must answer --help and --version before it opens one.
for command in "orva-cli --help" "orva-mixer-sim --help" "ORVA-Edit --help" "ORVA-Edit --version"; do
    read -r program option <<<"$command"
    if output="$(env -u DISPLAY "$root/usr/bin/$program" "$option" 2>&1)"; then
        echo "$command: $(head -1 <<<"$output")"
    else
        fail "$command failed: $output"
    fi
    grep -qiE "usage|$program" <<<"$output" || fail "$command printed: $output"
done
for page in ORVA-Edit orva-cli orva-mixer-sim; do
    MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^NAME" ||
        fail "the manual page of $page does not render"
done

if [ "$failed" -eq 0 ]; then echo "=== the package is complete"; fi
exit "$failed"
