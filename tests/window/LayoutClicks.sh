# What the real-window tests share: wait for the game's layout line, click a button it names.
# Sourced after the caller has set work (its scratch folder, the game's output in out.txt),
# game_pid and window, and defined fail.

# Waits (up to 20 s) until the game's latest layout line matches the pattern.
layout=""
wait_layout() {
  local pattern=$1
  for _ in $(seq 400); do
    layout=$(grep '^layout ' "$work/out.txt" 2> /dev/null | tail -n 1 || true)
    if [[ "$layout" =~ $pattern ]]; then return 0; fi
    kill -0 "$game_pid" 2> /dev/null || fail "the game ended while waiting for /$pattern/"
    sleep 0.05
  done
  fail "no layout matching /$pattern/"
}

# A real mouse click at the centre the game reports for the button whose path ends in $1.
click() {
  local name=$1 at
  at=$(tr ' ' '\n' <<< "$layout" | grep -m 1 -- "/$name@" || true)
  [ -n "$at" ] || fail "$name is not reachable on: $(cut -c1-300 <<< "$layout")"
  at=${at##*@}
  xdotool mousemove --window "$window" "${at%,*}" "${at#*,}" click 1
}
