"""Top buns (300x130, flat bottom at y~110) and base buns (300x90, cut top at y~27)."""
import math
import random

from svglib import Svg, smooth, dark, light, mix, num, pt
from layers import BUN_KINDS, bun_sprinkles, WHITE_HI

SW = 5


def top_bun(kind, seed):
    rng = random.Random(seed)
    s = Svg(300, 130)
    crust, crumb, extra = BUN_KINDS[kind]
    d = ("M9 100C9 44 64 7 150 7C236 7 291 44 291 100C291 109 285 112 274 112"
         "L26 112C15 112 9 109 9 100Z")
    s.shadow(d, dy=5, op=0.22)
    s.path(d, fill=s.rad([(0, light(crust, 0.35)), (0.55, crust), (1, dark(crust, 0.22))],
                         cx=0.4, cy=0.26, r=0.75, box=(9, 7, 291, 112)), stroke=dark(crust, 0.5), sw=SW)
    # darker baked rim along the bottom
    s.path("M16 102C80 108 220 108 284 102", stroke=dark(crust, 0.2), sw=6, opacity=0.55)
    if kind == "pretzel":
        for x0 in (96, 150, 204):
            s.path(f"M{x0 - 28} 32Q{x0} 20 {x0 + 28} 32", stroke=crumb, sw=7)
            s.path(f"M{x0 - 26} 35Q{x0} 25 {x0 + 26} 35", stroke=dark(crust, 0.3), sw=2, opacity=0.6)
    # big soft highlight on the dome
    gloss = 0.7 if extra == "gloss" or kind == "pretzel" else 0.45
    s.path("M48 64C58 38 92 22 136 18", stroke=WHITE_HI, sw=10, opacity=gloss)
    s.ellipse(162, 18, 9, 4, WHITE_HI, opacity=gloss * 0.8)
    if extra != "gloss":
        placed = []
        n = {"seeds": 26, "oats": 20, "salt": 22}[extra]
        tries = 0
        while len(placed) < n and tries < 2000:
            tries += 1
            x, y = rng.uniform(30, 270), rng.uniform(18, 92)
            # stay inside the dome
            if ((x - 150) / 128) ** 2 + ((y - 100) / 86) ** 2 > 0.8:
                continue
            if any(math.hypot(x - a, y - b) < 16 for a, b in placed):
                continue
            placed.append((x, y))
        for x, y in placed:
            bun_sprinkles(s, extra, random.Random(int(x * 7 + y)), (x, y, x, y), 1)
    return s


def base_bun(kind, seed):
    rng = random.Random(seed)
    s = Svg(300, 90)
    crust, crumb, extra = BUN_KINDS[kind]
    d = ("M9 31C9 27 13 26 20 26L280 26C287 26 291 27 291 31C291 64 270 85 236 85"
         "L64 85C30 85 9 64 9 31Z")
    s.shadow(d, dy=4, op=0.25)
    s.path(d, fill=s.lin([(0, crust), (0.5, light(crust, 0.12)), (1, dark(crust, 0.25))]))
    # pale cut face on top
    s.path("M9 31C9 27 13 26 20 26L280 26C287 26 291 27 291 31L290.5 37C200 41 100 41 9.5 37Z",
           fill=s.lin([(0, light(crumb, 0.3)), (1, crumb)]))
    s.path("M10 37.5C100 41.5 200 41.5 290 37.5", stroke=dark(crumb, 0.25), sw=2.5, opacity=0.6)
    s.path(d, stroke=dark(crust, 0.5), sw=SW)
    # crust highlight and bottom shade
    s.path("M30 52C40 66 60 74 90 76", stroke=WHITE_HI, sw=6, opacity=0.45 if extra != "gloss" else 0.6)
    s.path("M60 80L240 80", stroke=dark(crust, 0.3), sw=5, opacity=0.35)
    if extra in ("oats", "salt"):
        bun_sprinkles(s, extra, rng, (60, 50, 240, 72), {"oats": 10, "salt": 12}[extra])
    return s


def all_buns():
    kinds = ["sesame", "plain", "wheat", "pretzel"]
    out = {}
    for i, k in enumerate(kinds):
        out[f"{i}.0"] = top_bun(k, 90 + i)
        out[f"BaseBun{i + 1}"] = base_bun(k, 95 + i)
    return out
