"""Table tops, 1600x300, seen from the front; the burger stands on the top ~80 units."""
import math
import random
from lib import *

W, H = 1600, 300
TOP = 6      # back edge of the surface
EDGE = 80    # front edge of the surface


def wavy(x0, x1, y, amp, period, seed):
    rnd = random.Random(seed)
    parts = ["M", x0, y]
    x = x0
    while x < x1:
        step = period * (0.7 + 0.6 * rnd.random())
        a = amp * (0.5 + rnd.random()) * (1 if rnd.random() > 0.5 else -1)
        parts += ["Q", x + step / 2, y + a, min(x + step, x1), y]
        x += step
    return P(*parts)


def wooden():
    d = Doc(W, H)
    top = d.lin([(0, "#e9b778"), (1, "#d79a55")])
    d.add(rect(0, TOP, W, EDGE - TOP + 4, fill=top))
    for y in (30, 55):
        d.add(line(0, y, W, y, stroke="#b77a3e", stroke_width=3))
    for i, y in enumerate((18, 42, 67)):
        d.add(path(wavy(0, W, y, 3, 160, i), **sk("#c88a4a", 2.5, stroke_opacity=0.7)))
    for x, y in ((300, 19), (1120, 44), (760, 68)):
        d.add(ellipse(x, y, 16, 4, fill="#b77a3e", fill_opacity=0.7))
    d.add(line(0, TOP, W, TOP, stroke="#7a4a22", stroke_width=5))
    # front edge lip
    lip = d.lin([(0, "#c7884a"), (1, "#9c6232")])
    d.add(rect(-10, EDGE, W + 20, 30, 10, fill=lip, stroke="#6a3e1c", stroke_width=5))
    d.add(line(10, EDGE + 8, W - 10, EDGE + 8, stroke="#e0a868", stroke_width=4, stroke_linecap="round"))
    # front planks
    front = d.lin([(0, "#a86a36"), (1, "#7e4c24")])
    d.add(rect(0, EDGE + 30, W, H - EDGE - 30, fill=front))
    for x in range(0, W + 1, 200):
        d.add(line(x, EDGE + 32, x, H, stroke="#5e3618", stroke_width=4))
    for i in range(8):
        x = 100 + i * 200
        d.add(path(wavy(EDGE + 40, H, 0, 4, 50, 10 + i).replace("M", "M", 1), transform=None,
                   **sk("#92582c", 2.5)) if False else "")
        for k, dx in enumerate((-50, 0, 50)):
            pts_ = []
            for j in range(9):
                y = EDGE + 36 + j * 23
                pts_.append((x + dx + 4 * math.sin(j * 0.9 + i + k), y))
            d.add(polyline(pts_, **sk("#905628", 2.5, stroke_opacity=0.8)))
    for x, y in ((140, 200), (690, 250), (1290, 170)):
        d.add(ellipse(x, y, 7, 12, fill="#6e401e"))
        d.add(ellipse(x, y, 13, 19, **sk("#8a5228", 2.5)))
    d.add(rect(0, EDGE + 30, W, 18, fill="#3a2010", fill_opacity=0.25))
    return d


def picnic():
    d = Doc(W, H)
    red = "#e3262e"
    op = 0.5
    d.add(rect(0, TOP, W, EDGE - TOP + 2, fill="#fffaf4"))
    cw = 50
    # top checks, slightly converging towards the back
    cx = W / 2
    for i in range(-1, W // cw + 2):
        if i % 2:
            continue
        x0, x1 = i * cw, (i + 1) * cw
        t = 0.93
        d.add(polygon([(cx + (x0 - cx) * t, TOP), (cx + (x1 - cx) * t, TOP), (x1, EDGE + 2), (x0, EDGE + 2)],
                      fill=red, fill_opacity=op))
    for y0, y1 in ((TOP, 30), (52, EDGE + 2)):
        d.add(rect(0, y0, W, y1 - y0, fill=red, fill_opacity=op))
    d.add(line(0, TOP, W, TOP, stroke="#8a1a1a", stroke_width=5))
    # hanging cloth
    fy0, fy1 = EDGE + 2, 262
    d.add(rect(0, fy0, W, fy1 - fy0, fill="#fffaf4"))
    for y in (fy0 + 50, fy0 + 130):
        d.add(rect(0, y, W, 40, fill=red, fill_opacity=op))
    for i in range(0, W // cw + 1, 2):
        d.add(rect(i * cw, fy0, cw, fy1 - fy0, fill=red, fill_opacity=op))
    hem = ["M", 0, fy1 - 1]
    for i in range(W // cw):
        x = i * cw
        col_band = i % 2 == 0
        d.add(path(P("M", x, fy1 - 1, "Q", x + cw / 2, fy1 + 28, x + cw, fy1 - 1, "Z"), fill="#fffaf4"))
        if col_band:
            d.add(path(P("M", x, fy1 - 1, "Q", x + cw / 2, fy1 + 28, x + cw, fy1 - 1, "Z"), fill=red, fill_opacity=op))
        hem += ["Q", x + cw / 2, fy1 + 28, x + cw, fy1 - 1]
    d.add(path(P(*hem), **sk("#a01c22", 5)))
    # soft folds
    for i in range(8):
        x = 100 + i * 200
        d.add(rect(x - 18, fy0, 36, fy1 - fy0 + 10, 18, fill="#5a0a10", fill_opacity=0.06))
        d.add(rect(x + 24, fy0, 10, fy1 - fy0, 5, fill="#ffffff", fill_opacity=0.18))
    # edge where the cloth folds over the table
    d.add(rect(0, EDGE - 2, W, 10, fill="#5a0a10", fill_opacity=0.18))
    d.add(line(0, EDGE + 3, W, EDGE + 3, stroke="#ffffff", stroke_width=3, stroke_opacity=0.6))
    return d


def diner():
    d = Doc(W, H)
    top = d.lin([(0, "#bfe6ff"), (1, "#8fd0f5")])
    d.add(rect(0, TOP, W, EDGE - TOP + 2, fill=top))
    rnd = random.Random(5)
    for _ in range(34):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(18, EDGE - 12)
        a = rnd.uniform(0, 180)
        c = rnd.choice(("#ff7aa8", "#ffd23f", "#ffffff", "#5b9bd5"))
        d.add(g(path("M -10 3 Q 0 -8 10 3", **sk(c, 3.5)), transform=f"translate({fmt(x)},{fmt(y)}) rotate({fmt(a)}) scale(1,0.6)"))
    d.add(line(0, TOP, W, TOP, stroke="#2a6a9a", stroke_width=5))
    chrome = d.lin([(0, "#ffffff"), (0.35, "#d5dde6"), (0.6, "#9aa8b8"), (1, "#e8eef4")])
    d.add(rect(-10, EDGE, W + 20, 26, 8, fill=chrome, stroke="#5a6a7c", stroke_width=5))
    front = d.lin([(0, "#2f86d6"), (1, "#1c5ea8")])
    d.add(rect(0, EDGE + 26, W, H - EDGE - 26, fill=front))
    for x in range(0, W, 40):
        d.add(rect(x + 6, EDGE + 34, 24, H - EDGE - 70, 12, fill="#5aa8ee", fill_opacity=0.55))
    d.add(rect(0, EDGE + 26, W, 12, fill="#0a2a50", fill_opacity=0.3))
    d.add(rect(-10, H - 30, W + 20, 40, 6, fill=chrome, stroke="#5a6a7c", stroke_width=5))
    d.add(rect(0, EDGE + 110, W, 14, fill="#ff5a6e"))
    d.add(line(0, EDGE + 110, W, EDGE + 110, stroke="#b02a3e", stroke_width=3))
    d.add(line(0, EDGE + 124, W, EDGE + 124, stroke="#b02a3e", stroke_width=3))
    return d


def marble():
    d = Doc(W, H)
    top = d.lin([(0, "#fbe4ec"), (1, "#f4cfdc")])
    d.add(rect(0, TOP, W, EDGE - TOP + 2, fill=top))
    rnd = random.Random(11)
    for i in range(14):
        x = rnd.uniform(-100, W)
        parts = ["M", x, TOP]
        y = TOP
        while y < EDGE:
            nx = x + rnd.uniform(20, 90)
            ny = min(EDGE + 2, y + rnd.uniform(12, 30))
            parts += ["Q", (x + nx) / 2 + rnd.uniform(-20, 20), (y + ny) / 2, nx, ny]
            x, y = nx, ny
        d.add(path(P(*parts), **sk(rnd.choice(("#d9a6b8", "#e8bccb", "#ffffff")), rnd.uniform(2, 4), stroke_opacity=0.8)))
    d.add(line(0, TOP, W, TOP, stroke="#b07890", stroke_width=5))
    lip = d.lin([(0, "#f9dbe6"), (1, "#e6b2c5")])
    d.add(rect(-10, EDGE, W + 20, 28, 12, fill=lip, stroke="#b07890", stroke_width=5))
    d.add(line(12, EDGE + 8, W - 12, EDGE + 8, stroke="#ffffff", stroke_width=4, stroke_linecap="round", stroke_opacity=0.8))
    front = d.lin([(0, "#c9efe2"), (1, "#a6dcc9")])
    d.add(rect(0, EDGE + 28, W, H - EDGE - 28, fill=front))
    for i in range(10):
        x = rnd.uniform(0, W)
        parts = ["M", x, EDGE + 30]
        y = EDGE + 30
        while y < H:
            nx = x + rnd.uniform(-60, 60)
            ny = y + rnd.uniform(30, 60)
            parts += ["Q", (x + nx) / 2 + rnd.uniform(-30, 30), (y + ny) / 2, nx, ny]
            x, y = nx, ny
        d.add(path(P(*parts), **sk(rnd.choice(("#8ccab4", "#e6fff6")), rnd.uniform(2, 3.5), stroke_opacity=0.8)))
    d.add(rect(0, EDGE + 28, W, 14, fill="#2a5a4a", fill_opacity=0.18))
    for x in range(0, W + 1, 320):
        d.add(rect(x - 4, EDGE + 28, 8, H, fill="#ffffff", fill_opacity=0.5))
    d.add(rect(0, EDGE + 150, W, 8, fill="#f0c060"))
    return d


def build():
    for i, f in enumerate((wooden, picnic, diner, marble), 1):
        f().save(f"Table/{i}.svg")
