"""The game's title logo: chunky rounded capitals drawn as thick strokes (the game's SVG reader
has no text), each letter its own bright colour with a dark rim, a white inner rim and a shine."""
import math
from lib import *

WHITE = "#ffffff"
STROKE = 30  # letter body width

# centre lines of the capitals in a box 100 units high, with each letter's advance width
LETTERS = {
    "Z": ("M4 6 H60 L4 94 H62", 66),
    "E": ("M56 6 H6 V94 H56 M6 50 H46", 60),
    "S": ("M56 18 C48 2 8 0 6 26 C4 52 58 44 58 72 C58 100 14 102 4 82", 62),
    "T": ("M2 6 H66 M34 6 V94", 68),
    "O": ("M36 6 C66 6 70 30 70 50 C70 70 66 94 36 94 C6 94 2 70 2 50 C2 30 6 6 36 6 Z", 72),
    "R": ("M6 94 V6 H32 C64 6 64 54 32 54 H8 M30 54 L60 94", 64),
    "A": ("M4 94 L36 6 L68 94 M18 62 H54", 72),
}
COLOURS = ["#ff5a4a", "#ff9a2e", "#ffd23f", "#4fd06a", "#3ea0ff", "#9b6bff", "#ff6fa8"]


def word(text, gap=14):
    """Each letter's path, placed left to right, with a little bounce in height and tilt."""
    x = 0
    out = []
    for i, ch in enumerate(text):
        d, adv = LETTERS[ch]
        lift = -8 if i % 2 else 4
        tilt = (-5, 4, -3, 5, -4, 3, -5)[i % 7]
        out.append((d, x, lift, tilt, adv, COLOURS[i % len(COLOURS)]))
        x += adv + gap
    return out, x - gap


def title():
    w, h = 800, 240
    d = Doc(w, h)
    letters, width = word("ZESTORA")
    scale = 1.2
    x0 = (w - width * scale) / 2
    y0 = (h - 100 * scale) / 2 - 6
    layers = []
    for pd, x, lift, tilt, adv, col in letters:
        t = (f"translate({fmt(x0 + x * scale)},{fmt(y0 + lift)}) scale({scale}) "
             f"rotate({tilt} {fmt(adv / 2)} 50)")
        layers.append((pd, t, col))
    k = 1 / scale  # stroke widths below are in picture units
    # soft cast shadow, then the dark rim, then the white rim, then the colour
    for pd, t, col in layers:
        d.add(g(path(pd, **sk("#3a1a2a", (STROKE + 22) * k, stroke_opacity=0.22)),
                transform=f"translate(0,9) {t}"))
    for pd, t, col in layers:
        d.add(g(path(pd, **sk(dark(col, 0.55), (STROKE + 20) * k)), transform=t))
    for pd, t, col in layers:
        d.add(g(path(pd, **sk(WHITE, (STROKE + 9) * k)), transform=t))
    for pd, t, col in layers:
        d.add(g([path(pd, **sk(col, STROKE * k)),
                 g(path(pd, **sk(light(col, 0.6), 6 * k, stroke_opacity=0.75)),
                   transform="translate(-2.5,-4)")], transform=t))
    # sparkles around the word
    for cx, cy, r in ((34, 40, 18), (768, 52, 14), (752, 200, 10), (52, 200, 10)):
        d.add(sparkle_shape(cx, cy, r, "#ffe066", "#c98a00"))
    d.save("UI/Title.svg")


def sparkle_shape(cx, cy, r, fill, stroke):
    pts = []
    for i in range(8):
        a = math.radians(i * 45 - 90)
        rr = r if i % 2 == 0 else r * 0.32
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, **ol(fill, max(2.5, r * 0.18), stroke))


def build():
    title()
