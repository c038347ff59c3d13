#!/usr/bin/env bash
# Reruns the picture generators into a scratch folder and fails when any picture differs
# from the shipped one under assets/, or when one is missing or left over on either side.
set -euo pipefail
cd "$(dirname "$0")/../../.."
command -v python3 >/dev/null || { echo "rerun.sh: python3 is missing"; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 -B tools/art/gen.py --out "$out" >/dev/null
status=0
for folder in Ads BG BunItems Drinks Fries Table UI; do
  if ! diff -rq "assets/$folder" "$out/$folder"; then status=1; fi
done
if [ $status -ne 0 ]; then
  echo "rerun.sh: the generators no longer reproduce assets/; run python3 tools/art/gen.py and commit, or fix the generator"
fi
exit $status
