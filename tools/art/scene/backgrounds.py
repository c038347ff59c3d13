"""Backgrounds, 1600x720, drawn centred behind the burger: details stay at the sides and top."""
import math
import random
from lib import *

W, H = 1600, 720


def cloud(x, y, s=1.0, col="#ffffff", op=1.0):
    bumps = [(-60, 0, 34), (-25, -22, 40), (20, -30, 46), (62, -8, 36), (0, 6, 40)]
    out = [ellipse(x, y + 14 * s, 100 * s, 24 * s, fill=col, fill_opacity=op)]
    out += [circle(x + dx * s, y + dy * s, r * s, fill=col, fill_opacity=op) for dx, dy, r in bumps]
    return out


def sun(d, x, y, r, rays=12):
    out = []
    for i in range(rays):
        a = math.radians(i * 360 / rays)
        a1, a2 = a - 0.12, a + 0.12
        out.append(polygon([(x + (r + 14) * math.cos(a1), y + (r + 14) * math.sin(a1)),
                            (x + (r + 54) * math.cos(a), y + (r + 54) * math.sin(a)),
                            (x + (r + 14) * math.cos(a2), y + (r + 14) * math.sin(a2))],
                           fill="#ffe066", stroke="#f5a623", stroke_width=4, stroke_linejoin="round"))
    out.append(circle(x, y, r + 40, fill="#fff6b0", fill_opacity=0.35))
    out.append(circle(x, y, r, **ol("#ffd93b", 6, "#f0a020")))
    out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.22, fill="#ffffff", fill_opacity=0.6))
    return out


def tree(x, y, s=1.0, leaf="#5cc46a"):
    out = [shadow_ellipse(x, y, 70 * s, 14 * s)]
    out.append(path(P("M", x - 14 * s, y, "Q", x - 8 * s, y - 80 * s, x - 10 * s, y - 140 * s, "L", x + 10 * s, y - 140 * s,
                      "Q", x + 8 * s, y - 80 * s, x + 14 * s, y, "Z"), **ol("#a0683a", 5)))
    for dx, dy, r in ((-48, -150, 52), (48, -150, 52), (0, -200, 64), (-30, -240, 44), (34, -236, 46)):
        out.append(circle(x + dx * s, y + dy * s, r * s, **ol(leaf, 5)))
    for dx, dy, r in ((-10, -214, 20), (-48, -160, 14)):
        out.append(circle(x + dx * s, y + dy * s, r * s, fill=light(leaf, 0.3)))
    for dx, dy in ((-40, -180), (30, -200), (10, -150), (50, -160)):
        out.append(circle(x + dx * s, y + dy * s, 7 * s, **ol("#ff6b6b", 3)))
    return out


def flower(x, y, c):
    out = [line(x, y, x, y - 30, stroke="#3f9a4a", stroke_width=4, stroke_linecap="round")]
    for i in range(5):
        a = math.radians(i * 72)
        out.append(circle(x + 8 * math.cos(a), y - 34 + 8 * math.sin(a), 7, fill=c))
    out.append(circle(x, y - 34, 5, fill="#ffe066"))
    return out


def bunting(x0, x1, y, sag, colors, n):
    out = [path(P("M", x0, y, "Q", (x0 + x1) / 2, y + sag * 2, x1, y), **sk("#8a5a3a", 3))]
    for i in range(n):
        t = (i + 0.5) / n
        px = x0 + (x1 - x0) * t
        py = y + sag * 4 * t * (1 - t)
        out.append(polygon([(px - 18, py), (px + 18, py), (px, py + 38)], **ol(colors[i % len(colors)], 3)))
    return out


# ------------------------------------------------------------------ kitchen
def kitchen():
    d = Doc(W, H)
    wall = d.lin([(0, "#fff3d6"), (1, "#ffe4b0")])
    d.add(rect(0, 0, W, H, fill=wall))
    # tiled backsplash
    d.add(rect(0, 330, W, H - 330, fill="#dff4ef"))
    for y in range(330, H, 60):
        d.add(line(0, y, W, y, stroke="#b8dcd4", stroke_width=4))
    for row, y in enumerate(range(330, H, 60)):
        off = 30 if row % 2 else 0
        for x in range(-off, W, 60):
            d.add(line(x, y, x, y + 60, stroke="#b8dcd4", stroke_width=4))
    d.add(rect(0, 318, W, 16, fill="#f0a860", stroke="#b86e32", stroke_width=4))
    # cupboards at the sides
    for x0 in (0, W - 330):
        d.add(rect(x0 - 10, -10, 340, 200, 16, **ol("#f2a65a", 6, "#a8612a")))
        for k in range(2):
            cx = x0 + 18 + k * 152
            d.add(rect(cx, 10, 140, 160, 12, **ol("#ffc27a", 5, "#a8612a")))
            d.add(rect(cx + 14, 24, 112, 132, 10, fill="#ffffff", fill_opacity=0.2))
            d.add(circle(cx + (122 if k == 0 else 18), 120, 9, **ol("#ffe066", 4, "#a8612a")))
    # window on the left with curtains
    wx, wy = 230, 222
    d.add(rect(wx, wy, 0, 0))
    d.add(rect(250, 206, 0, 0))
    # round clock at the top
    d.add(circle(800, 96, 58, **ol("#ffffff", 8, "#e0664a")))
    for i in range(12):
        a = math.radians(i * 30)
        d.add(circle(800 + 44 * math.cos(a), 96 + 44 * math.sin(a), 4, fill="#e0664a"))
    d.add(line(800, 96, 800, 62, **sk("#5a3a2a", 6)))
    d.add(line(800, 96, 824, 106, **sk("#5a3a2a", 6)))
    d.add(circle(800, 96, 6, fill="#5a3a2a"))
    # bunting
    d.add(bunting(340, 700, 30, 40, ("#ff6b6b", "#ffd23f", "#5cc4e8", "#7ed957"), 8))
    d.add(bunting(900, 1260, 30, 40, ("#7ed957", "#5cc4e8", "#ffd23f", "#ff6b6b"), 8))
    # shelf with jars, left
    d.add(rect(150, 250, 250, 14, 6, **ol("#c8864a", 4)))
    for x, h, c, lid in ((180, 60, "#ffcf6b", "#e85a5a"), (240, 80, "#ff9fb8", "#4faee8"), (300, 56, "#a8e06b", "#ffb83f"),
                         (356, 70, "#ffe8a8", "#7a60d0")):
        d.add(rect(x - 24, 250 - h, 48, h, 10, **ol("#e8f8ff", 4, "#7aaac4")))
        d.add(rect(x - 18, 250 - h * 0.72, 36, h * 0.68, 6, fill=c))
        d.add(rect(x - 26, 244 - h, 52, 14, 5, **ol(lid, 4)))
    # hanging pans, right
    d.add(rect(1180, 226, 300, 12, 6, **ol("#9aa8b8", 4)))
    for x, r, c in ((1240, 42, "#ff7a59"), (1340, 52, "#4fb0e8"), (1440, 36, "#ffc23f")):
        d.add(line(x, 232, x, 262, **sk("#5a6a7c", 5)))
        d.add(rect(x - 7, 252, 14, 48, 7, **ol("#7a5a3a", 4)))
        d.add(circle(x, 300 + r, r, **ol(c, 6)))
        d.add(circle(x, 300 + r, r - 12, fill=dark(c, 0.15)))
        d.add(circle(x - r * 0.4, 300 + r * 0.6, r * 0.18, fill="#ffffff", fill_opacity=0.6))
    # potted plant left bottom area
    d.add(path(P("M", 60, 720, "L", 70, 600, "L", 170, 600, "L", 180, 720, "Z"), **ol("#e07a4a", 5)))
    for a in (-50, -20, 10, 40):
        d.add(g(ellipse(0, -50, 18, 50, **ol("#5cc46a", 4)), transform=f"translate(120,604) rotate({a})"))
    d.add(rect(56, 590, 128, 24, 10, **ol("#f0935f", 5, dark("#e07a4a"))))
    return d


# ------------------------------------------------------------------ diner
def diner():
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=d.lin([(0, "#bff0e6"), (1, "#8fe0d2")])))
    # big window in the back
    wx0, wx1, wy0, wy1 = 420, 1180, 70, 400
    d.add(rect(wx0 - 20, wy0 - 20, wx1 - wx0 + 40, wy1 - wy0 + 40, 28, **ol("#ffffff", 6, "#5a8a9a")))
    sky = d.lin([(0, "#6ec8ff"), (1, "#cdeeff")])
    d.add(rect(wx0, wy0, wx1 - wx0, wy1 - wy0, 16, fill=sky))
    d.add(cloud(560, 150, 0.8))
    d.add(cloud(1010, 120, 0.7))
    # soft town silhouette
    rnd = random.Random(3)
    x = wx0 + 4
    while x < wx1 - 40:
        w = rnd.uniform(50, 90)
        h = rnd.uniform(60, 150)
        c = rnd.choice(("#9fd4f0", "#b3ddf5", "#8cc8ea"))
        d.add(rect(x, wy1 - h, w - 6, h, 6, fill=c))
        for wy in range(int(wy1 - h + 14), wy1 - 20, 28):
            d.add(rect(x + 10, wy, w - 26, 10, 3, fill="#ffffff", fill_opacity=0.5))
        x += w
    d.add(rect(wx0, wy1 - 28, wx1 - wx0, 28, fill="#7cc96a"))
    for xx in (800,):
        d.add(line(xx, wy0, xx, wy1, stroke="#ffffff", stroke_width=14))
    d.add(line(wx0, 240, wx1, 240, stroke="#ffffff", stroke_width=10))
    d.add(rect(wx0, wy0, wx1 - wx0, wy1 - wy0, 16, **sk("#5a8a9a", 6)))
    d.add(polygon([(wx0 + 40, wy0 + 20), (wx0 + 120, wy0 + 20), (wx0 + 30, wy0 + 150), (wx0 + 20, wy0 + 60)],
                  fill="#ffffff", fill_opacity=0.35))
    # awning stripes above window
    n = 12
    aw = (wx1 - wx0 + 80) / n
    for i in range(n):
        x0 = wx0 - 40 + i * aw
        c = "#ff5a6e" if i % 2 == 0 else "#ffffff"
        d.add(path(P("M", x0, 20, "L", x0 + aw, 20, "L", x0 + aw, 60, "Q", x0 + aw / 2, 84, x0, 60, "Z"),
                   fill=c, stroke="#b02a3e", stroke_width=4, stroke_linejoin="round"))
    # lower wall: red with checker trim
    d.add(rect(0, 440, W, H - 440, fill="#ff6b7a"))
    for i in range(0, W // 40 + 1):
        for j in range(2):
            if (i + j) % 2 == 0:
                d.add(rect(i * 40, 440 + j * 40, 40, 40, fill="#ffffff"))
            else:
                d.add(rect(i * 40, 440 + j * 40, 40, 40, fill="#2a2a3a"))
    d.add(rect(0, 430, W, 14, fill="#d8e2ea", stroke="#7a8a9a", stroke_width=3))
    # hanging lamps
    for x in (230, 1370):
        d.add(line(x, 0, x, 120, **sk("#4a5a6a", 5)))
        d.add(path(P("M", x - 70, 200, "Q", x - 60, 120, x, 118, "Q", x + 60, 120, x + 70, 200, "Z"), **ol("#ffc23f", 6, "#b07a10")))
        d.add(ellipse(x, 202, 26, 12, fill="#fff6c0"))
        d.add(path(P("M", x - 120, 720, "L", x - 30, 206, "L", x + 30, 206, "L", x + 120, 720, "Z"), fill="#fff6c0", fill_opacity=0.18))
    # booth seat backs at the sides
    for x0, x1 in ((-20, 300), (1300, 1620)):
        d.add(rect(x0, 330, x1 - x0, 140, 40, **ol("#e8334a", 6, "#8a1424")))
        for k in range(4):
            xx = x0 + 40 + k * 70
            d.add(rect(xx, 350, 50, 100, 25, fill="#ff5a6e"))
    # star sign on the wall (no letters)
    for x, y, s in ((300, 90, 34), (1300, 90, 34)):
        d.add(polygon(star_pts(x, y, s, s * 0.45), **ol("#ffe066", 5, "#e08a10")))
    return d


# ------------------------------------------------------------------ park
def park():
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=d.lin([(0, "#5cc0ff"), (0.7, "#bfe9ff"), (1, "#e6f8ff")])))
    d.add(sun(d, 1400, 110, 62))
    d.add(cloud(300, 110, 1.0))
    d.add(cloud(760, 80, 0.7, op=0.9))
    d.add(cloud(1120, 170, 0.8, op=0.9))
    # far hills
    d.add(path(P("M", 0, 420, "Q", 200, 300, 450, 380, "Q", 700, 300, 950, 370, "Q", 1250, 290, 1600, 380,
                 "L", 1600, 720, "L", 0, 720, "Z"), fill="#a8e08a"))
    d.add(path(P("M", 0, 470, "Q", 300, 380, 640, 460, "Q", 1000, 380, 1300, 450, "Q", 1480, 400, 1600, 430,
                 "L", 1600, 720, "L", 0, 720, "Z"), fill="#7ed05f", stroke="#5aa840", stroke_width=5))
    d.add(rect(0, 520, W, 200, fill="#6cc350"))
    # fence
    for x in range(430, 1180, 46):
        d.add(rect(x, 420, 22, 70, 8, **ol("#ffffff", 4, "#b0a090")))
    d.add(rect(420, 440, 770, 12, 5, **ol("#ffffff", 3, "#b0a090")))
    d.add(rect(420, 468, 770, 12, 5, **ol("#ffffff", 3, "#b0a090")))
    d.add(tree(150, 560, 1.3))
    d.add(tree(1470, 570, 1.4, "#4fb85a"))
    d.add(tree(330, 500, 0.8, "#6fd07a"))
    d.add(tree(1280, 500, 0.85, "#6fd07a"))
    for x, y, c in ((60, 690, "#ff6b9a"), (250, 640, "#ffd23f"), (420, 700, "#ffffff"), (1200, 690, "#ff6b9a"),
                    (1350, 640, "#b48cff"), (1560, 700, "#ffd23f"), (530, 600, "#ff8a5b"), (1080, 610, "#ffffff")):
        d.add(flower(x, y, c))
    # birds
    for x, y in ((560, 200), (610, 180), (980, 240)):
        d.add(path(P("M", x - 16, y, "Q", x - 8, y - 10, x, y, "Q", x + 8, y - 10, x + 16, y), **sk("#3a5a7a", 4)))
    return d


# ------------------------------------------------------------------ beach
def beach():
    d = Doc(W, H)
    d.add(rect(0, 0, W, 400, fill=d.lin([(0, "#4ab8ff"), (1, "#c8f0ff")])))
    d.add(sun(d, 250, 120, 60, 10))
    d.add(cloud(800, 100, 0.8, op=0.95))
    d.add(cloud(1250, 150, 0.9, op=0.95))
    sea = d.lin([(0, "#1fa3d8"), (1, "#5fd0e8")])
    d.add(rect(0, 360, W, 200, fill=sea))
    for y, op in ((380, 0.5), (412, 0.45), (446, 0.4)):
        parts = ["M", 0, y]
        for x in range(0, W, 80):
            parts += ["Q", x + 20, y - 10, x + 40, y, "T", x + 80, y]
        d.add(path(P(*parts), **sk("#ffffff", 4, stroke_opacity=op)))
    # distant sailboat
    d.add(path(P("M", 1000, 372, "L", 1090, 372, "L", 1076, 388, "L", 1014, 388, "Z"), **ol("#ff6b6b", 4)))
    d.add(polygon([(1046, 366), (1046, 292), (1090, 366)], **ol("#ffffff", 4, "#7a8a9a")))
    d.add(polygon([(1040, 366), (1040, 304), (1004, 366)], **ol("#ffd23f", 4)))
    # sand with foam edge
    d.add(path(P("M", 0, 480, "Q", 200, 450, 400, 478, "T", 800, 474, "T", 1200, 476, "T", 1600, 470,
                 "L", 1600, 720, "L", 0, 720, "Z"), fill="#ffffff", fill_opacity=0.9))
    d.add(path(P("M", 0, 492, "Q", 200, 466, 400, 492, "T", 800, 488, "T", 1200, 490, "T", 1600, 484,
                 "L", 1600, 720, "L", 0, 720, "Z"), fill=d.lin([(0, "#ffe2a0"), (1, "#f5c870")])))
    rnd = random.Random(7)
    for _ in range(40):
        d.add(circle(rnd.uniform(0, W), rnd.uniform(520, 715), rnd.uniform(2, 4), fill="#d9a550", fill_opacity=0.6))
    # palm tree left
    trunk = P("M", 120, 720, "Q", 150, 520, 250, 330, "L", 276, 344, "Q", 190, 520, 176, 720, "Z")
    d.add(path(trunk, **ol("#c8864a", 6)))
    for t in (0.2, 0.4, 0.6, 0.8):
        x = 148 + (262 - 148) * t ** 1.2
        y = 720 - (720 - 338) * t
        d.add(line(x - 22, y + 6, x + 20, y - 6, **sk("#8a5228", 4)))
    for a, l in ((-160, 180), (-120, 150), (-60, 150), (-20, 180), (20, 140), (200, 140)):
        r = math.radians(a)
        ex, ey = 262 + l * math.cos(r), 336 + l * math.sin(r) + 40
        mx, my = 262 + l * 0.5 * math.cos(r), 336 + l * 0.5 * math.sin(r) - 30
        d.add(path(P("M", 262, 336, "Q", mx, my - 30, ex, ey, "Q", mx, my + 20, 262, 336, "Z"), **ol("#4fc05a", 5)))
    d.add(circle(252, 352, 14, **ol("#8a5a2a", 4)))
    d.add(circle(276, 350, 14, **ol("#8a5a2a", 4)))
    # umbrella right
    ux, uy = 1380, 430
    um = [line(0, -90, 0, 260, **sk("#6a6a80", 12)), line(0, -90, 0, 260, **sk("#ffffff", 6))]
    cols = ("#ff5a6e", "#ffffff", "#ffd23f", "#ffffff", "#5cc4e8", "#ffffff")
    R, n = 180, 6
    for i in range(n):
        x0 = -R + i * 2 * R / n
        x1 = x0 + 2 * R / n
        um.append(path(P("M", 0, -100, "Q", x0 * 0.7, -90, x0, 0, "Q", (x0 + x1) / 2, -22, x1, 0,
                         "Q", x1 * 0.7, -90, 0, -100, "Z"),
                       fill=cols[i], stroke="#b03a4a", stroke_width=4, stroke_linejoin="round"))
    um.append(circle(0, -104, 9, **ol("#ffd23f", 4)))
    d.add(g(um, transform=f"translate({ux},{uy}) rotate(-8)"))
    # beach ball and bucket
    bx, by, br = 1220, 640, 40
    d.add(shadow_ellipse(bx, by + br, br, 8))
    d.add(circle(bx, by, br, **ol("#ffffff", 5, "#5a6a8a")))
    d.add(path(P("M", bx, by - br, "Q", bx - 30, by, bx, by + br, "Q", bx - 50, by + 10, bx - br, by,
                 "Q", bx - 30, by - 30, bx, by - br, "Z"), fill="#ff5a6e"))
    d.add(path(P("M", bx, by - br, "Q", bx + 30, by, bx, by + br, "Q", bx + 50, by + 10, bx + br, by,
                 "Q", bx + 30, by - 30, bx, by - br, "Z"), fill="#4fb0e8"))
    d.add(circle(bx, by, br, **sk("#5a6a8a", 5)))
    d.add(path(P("M", 340, 690, "L", 350, 620, "L", 420, 620, "L", 430, 690, "Z"), **ol("#ffd23f", 5)))
    d.add(path(P("M", 350, 620, "Q", 385, 570, 420, 620), **sk("#b08a00", 4)))
    # starfish
    d.add(polygon(star_pts(520, 660, 24, 11), **ol("#ff8a5b", 4)))
    # gulls
    for x, y in ((700, 210), (745, 190), (1100, 240)):
        d.add(path(P("M", x - 16, y, "Q", x - 8, y - 10, x, y, "Q", x + 8, y - 10, x + 16, y), **sk("#3a5a7a", 4)))
    return d


# ------------------------------------------------------------------ space
def space():
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=d.lin([(0, "#1b1750"), (0.6, "#3a2a7a"), (1, "#5a3a8a")])))
    d.add(ellipse(800, 700, 900, 260, fill="#8a5ac8", fill_opacity=0.25))
    rnd = random.Random(42)
    for _ in range(120):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        d.add(circle(x, y, rnd.choice((1.5, 2, 2.5, 3)), fill="#ffffff", fill_opacity=rnd.uniform(0.5, 1)))
    for x, y, s in ((420, 120, 16), (1180, 80, 14), (640, 300, 10), (990, 260, 12), (300, 420, 12), (1330, 400, 14),
                    (760, 60, 10)):
        d.add(polygon(star_pts(x, y, s, s * 0.42), fill="#fff3a0", stroke="#ffd23f", stroke_width=2, stroke_linejoin="round"))
    # moon top left
    d.add(circle(180, 150, 120, fill="#fff6c8", fill_opacity=0.12))
    d.add(circle(180, 150, 86, **ol("#fff0b0", 6, "#c8a850")))
    for x, y, r in ((150, 120, 18), (210, 180, 14), (200, 110, 9), (140, 190, 10)):
        d.add(circle(x, y, r, fill="#e8d28a"))
    d.add(path(P("M", 150, 160, "Q", 170, 180, 192, 160), **sk("#a8883a", 5)))
    d.add(circle(150, 140, 5, fill="#a8883a"))
    d.add(circle(192, 140, 5, fill="#a8883a"))
    # ringed planet right
    px, py = 1420, 210
    d.add(g(ellipse(0, 0, 150, 36, **sk("#ffb36b", 14)), transform=f"translate({px},{py}) rotate(-18)"))
    d.add(circle(px, py, 90, **ol("#ff7aa8", 6, "#a83a6a")))
    d.add(path(P("M", px - 86, py - 20, "Q", px, py - 50, px + 86, py - 30), **sk("#ffb3cf", 12)))
    d.add(path(P("M", px - 80, py + 40, "Q", px, py + 20, px + 84, py + 30), **sk("#e85a8f", 10)))
    d.add(path(P("M", -150, 0, "A", 150, 36, 0, "0", "0", 150, 0), **sk("#ffb36b", 14), transform=f"translate({px},{py}) rotate(-18)"))
    # small planets
    d.add(circle(1240, 560, 34, **ol("#5cd6a8", 5)))
    d.add(circle(1230, 550, 9, fill="#a8f0d2"))
    d.add(circle(330, 600, 26, **ol("#6ab0ff", 5)))
    # rocket
    rx, ry = 520, 220
    rocket = [path(P("M", 0, -60, "Q", 28, -30, 24, 30, "L", -24, 30, "Q", -28, -30, 0, -60, "Z"), **ol("#ffffff", 5, "#6a6a9a")),
              path(P("M", -24, 10, "L", -44, 44, "L", -20, 34, "Z"), **ol("#ff5a6e", 4)),
              path(P("M", 24, 10, "L", 44, 44, "L", 20, 34, "Z"), **ol("#ff5a6e", 4)),
              circle(0, -14, 12, **ol("#6ad0ff", 4, "#3a6a9a")),
              path(P("M", -14, 32, "Q", 0, 80, 14, 32, "Z"), **ol("#ffb33f", 3, "#e06a10"))]
    d.add(g(rocket, transform=f"translate({rx},{ry}) rotate(35)"))
    # comet
    d.add(path(P("M", 900, 150, "L", 1040, 100, "L", 1046, 116, "Z"), fill="#ffffff", fill_opacity=0.4))
    d.add(circle(1044, 106, 9, fill="#ffffff"))
    return d


def build():
    for i, f in enumerate((kitchen, diner, park, beach, space), 1):
        f().save(f"BG/{i}.svg")
