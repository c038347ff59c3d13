#!/usr/bin/env bash
# The game on native Wayland (SDL_VIDEODRIVER=wayland, no XWayland): weston runs with its X11
# backend inside Xvfb, so real X clicks from xdotool reach weston and, through it, the game.
# weston's headless backend would be simpler but offers no seat, and SDL 2.26's Wayland init
# crashes without one. Without a render node SDL has no window framebuffer on Wayland: the
# game draws in software and shows the frame through a window texture.
# Checks the first frame is shown and a click on the consent button reaches the menu.
#   WaylandSmokeTest.sh PATH/TO/zestora
set -euo pipefail
game=${1:?usage: WaylandSmokeTest.sh PATH/TO/zestora}
if ! command -v weston > /dev/null; then
  echo "SKIP: weston is missing (tools/setup/install-deps.sh installs it): the Wayland run is not tried"
  exit 0
fi
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (tools/setup/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2> /dev/null && wait "$p" 2> /dev/null || true; done; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  echo "--- last layout line:"; grep '^layout ' "$work/out.txt" 2> /dev/null | tail -n 1 | cut -c1-400 || true
  echo "--- game log:"; tail -n 15 "$work/err.txt" 2> /dev/null || true
  echo "--- weston:"; tail -n 5 "$work/weston.txt" 2> /dev/null || true
  exit 1
}

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.txt" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.txt")"
export DISPLAY=":$(head -n 1 "$work/display")"

# The kiosk shell shows the one application fullscreen on weston's 1024x768 output, so the
# game's pixels are the output's pixels and the game's layout line says where to click.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --width=1024 --height=768 \
  --socket=zestora-test --idle-time=0 > "$work/weston.txt" 2>&1 &
pids+=($!)
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/zestora-test" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/zestora-test" ] || fail "weston did not start"
# Where weston's output window lies on the X screen ("... 1024x768+X+Y ...").
origin=""
for _ in $(seq 200); do
  origin=$(xwininfo -root -tree | grep -m 1 '"Weston Compositor' | grep -o '1024x768+[0-9]*+[0-9]*' || true)
  [ -n "$origin" ] && break
  sleep 0.05
done
[ -n "$origin" ] || fail "weston's output window is not on the X screen"
origin=${origin#1024x768+}

mkdir -p "$work/data" "$work/config"
WAYLAND_DISPLAY=zestora-test SDL_VIDEODRIVER=wayland XDG_CONFIG_HOME="$work/config" ZESTORA_REPORT_LAYOUT=1 \
  "$game" --nosound --data-dir "$work/data" > "$work/out.txt" 2> "$work/err.txt" &
game_pid=$!
pids+=($game_pid)

source "$(dirname "${BASH_SOURCE[0]}")/LayoutClicks.sh"

wait_layout "^layout GDPRConsentPopup 1024x768 .*/Agree@"
grep -q "First frame shown\|First screen drawn" "$work/err.txt" || fail "no first frame was shown"
at=$(tr ' ' '\n' <<< "$layout" | grep -m 1 -- "/Agree@")
at=${at##*@}
xdotool mousemove $((${origin%+*} + ${at%,*})) $((${origin#*+} + ${at#*,})) click 1
wait_layout "^layout MainMenu 1024x768 .*/Play@"
renderer=$(grep -m 1 -o 'Renderer: .*' "$work/err.txt" || echo "Renderer: unnamed")
echo "ok: under weston (Wayland, $renderer) the first frame is shown and a click on Agree reaches the menu"
