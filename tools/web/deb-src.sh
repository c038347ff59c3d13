#!/usr/bin/env bash
# Lets `apt-get source` reach the archive apt already uses: a deb-src entry beside each deb
# entry of the system's sources, written once to a file of its own. Needs root.
set -euo pipefail
out=/etc/apt/sources.list.d/zestora-deb-src.sources
list=/etc/apt/sources.list.d/zestora-deb-src.list
[ -e "$out" ] || [ -e "$list" ] && exit 0
shopt -s nullglob
stanzas=""
for f in /etc/apt/sources.list.d/*.sources; do
  # deb822: every stanza that has "Types: deb" and no deb-src yet gets a deb-src twin.
  stanzas+=$'\n'$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
    /(^|\n)Types:[^\n]*deb([ \n]|$)/ && !/deb-src/ {
      gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f")
done
lines=""
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  lines+=$(sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f")$'\n'
done
[ -n "$stanzas" ] && printf '%s\n' "$stanzas" > "$out"
[ -n "${lines//$'\n'/}" ] && printf '%s' "$lines" > "$list"
exec 9> /var/lock/zestora-apt.lock
flock 9
apt-get -o DPkg::Lock::Timeout=600 update -qq
