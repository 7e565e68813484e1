#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders Timparo's pictures and icons from their SVG sources, at the exact sizes the
# program expects. Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert/identify.
# Works from any current directory.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pictures="$here/pictures"
icon="$here/icon"

for tool in rsvg-convert convert identify; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "render-art.sh: $tool is missing (Debian: librsvg2-bin, imagemagick)" >&2
        exit 1
    fi
done

# render SRC OUT W H: SVG to a 32-bit RGBA PNG of exactly W x H, then check it.
render() {
    local src="$1" out="$2" w="$3" h="$4"
    rsvg-convert --format=png -w "$w" -h "$h" "$src" -o "$out.tmp"
    # keep the alpha channel even if a size happens to come out fully opaque
    convert "$out.tmp" -define png:color-type=6 "PNG32:$out"
    rm -f "$out.tmp"
    local got
    got="$(identify -format '%wx%h %[channels]' "$out")"
    case "$got" in
        "${w}x${h} srgba"|"${w}x${h} rgba") ;;
        *) echo "render-art.sh: $out came out as '$got', expected ${w}x${h} with alpha" >&2
           exit 1 ;;
    esac
    echo "$out: $got"
}

# The pictures: the viewBox of each SVG has the same aspect ratio as its size here.
render "$pictures/happy.svg" "$pictures/happy.png" 1264 880
render "$pictures/sad.svg"   "$pictures/sad.png"   1271 999

# The icon: the detailed drawing for the large sizes, the simplified one for 32 and 16.
for size in 256 128 64 48; do
    render "$icon/timparo.svg" "$icon/timparo-$size.png" "$size" "$size"
done
for size in 32 16; do
    render "$icon/timparo-small.svg" "$icon/timparo-$size.png" "$size" "$size"
done

# The window's sizes also as raw pixels, which the program shows without decoding them.
for size in 64 48 32 16; do
    convert "$icon/timparo-$size.png" -depth 8 "RGBA:$icon/timparo-$size.rgba"
    echo "$icon/timparo-$size.rgba: $(stat -c %s "$icon/timparo-$size.rgba") bytes"
done

convert "$icon/timparo-16.png" "$icon/timparo-32.png" "$icon/timparo-48.png" \
        "$icon/timparo-64.png" "$icon/timparo-128.png" "$icon/timparo-256.png" \
        "$icon/timparo.ico"
echo "$icon/timparo.ico: $(identify -format '%wx%h ' "$icon/timparo.ico")"
