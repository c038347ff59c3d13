#!/usr/bin/env python3
"""Regenerate every sound clip of the game from scratch.

Usage:  python3 tools/sounds/generate.py [OUTPUT_DIR]

Default output directory is assets/Sounds/ of the repository.  Needs only the
Python 3 standard library plus the Debian tools `sox` (with libsox-fmt-all for
OGG Vorbis) and `espeak-ng`.  The output is deterministic: random generators
are seeded and sox runs in repeatable mode (-R).

Short effects are synthesised sample by sample here (oscillators, envelopes,
RBJ biquad filters); plucked strings come from `sox synth pluck`; the voices
come from espeak-ng, shaped with sox (pitch/tempo/eq); the background tunes
are sequenced here and encoded to OGG Vorbis with sox.
"""

import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

SR = 22050
TWO_PI = 2.0 * math.pi

ROOT = Path(__file__).resolve().parents[2]
OUT = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / "assets" / "Sounds"
TMP = Path(tempfile.mkdtemp(prefix="zestora_snd_"))


# ---------------------------------------------------------------------------
# basic helpers
# ---------------------------------------------------------------------------

def run(cmd):
    subprocess.run([str(c) for c in cmd], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def n_samples(seconds):
    return int(round(seconds * SR))


def zeros(n):
    return [0.0] * n


def write_wav(path, x):
    """16-bit mono PCM at SR."""
    frames = bytearray()
    for v in x:
        iv = int(round(max(-1.0, min(1.0, v)) * 32767.0))
        frames += iv.to_bytes(2, "little", signed=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1, path
        assert w.getframerate() == SR, path
        data = w.readframes(w.getnframes())
    return [int.from_bytes(data[i:i + 2], "little", signed=True) / 32768.0
            for i in range(0, len(data), 2)]


def peak(x):
    return max(abs(v) for v in x) if x else 0.0


def normalize(x, target):
    p = peak(x)
    if p <= 0.0:
        return x
    g = target / p
    return [v * g for v in x]


def db(v):
    return 10.0 ** (v / 20.0)


# The mix: every effect sits at the same loudness, the tunes well under them, and every clip
# keeps headroom so a few of them at once never reach full scale in the game's mixer.
EFFECT_RMS_DB = -20.0    # gated RMS of an effect (see active_rms_db)
EFFECT_PEAK_DB = -7.0    # an effect's highest sample
MUSIC_RMS_DB = -33.0     # 13 dB under the effects
MUSIC_PEAK_DB = -20.0


def active_rms_db(x, frame=0.010, gate_db=20.0):
    """RMS (dBFS) over the 10 ms frames within `gate_db` of the loudest one: how loud a clip
    sounds while it sounds, whatever silence it carries around it. check.sh measures the same."""
    n = max(1, n_samples(frame))
    frames = [sum(v * v for v in x[i:i + n]) / len(x[i:i + n]) for i in range(0, len(x), n) if x[i:i + n]]
    top = max(frames) if frames else 0.0
    if top <= 0.0:
        return -200.0
    keep = [f for f in frames if f >= top * 10.0 ** (-gate_db / 10.0)]
    return 10.0 * math.log10(sum(keep) / len(keep))


def level(x, rms_db, peak_db):
    """Scales `x` to `rms_db` of active RMS; peaks above `peak_db` are rounded off softly
    (a tanh knee), and the loudness put back, a few times over."""
    limit = db(peak_db)
    for _ in range(6):
        gain = db(rms_db - active_rms_db(x))
        x = [v * gain for v in x]
        if peak(x) <= limit:
            return x
        x = [limit * math.tanh(v / limit) for v in x]
    return [v * min(1.0, limit / peak(x)) for v in x]


def effect(x, offset_db=0.0):
    return level(x, EFFECT_RMS_DB + offset_db, EFFECT_PEAK_DB)


def mix_into(dst, src, offset, gain=1.0):
    end = min(len(dst), offset + len(src))
    for i in range(max(0, offset), end):
        dst[i] += gain * src[i - offset]


def fade_edges(x, fin=0.0, fout=0.0):
    """Raised-cosine fade in/out (seconds); the outermost samples become 0."""
    x = list(x)
    n = len(x)
    a = min(n, n_samples(fin))
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    b = min(n, n_samples(fout))
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return x


def soft_clip(x, drive):
    t = math.tanh(drive)
    return [math.tanh(drive * v) / t for v in x]


def white(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


# ---------------------------------------------------------------------------
# filters (RBJ audio EQ cookbook biquads, direct form I)
# ---------------------------------------------------------------------------

def biquad(x, kind, f0, q=0.7071):
    w0 = TWO_PI * f0 / SR
    cw, sw = math.cos(w0), math.sin(w0)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":          # constant 0 dB peak gain
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def svf_bandpass(x, freqs, q):
    """Chamberlin state-variable band-pass with a per-sample centre frequency."""
    low = band = 0.0
    damp = 1.0 / q
    y = [0.0] * len(x)
    for i, v in enumerate(x):
        f = 2.0 * math.sin(math.pi * min(freqs[i], SR / 6.0) / SR)
        low += f * band
        high = v - low - damp * band
        band += f * high
        y[i] = band
    return y


# ---------------------------------------------------------------------------
# oscillators / voices
# ---------------------------------------------------------------------------

def tone(dur, freq_fn, partials=((1, 1.0),), env_fn=None, vib=(0.0, 0.0)):
    """Additive tone.  freq_fn(t) -> Hz, partials = (multiple, amplitude)."""
    n = n_samples(dur)
    y = [0.0] * n
    phase = 0.0
    vib_rate, vib_depth = vib
    for i in range(n):
        t = i / SR
        f = freq_fn(t) * (1.0 + vib_depth * math.sin(TWO_PI * vib_rate * t))
        phase += TWO_PI * f / SR
        s = 0.0
        for m, a in partials:
            if f * m < SR * 0.45:
                s += a * math.sin(m * phase)
        y[i] = s * (env_fn(t) if env_fn else 1.0)
    return y


def env_ad(attack, tau):
    """Linear attack then exponential decay."""
    def e(t):
        if t < attack:
            return t / attack
        return math.exp(-(t - attack) / tau)
    return e


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


NOTE_PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_midi(name):
    pc = NOTE_PC[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


# ---------------------------------------------------------------------------
# short effects
# ---------------------------------------------------------------------------

def button_click():
    """Soft pop: a quick downward pitch drop with a tiny noise tick."""
    rng = random.Random(11)
    dur = 0.080
    body = tone(dur, lambda t: 330.0 + 620.0 * math.exp(-t / 0.010),
                partials=((1, 1.0), (2, 0.18)), env_fn=env_ad(0.0015, 0.016))
    tick = white(n_samples(0.004), rng)
    tick = biquad(tick, "bp", 3000.0, 0.8)
    tick = [v * math.exp(-i / (0.0008 * SR)) for i, v in enumerate(tick)]
    mix_into(body, tick, 0, 2.5)
    body = biquad(body, "lp", 6000.0)
    return effect(fade_edges(body, 0.0005, 0.012))


def tap():
    """Light bright blip: short rising high sine."""
    dur = 0.060
    y = tone(dur, lambda t: 1750.0 + 650.0 * (1.0 - math.exp(-t / 0.006)),
             partials=((1, 1.0), (2, 0.12), (3, 0.05)),
             env_fn=env_ad(0.0012, 0.011))
    return effect(fade_edges(y, 0.0005, 0.010))


def scan_tick():
    """Soft wooden tick for each step of switch scanning: quiet, so a long scan never nags."""
    rng = random.Random(29)
    dur = 0.040
    body = tone(dur, lambda t: 880.0 + 240.0 * math.exp(-t / 0.004),
                partials=((1, 1.0), (3, 0.10)), env_fn=env_ad(0.0008, 0.007))
    click = white(n_samples(0.003), rng)
    click = biquad(click, "bp", 2200.0, 1.2)
    click = [v * math.exp(-i / (0.0006 * SR)) for i, v in enumerate(click)]
    mix_into(body, click, 0, 0.8)
    return effect(fade_edges(biquad(body, "lp", 5000.0), 0.0004, 0.008), -8.0)


def bite():
    """Crunch: a quick series of crackly noise bursts over a soft thump."""
    rng = random.Random(23)
    dur = 0.250
    n = n_samples(dur)
    y = zeros(n)
    bursts = [(0.000, 1.00, 0.014), (0.028, 0.70, 0.010), (0.052, 0.95, 0.013),
              (0.085, 0.60, 0.010), (0.112, 0.75, 0.012), (0.145, 0.45, 0.009),
              (0.172, 0.40, 0.010), (0.200, 0.22, 0.008)]
    for start, amp, tau in bursts:
        m = n_samples(0.045)
        g = []
        for i in range(m):
            # crackle: mostly quiet noise with frequent sharp grains
            v = rng.uniform(-1, 1) * (1.0 if rng.random() < 0.25 else 0.2)
            g.append(v * math.exp(-i / (tau * SR)) * min(1.0, i / 12.0))
        mix_into(y, g, n_samples(start), amp)
    crunch = biquad(biquad(y, "bp", 2600.0, 0.6), "hp", 700.0)
    thump = tone(0.09, lambda t: 140.0 - 50.0 * t / 0.09,
                 partials=((1, 1.0), (2, 0.3)), env_fn=env_ad(0.002, 0.025))
    body = biquad(y, "lp", 900.0)
    out = zeros(n)
    mix_into(out, crunch, 0, 1.0)
    mix_into(out, body, 0, 1.2)
    mix_into(out, thump, 0, 0.35)
    return effect(fade_edges(out, 0.001, 0.030))


def camera():
    """Shutter: a sharp click, then a slightly lower, fuller clack."""
    rng = random.Random(37)
    dur = 0.200
    n = n_samples(dur)
    y = zeros(n)

    def hit(at, amp, rings, noise_tau):
        m = n_samples(0.06)
        nz = white(m, rng)
        nz = [v * math.exp(-i / (noise_tau * SR)) for i, v in enumerate(nz)]
        nz = biquad(nz, "hp", 900.0)
        mix_into(y, nz, n_samples(at), amp)
        for f, a, tau in rings:
            r = tone(8 * tau, lambda t, f=f: f, env_fn=env_ad(0.0004, tau))
            r = fade_edges(r, 0.0, 3 * tau)
            mix_into(y, r, n_samples(at), amp * a)

    hit(0.004, 1.0, [(3600.0, 0.5, 0.004), (1900.0, 0.35, 0.007)], 0.0018)
    # faint mechanism rustle between the two hits
    rustle = biquad(white(n_samples(0.08), rng), "bp", 1500.0, 0.9)
    rustle = fade_edges(rustle, 0.02, 0.04)
    mix_into(y, rustle, n_samples(0.012), 0.06)
    hit(0.100, 1.15, [(2300.0, 0.55, 0.009), (780.0, 0.45, 0.016),
                      (4800.0, 0.2, 0.003)], 0.0035)
    return effect(fade_edges(y, 0.0005, 0.030))


def final_fanfare():
    """Happy rising fanfare C5-E5-G5 then a held C6 major chord."""
    dur = 1.2
    n = n_samples(dur)
    y = zeros(n)
    brass = tuple((k, 1.0 / k ** 1.25) for k in range(1, 9))

    def note(at, midi, length, amp, tau, vib=(0.0, 0.0)):
        f = midi_hz(midi)
        rel = 0.04

        def env(t):
            a = min(1.0, t / 0.010)
            e = a * (0.55 + 0.45 * math.exp(-t / 0.06)) * math.exp(-t / tau)
            if t > length - rel:
                e *= max(0.0, (length - t) / rel)
            return e
        s = tone(length, lambda t: f, partials=brass, env_fn=env, vib=vib)
        mix_into(y, s, n_samples(at), amp)

    for k, m in enumerate(("C5", "E5", "G5")):
        note(0.01 + 0.13 * k, note_midi(m), 0.15, 0.8, 0.4)
    t0 = 0.40
    long_len = dur - t0 - 0.005
    note(t0, note_midi("C6"), long_len, 0.85, 0.55, vib=(5.5, 0.004))
    note(t0, note_midi("G5"), long_len, 0.35, 0.55)
    note(t0, note_midi("E5"), long_len, 0.35, 0.55)
    # sparkle on the last chord
    spark = tone(0.5, lambda t: midi_hz(note_midi("C7")),
                 partials=((1, 1.0), (2.76, 0.3)), env_fn=env_ad(0.002, 0.12))
    spark = fade_edges(spark, 0.0, 0.2)
    mix_into(y, spark, n_samples(t0), 0.25)
    y = biquad(y, "lp", 7000.0)
    return effect(fade_edges(y, 0.002, 0.25))


def delete_whoosh():
    """Whoosh: band-passed noise sweeping upwards, swelling then fading."""
    rng = random.Random(41)
    dur = 0.350
    n = n_samples(dur)
    freqs = [350.0 * (4200.0 / 350.0) ** (i / n) for i in range(n)]
    y = svf_bandpass(white(n, rng), freqs, 1.6)
    y = [v * math.sin(math.pi * (i / n) ** 0.75) ** 2 for i, v in enumerate(y)]
    y = biquad(y, "hp", 150.0)
    return effect(fade_edges(y, 0.005, 0.020))


def alarm():
    """Gentle two-tone 'uh-oh': a high warm tone then a lower one."""
    dur = 0.700
    n = n_samples(dur)
    y = zeros(n)
    warm = ((1, 1.0), (2, 0.30), (3, 0.12), (4, 0.04))

    def uh(at, length, f_hi, f_lo):
        def freq(t):
            k = min(1.0, t / length)
            return f_hi + (f_lo - f_hi) * k ** 3     # small droop at the end

        def env(t):
            a = min(1.0, t / 0.025)
            r = min(1.0, max(0.0, (length - t) / 0.08))
            return a * r * (0.85 + 0.15 * math.exp(-t / 0.05))
        s = tone(length, freq, partials=warm, env_fn=env, vib=(6.0, 0.006))
        mix_into(y, s, n_samples(at), 1.0)

    uh(0.010, 0.28, midi_hz(note_midi("E5")), midi_hz(note_midi("E5")) * 0.97)
    uh(0.330, 0.365, midi_hz(note_midi("C5")), midi_hz(note_midi("C5")) * 0.92)
    return effect(fade_edges(y, 0.002, 0.010), -2.0)


# ---------------------------------------------------------------------------
# voices
# ---------------------------------------------------------------------------

def voice(text, espeak_voice, espeak_pitch, speed, cents, target_len, extra):
    raw = TMP / "voice_raw.wav"
    trimmed = TMP / "voice_trim.wav"
    out = TMP / "voice_out.wav"
    run(["espeak-ng", "-v", espeak_voice, "-p", espeak_pitch, "-s", speed,
         "-a", 150, "-w", raw, text])
    run(["sox", "-R", raw, "-r", SR, "-b", 16, "-c", 1, trimmed,
         "silence", 1, 0.01, "0.5%", "reverse", "silence", 1, 0.01, "0.5%",
         "reverse"])
    length = float(subprocess.check_output(["soxi", "-D", str(trimmed)]))
    # pitch shift keeps the length; tempo then brings it to the target length
    factor = max(0.75, min(1.4, length / (target_len - 0.06)))
    run(["sox", "-R", trimmed, "-r", SR, "-b", 16, "-c", 1, out,
         "pitch", cents, "tempo", "-s", "%.4f" % factor] + extra +
        ["highpass", 140, "lowpass", 7500, "gain", "-n", -2])
    y = fade_edges(read_wav(out), 0.004, 0.04)
    return zeros(n_samples(0.02)) + y + zeros(n_samples(0.04))


def yummy():
    # A warm, smiling voice: a lower female voice lifted less, its low mids brought up, the
    # hiss taken down, and a little room around it.
    return effect(voice("Yummy!", "en-us+f2", 70, 140, 200, 0.85,
                        ["equalizer", 350, "1q", 4, "equalizer", 3000, "1.5q", -3, "treble", -3, 6000,
                         "reverb", 18, 50, 40, 100, 0, -4]))


def boy():
    return effect(voice("Wow!", "en-us+m3", 99, 115, 560, 0.70,
                        ["treble", 2, 3500, "equalizer", 1500, "1q", 2]))


def cheer():
    """A child's "Hooray!" over a rising sparkle of bells."""
    v = voice("Hooray!", "en-us+f4", 90, 150, 450, 0.95,
              ["equalizer", 400, "1q", 3, "treble", -2, 6000, "reverb", 20, 50, 40, 100, 0, -4])
    y = zeros(len(v) + n_samples(0.25))
    mix_into(y, v, n_samples(0.05))
    for k, m in enumerate((84, 88, 91, 96)):
        bell = tone(0.35, lambda t, f=midi_hz(m): f, partials=((1, 1.0), (2.76, 0.25)),
                    env_fn=env_ad(0.003, 0.09))
        mix_into(y, fade_edges(bell, 0.0, 0.05), n_samples(0.02 + 0.07 * k), 0.18)
    return effect(fade_edges(y, 0.002, 0.05))


# ---------------------------------------------------------------------------
# seamless loops
# ---------------------------------------------------------------------------

def loop_crossfade(s, length, xfade):
    """s has length+xfade samples; fold the tail into the head (equal power)
    so that sample length-1 is followed naturally by sample 0."""
    assert len(s) >= length + xfade
    o = s[:length]
    for i in range(xfade):
        k = i / xfade
        o[i] = s[i] * math.sin(0.5 * math.pi * k) + \
            s[length + i] * math.cos(0.5 * math.pi * k)
    return o


def heartbeat():
    """Lub-dub once per second; silent before/after, so it loops cleanly."""
    rng = random.Random(53)
    n = SR                       # exactly 1 s
    y = zeros(n)

    def thump(at, amp, f_hi, f_lo, tau, length):
        def freq(t):
            return f_lo + (f_hi - f_lo) * math.exp(-t / 0.03)
        s = tone(length, freq, partials=((1, 1.0), (2, 0.35), (3, 0.12)),
                 env_fn=env_ad(0.008, tau))
        nz = biquad(white(len(s), rng), "lp", 260.0)
        e = env_ad(0.004, tau * 0.6)
        s = [v + 0.8 * nz[i] * e(i / SR) for i, v in enumerate(s)]
        s = fade_edges(s, 0.0, 0.03)
        mix_into(y, s, n_samples(at), amp)

    thump(0.040, 1.0, 95.0, 50.0, 0.055, 0.22)
    thump(0.300, 0.75, 115.0, 60.0, 0.045, 0.18)
    y = soft_clip(biquad(y, "lp", 900.0), 1.5)
    return effect(fade_edges(y, 0.005, 0.005), -3.0)


def ecg():
    """Monitor beep at the start of each second (880 Hz: whole cycles)."""
    n = SR
    y = zeros(n)
    length = 0.125                       # 110 cycles of 880 Hz
    beep = tone(length, lambda t: 880.0, partials=((1, 1.0), (2, 0.08)),
                env_fn=lambda t: min(1.0, t / 0.006, (length - t) / 0.012))
    mix_into(y, beep, n_samples(0.010), 1.0)
    return effect(y, -4.0)


def towel():
    """Soft rubbing noise: four strokes in two seconds."""
    rng = random.Random(61)
    length, xf = 2 * SR, n_samples(0.12)
    base = white(length + xf, rng)
    low = biquad(biquad(base, "lp", 1400.0), "hp", 220.0)
    high = biquad(biquad(white(length + xf, rng), "bp", 3200.0, 0.7), "hp", 1500.0)
    low = loop_crossfade(low, length, xf)
    high = loop_crossfade(high, length, xf)
    stroke = 0.5                             # seconds; 4 strokes per loop
    y = []
    for i in range(length):
        t = i / SR
        ph = (t % stroke) / stroke
        e = 0.18 + 0.82 * math.sin(math.pi * ph) ** 2
        bright = 0.35 + 0.25 * math.sin(TWO_PI * t / (2 * stroke)) ** 2
        y.append(e * (low[i] + bright * high[i]))
    return effect(y, -5.0)


def steamer():
    """Steam hiss with a slow swell (modulations are whole cycles in 2 s)."""
    rng = random.Random(67)
    length, xf = 2 * SR, n_samples(0.15)
    hiss = biquad(biquad(white(length + xf, rng), "hp", 2200.0, 0.8), "lp", 8500.0)
    air = biquad(white(length + xf, rng), "bp", 1200.0, 0.8)
    hiss = loop_crossfade(hiss, length, xf)
    air = loop_crossfade(air, length, xf)
    y = []
    for i in range(length):
        t = i / SR
        e = 1.0 + 0.18 * math.sin(TWO_PI * 0.5 * t) + 0.07 * math.sin(TWO_PI * 3.0 * t + 1.0)
        y.append(e * (hiss[i] + 0.35 * air[i]))
    return effect(y, -5.0)


# ---------------------------------------------------------------------------
# tune instruments
# ---------------------------------------------------------------------------

_pluck_cache = {}


def inst_pluck(midi, dur):
    """Plucked string from sox's Karplus-Strong style 'pluck' generator."""
    key = (midi, round(dur, 3))
    if key not in _pluck_cache:
        path = TMP / "pluck.wav"
        ring = dur + 0.25
        run(["sox", "-R", "-n", "-r", SR, "-b", 16, "-c", 1, path,
             "synth", "%.4f" % ring, "pluck", "%.3f" % midi_hz(midi),
             "fade", "q", 0.002, "%.4f" % ring, 0.25, "lowpass", 3500])
        s = read_wav(path)
        _pluck_cache[key] = [v * math.exp(-i / (0.45 * SR)) for i, v in enumerate(s)]
    return _pluck_cache[key]


def inst_marimba(midi, dur):
    """Mallet bar: fundamental rings, the overtones (4x, 9.2x) die quickly."""
    f = midi_hz(midi)
    length = 0.9
    y = zeros(n_samples(length))
    for mult, amp, tau in ((1.0, 1.0, 0.28), (4.0, 0.30, 0.035), (9.2, 0.10, 0.012)):
        if f * mult < SR * 0.45:
            mix_into(y, tone(length, lambda t: f, partials=((mult, 1.0),),
                             env_fn=env_ad(0.0015, tau)), 0, amp)
    return fade_edges(y, 0.0, 0.1)


def inst_bell(midi, dur):
    f = midi_hz(midi)
    length = dur + 0.6
    return tone(length, lambda t: f,
                partials=((1, 1.0), (2, 0.25), (3, 0.06), (5.4, 0.03)),
                env_fn=lambda t: min(1.0, t / 0.006) * math.exp(-t / 0.55) *
                min(1.0, max(0.0, (length - t) / 0.15)), vib=(4.5, 0.002))


def inst_bass(midi, dur):
    f = midi_hz(midi)
    length = dur

    def env(t):
        return min(1.0, t / 0.006) * math.exp(-t / 0.45) * \
            min(1.0, max(0.0, (length - t) / 0.05))
    return tone(length, lambda t: f,
                partials=((1, 1.0), (2, 0.45), (3, 0.15), (4, 0.05)), env_fn=env)


def inst_kick(midi, dur):
    return tone(0.25, lambda t: 48.0 + 80.0 * math.exp(-t / 0.02),
                partials=((1, 1.0), (2, 0.2)),
                env_fn=lambda t: min(1.0, t / 0.002) * math.exp(-t / 0.07))


_shaker_rng = random.Random(71)


def inst_shaker(midi, dur):
    m = n_samples(0.06)
    nz = biquad(white(m, _shaker_rng), "hp", 5000.0)
    return [v * min(1.0, i / 40.0) * math.exp(-i / (0.014 * SR)) for i, v in enumerate(nz)]


def inst_block(midi, dur):
    """Little woodblock tick."""
    f = midi_hz(midi)
    return tone(0.06, lambda t: f, partials=((1, 1.0), (2.7, 0.3)),
                env_fn=lambda t: min(1.0, t / 0.001) * math.exp(-t / 0.012))


INSTRUMENTS = {"pluck": inst_pluck, "marimba": inst_marimba, "bell": inst_bell,
               "bass": inst_bass, "kick": inst_kick, "shaker": inst_shaker,
               "block": inst_block}

CHORDS = {"C": (0, 4, 7), "Dm": (2, 5, 9), "Em": (4, 7, 11), "F": (5, 9, 0),
          "G": (7, 11, 2), "G7": (7, 11, 2, 5), "Am": (9, 0, 4),
          "Bb": (10, 2, 5), "Gm": (7, 10, 2), "C7": (0, 4, 7, 10)}


def voiced(pc, lo):
    """Lowest midi note >= lo with pitch class pc."""
    m = lo + ((pc - lo) % 12)
    return m


def parse_melody(text, unit):
    """'C5/2 E5/1 r/1 ...' -> [(start_beats, dur_beats, midi)], unit = beats per step."""
    events, pos = [], 0.0
    for tok in text.split():
        name, steps = tok.split("/")
        d = float(steps) * unit
        if name != "r":
            events.append((pos, d, note_midi(name)))
        pos += d
    return events, pos


class Song:
    def __init__(self, bpm, bars, beats_per_bar=4):
        beat = SR * 60.0 / bpm
        assert abs(beat - round(beat)) < 1e-9, "beat must be whole samples"
        self.beat = int(round(beat))
        self.bpb = beats_per_bar
        self.bars = bars
        self.length = self.beat * beats_per_bar * bars
        self.events = []           # (start_sample, instrument, midi, dur_beats, gain)

    def add(self, beat_pos, inst, midi, dur_beats, gain):
        self.events.append((int(round(beat_pos * self.beat)), inst, midi, dur_beats, gain))

    def render(self, rms_offset_db=0.0):
        # The buffer is a circle: a note ringing past the loop point carries on at its start,
        # so the loop has no hole and no click.
        y = zeros(self.length)
        cache = {}
        for start, inst, midi, dur, gain in self.events:
            key = (inst, midi, round(dur, 4))
            if key not in cache or inst == "shaker":
                cache[key] = INSTRUMENTS[inst](midi, dur * self.beat / SR)
            for i, v in enumerate(cache[key]):
                y[(start + i) % self.length] += gain * v
        return level(y, MUSIC_RMS_DB + rms_offset_db, MUSIC_PEAK_DB)


def save_ogg(name, x):
    tmp = TMP / (name + ".wav")
    write_wav(tmp, x)
    run(["sox", "-R", tmp, "-r", SR, "-c", 1, "-C", 3, OUT / (name + ".ogg")])


def add_chords(song, progression, pattern, inst, lo, gain):
    """pattern: list of (beat_in_bar, chord tone index or 'all', dur_beats)."""
    for bar, chord in enumerate(progression):
        tones = sorted(voiced(pc, lo) for pc in CHORDS[chord])
        for beat, which, dur in pattern:
            pos = bar * song.bpb + beat
            if which == "all":
                picks = tones
            else:           # indices past the chord wrap to the next octave
                picks = [tones[which % len(tones)] + 12 * (which // len(tones))]
            for k, m in enumerate(picks):
                # tiny strum for full chords
                song.add(pos + 0.012 * k, inst, m, dur, gain / len(picks) ** 0.5)


def add_bass(song, progression, pattern, lo, gain):
    """pattern: list of (beat_in_bar, semitones above root, dur_beats)."""
    for bar, chord in enumerate(progression):
        root = voiced(CHORDS[chord][0], lo)
        for beat, interval, dur in pattern:
            song.add(bar * song.bpb + beat, "bass", root + interval, dur, gain)


def add_drum(song, inst, beats_in_bar, gain, accent=None):
    for bar in range(song.bars):
        for b in beats_in_bar:
            g = gain * (accent.get(b, 1.0) if accent else 1.0)
            song.add(bar * song.bpb + b, inst, 0, 0.25, g)


def menu_bg():
    """Bouncy, happy: C major, 100 bpm, 8 bars (19.2 s)."""
    song = Song(100, 8)
    prog = ["C", "G", "Am", "F", "C", "F", "Dm", "G"]
    melody = (
        "C5/1 E5/1 G5/2 E5/1 G5/1 C6/2 "
        "B5/2 G5/2 D5/2 G5/2 "
        "A5/1 C6/1 A5/2 E5/1 A5/1 C6/2 "
        "A5/3 G5/1 F5/2 r/2 "
        "E5/1 G5/1 C6/2 G5/1 E5/1 G5/2 "
        "F5/1 A5/1 C6/2 A5/2 F5/2 "
        "F5/1 A5/1 D6/2 C6/1 A5/1 F5/2 "
        "G5/2 B5/1 D6/1 B5/1 A5/1 G5/2")
    ev, total = parse_melody(melody, 0.5)
    assert total == 32, total
    for pos, dur, m in ev:
        song.add(pos, "marimba", m, dur, 0.55)
    add_bass(song, prog, [(0, 0, 0.8), (1, 7, 0.6), (2, 12, 0.8), (3, 7, 0.6)],
             36, 0.5)
    add_chords(song, prog, [(0.5, "all", 0.4), (1.5, "all", 0.4),
                            (2.5, "all", 0.4), (3.5, "all", 0.4)],
               "pluck", 55, 0.30)
    add_drum(song, "kick", [0, 2], 0.45)
    add_drum(song, "shaker", [0.5, 1, 1.5, 2, 2.5, 3, 3.5, 0], 0.10,
             accent={0.5: 1.6, 1.5: 1.6, 2.5: 1.6, 3.5: 1.6})
    save_ogg("MenuBG", song.render())


def game_bg():
    """Calm and playful: F major, 90 bpm, 8 bars (21.3 s)."""
    song = Song(90, 8)
    prog = ["F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C"]
    melody = (
        "A5/2 C6/2 A5/2 F5/2 "
        "G5/2 F5/2 D5/4 "
        "D5/2 F5/2 Bb5/3 A5/1 "
        "G5/4 C5/2 E5/2 "
        "F5/2 A5/2 C6/2 A5/2 "
        "D6/3 C6/1 A5/4 "
        "Bb5/2 A5/2 G5/2 F5/2 "
        "E5/2 G5/2 Bb5/2 G5/2")
    ev, total = parse_melody(melody, 0.5)
    assert total == 32, total
    for pos, dur, m in ev:
        song.add(pos, "bell", m, dur, 0.5)
    add_bass(song, prog, [(0, 0, 1.8), (2, 7, 1.8)], 36, 0.45)
    arp = [(k * 0.5, idx, 0.45) for k, idx in enumerate([0, 1, 2, 3, 2, 1, 2, 1])]
    add_chords(song, prog, arp, "pluck", 53, 0.20)
    add_drum(song, "block", [1.5, 3.5], 0.12)
    save_ogg("GameBG", song.render())


def end_game_bg():
    """Short celebration: C major, 100 bpm, 4 bars (9.6 s)."""
    song = Song(100, 4)
    prog = ["C", "F", "C", "G"]
    melody = (
        "C5/1 E5/1 G5/1 C6/3 G5/1 C6/1 "
        "A5/2 C6/1 A5/1 F5/2 A5/2 "
        "G5/1 E5/1 G5/1 C6/1 E6/2 D6/2 "
        "B5/1 C6/1 D6/2 G5/1 A5/1 B5/2")
    ev, total = parse_melody(melody, 0.5)
    assert total == 16, total
    for pos, dur, m in ev:
        song.add(pos, "marimba", m, dur, 0.6)
        song.add(pos, "bell", m - 12, dur, 0.12)
    add_bass(song, prog, [(0, 0, 0.45), (0.5, 12, 0.4), (1, 7, 0.45), (1.5, 12, 0.4),
                          (2, 0, 0.45), (2.5, 12, 0.4), (3, 7, 0.45), (3.5, 12, 0.4)],
             36, 0.42)
    add_chords(song, prog, [(0, "all", 0.4), (1, "all", 0.4), (1.5, "all", 0.3),
                            (2, "all", 0.4), (3, "all", 0.4), (3.5, "all", 0.3)],
               "pluck", 55, 0.32)
    add_drum(song, "kick", [0, 1, 2, 3], 0.5)
    add_drum(song, "shaker", [0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5], 0.12,
             accent={0.5: 1.5, 1.5: 1.5, 2.5: 1.5, 3.5: 1.5})
    save_ogg("EndGameBG", song.render())


# ---------------------------------------------------------------------------

WAVS = {
    "ButtonClick": button_click,
    "Tap": tap,
    "ScanTick": scan_tick,
    "Bite": bite,
    "Camera": camera,
    "Final": final_fanfare,
    "Delete": delete_whoosh,
    "Alarm": alarm,
    "Yummy": yummy,
    "Boy": boy,
    "Cheer": cheer,
    "HeartBeat": heartbeat,
    "Ecg": ecg,
    "Towel": towel,
    "Steamer": steamer,
}

TUNES = {"MenuBG": menu_bg, "GameBG": game_bg, "EndGameBG": end_game_bg}


def main():
    for tool in ("sox", "soxi", "espeak-ng"):
        if shutil.which(tool) is None:
            sys.exit("missing tool: " + tool)
    OUT.mkdir(parents=True, exist_ok=True)
    try:
        for name, fn in WAVS.items():
            write_wav(OUT / (name + ".wav"), fn())
            print("wrote", name + ".wav")
        for name, fn in TUNES.items():
            fn()
            print("wrote", name + ".ogg")
    finally:
        shutil.rmtree(TMP, ignore_errors=True)


if __name__ == "__main__":
    main()
