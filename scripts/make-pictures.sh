#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG artwork in resources/icons to the PNG sizes that the program and the
# desktop use. Needs rsvg-convert (Debian: librsvg2-bin).
set -eu
cd "$(dirname "$0")/../resources/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" pacequill.svg -o "pacequill-$size.png"
done
rsvg-convert -w 32 -h 32 coffee-mug.svg -o coffee-mug.png
rsvg-convert -w 32 -h 32 all-done.svg -o all-done.png
rsvg-convert -w 32 -h 32 hazard-sign.svg -o hazard-sign.png
