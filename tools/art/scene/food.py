"""Drinks (170x250) and fries portions (180x220)."""
import math
from lib import *

GLASS = "#d8f1fb"
GLASS_LINE = "#6aa9c4"


def lerp(a, b, t):
    return a + (b - a) * t


def cup_path(xtl, xtr, yt, xbl, xbr, yb, r=10):
    return P("M", xtl, yt, "L", xbl, yb - r, "Q", xbl, yb, xbl + r, yb, "L", xbr - r, yb,
             "Q", xbr, yb, xbr, yb - r, "L", xtr, yt, "Z")


def side_x(xt, xb, yt, yb, y):
    return lerp(xt, xb, (y - yt) / (yb - yt))


def straw(points, col, stripe="#ffffff", w=10, step=13):
    out = [polyline(points, **sk(dark(col), w + 6)), polyline(points, **sk(col, w))]
    if stripe:
        # walk the polyline and drop short bands
        dist = 0.0
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            L = math.hypot(x1 - x0, y1 - y0)
            t = (step - dist % step) if dist % step else 0
            while t < L - 4:
                ax, ay = x0 + (x1 - x0) * t / L, y0 + (y1 - y0) * t / L
                bx, by = x0 + (x1 - x0) * (t + 5) / L, y0 + (y1 - y0) * (t + 5) / L
                out.append(line(ax, ay, bx, by, stroke=stripe, stroke_width=w, stroke_linecap="butt"))
                t += step
            dist += L
    return out


def drink_shadow():
    return shadow_ellipse(85, 239, 62, 8)


def cola():
    d = Doc(170, 250)
    red = "#e8332e"
    yt, yb = 84, 236
    body = cup_path(20, 150, yt, 36, 134, yb, 10)
    d.add(drink_shadow())
    d.add(straw([(92, 76), (104, 26), (130, 15)], "#ffffff", "#e8332e", 11))
    gr = d.lin([(0, light(red, 0.15)), (0.6, red), (1, dark(red, 0.15))], 0, 0, 1, 0)
    d.add(path(body, **ol(gr, 5, dark(red))))
    # white wave band
    y1, y2 = 140, 176
    xl1, xr1 = side_x(20, 36, yt, yb, y1), side_x(150, 134, yt, yb, y1)
    xl2, xr2 = side_x(20, 36, yt, yb, y2), side_x(150, 134, yt, yb, y2)
    d.add(path(P("M", xl1 + 1.5, y1, "Q", 60, y1 - 16, 85, y1, "T", xr1 - 1.5, y1, "L", xr2 - 1.5, y2,
                 "Q", 110, y2 + 16, 85, y2, "T", xl2 + 1.5, y2, "Z"), fill="#ffffff"))
    d.add(circle(85, 158, 13, **ol("#ffd23f", 4, dark(red, 0.2))))
    d.add(path(P("M", 79, 153, "L", 93, 158, "L", 79, 164, "Z"), fill=red))
    # lid
    d.add(path(P("M", 30, 78, "Q", 34, 50, 85, 48, "Q", 136, 50, 140, 78, "Z"), **ol("#f4f4f8", 5, "#8a8aa0")))
    d.add(rect(12, 72, 146, 18, 9, **ol("#ffffff", 5, "#8a8aa0")))
    d.add(path(P("M", 46, 66, "Q", 56, 58, 72, 56), **sk("#ffffff", 5)))
    d.add(path(P("M", 38, 112, "L", 44, 212), **sk("#ffffff", 7, stroke_opacity=0.45)))
    return d


def orange_juice():
    d = Doc(170, 250)
    org = "#ff9a1f"
    yt, yb = 62, 236
    xtl, xtr, xbl, xbr = 24, 146, 38, 132
    d.add(drink_shadow())
    d.add(straw([(104, 118), (118, 30), (146, 16)], "#4fc26b", "#ffffff", 10))
    d.add(path(cup_path(xtl, xtr, yt, xbl, xbr, yb, 14), fill=GLASS, fill_opacity=0.7))
    ly = 96
    lx1, lx2 = side_x(xtl, xbl, yt, yb, ly), side_x(xtr, xbr, yt, yb, ly)
    gr = d.lin([(0, "#ffc040"), (1, "#ff8a10")])
    d.add(path(cup_path(lx1 + 5, lx2 - 5, ly, xbl + 6, xbr - 6, yb - 6, 10), fill=gr))
    d.add(ellipse(85, ly, (lx2 - lx1) / 2 - 5, 8, fill="#ffd27a"))
    for x, y, r in ((62, 150, 5), (100, 176, 4), (78, 204, 6), (110, 130, 3.5)):
        d.add(circle(x, y, r, fill="#ffe3a8", fill_opacity=0.8))
    d.add(path(cup_path(xtl, xtr, yt, xbl, xbr, yb, 14), **sk(GLASS_LINE, 5)))
    d.add(ellipse(85, yt, 61, 9, **sk(GLASS_LINE, 4)))
    d.add(path(P("M", 36, 84, "L", 46, 218), **sk("#ffffff", 8, stroke_opacity=0.7)))
    # orange wedge on the rim
    cx, cy, r = 44, 60, 30
    d.add(g([path(P("M", -r, 0, "A", r, r, 0, "0", "0", r, 0, "Z"), **ol("#ff9a1f", 5, "#c0600a")),
             path(P("M", -r + 7, 0, "A", r - 7, r - 7, 0, "0", "0", r - 7, 0, "Z"), fill="#ffd27a"),
             [line(0, 2, (r - 9) * math.cos(math.radians(a)), (r - 9) * math.sin(math.radians(a)),
                   stroke="#ff9a1f", stroke_width=3) for a in (20, 60, 100, 140)]],
            transform=f"translate({cx},{cy}) rotate(-20)"))
    return d


def milkshake():
    d = Doc(170, 250)
    pink = "#ff8fb8"
    d.add(drink_shadow())
    d.add(straw([(104, 110), (112, 26), (140, 12)], "#ff5c8a", "#ffffff", 10))
    bowl = P("M", 22, 96, "L", 146, 96, "L", 118, 206, "Q", 112, 216, 98, 216, "L", 72, 216,
             "Q", 58, 216, 52, 206, "Z")
    bowl = P("M", 20, 96, "L", 150, 96, "Q", 140, 200, 98, 214, "L", 72, 214, "Q", 30, 200, 20, 96, "Z")
    gr = d.lin([(0, "#ffb3d0"), (1, "#ff6f9f")])
    d.add(rect(76, 210, 18, 20, fill=GLASS, stroke=GLASS_LINE, stroke_width=4))
    d.add(ellipse(85, 232, 40, 8, **ol(GLASS, 4, GLASS_LINE)))
    d.add(path(bowl, fill=gr))
    for x, y in ((55, 130), (90, 160), (112, 128), (72, 184), (104, 190)):
        d.add(ellipse(x, y, 3, 5, fill="#e0407a", transform=None))
    d.add(path(bowl, **sk(GLASS_LINE, 5)))
    d.add(path(P("M", 34, 110, "Q", 40, 170, 62, 196), **sk("#ffffff", 7, stroke_opacity=0.6)))
    # cream swirl
    cream = "#fffaf2"
    cl = "#d9b99a"
    d.add(path(P("M", 14, 100, "Q", 10, 78, 36, 76, "Q", 48, 56, 85, 60, "Q", 122, 56, 134, 76,
                 "Q", 160, 78, 156, 100, "Q", 85, 112, 14, 100, "Z"), **ol(cream, 5, cl)))
    d.add(path(P("M", 40, 72, "Q", 40, 46, 70, 48, "Q", 85, 30, 104, 46, "Q", 132, 46, 130, 72,
                 "Q", 85, 80, 40, 72, "Z"), **ol(cream, 5, cl)))
    d.add(path(P("M", 62, 50, "Q", 66, 26, 86, 28, "Q", 106, 30, 108, 50, "Q", 85, 58, 62, 50, "Z"), **ol(cream, 5, cl)))
    # sprinkles + cherry
    for x, y, a, c in ((50, 88, 30, "#4fc3f7"), (74, 94, -20, "#ffd23f"), (112, 90, 50, "#7ed957"),
                       (132, 92, -40, "#ff6f9f"), (92, 68, 10, "#4fc3f7"), (60, 66, -50, "#ff6f9f"),
                       (116, 64, 30, "#ffd23f")):
        d.add(g(rect(-5, -2, 10, 4, 2, fill=c), transform=f"translate({x},{y}) rotate({a})"))
    d.add(path(P("M", 86, 22, "Q", 90, 10, 103, 8), **sk("#5a8a2a", 4)))
    d.add(circle(84, 24, 12, **ol("#e82646", 4)))
    d.add(circle(80, 20, 3.5, fill="#ffffff", fill_opacity=0.8))
    return d


def lemonade():
    d = Doc(170, 250)
    yt, yb = 64, 236
    xtl, xtr, xbl, xbr = 28, 130, 32, 126
    d.add(drink_shadow())
    d.add(straw([(96, 120), (104, 28), (130, 14)], "#ffd23f", "#ffffff", 10))
    # handle
    # (kept 5 units inside the picture's right edge, outline included)
    d.add(path(P("M", 128, 100, "Q", 158, 100, 156, 140, "Q", 154, 182, 126, 186), **sk(GLASS_LINE, 18)))
    d.add(path(P("M", 128, 100, "Q", 158, 100, 156, 140, "Q", 154, 182, 126, 186), **sk(GLASS, 9)))
    jar = cup_path(xtl, xtr, yt, xbl, xbr, yb, 18)
    d.add(path(jar, fill=GLASS, fill_opacity=0.7))
    ly = 92
    gr = d.lin([(0, "#fff4a0"), (1, "#ffe04a")])
    d.add(path(cup_path(xtl + 6, xtr - 6, ly, xbl + 6, xbr - 6, yb - 6, 14), fill=gr))
    d.add(ellipse(79, ly, 45, 7, fill="#fffbd0"))
    for x, y, a in ((52, 110, 12), (92, 130, -15), (60, 160, -8)):
        d.add(g(rect(-14, -14, 28, 28, 6, fill="#ffffff", fill_opacity=0.75, stroke="#bfe3ee", stroke_width=3),
                transform=f"translate({x},{y}) rotate({a})"))
    for x, y, r in ((46, 200, 4), (70, 214, 3), (100, 196, 5), (110, 170, 3), (84, 186, 3)):
        d.add(circle(x, y, r, fill="#ffffff", fill_opacity=0.85))
    d.add(path(jar, **sk(GLASS_LINE, 5)))
    d.add(rect(22, 56, 114, 16, 8, **ol(GLASS, 4, GLASS_LINE)))
    d.add(path(P("M", 40, 90, "L", 42, 216), **sk("#ffffff", 8, stroke_opacity=0.7)))
    # lemon wheel on the rim
    cx, cy, r = 42, 50, 30
    segs = []
    for i in range(8):
        a0 = math.radians(i * 45 + 6)
        a1 = math.radians(i * 45 + 39)
        rr = r - 9
        segs.append(path(P("M", 0, 0, "L", rr * math.cos(a0), rr * math.sin(a0), "A", rr, rr, 0, "0", "1",
                             rr * math.cos(a1), rr * math.sin(a1), "Z"), fill="#fff27a", stroke_linejoin="round"))
    d.add(g([circle(0, 0, r, **ol("#ffd21f", 5, "#b58a00")), circle(0, 0, r - 6, fill="#fffbe0"), segs],
            transform=f"translate({cx},{cy})"))
    return d


def slushie():
    d = Doc(170, 250)
    blue = "#2f9bff"
    yt, yb = 112, 236
    xtl, xtr, xbl, xbr = 24, 146, 42, 128
    d.add(drink_shadow())
    # spoon straw
    d.add(polyline([(100, 120), (114, 30)], **sk("#b2182b", 14)))
    d.add(polyline([(100, 120), (114, 30)], **sk("#ff3b5c", 8)))
    d.add(g(ellipse(0, 0, 12, 7, **ol("#ff3b5c", 4, "#b2182b")), transform="translate(116,24) rotate(-80)"))
    gr = d.lin([(0, "#7cc8ff"), (0.5, blue), (1, "#1660d0")])
    # slush dome
    d.add(path(P("M", 28, 112, "Q", 26, 60, 85, 56, "Q", 144, 60, 142, 112, "Z"), fill="#5fb4ff"))
    d.add(path(P("M", 40, 96, "Q", 60, 70, 80, 80, "Q", 100, 90, 126, 70), **sk("#a8dcff", 7)))
    d.add(path(P("M", 48, 108, "Q", 80, 94, 132, 100), **sk("#a8dcff", 5)))
    d.add(path(cup_path(xtl, xtr, yt, xbl, xbr, yb, 12), fill=gr))
    d.add(path(P("M", 34, 150, "Q", 70, 130, 90, 150, "T", 138, 150), **sk("#8fd0ff", 7)))
    d.add(path(P("M", 44, 196, "Q", 70, 180, 88, 196, "T", 128, 194), **sk("#8fd0ff", 6)))
    d.add(path(cup_path(xtl, xtr, yt, xbl, xbr, yb, 12), **sk("#134a9a", 5)))
    # clear dome lid
    d.add(path(P("M", 22, 112, "Q", 20, 44, 85, 40, "Q", 150, 44, 148, 112), fill=GLASS, fill_opacity=0.35,
               **{k: v for k, v in sk(GLASS_LINE, 5).items() if k != "fill"}))
    d.add(path(P("M", 40, 80, "Q", 48, 58, 70, 52), **sk("#ffffff", 6, stroke_opacity=0.85)))
    d.add(rect(16, 106, 138, 14, 7, **ol("#ffffff", 4, "#6aa0c4")))
    d.add(path(P("M", 38, 132, "L", 50, 216), **sk("#ffffff", 7, stroke_opacity=0.5)))
    # a little star on the cup
    d.add(polygon(star_pts(88, 174, 14, 6.5), **ol("#ffe45c", 3.5, "#134a9a")))
    return d


# ---------------------------------------------------------------- fries
FRY = "#ffc93c"
FRY_L = "#b9791a"


def fry(x, y, h, ang, w=16):
    """One fry standing on (x,y), leaning ang degrees."""
    return g([rect(-w / 2, -h, w, h, 4, **ol(FRY, 4, FRY_L)),
              rect(-w / 2 + 4, -h + 5, 4, h - 10, 2, fill="#ffe79a")],
             transform=f"translate({x},{y}) rotate({ang})")


def fries_box():
    d = Doc(180, 220)
    d.add(shadow_ellipse(90, 211, 66, 8))
    for x, h, a in ((40, 78, -22), (62, 96, -12), (90, 104, -3), (116, 96, 10), (138, 80, 20),
                    (52, 70, -4), (78, 88, 6), (104, 86, -8), (128, 68, 2)):
        d.add(fry(x, 120, h, a))
    red = "#e8332e"
    box = P("M", 16, 86, "Q", 52, 106, 90, 100, "Q", 128, 106, 164, 86, "L", 150, 202, "Q", 148, 210, 140, 210,
            "L", 40, 210, "Q", 32, 210, 30, 202, "Z")
    gr = d.lin([(0, light(red, 0.1)), (1, dark(red, 0.12))])
    d.add(path(box, **ol(gr, 5, dark(red))))
    d.add(path(P("M", 34, 112, "Q", 90, 126, 146, 112), **sk(light(red, 0.35), 5)))
    # friendly emblem: a sunny smile
    d.add(circle(90, 158, 26, **ol("#ffd23f", 4, dark(red, 0.25))))
    d.add(path(P("M", 76, 162, "Q", 90, 176, 104, 162), **sk(dark(red, 0.35), 5)))
    d.add(circle(81, 150, 3.5, fill=dark(red, 0.35)))
    d.add(circle(99, 150, 3.5, fill=dark(red, 0.35)))
    d.add(path(P("M", 36, 128, "L", 44, 196), **sk("#ffffff", 6, stroke_opacity=0.4)))
    return d


def fries_cone():
    d = Doc(180, 220)
    d.add(shadow_ellipse(92, 212, 30, 6))
    for x, h, a in ((42, 70, -28), (62, 92, -15), (90, 100, -4), (116, 92, 12), (138, 72, 26),
                    (54, 64, -6), (80, 84, 5), (104, 82, -10), (126, 64, 4)):
        d.add(fry(x, 108, h, a, 15))
    yl = "#ffe14d"
    top, bot = 86, 210
    cone = P("M", 20, top, "Q", 90, 102, 160, top, "L", 96, bot, "Q", 90, 216, 84, bot, "Z")
    d.add(path(cone, **ol(yl, 5, "#b88a00")))
    # red bands following the cone
    for y1, y2 in ((118, 134), (154, 168)):
        def xs(y):
            t = (y - top) / (bot - top)
            return lerp(20, 84, t) + 2, lerp(160, 96, t) - 2
        a1, b1 = xs(y1)
        a2, b2 = xs(y2)
        d.add(path(P("M", a1, y1, "Q", 90, y1 + 12 * (1 - (y1 - top) / 124), b1, y1, "L", b2, y2,
                     "Q", 90, y2 + 12 * (1 - (y2 - top) / 124), a2, y2, "Z"), fill="#ff5a4a"))
    d.add(path(P("M", 20, top, "Q", 90, 102, 160, top), **sk("#fff6b8", 6)))
    d.add(path(cone, **sk("#b88a00", 5)))
    d.add(path(P("M", 40, 104, "L", 80, 192), **sk("#ffffff", 6, stroke_opacity=0.5)))
    return d


def curly(cx, cy, ang, n=3, a=9, b=13, col=FRY):
    # curtate cycloid loops look like a curly fry seen from the side
    p = []
    steps = int(n * 16)
    for i in range(steps + 1):
        t = i / steps * n * 2 * math.pi
        p.append((a * t - b * math.sin(t), -b * math.cos(t)))
    return g([polyline(p, **sk(FRY_L, 14)), polyline(p, **sk(col, 8)),
              polyline(p, **sk("#ffe79a", 2.5))],
             transform=f"translate({cx},{cy}) rotate({ang})")


def fries_curly():
    d = Doc(180, 220)
    d.add(shadow_ellipse(90, 211, 70, 8))
    # checked paper peeking over the rim
    zig = []
    for i in range(9):
        x0 = 14 + i * 17
        c = "#e8332e" if i % 2 == 0 else "#ffffff"
        zig.append(polygon([(x0, 124), (x0 + 8.5, 92 + (i % 3) * 4), (x0 + 17, 124)], fill=c, stroke="#a02020",
                           stroke_width=3, stroke_linejoin="round"))
    d.add(zig)
    # every curl stays inside the picture: one loop climbs about 47 units
    for x, y, ang, n, c in ((38, 118, -104, 1.6, FRY), (138, 118, -78, 1.6, FRY), (62, 120, -96, 2.1, "#ffbe30"),
                            (114, 120, -84, 2.1, "#ffbe30"), (88, 122, -90, 2.4, FRY)):
        d.add(curly(x, y, ang, n, 7.5, 11, c))
    brown = "#c98a4a"
    bask = P("M", 10, 118, "L", 170, 118, "Q", 164, 200, 132, 208, "L", 48, 208, "Q", 16, 200, 10, 118, "Z")
    d.add(path(bask, **ol(brown, 5, "#7a4a1e")))
    for y in (140, 162, 184):
        d.add(path(P("M", 16, y, "Q", 90, y + 8, 164, y), **sk("#9a6430", 3)))
    for row, y in enumerate((130, 152, 174, 194)):
        for i in range(8):
            x = 26 + i * 18 + (9 if row % 2 else 0)
            if 22 < x < 158 - (row * 6):
                d.add(ellipse(x, y, 6, 3.5, fill="#e3b072"))
    d.add(rect(6, 108, 168, 18, 9, **ol("#d99a58", 5, "#7a4a1e")))
    d.add(path(P("M", 20, 113, "L", 80, 113), **sk("#f3c890", 4)))
    return d


def wedge(x, y, ang, s=1.0):
    r, h = 30 * s, 70 * s
    outer = P("M", -r, 0, "Q", 0, -h, r, 0, "Q", 0, -h * 0.25, -r, 0, "Z")
    inner = P("M", -r + 7, -1.5, "Q", 0, -h + 16, r - 7, -1.5, "Q", 0, -h * 0.25 + 1, -r + 7, -1.5, "Z")
    return g([path(outer, **ol("#c4782a", 4, "#7a4414")), path(inner, fill="#ffcb52"),
              path(P("M", -r + 14, -6, "Q", 0, -h + 26, r - 16, -7), **sk("#ffe8a0", 3))],
             transform=f"translate({x},{y}) rotate({ang})")


def fries_wedges():
    d = Doc(180, 220)
    d.add(shadow_ellipse(90, 211, 70, 8))
    d.add(ellipse(90, 118, 70, 26, **ol("#e9a640", 4, "#7a4414")))
    for x, y, ang, sc in ((44, 112, -40, 1.0), (136, 112, 40, 1.0), (70, 100, -18, 1.05), (110, 98, 16, 1.05),
                          (90, 92, 0, 1.1), (58, 126, 4, 1.0), (122, 126, -6, 1.0)):
        d.add(wedge(x, y, ang, sc))
    # ketchup dip
    d.add(path(P("M", 128, 84, "L", 172, 84, "L", 167, 122, "L", 133, 122, "Z"), **ol("#ffffff", 4, "#9a8a8a")))
    d.add(ellipse(150, 85, 20, 6, **ol("#e8332e", 3, "#9a1a1a")))
    d.add(ellipse(145, 84, 6, 2, fill="#ff8a7a"))
    teal = "#2bb3c0"
    bowl = P("M", 11, 124, "L", 169, 124, "Q", 165, 196, 112, 206, "L", 68, 206, "Q", 15, 196, 11, 124, "Z")
    gr = d.lin([(0, light(teal, 0.1)), (1, dark(teal, 0.1))])
    d.add(path(bowl, **ol(gr, 5, dark(teal))))
    d.add(rect(7, 116, 166, 16, 8, **ol(light(teal, 0.3), 5, dark(teal))))
    for x in (40, 72, 104, 136):
        d.add(circle(x, 162, 7, fill="#ffffff", fill_opacity=0.85))
    d.add(path(P("M", 22, 140, "Q", 30, 176, 56, 192), **sk("#ffffff", 6, stroke_opacity=0.4)))
    d.add(rect(78, 202, 24, 10, 4, fill=dark(teal, 0.1)))
    return d


def build():
    for i, f in enumerate((cola, orange_juice, milkshake, lemonade, slushie), 1):
        f().save(f"Drinks/{i}.svg")
    for i, f in enumerate((fries_box, fries_cone, fries_curly, fries_wedges), 1):
        f().save(f"Fries/{i}.svg")
