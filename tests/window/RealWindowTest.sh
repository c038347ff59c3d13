#!/usr/bin/env bash
# The built game in a real X window (Xvfb), played with real X mouse events from xdotool:
# consent, Play, a few layers, a top bun and Next, at two window sizes, with the window resized
# in the middle of each game; then with real key presses only, up to a layer on the burger. Every step waits on what the game reports (the layout lines it
# prints on standard output), with a time limit, never on a fixed sleep.
#   RealWindowTest.sh PATH/TO/zestora
set -euo pipefail
game=${1:?usage: RealWindowTest.sh PATH/TO/zestora}
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (tools/setup/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null && wait "$game_pid" 2> /dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null && wait "$xvfb_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- last layout line:"; tail -n 1 "$work/out.txt" 2> /dev/null | cut -c1-600 || true
  echo "--- game log:"; tail -n 20 "$work/err.txt" 2> /dev/null || true
  exit 1
}

# Whatever display number is free: Xvfb writes the one it took to the descriptor.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 2600x1700x24 -nolisten tcp > "$work/xvfb.txt" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
export DISPLAY=":$(head -n 1 "$work/display")"

source "$(dirname "${BASH_SOURCE[0]}")/LayoutClicks.sh"

play() {
  local size=$1 resized=$2
  rm -rf "$work/data" && mkdir -p "$work/data"
  : > "$work/out.txt"
  ZESTORA_REPORT_LAYOUT=1 "$game" --windowed --size "$size" --nosound --data-dir "$work/data" \
    > "$work/out.txt" 2> "$work/err.txt" &
  game_pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
  [ -n "$window" ] || fail "no window for the game"

  wait_layout "^layout GDPRConsentPopup $size .*/Agree@"
  # The window opens in its backdrop colour, then the screen with its pictures takes it over.
  opened=$(grep -n -m 1 "First frame shown: the opening colour" "$work/err.txt" | cut -d: -f1)
  drawn=$(grep -n -m 1 "First screen drawn" "$work/err.txt" | cut -d: -f1)
  [ -n "$opened" ] && [ -n "$drawn" ] && [ "$opened" -lt "$drawn" ] ||
    fail "the window did not open in its colour before the first screen"
  click Agree
  wait_layout "^layout MainMenu $size .*/Play@"
  click Play
  wait_layout "^layout BurgurMakingPanel $size .*PattyGrid/.*/Patty1@"
  click Patty1
  wait_layout " layers=1 "
  click Cheese
  wait_layout "CheeseGrid/.*/Cheese2@"
  click Cheese2
  wait_layout " layers=2 "

  # The family drags the window to another shape in the middle of the game (from the top-left
  # corner, so the new shape stays on the X screen and every click lands inside it).
  xdotool windowmove --sync "$window" 0 0
  xdotool windowsize --sync "$window" "${resized%x*}" "${resized#*x}"
  wait_layout "^layout BurgurMakingPanel $resized .*CheeseGrid/.*/Cheese1@"
  click Letuce
  wait_layout "LettuceGrid/.*/Lettuce1@"
  click Lettuce1
  wait_layout " layers=3 "
  click Bun
  wait_layout "BunGrid/.*/0\.0@"
  click 0.0
  wait_layout "BurgurMakingPanel/Next@"
  click Next
  wait_layout "^layout AddOnPanel $resized .*AddOnPanel/.*/Next@"
  echo "ok: $size, resized to $resized mid-game: consent, Play, three layers, a top bun and Next by real clicks"

  kill "$game_pid" && wait "$game_pid" 2> /dev/null || true
  game_pid=""
}

# Whether the latest layout line matches within about 1.5 s (no failure: the caller retries).
layout_within() {
  local pattern=$1
  for _ in $(seq 30); do
    layout=$(grep '^layout ' "$work/out.txt" 2> /dev/null | tail -n 1 || true)
    if [[ "$layout" =~ $pattern ]]; then return 0; fi
    sleep 0.05
  done
  return 1
}

# Presses the keys (real XTEST presses to the focused window) until the game reports the
# pattern, as a child presses again when nothing happened: two presses landing in one frame
# count once, and the first key only shows the ring.
press_until() {
  local pattern=$1; shift
  for _ in $(seq 6); do
    xdotool key "$@"
    layout_within "$pattern" && return 0
    kill -0 "$game_pid" 2> /dev/null || fail "the game ended while waiting for /$pattern/"
  done
  fail "no layout matching /$pattern/ after pressing $*"
}

play_keys() {
  local size=$1
  rm -rf "$work/data" && mkdir -p "$work/data"
  : > "$work/out.txt"
  ZESTORA_REPORT_LAYOUT=1 "$game" --windowed --size "$size" --nosound --data-dir "$work/data" \
    > "$work/out.txt" 2> "$work/err.txt" &
  game_pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
  [ -n "$window" ] || fail "no window for the game"
  xdotool windowfocus --sync "$window"
  wait_layout "^layout GDPRConsentPopup $size .*/Agree@"
  press_until "^layout MainMenu $size .*/Play@" Return
  press_until "^layout BurgurMakingPanel $size .*PattyGrid/.*/Patty1@" Return
  press_until " layers=1 " Return
  press_until " layers=2 " Right Return
  echo "ok: $size: consent, Play and two layers by real key presses"
  kill "$game_pid" && wait "$game_pid" 2> /dev/null || true
  game_pid=""
}

play 1024x768 1280x720
play 800x1280 1920x1080
play_keys 1280x720
