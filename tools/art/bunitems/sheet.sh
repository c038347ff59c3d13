#!/bin/bash
# Contact sheet of every picture in assets/BunItems (2x), for looking at the art.
set -e
cd "$(dirname "$0")/../../.."
out=${1:-/tmp/bunitems_sheet.png}
tmp=$(mktemp -d)
for f in assets/BunItems/*.svg; do
  n=$(basename "$f" .svg)
  rsvg-convert -z 1.5 -b '#cfe8f5' -o "$tmp/$n.png" "$f"
done
montage -label "%t" -pointsize 14 $(ls "$tmp"/*.png | sort -V) -tile ${2:-6}x -geometry +6+6 -background '#ffffff' "$out"
rm -rf "$tmp"
echo "$out"
