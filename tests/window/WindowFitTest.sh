#!/usr/bin/env bash
# The first window on real X screens (Xvfb), with a window manager (openbox) and without one
# (a kiosk session that starts only the game): a window lies wholly on the screen, frame and
# all, and --fullscreen covers the screen with the layout at its real size, so a real click
# (xdotool) on the consent button reaches the menu; F11 leaves fullscreen and comes back. A
# window the family resized opens at that size at the next start on the same data folder.
#   WindowFitTest.sh PATH/TO/zestora
set -euo pipefail
game=${1:?usage: WindowFitTest.sh PATH/TO/zestora}
for tool in Xvfb xdotool xwininfo xprop openbox; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (tools/setup/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
pids=()
stop_all() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2> /dev/null && wait "$p" 2> /dev/null || true; done
  pids=()
  return 0
}
trap 'stop_all; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  echo "--- last layout line:"; grep '^layout ' "$work/out.txt" 2> /dev/null | tail -n 1 | cut -c1-400 || true
  echo "--- game log:"; tail -n 15 "$work/err.txt" 2> /dev/null || true
  exit 1
}

# A fresh X screen of the given size, optionally managed by openbox.
open_screen() {
  local size=$1 wm=$2
  rm -f "$work/display"
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp > "$work/xvfb.txt" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
  export DISPLAY=":$(head -n 1 "$work/display")"
  if [ "$wm" = openbox ]; then
    openbox --sm-disable > "$work/wm.txt" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break; sleep 0.05; done
  fi
}

# KEEP_DATA=1 starts on the data folder of the start before.
start_game() {
  [ "${KEEP_DATA:-}" = 1 ] || { rm -rf "$work/data" "$work/config" && mkdir -p "$work/data" "$work/config"; }
  : > "$work/out.txt"
  XDG_CONFIG_HOME="$work/config" ZESTORA_REPORT_LAYOUT=1 "$game" --nosound --data-dir "$work/data" "$@" \
    > "$work/out.txt" 2> "$work/err.txt" &
  game_pid=$!
  pids+=($game_pid)
  window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
  [ -n "$window" ] || fail "no window for the game"
}

source "$(dirname "${BASH_SOURCE[0]}")/LayoutClicks.sh"

# x y w h of the window's inside on the screen.
geometry() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}

# The frame (window and its manager's borders) lies inside the screen; a few tries, since
# the manager frames the window and the game may fit it again after it opened.
expect_on_screen() {
  local screen=$1 sw=${1%x*} sh=${1#*x} x y w h left right top bottom extents
  for _ in $(seq 60); do
    read -r x y w h <<< "$(geometry)"
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2> /dev/null | grep -o '[0-9, ]*$' | tr -d ' ' || true)
    IFS=, read -r left right top bottom <<< "${extents:-0,0,0,0}"
    if ((x - left >= 0 && y - top >= 0 && x + w + right <= sw && y + h + bottom <= sh)); then
      echo "   window ${w}x${h} at $x,$y, frame $left,$right,$top,$bottom: on the $screen screen"
      return 0
    fi
    sleep 0.05
  done
  fail "the window ${w}x${h} at $x,$y (frame $left,$right,$top,$bottom) is not wholly on the $screen screen"
}

expect_covers() {
  local screen=$1 x y w h
  for _ in $(seq 60); do
    read -r x y w h <<< "$(geometry)"
    [ "$x $y ${w}x$h" = "0 0 $screen" ] && return 0
    sleep 0.05
  done
  fail "fullscreen is ${w}x$h at $x,$y, not the whole $screen screen"
}

# screen, window manager, the game's flags
for case in "800x600||--windowed" "800x600|openbox|--windowed" "1366x768||--windowed" \
            "1366x768|openbox|--windowed --size 1920x1200"; do
  IFS='|' read -r screen wm flags <<< "$case"
  open_screen "$screen" "$wm"
  # shellcheck disable=SC2086
  start_game $flags
  wait_layout "^layout GDPRConsentPopup [0-9]+x[0-9]+ .*/Agree@"
  expect_on_screen "$screen"
  read -r _ _ w h <<< "$(geometry)"
  wait_layout "^layout GDPRConsentPopup ${w}x${h} .*/Agree@"
  if [[ "$flags" == *--size* ]]; then
    grep -q "A window of 1920x1200 does not fit the screen's usable" "$work/err.txt" ||
      fail "the size asked for was made smaller without a line saying so"
  fi
  click Agree
  wait_layout "^layout MainMenu ${w}x${h} .*/Play@"
  echo "ok: $screen ${wm:-without a window manager} ($flags): the first window is on screen and Agree reaches the menu"
  stop_all
done

for screen in 1024x768 3840x2160; do
  open_screen "$screen" ""
  start_game --fullscreen
  expect_covers "$screen"
  wait_layout "^layout GDPRConsentPopup $screen .*/Agree@"
  click Agree
  wait_layout "^layout MainMenu $screen .*/Play@"
  if [ "$screen" = 1024x768 ]; then
    xdotool key --window "$window" F11
    wait_layout "^layout MainMenu 1024x576 .*/Play@"
    expect_on_screen "$screen"
    xdotool key --window "$window" F11
    expect_covers "$screen"
    wait_layout "^layout MainMenu $screen .*/Play@"
    click Play
    wait_layout "^layout BurgurMakingPanel $screen "
  fi
  echo "ok: --fullscreen without a window manager covers the $screen screen and Agree reaches the menu by a real click"
  stop_all
done

# Ends the game as a desktop's log-out does, so it closes as usual and keeps what it keeps.
stop_game() {
  kill "$game_pid"
  wait "$game_pid" || fail "the game did not close cleanly"
}

remembered() { grep -o '"WindowSize": *"[0-9x]*"' "$work/data/prefs.json" | grep -o '[0-9]*x[0-9]*' || true; }

open_screen 1366x768 ""
start_game --windowed
wait_layout "^layout GDPRConsentPopup 1280x720 "
xdotool windowsize "$window" 1000 600
wait_layout "^layout GDPRConsentPopup 1000x600 .*/Agree@"
stop_game
[ "$(remembered)" = 1000x600 ] || fail "the resized window's size was not kept: $(cat "$work/data/prefs.json")"
KEEP_DATA=1 start_game --windowed
wait_layout "^layout GDPRConsentPopup 1000x600 .*/Agree@"
read -r _ _ w h <<< "$(geometry)"
[ "${w}x$h" = 1000x600 ] || fail "the window opened at ${w}x$h after a resize to 1000x600"
expect_on_screen 1366x768
click Agree
wait_layout "^layout MainMenu 1000x600 .*/Play@"
stop_game
echo "ok: a window resized to 1000x600 opens at 1000x600 at the next start"

KEEP_DATA=1 start_game --windowed --size 900x500
wait_layout "^layout MainMenu 900x500 "
stop_game
KEEP_DATA=1 start_game --fullscreen
expect_covers 1366x768
wait_layout "^layout MainMenu 1366x768 "
stop_game
[ "$(remembered)" = 1000x600 ] || fail "a run at a given size or in fullscreen changed the size kept: $(remembered)"
echo "ok: the size flag wins over the size kept, and neither it nor fullscreen changes what is kept"

sed -i 's/"WindowSize": *"[0-9x]*"/"WindowSize": "1000x"/' "$work/data/prefs.json"
KEEP_DATA=1 start_game --windowed
wait_layout "^layout MainMenu 1280x720 .*/Play@"
[ "$(grep -c "remembered window size" "$work/err.txt")" = 1 ] || fail "a bad size kept was not told in one line"
click Play
wait_layout "^layout BurgurMakingPanel 1280x720 "
stop_game
echo "ok: a bad size kept opens the usual window with one line and the game plays"
stop_all
