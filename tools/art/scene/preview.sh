#!/bin/sh
# Render a folder of pictures to a contact sheet: preview.sh Drinks [size] -> /tmp/sheet_Drinks.png
set -e
dir=$1; size=${2:-0}
out=/tmp/prev_$(echo "$dir" | tr / _); rm -rf "$out"; mkdir -p "$out"
for f in "$(dirname "$0")"/../../../assets/$dir/*.svg; do
  n=$(basename "$f" .svg)
  if [ "$size" -gt 0 ]; then rsvg-convert -w "$size" -h "$size" --keep-aspect-ratio -o "$out/$n.png" "$f"
  else rsvg-convert -o "$out/$n.png" "$f"; fi
done
montage "$out"/*.png -background '#b0b8c8' -geometry +6+6 -label '%t' /tmp/sheet_$(echo "$dir" | tr / _).png
