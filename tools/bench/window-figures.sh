#!/usr/bin/env bash
# Real-window figures in Xvfb at 1280x720 with the software renderer, against a bare SDL2
# window in the same run: exec -> first frame shown (median of 5), and the CPU share of a core
# over 10 s on consent, menu and making, and with the window hidden.
set -euo pipefail
cd "$(dirname "$0")/../.."
GAME=./build/dev/zestora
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
pids+=($!)
read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export SDL_AUDIODRIVER=dummy

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
clock_ticks=$(getconf CLK_TCK)

# Milliseconds from exec until the program logs its first shown frame.
first_frame_ms() {
  local log="$work/first.log" start pid
  : >"$log"
  start=$(now_ms)
  "$@" 2>"$log" &
  pid=$!
  pids+=("$pid")
  until grep -q "First frame shown" "$log"; do
    kill -0 "$pid" 2>/dev/null || { echo "program ended before its first frame" >&2; return 1; }
    sleep 0.002
  done
  echo $(( $(now_ms) - start ))
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Percent of one core used by $1 over the measuring time.
cpu_percent() {
  local before after
  before=$(cpu_ticks "$1")
  sleep "$SECONDS_PER_FIGURE"
  after=$(cpu_ticks "$1")
  awk -v t=$((after - before)) -v hz="$clock_ticks" -v s="$SECONDS_PER_FIGURE" 'BEGIN {printf "%.1f", 100 * t / hz / s}'
}

bare_ms=$(for _ in $(seq "$RUNS"); do first_frame_ms "$BARE"; done | median)
game_ms=$(for i in $(seq "$RUNS"); do first_frame_ms "$GAME" --data-dir "$work/first$i"; done | median)
echo "exec -> first frame shown: bare window ${bare_ms} ms, Zestora ${game_ms} ms (ratio $(awk -v a="$game_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}'))"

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
