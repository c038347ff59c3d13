#!/bin/sh
# Makes the store screenshots the metainfo names (menu.png, making.png, 1280x720) from the
# built game, for upload to the homepage's screenshots/ folder:
#   packaging/screenshots.sh [GAME] [OUT_FOLDER]   (defaults: build/dev/zestora, build/screenshots)
set -eu
game=$(realpath "${1:-build/dev/zestora}")
out=$(realpath -m "${2:-build/screenshots}")
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '%s\n' 'frames 5' 'tap Agree' 'wait 1.5' 'expect-top MainMenu' "screenshot $out/menu.png" \
  'tap Play' 'wait 1' 'tap PattyGrid/Patty1' 'wait 0.5' 'tap Cheese' 'wait 1' 'tap CheeseGrid/Cheese2' \
  'wait 1' "screenshot $out/making.png" |
  "$game" --headless --nosound --size 1280x720 --data-dir "$data" --script - 2>/dev/null
echo "$out/menu.png $out/making.png"
