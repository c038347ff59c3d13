#!/usr/bin/env bash
# Real-window figures in Xvfb at 1280x720 with the software renderer, against a bare SDL2
# window in the same run: exec -> first frame shown (median of 5), exec -> the game's first
# screen drawn with its pictures (a first start's consent, and a returning player's menu), and
# the CPU share of a core over 10 s on consent, menu and making, and with the window hidden
# (with the display server's share beside each). GAME names another build of the game (a
# packaged one).
set -euo pipefail
cd "$(dirname "$0")/../.."
GAME=${GAME:-./build/dev/zestora}
BARE=./build/dev/zestora_bare_window
SECONDS_PER_FIGURE=${SECONDS_PER_FIGURE:-10}
RUNS=${RUNS:-5}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A free display of our own: Xvfb picks it and writes its number to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids+=("$xvfb")
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export SDL_AUDIODRIVER=dummy

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
clock_ticks=$(getconf CLK_TCK)

# Milliseconds from exec until the program logs the line $1 (the rest is the command).
ms_until() {
  local line=$1 log="$work/first.log" start pid
  shift
  : >"$log"
  start=$(now_ms)
  "$@" 2>"$log" &
  pid=$!
  pids+=("$pid")
  until grep -q "$line" "$log"; do
    kill -0 "$pid" 2>/dev/null || { echo "program ended before logging \"$line\"" >&2; return 1; }
    (( $(now_ms) - start < 10000 )) || { echo "no \"$line\" within 10 s" >&2; kill "$pid"; return 1; }
    sleep 0.002
  done
  echo $(( $(now_ms) - start ))
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Percent of one core used by $1 over the measuring time, and beside it the display
# server's: what the game sends it to show is the machine's work too.
cpu_percent() {
  local before after xbefore xafter
  before=$(cpu_ticks "$1")
  xbefore=$(cpu_ticks "$xvfb")
  sleep "$SECONDS_PER_FIGURE"
  after=$(cpu_ticks "$1")
  xafter=$(cpu_ticks "$xvfb")
  awk -v t=$((after - before)) -v x=$((xafter - xbefore)) -v hz="$clock_ticks" -v s="$SECONDS_PER_FIGURE" \
    'BEGIN {printf "%.1f (display server %.1f)", 100 * t / hz / s, 100 * x / hz / s}'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
bare_ms=$(for _ in $(seq "$RUNS"); do ms_until "First frame shown" "$BARE"; done | median)
game_ms=$(for i in $(seq "$RUNS"); do ms_until "First frame shown" "$GAME" --data-dir "$work/first$i"; done | median)
# The game opens in its backdrop colour; its first screen, pictures and all, follows.
screen_ms=$(for i in $(seq "$RUNS"); do ms_until "First screen drawn" "$GAME" --data-dir "$work/screen$i"; done | median)
echo "exec -> first frame shown: bare window ${bare_ms} ms, Zestora ${game_ms} ms (ratio $(ratio "$game_ms" "$bare_ms"))"
echo "exec -> first screen drawn: Zestora ${screen_ms} ms (ratio $(ratio "$screen_ms" "$bare_ms"))"
# A returning player: with the answer stored the first screen drawn is the main menu.
stored_ms=$(for i in $(seq "$RUNS"); do
  mkdir -p "$work/stored$i" && printf '{"ADS_ENABLED": 1}\n' >"$work/stored$i/prefs.json"
  ms_until "First screen drawn" "$GAME" --data-dir "$work/stored$i"
done | median)
echo "exec -> first screen drawn, answer stored (the menu): Zestora ${stored_ms} ms (ratio $(ratio "$stored_ms" "$bare_ms"))"

"$BARE" 2>/dev/null &
bare=$!
pids+=("$bare")
sleep 1
echo "CPU over ${SECONDS_PER_FIGURE} s: bare window $(cpu_percent "$bare") %"
kill "$bare"

"$GAME" --nosound --data-dir "$work/cpu" 2>"$work/game.log" &
game=$!
pids+=("$game")
sleep 3
echo "CPU over ${SECONDS_PER_FIGURE} s: consent (pulsing Agree) $(cpu_percent "$game") %"
xdotool mousemove 700 535 click 1
sleep 2.5
echo "CPU over ${SECONDS_PER_FIGURE} s: main menu $(cpu_percent "$game") %"
xdotool mousemove 640 375 click 1
sleep 2.5
xdotool mousemove 5 360
sleep 0.5
echo "CPU over ${SECONDS_PER_FIGURE} s: burger making, still $(cpu_percent "$game") %"
window=$(xdotool search --pid "$game" | head -1)
xdotool windowunmap "$window"
sleep 1
echo "CPU over ${SECONDS_PER_FIGURE} s: hidden $(cpu_percent "$game") %"
xdotool windowmap "$window"
sleep 1
kill "$game"
