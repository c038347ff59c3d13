#!/usr/bin/env bash
# Measures the clips in assets/Sounds (or $1) against the game's mix and fails on a miss:
#   effects  gated RMS -20 dBFS +-1.5 dB (Alarm and the loops may sit lower, never higher),
#            peak <= -6 dBFS, so a few at once over the music stay under full scale;
#   tunes    gated RMS at least 10 dB under the effects' target, peak <= -18 dBFS;
#   loops    no hole: no 50 ms stretch more than 24 dB under the clip's median, the seam
#            included (measured around the wrap), and no jump across the seam;
#   every clip 16-bit WAV or Vorbis, mono 22050 Hz, not silent, Cheer and Camera present.
# Gated RMS: the RMS of the 10 ms frames within 20 dB of the loudest one (generate.py's too).
# Spectrograms go to ${SPEC_DIR:-/tmp/zestora_spectrograms} when SPECTROGRAMS=1.
set -euo pipefail
cd "$(dirname "$0")/../.."
DIR=${1:-assets/Sounds}
command -v sox >/dev/null || { echo "check.sh: sox is missing (apt-get install sox libsox-fmt-all)"; exit 2; }
command -v python3 >/dev/null || { echo "check.sh: python3 is missing"; exit 2; }

if [ "${SPECTROGRAMS:-0}" = 1 ]; then
    SPEC_DIR=${SPEC_DIR:-/tmp/zestora_spectrograms}
    mkdir -p "$SPEC_DIR"
    for f in "$DIR"/*.wav "$DIR"/*.ogg; do
        b=$(basename "$f")
        sox "$f" -n spectrogram -x 800 -y 300 -t "$b" -o "$SPEC_DIR/${b%.*}.png"
    done
    echo "spectrograms in $SPEC_DIR"
fi

python3 - "$DIR" <<'PY'
import array, math, os, subprocess, sys

d = sys.argv[1]
EFFECT_RMS, EFFECT_TOL, EFFECT_PEAK = -20.0, 1.5, -6.0
MUSIC_MARGIN, MUSIC_PEAK = 10.0, -18.0
QUIETER = {"Alarm", "HeartBeat", "Ecg", "Towel", "Steamer", "ScanTick"}   # may sit under the target
LOOPS = {"HeartBeat", "Ecg", "Towel", "Steamer", "MenuBG", "GameBG", "EndGameBG"}
TUNES = {"MenuBG", "GameBG", "EndGameBG"}
HAS_SILENCE = {"HeartBeat", "Ecg"}   # beats with quiet between them: no hole rule
REQUIRED = {"ButtonClick", "Tap", "ScanTick", "Bite", "Camera", "Final", "Delete", "Alarm", "Yummy", "Boy", "Cheer",
            "HeartBeat", "Ecg", "Towel", "Steamer", "MenuBG", "GameBG", "EndGameBG"}

def info(path, key):
    return subprocess.check_output(["soxi", key, path], text=True).strip()

def samples(path):
    raw = subprocess.check_output(["sox", path, "-t", "raw", "-e", "float", "-b", "32", "-c", "1", "-"])
    a = array.array("f"); a.frombytes(raw)
    return a

def frames_db(x, n):
    out = []
    for i in range(0, len(x) - n + 1, n):
        s = sum(v * v for v in x[i:i + n]) / n
        out.append(10 * math.log10(s) if s > 0 else -200.0)
    return out

def gated_rms(x, sr):
    f = frames_db(x, max(1, sr // 100))
    top = max(f)
    keep = [10 ** (v / 10) for v in f if v >= top - 20]
    return 10 * math.log10(sum(keep) / len(keep))

status = 0
def miss(name, why):
    global status
    print(f"  MISS {name}: {why}")
    status = 1

names = {}
for n in sorted(os.listdir(d)):
    stem, ext = os.path.splitext(n)
    if ext in (".wav", ".ogg"):
        names[stem] = os.path.join(d, n)
for r in sorted(REQUIRED - names.keys()):
    miss(r, "missing")

print(f"{'clip':<12} {'s':>6} {'gated':>7} {'peak':>7}")
for stem, path in names.items():
    x = samples(path)
    sr = int(info(path, "-r"))
    if sr != 22050 or info(path, "-c") != "1":
        miss(stem, f"not mono 22050 Hz ({sr} Hz, {info(path, '-c')} channels)")
    if path.endswith(".wav") and info(path, "-b") != "16":
        miss(stem, "not 16-bit")
    pk = max(abs(v) for v in x) if len(x) else 0.0
    pk_db = 20 * math.log10(pk) if pk > 0 else -200.0
    if pk_db < -60:
        miss(stem, "silent")
        continue
    g = gated_rms(x, sr)
    print(f"{stem:<12} {len(x) / sr:6.2f} {g:7.1f} {pk_db:7.1f}")
    if stem in TUNES:
        if g > EFFECT_RMS - MUSIC_MARGIN:
            miss(stem, f"tune at {g:.1f} dBFS, less than {MUSIC_MARGIN} dB under the effects ({EFFECT_RMS})")
        if pk_db > MUSIC_PEAK:
            miss(stem, f"tune peak {pk_db:.1f} dBFS above {MUSIC_PEAK}")
    else:
        if g > EFFECT_RMS + EFFECT_TOL:
            miss(stem, f"{g:.1f} dBFS, louder than the effects' {EFFECT_RMS}")
        if stem not in QUIETER and g < EFFECT_RMS - EFFECT_TOL:
            miss(stem, f"{g:.1f} dBFS, quieter than the effects' {EFFECT_RMS}")
        if pk_db > EFFECT_PEAK:
            miss(stem, f"peak {pk_db:.1f} dBFS above {EFFECT_PEAK}")
    if stem in LOOPS and len(x) > sr // 10:
        # Wrapped: the last 0.5 s followed by the first 0.5 s, as the loop plays it.
        half = sr // 2
        seam = list(x[-half:]) + list(x[:half])
        whole = frames_db(list(x) + list(x[:sr // 20]), sr // 20)
        med = sorted(whole)[len(whole) // 2]
        if stem not in HAS_SILENCE:
            low = min(frames_db(seam, sr // 20) + whole)
            if low < med - 24:
                miss(stem, f"a hole: a 50 ms stretch at {low:.1f} dB against a median of {med:.1f}")
        steps = sorted(abs(x[i + 1] - x[i]) for i in range(0, len(x) - 1, 7))
        jump = abs(x[0] - x[-1])
        if jump > max(4 * steps[int(len(steps) * 0.99)], 0.01):
            miss(stem, f"the seam jumps by {jump:.4f}")
print("sound check:", "ok" if status == 0 else "FAILED")
sys.exit(status)
PY
