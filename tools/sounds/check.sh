#!/usr/bin/env bash
# Inspect the generated clips: format, length, peak/RMS, loop seams, and
# spectrogram images (written to ${SPEC_DIR:-/tmp/zestora_spectrograms}).
set -euo pipefail
cd "$(dirname "$0")/../.."
DIR=assets/Sounds
SPEC_DIR=${SPEC_DIR:-/tmp/zestora_spectrograms}
mkdir -p "$SPEC_DIR"

LOOPS="HeartBeat.wav Ecg.wav Towel.wav Steamer.wav MenuBG.ogg GameBG.ogg EndGameBG.ogg"
status=0

stat_of() {  # file [trim args...] -> "peak rms"
    local f=$1; shift
    sox "$f" -n "$@" stat 2>&1 | awk '
        /^Maximum amplitude/ {mx=$3} /^Minimum amplitude/ {mn=$3}
        /^RMS     amplitude/ {rms=$3}
        END {if (-mn > mx) mx = -mn; printf "%.4f %.5f", mx, rms}'
}

printf '%-16s %-6s %6s %3s %3s %8s %8s %8s\n' file type rate ch bits seconds peak rms
for f in "$DIR"/*.wav "$DIR"/*.ogg; do
    b=$(basename "$f")
    read -r pk rms <<<"$(stat_of "$f")"
    printf '%-16s %-6s %6s %3s %3s %8.3f %8s %8s\n' "$b" "$(soxi -t "$f")" \
        "$(soxi -r "$f")" "$(soxi -c "$f")" "$(soxi -b "$f")" "$(soxi -D "$f")" "$pk" "$rms"
    if awk -v p="$pk" 'BEGIN{exit !(p >= 0.99)}'; then echo "  CLIPPING: $b"; status=1; fi
    if awk -v r="$rms" 'BEGIN{exit !(r < 0.005)}'; then echo "  SILENT: $b"; status=1; fi
    sox "$f" -n spectrogram -x 800 -y 300 -t "$b" -o "$SPEC_DIR/${b%.*}.png"
done

echo
echo "Loop seams (peak/RMS of the first and last 5 ms, sample jump across the seam):"
for b in $LOOPS; do
    f=$DIR/$b
    len=$(soxi -D "$f")
    head=$(stat_of "$f" trim 0 0.005)
    tail=$(stat_of "$f" trim "$(awk -v l="$len" 'BEGIN{printf "%.6f", l-0.005}')")
    # the jump from the last sample to the first, against the typical step size
    jump=$(sox "$f" -t raw -e float -b 32 -c 1 - | python3 -c '
import sys, array
a = array.array("f"); a.frombytes(sys.stdin.buffer.read())
steps = sorted(abs(a[i + 1] - a[i]) for i in range(len(a) - 1))
med = steps[len(steps) // 2]
print("%.5f (median step %.5f)" % (abs(a[0] - a[-1]), med))')
    printf '%-14s head peak/rms %s   tail peak/rms %s   seam jump %s\n' "$b" "$head" "$tail" "$jump"
done
echo "spectrograms in $SPEC_DIR"
exit $status
