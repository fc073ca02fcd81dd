#!/usr/bin/env bash
# Renders the PNG sizes that desktops look up from the scalable icon (the
# smallest from its pixel-grid drawing). The PNGs are committed, so that a
# build needs no SVG renderer; run this after changing an SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    source=orva-edit.svg
    [ "$size" -eq 16 ] && source=orva-edit-16.svg
    rsvg-convert -w "$size" -h "$size" "$source" -o "hicolor/orva-edit-${size}.png"
done
