#!/usr/bin/env bash
# A school's kiosk in a real X window (Xvfb and a window manager): /etc/zestora/zestora.conf
# starts the game fullscreen and locks it, and neither the user's file, nor --windowed, nor
# F11 brings a window back. Without the lock the same F11 does leave fullscreen, so the check
# can tell the two apart. The system file is put in place in a private mount namespace over
# the real /etc (an overlay), so the machine's own /etc is never touched.
#   KioskWindowTest.sh PATH/TO/zestora        (exit 77: cannot run here, with the reason)
set -euo pipefail
game=${1:?usage: KioskWindowTest.sh PATH/TO/zestora}
skip() { echo "SKIP: $*"; exit 77; }
for tool in Xvfb xdotool openbox unshare; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (tools/setup/install-deps.sh installs it)"; exit 1; }
done
[ "$(id -u)" -eq 0 ] || skip "mounting the test's system file over /etc needs root"
unshare --mount --propagation private true 2> /dev/null || skip "no private mount namespace here"

work=$(mktemp -d)
pids=()
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2> /dev/null && wait "$game_pid" 2> /dev/null
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- game log:"; grep -v "Creating Menu" "$work/err.txt" | tail -n 20 2> /dev/null || true
  exit 1
}

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp > "$work/xvfb.txt" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
export DISPLAY=":$(head -n 1 "$work/display")"
# A window manager, as on a school's desktop: it is what takes a window in and out of fullscreen.
openbox --config-file /dev/null > "$work/wm.txt" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_WORKAREA 2> /dev/null | grep -q CARDINAL && break; sleep 0.05; done

# Waits (up to 20 s) for the game's layout line to report the window size $1.
wait_size() {
  for _ in $(seq 400); do
    grep '^layout ' "$work/out.txt" 2> /dev/null | tail -n 1 | grep -q "^layout [A-Za-z]* $1 " && return 0
    kill -0 "$game_pid" 2> /dev/null || fail "the game ended while waiting for $1"
    sleep 0.05
  done
  fail "the window never reported $1 (last: $(grep '^layout ' "$work/out.txt" | tail -n 1 | cut -c1-80))"
}

# Starts the game with $1 as /etc/zestora/zestora.conf and a user's file that asks for a window.
start() {
  mkdir -p "$work/upper/zestora" "$work/overlay-work" "$work/config/zestora"
  rm -rf "$work/data" "$work/upper/zestora"/* "$work/overlay-work"/*
  printf '%s\n' "$1" > "$work/upper/zestora/zestora.conf"
  printf 'fullscreen = off\n' > "$work/config/zestora/zestora.conf"
  : > "$work/out.txt"
  XDG_CONFIG_HOME="$work/config" ZESTORA_REPORT_LAYOUT=1 unshare --mount --propagation private sh -c '
    mount -t overlay overlay -o "lowerdir=/etc,upperdir=$1/upper,workdir=$1/overlay-work" /etc &&
    exec "$2" --windowed --nosound --data-dir "$1/data"' sh "$work" "$game" > "$work/out.txt" 2> "$work/err.txt" &
  game_pid=$!
  window=$(xdotool search --sync --onlyvisible --class org.zestora.Zestora | head -n 1)
  [ -n "$window" ] || fail "no window for the game"
}
# F11 as a real key press (XTEST) on the game's window, which has the focus.
press_f11() {
  xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
  xdotool key F11
}
stop() {
  kill "$game_pid" && wait "$game_pid" 2> /dev/null || true
  game_pid=""
}

start $'# the school\'s kiosk\nfullscreen = on\npointer = hidden\ngrab = on\nlock = fullscreen pointer grab'
wait_size 1600x900
grep -q "fullscreen is locked by /etc/zestora/zestora.conf (on)" "$work/err.txt" || fail "no line about the lock"
grep -q "Kiosk: the pointer is hidden" "$work/err.txt" || fail "the pointer was not hidden"
grep -q "Kiosk: the keyboard and mouse are kept" "$work/err.txt" || fail "the input was not grabbed"
press_f11
for _ in $(seq 200); do grep -q "F11 does nothing" "$work/err.txt" && break; sleep 0.05; done
grep -q "F11 does nothing" "$work/err.txt" || fail "F11 never reached the game"
press_f11
sleep 1  # a window manager's change would have been reported by now
wait_size 1600x900
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1600x900 ] || fail "the window is $geometry, not fullscreen"
echo "ok: locked fullscreen stays fullscreen over the user's file, --windowed and F11"
stop

start 'fullscreen = on'
wait_size 1280x720  # the user's file and the flag win over an unlocked key
press_f11
wait_size 1600x900
press_f11
wait_size 1280x720
echo "ok: without the lock, the flag wins and F11 switches"
stop
