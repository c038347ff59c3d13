"""The house cards, no letters: each shows something the game really has (a new burger to
make, the child's own photo album), and its Play button goes there. The banners are kept
for the banner placement, which no screen asks for."""
import math
import random
from lib import *

WHITE = "#ffffff"


def play_badge(d, x, y, r):
    col = "#3cc45a"
    o = dark(col, 0.45)
    gr = d.lin([(0, light(col, 0.3)), (0.6, col), (1, dark(col, 0.15))])
    tri = [(x - r * 0.28, y - r * 0.42), (x - r * 0.28, y + r * 0.42), (x + r * 0.45, y)]
    return [circle(x, y + r * 0.08, r, fill="#1a3a1a", fill_opacity=0.25),
            circle(x, y, r, fill=gr, stroke="#ffffff", stroke_width=r * 0.1),
            circle(x, y, r * 1.05, fill="none", stroke=o, stroke_width=4),
            polygon(tri, fill=WHITE, stroke=o, stroke_width=r * 0.16, stroke_linejoin="round"),
            polygon(tri, fill=WHITE, stroke=WHITE, stroke_width=r * 0.07, stroke_linejoin="round")]


def sunburst(cx, cy, R, n, op=0.15, clip=None):
    out = []
    for i in range(n):
        a0, a1 = i * 360 / n, i * 360 / n + 180 / n
        (x0, y0), (x1, y1) = arc_pts(cx, cy, R, a0, a1)
        if clip:
            out.append(clipped_polygon([(cx, cy), (x0, y0), (x1, y1)], clip, fill=WHITE, fill_opacity=op))
        else:
            out.append(polygon([(cx, cy), (x0, y0), (x1, y1)], fill=WHITE, fill_opacity=op))
    return out


CARD = rounded_rect_pts(8, 8, 984, 604, 42)
STRIP = rounded_rect_pts(6, 6, 628, 88, 22)


def pizza(r, seed=1, face=False):
    rnd = random.Random(seed)
    out = [shadow_ellipse(0, r * 0.12, r * 1.02, r * 1.0, 0.25)]
    out.append(circle(0, 0, r, **ol("#f0a848", 7, "#9a5a1a")))
    out.append(circle(0, 0, r * 0.86, fill="#e8452e"))
    # cheese with a wavy edge
    parts = []
    n = 18
    for i in range(n + 1):
        a = math.radians(i * 360 / n)
        rr = r * (0.78 if i % 2 == 0 else 0.72)
        x, y = rr * math.cos(a), rr * math.sin(a)
        parts += (["M", x, y] if i == 0 else ["Q", r * 0.84 * math.cos(a - math.radians(10)), r * 0.84 * math.sin(a - math.radians(10)), x, y])
    parts.append("Z")
    out.append(path(P(*parts), fill="#ffd65a", stroke="#e8a020", stroke_width=3, stroke_linejoin="round"))
    spots = [(0.45, 20), (0.5, 95), (0.42, 170), (0.5, 250), (0.48, 320), (0.0, 0), (0.22, 130), (0.25, 290)]
    for k, (f, a) in enumerate(spots):
        x, y = r * f * math.cos(math.radians(a)), r * f * math.sin(math.radians(a))
        if face and k in (5, 6, 7):
            continue
        out.append(circle(x, y, r * 0.13, **ol("#d8322a", 4, "#8a1a1a")))
        out.append(circle(x - r * 0.04, y - r * 0.04, r * 0.035, fill="#ff8a7a"))
    for a in (60, 200, 280, 140):
        x, y = r * 0.62 * math.cos(math.radians(a)), r * 0.62 * math.sin(math.radians(a))
        out.append(circle(x, y, r * 0.055, fill="none", stroke="#2a2a3a", stroke_width=r * 0.035))
    for a in (0, 115, 235):
        x, y = r * 0.3 * math.cos(math.radians(a + 40)), r * 0.3 * math.sin(math.radians(a + 40))
        out.append(g(path(P("M", -r * 0.08, 0, "Q", 0, -r * 0.1, r * 0.08, 0), **sk("#3aa83a", r * 0.045)),
                     transform=f"translate({fmt(x)},{fmt(y)}) rotate({a})"))
    if face:
        e = r * 0.09
        out += [ellipse(-r * 0.22, -r * 0.12, e, e * 1.25, fill="#3a1a10"), ellipse(r * 0.22, -r * 0.12, e, e * 1.25, fill="#3a1a10"),
                circle(-r * 0.25, -r * 0.16, e * 0.4, fill=WHITE), circle(r * 0.19, -r * 0.16, e * 0.4, fill=WHITE),
                path(P("M", -r * 0.2, r * 0.12, "Q", 0, r * 0.34, r * 0.2, r * 0.12), **sk("#3a1a10", r * 0.05))]
    out.append(path(P("M", -r * 0.62, -r * 0.62, "Q", -r * 0.3, -r * 0.92, r * 0.1, -r * 0.92), **sk("#ffd8a0", r * 0.04)))
    return out


def slice_(s=1.0):
    return [path(P("M", 0, 60 * s, "L", -40 * s, -40 * s, "Q", 0, -56 * s, 40 * s, -40 * s, "Z"), **ol("#ffd65a", 5, "#b8801a")),
            path(P("M", -40 * s, -40 * s, "Q", 0, -56 * s, 40 * s, -40 * s, "L", 42 * s, -52 * s, "Q", 0, -70 * s, -42 * s, -52 * s, "Z"),
                 **ol("#f0a848", 5, "#9a5a1a")),
            circle(-8 * s, -16 * s, 10 * s, **ol("#d8322a", 3, "#8a1a1a")),
            circle(12 * s, 8 * s, 8 * s, **ol("#d8322a", 3, "#8a1a1a")),
            circle(-2 * s, 30 * s, 6 * s, **ol("#d8322a", 3, "#8a1a1a"))]


def mushroom(s=1.0):
    return [rect(-10 * s, -4 * s, 20 * s, 30 * s, 8 * s, **ol("#fff0dc", 4, "#a88060")),
            path(P("M", -30 * s, 0, "Q", -30 * s, -30 * s, 0, -30 * s, "Q", 30 * s, -30 * s, 30 * s, 0, "Z"), **ol("#d8b08a", 4, "#8a6040"))]


def tomato(s=1.0):
    return [circle(0, 0, 26 * s, **ol("#ff5a4a", 4, "#a82a1a")), circle(0, 0, 18 * s, fill="#ff8a70"),
            circle(-7 * s, -3 * s, 4 * s, fill="#ffe0a0"), circle(7 * s, -3 * s, 4 * s, fill="#ffe0a0"), circle(0, 8 * s, 4 * s, fill="#ffe0a0")]


def basil(s=1.0):
    return [path(P("M", 0, 20 * s, "Q", -22 * s, 0, 0, -24 * s, "Q", 22 * s, 0, 0, 20 * s, "Z"), **ol("#4fc05a", 4, "#2a7a2a")),
            line(0, 16 * s, 0, -18 * s, **sk("#2a7a2a", 3))]


def card_frame(d, c1, c2, border):
    bg = d.rad([(0, c1), (1, c2)], 0.5, 0.45, 0.75, box=(6, 6, 994, 614))
    return rect(6, 6, 988, 608, 44, fill=bg, stroke=border, stroke_width=10)


def house_pizza():
    d = Doc(1000, 620)
    d.add(card_frame(d, "#ffd870", "#ff8a3a", "#c8501a"))
    d.add(sunburst(400, 310, 640, 16, 0.14, CARD))
    # checked cloth along the bottom
    for i in range(0, 20):
        for j in range(2):
            x, y = 11 + i * 49, 520 + j * 44
            cell = [(x, y), (x + 49, y), (x + 49, y + 44), (x, y + 44)]
            d.add(clipped_polygon(cell, CARD, fill="#e8332e" if (i + j) % 2 == 0 else "#fff4e8"))
    d.add(line(11, 520, 989, 520, stroke="#a82a1a", stroke_width=5))
    d.add(rect(6, 6, 988, 608, 44, fill="none", stroke="#c8501a", stroke_width=10))
    d.add(g(pizza(220, face=True), transform="translate(390,320)"))
    d.add(g(slice_(1.2), transform="translate(760,170) rotate(20)"))
    d.add(g(mushroom(1.2), transform="translate(700,360) rotate(-15)"))
    d.add(g(tomato(1.2), transform="translate(880,300)"))
    d.add(g(basil(1.3), transform="translate(120,110) rotate(-30)"))
    d.add(g(tomato(0.9), transform="translate(110,470)"))
    for x, y, s in ((660, 70, 22), (930, 90, 16), (90, 250, 14), (650, 480, 16)):
        d.add(polygon(star_pts(x, y, s, s * 0.45), **ol("#fff6a0", 3, "#c98a00")))
    # the game puts its own Play button at (850, 470)
    return d


def cone(s=1.0):
    c, co = "#f0b860", "#9a6020"
    out = [path(P("M", -70 * s, 0, "L", 70 * s, 0, "L", 6 * s, 210 * s, "Q", 0, 220 * s, -6 * s, 210 * s, "Z"), **ol(c, 6, co))]
    for k in range(1, 6):
        t = k / 6
        out.append(line(-70 * s + 64 * s * t * 1.0, 210 * s * t, 70 * s - 0 * s, 0 + 0 * t, **sk("#c88a3a", 3.5)) if False else "")
    # waffle lines stay inside the cone
    for k in range(1, 5):
        x0 = -70 * s + k * 28 * s
        out.append(line(x0, 4 * s, x0 * 0.1 + (70 * s - x0) * 0.0, 0, **sk("#c88a3a", 0)) if False else "")
    for k in range(-3, 4):
        xt = k * 22 * s
        t = 0.85
        out.append(line(xt, 6 * s, xt + (0 - xt) * t + 50 * s * t * (1 if k < 0 else -1) * 0, 190 * s * t, **sk("#c88a3a", 0)) if False else "")
    for k in range(1, 6):
        y = k * 34 * s
        half = 70 * s * (1 - y / (210 * s)) - 4
        out.append(line(-half, y, half, y - 30 * s if half > 20 else y, **sk("#c88a3a", 3.5)))
        out.append(line(half, y, -half, y - 30 * s if half > 20 else y, **sk("#c88a3a", 3.5)))
    return out


def scoop(x, y, r, col, seed):
    o = dark(col, 0.4)
    drips = P("M", x - r, y, "Q", x - r, y - r * 1.1, x, y - r * 1.05, "Q", x + r, y - r * 1.1, x + r, y,
              "Q", x + r * 0.85, y + r * 0.35, x + r * 0.55, y + r * 0.2, "Q", x + r * 0.35, y + r * 0.55, x + r * 0.1, y + r * 0.25,
              "Q", x - r * 0.2, y + r * 0.5, x - r * 0.45, y + r * 0.2, "Q", x - r * 0.85, y + r * 0.35, x - r, y, "Z")
    return [path(drips, **ol(col, 6, o)),
            path(P("M", x - r * 0.6, y - r * 0.45, "Q", x - r * 0.4, y - r * 0.8, x, y - r * 0.85), **sk(light(col, 0.5), r * 0.12))]


def sprinkles(cx, cy, rx, ry, n, seed):
    rnd = random.Random(seed)
    out = []
    for _ in range(n):
        a = rnd.uniform(0, 2 * math.pi)
        f = rnd.uniform(0, 1) ** 0.5
        x, y = cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)
        c = rnd.choice(("#ff5a6e", "#ffd23f", "#4fd06a", "#3ea0ff", "#ffffff"))
        out.append(g(rect(-6, -2.5, 12, 5, 2.5, fill=c), transform=f"translate({fmt(x)},{fmt(y)}) rotate({rnd.randint(0, 180)})"))
    return out


def ice_cream(s=1.0):
    out = [g(cone(s), transform=f"translate(0,{fmt(60 * s)})")]
    out += scoop(-52 * s, 40 * s, 66 * s, "#8fe0b8", 1)
    out += scoop(52 * s, 40 * s, 66 * s, "#a86a48", 2)
    out += scoop(0, -40 * s, 72 * s, "#ff9ec0", 3)
    out += sprinkles(0, -70 * s, 44 * s, 24 * s, 12, 4)
    out += [path(P("M", 4 * s, -118 * s, "Q", 10 * s, -150 * s, 34 * s, -156 * s), **sk("#5a8a2a", 6)),
            circle(0, -118 * s, 22 * s, **ol("#e82646", 5)), circle(-7 * s, -125 * s, 6 * s, fill=WHITE, fill_opacity=0.8)]
    return out


def popsicle(s=1.0):
    return [rect(-10 * s, 60 * s, 20 * s, 60 * s, 8 * s, **ol("#e8c08a", 4, "#9a7040")),
            path(P("M", -40 * s, 70 * s, "L", -40 * s, -50 * s, "Q", -40 * s, -90 * s, 0, -90 * s, "Q", 40 * s, -90 * s, 40 * s, -50 * s,
                   "L", 40 * s, 70 * s, "Z"), **ol("#ffb347", 5, "#b8601a")),
            path(P("M", -40 * s, 0, "L", 40 * s, -20 * s, "L", 40 * s, 20 * s, "L", -40 * s, 40 * s, "Z"), fill="#ff7a9a"),
            path(P("M", -40 * s, 70 * s, "L", -40 * s, -50 * s, "Q", -40 * s, -90 * s, 0, -90 * s, "Q", 40 * s, -90 * s, 40 * s, -50 * s,
                   "L", 40 * s, 70 * s, "Z"), **sk("#b8601a", 5)),
            rect(-24 * s, -60 * s, 10 * s, 90 * s, 5 * s, fill=WHITE, fill_opacity=0.45)]


def house_icecream():
    d = Doc(1000, 620)
    d.add(card_frame(d, "#e8f8ff", "#9ad8ff", "#3a8ad0"))
    d.add(sunburst(420, 300, 640, 16, 0.3, CARD))
    d.add(path("M11 470 Q150 430 300 470 T600 470 T989 460 L989 580 Q989 609 950 609 L50 609 Q11 609 11 580 Z", fill="#ffc8dc"))
    d.add(path("M11 470 Q150 430 300 470 T600 470 T989 460", **sk("#ff8ab0", 6)))
    for x in range(60, 980, 90):
        d.add(circle(x, 540 + (x % 3) * 14, 8, fill=WHITE, fill_opacity=0.7))
    d.add(rect(6, 6, 988, 608, 44, fill="none", stroke="#3a8ad0", stroke_width=10))
    d.add(shadow_ellipse(420, 540, 120, 16, 0.2))
    d.add(g(ice_cream(1.25), transform="translate(420,270)"))
    d.add(g(popsicle(1.1), transform="translate(720,230) rotate(14)"))
    d.add(g(scoop(0, 0, 40, "#fff2a0", 5), transform="translate(140,150) rotate(-12)"))
    d.add(sprinkles(860, 110, 90, 50, 10, 8))
    d.add(sprinkles(150, 380, 80, 50, 8, 9))
    for x, y, sz in ((620, 60, 20), (930, 300, 14), (80, 60, 16), (250, 470, 12)):
        d.add(polygon(star_pts(x, y, sz, sz * 0.45), **ol("#fff6a0", 3, "#c98a00")))
    # the game puts its own Play button at (850, 470)
    return d


def banner(kind):
    d = Doc(640, 100)
    if kind == "pizza":
        bg = d.lin([(0, "#ffb84a"), (1, "#ff6a3a")], 0, 0, 1, 0)
        border = "#c8501a"
    else:
        bg = d.lin([(0, "#bfe8ff"), (1, "#ffb8d4")], 0, 0, 1, 0)
        border = "#3a8ad0"
    d.add(rect(4, 4, 632, 92, 24, fill=bg, stroke=border, stroke_width=6))
    d.add(sunburst(80, 50, 300, 14, 0.18, STRIP))
    d.add(rect(4, 4, 632, 92, 24, fill="none", stroke=border, stroke_width=6))
    if kind == "pizza":
        d.add(g(pizza(40, face=True), transform="translate(70,50)"))
        d.add(g(slice_(0.55), transform="translate(175,52) rotate(18)"))
        d.add(g(tomato(0.8), transform="translate(260,54)"))
        d.add(g(mushroom(0.8), transform="translate(340,60)"))
        d.add(g(basil(0.9), transform="translate(410,50) rotate(30)"))
    else:
        d.add(g(ice_cream(0.3), transform="translate(70,44) scale(0.62)"))
        d.add(g(popsicle(0.38), transform="translate(170,50) rotate(12)"))
        d.add(g(scoop(0, 0, 22, "#ff9ec0", 1), transform="translate(260,58)"))
        d.add(g(scoop(0, 0, 22, "#8fe0b8", 2), transform="translate(330,58)"))
        d.add(g(scoop(0, 0, 22, "#a86a48", 3), transform="translate(400,58)"))
    for x, y in ((470, 30), (505, 70)):
        d.add(polygon(star_pts(x, y, 12, 5.4), **ol("#fff6a0", 2.5, "#c98a00")))
    d.add(play_badge(d, 580, 48, 34))
    return d


def house_new_burger():
    """Make another burger: the menu's burger on the diner's checked cloth."""
    from ui import burger
    d = Doc(1000, 620)
    d.add(card_frame(d, "#ffd870", "#ff8a3a", "#c8501a"))
    d.add(sunburst(400, 300, 640, 16, 0.14, CARD))
    for i in range(0, 20):
        for j in range(2):
            x, y = 11 + i * 49, 520 + j * 44
            cell = [(x, y), (x + 49, y), (x + 49, y + 44), (x, y + 44)]
            d.add(clipped_polygon(cell, CARD, fill="#e8332e" if (i + j) % 2 == 0 else "#fff4e8"))
    d.add(line(11, 520, 989, 520, stroke="#a82a1a", stroke_width=5))
    d.add(rect(6, 6, 988, 608, 44, fill="none", stroke="#c8501a", stroke_width=10))
    d.add(g(burger(), transform="translate(400,360) scale(2.2)"))
    d.add(g(tomato(1.2), transform="translate(790,210)"))
    d.add(g(basil(1.3), transform="translate(120,120) rotate(-30)"))
    d.add(g(tomato(0.9), transform="translate(110,440)"))
    for x, y, s in ((660, 80, 22), (930, 90, 16), (90, 270, 14), (700, 400, 16)):
        d.add(polygon(star_pts(x, y, s, s * 0.45), **ol("#fff6a0", 3, "#c98a00")))
    # the game puts its own Play button at (850, 470)
    return d


def house_album():
    """The child's own album: photos of the sky and a hill fanned out on a blue card."""
    from album import snapshot
    d = Doc(1000, 620)
    d.add(card_frame(d, "#e8f8ff", "#9ad8ff", "#3a8ad0"))
    d.add(sunburst(420, 300, 640, 16, 0.3, CARD))
    d.add(rect(6, 6, 988, 608, 44, fill="none", stroke="#3a8ad0", stroke_width=10))
    o = "#3a6a9a"
    for x, y, w, h, tilt in ((130, 170, 300, 230, -14), (360, 120, 320, 250, 6), (250, 300, 300, 230, -3)):
        d.add(g(snapshot(0, 0, w, h, o, 0), transform=f"translate({x},{y}) rotate({tilt} {w / 2} {h / 2})"))
    for x, y, sz in ((620, 60, 20), (930, 300, 14), (80, 60, 16), (120, 500, 12)):
        d.add(polygon(star_pts(x, y, sz, sz * 0.45), **ol("#fff6a0", 3, "#c98a00")))
    # the game puts its own Play button at (850, 470)
    return d


def build():
    house_new_burger().save("Ads/HouseAd1.svg")
    house_album().save("Ads/HouseAd2.svg")
    banner("pizza").save("Ads/Banner1.svg")
    banner("icecream").save("Ads/Banner2.svg")
