#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes from its SVG drawing (rsvg-convert, from Debian's
# librsvg2-bin). Run it after changing the drawing and commit the PNGs: the build
# and the package take them as they are and need no renderer.
set -euo pipefail
icons=$(cd "$(dirname "${BASH_SOURCE[0]}")/../dist/icons" && pwd)
name=local.quillmere.Quillmere
for size in 48 256; do
  mkdir -p "$icons/${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --output "$icons/${size}x${size}/$name.png" \
    "$icons/$name.svg"
done
