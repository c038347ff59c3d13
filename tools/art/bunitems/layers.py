"""Ordinary burger layers (300x64): sauces, lettuce, cheese, patties, eggs, veggies, bacon, middle buns."""
import math
import random

from svglib import Svg, smooth, poly_d, rrect_pts, ellipse_pts, super_pts, dark, light, mix, num, pt

W, H = 300, 64
SW = 4.5
WHITE_HI = "#ffffff"


# ---------------------------------------------------------------- sauces
def drip_path(x0, x1, ytop, ybot, drips, rng, top_amp=3.5):
    """Band with a wavy top and drips hanging from the bottom edge, right-to-left."""
    top = []
    n = 14
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        top.append((x, ytop + top_amp * math.sin(i * 1.7 + rng.uniform(0, 0.8))))
    d = smooth(top, closed=False)
    # right cap
    d += f"C{pt((x1 + 10, top[-1][1]))} {pt((x1 + 10, ybot))} {pt((x1, ybot))}"
    cur = x1
    for (dx, hw, ln) in sorted(drips, reverse=True):
        right = dx + hw + 4
        if right < cur:
            mid = (cur + right) / 2
            d += f"Q{pt((mid, ybot + rng.choice((-4, 4))))} {pt((right, ybot))}"
        yb = ybot + ln - hw
        # narrow neck, round bulb at the tip
        d += (f"C{pt((dx + hw * 0.85, ybot))} {pt((dx + hw * 0.75, ybot + 4))} {pt((dx + hw * 0.76, yb - hw * 0.9))}"
              f"C{pt((dx + hw * 0.78, yb - hw * 0.5))} {pt((dx + hw, yb - hw * 0.4))} {pt((dx + hw, yb))}"
              f"A{num(hw)} {num(hw)} 0 0 1 {pt((dx - hw, yb))}"
              f"C{pt((dx - hw, yb - hw * 0.4))} {pt((dx - hw * 0.78, yb - hw * 0.5))} {pt((dx - hw * 0.76, yb - hw * 0.9))}"
              f"C{pt((dx - hw * 0.75, ybot + 4))} {pt((dx - hw * 0.85, ybot))} {pt((dx - hw - 4, ybot))}")
        cur = dx - hw - 4
    d += f"Q{pt(((cur + x0) / 2, ybot + 2))} {pt((x0, ybot))}"
    d += f"C{pt((x0 - 10, ybot))} {pt((x0 - 10, top[0][1]))} {pt(top[0])}Z"
    return d


def sauce(color, seed, drips, specks=None, ytop=18, ybot=41, dots=None, gloss=True):
    rng = random.Random(seed)
    s = Svg(W, H)
    drips = [(x, hw, min(ln, 58 - ybot)) for x, hw, ln in drips]
    d = drip_path(18, 282, ytop, ybot, drips, rng)
    s.shadow(d, dy=4, op=0.16)
    fill = s.lin([(0, light(color, 0.22)), (0.55, color), (1, dark(color, 0.18))])
    s.path(d, fill=fill, stroke=dark(color, 0.5), sw=SW)
    if specks:
        for c, k in specks:
            for _ in range(k):
                x = rng.uniform(30, 270)
                y = rng.uniform(ytop + 6, ybot - 3)
                s.ellipse(x, y, rng.uniform(1.5, 3), rng.uniform(1.2, 2.2), c, rot=rng.uniform(0, 180))
    if dots:
        for x, y, r, c in dots:
            s.circle(x, y, r, c)
    if gloss:
        hi = [(40, ytop + 7), (80, ytop + 6), (120, ytop + 8)]
        s.line(hi, WHITE_HI, 4, opacity=0.55)
        s.line([(180, ybot - 6), (215, ybot - 7)], WHITE_HI, 3.5, opacity=0.45)
        for dx, hw, ln in drips:
            if ln > 10:
                s.ellipse(dx - hw * 0.35, ybot + ln - hw * 1.05, hw * 0.25, hw * 0.38, WHITE_HI, opacity=0.6)
    return s


def all_sauces():
    out = {}
    out["Sauce1"] = sauce("#e8322b", 1, [(52, 7, 18), (104, 6, 13), (165, 8, 22), (228, 6, 15)])  # ketchup
    out["Sauce2"] = sauce("#ffcd1f", 2, [(40, 5, 14), (78, 5, 19), (130, 5, 11), (178, 5, 18),
                                         (222, 5, 13), (260, 5, 16)])  # mustard: many thin drips
    out["Sauce3"] = sauce("#fff1cf", 3, [(70, 10, 18), (150, 11, 22), (232, 10, 16)])  # mayo: fat blobs
    out["Sauce4"] = sauce("#a0301a", 4, [(46, 6, 23), (110, 7, 18), (168, 6, 24), (240, 7, 20)],
                          specks=[("#5a1408", 18)])  # barbecue: smoky red-brown, not chocolate
    out["Sauce5"] = sauce("#57a832", 5, [(60, 7, 16), (140, 8, 20), (220, 7, 15)],
                          specks=[("#2e6b1c", 26), ("#a7d86a", 14)])  # pesto
    out["Sauce6"] = sauce("#a6d455", 6, [(58, 8, 19), (122, 6, 13), (186, 8, 20), (250, 6, 14)],
                          specks=[("#6a9a2a", 22), ("#e8322b", 9)])  # guacamole: chunky avocado, tomato bits
    out["Sauce7"] = sauce("#ff9a1f", 7, [(36, 9, 15), (88, 11, 23), (150, 9, 16), (206, 11, 22),
                                         (262, 8, 15)], ytop=19, ybot=45)  # cheese sauce: melty, wide
    out["Sauce8"] = sauce("#d88210", 8, [(64, 7, 20), (136, 7, 15), (208, 8, 22)],
                          dots=[(90, 30, 3, "#fff0b0"), (170, 28, 3, "#fff0b0"), (236, 31, 2.5, "#fff0b0")])  # honey
    return out


# ---------------------------------------------------------------- lettuce
def frill_segments(x0, x1, ybase, rng, style, size, tipmax=58):
    """Bottom edge of a leaf band as cubic segments (left-to-right): round lobes with cusps."""
    segs = []
    x = x0
    i = 0
    while x < x1 - 1:
        w = size * rng.uniform(0.8, 1.2)
        if x + w > x1 - size * 0.5:
            w = x1 - x
        dep = size * rng.uniform(0.4, 0.6) * (1.0 if i % 2 else 0.8)
        y0 = ybase + rng.uniform(-1.5, 1.5)
        y1 = ybase + rng.uniform(-1.5, 1.5)
        a, b = (x, y0), (x + w, y1)
        if style == "scallop":
            parts = [(0, 1, 1.0)]
        elif style == "ruffle":
            parts = [(0, 0.5, 0.75), (0.5, 1, 1.0)]
        elif style == "spiky":
            parts = [(0, 0.34, 0.9), (0.34, 0.67, 1.2), (0.67, 1, 0.8)]
        elif style == "lobed":
            parts = [(0, 1, 1.25)]
        else:  # pointed leaf tips
            parts = [(0, 1, 1.2)]
        for (t0, t1, k) in parts:
            pa = (a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0)
            pb = (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)
            ww = pb[0] - pa[0]
            # keep lobe tips inside the picture (the curve reaches ~3/4 of its control depth)
            m = {"pointed": 1.0, "spiky": 1.4 * 0.75, "lobed": 1.35 * 0.75}.get(style, 1.33 * 0.75)
            dd = min(dep * k, (tipmax - ybase) / m)
            if style == "pointed":
                tip = (pa[0] + ww * 0.6, max(pa[1], pb[1]) + dd)
                segs.append((pa, (pa[0] + ww * 0.05, pa[1] + dd * 0.7), (tip[0] - ww * 0.25, tip[1]), tip))
                segs.append((tip, (tip[0] + ww * 0.12, tip[1] - 2), (pb[0] + ww * 0.05, pb[1] + dd * 0.6), pb))
            elif style == "spiky":
                lean = rng.uniform(-0.3, 0.3) * ww
                segs.append((pa, (pa[0] + lean, pa[1] + dd * 1.5), (pb[0] + lean, pb[1] + dd * 1.5), pb))
            elif style == "lobed":
                segs.append((pa, (pa[0] - ww * 0.15, pa[1] + dd * 1.35), (pb[0] + ww * 0.15, pb[1] + dd * 1.35), pb))
            else:
                segs.append((pa, (pa[0] + ww * 0.02, pa[1] + dd * 1.33), (pb[0] - ww * 0.02, pb[1] + dd * 1.33), pb))
        x += w
        i += 1
    return segs


def leaf_band(x0, x1, ytop, ybase, rng, style, size, tipmax=57):
    top = []
    n = 16
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        top.append((x, ytop + rng.uniform(-2.5, 2.5) + (3 if i % 2 else 0)))
    segs = frill_segments(x0, x1, ybase, rng, style, size, tipmax)
    d = smooth(top, closed=False)
    ymid = (ytop + ybase) / 2
    # leafy ends that stick out a little sideways
    d += f"C{pt((x1 + 10, top[-1][1] + 2))} {pt((x1 + 10, ymid + 8))} {pt(segs[-1][3])}"
    for (a, c1, c2, b) in reversed(segs):
        d += f"C{pt(c2)} {pt(c1)} {pt(a)}"
    d += f"C{pt((x0 - 10, ymid + 8))} {pt((x0 - 10, top[0][1] + 2))} {pt(top[0])}Z"
    # lowest point of each lobe, for veins
    tips = []
    for (a, c1, c2, b) in segs:
        tips.append(((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 0.75 * ((c1[1] + c2[1]) / 2 - (a[1] + b[1]) / 2)))
    return d, tips


def lettuce(color, seed, style, size, back=None, edge=None, vein=None, ytop=18, ybase=40,
            midribs=False):
    rng = random.Random(seed)
    s = Svg(W, H)
    back = back or dark(color, 0.22)
    dk = dark(color, 0.55)
    # back leaf, slightly lower and shifted, gives depth to the frills
    d_back, _ = leaf_band(14, 286, ytop + 3, ybase + 4, random.Random(seed + 100), style, size, tipmax=57)
    s.shadow(d_back, dy=4, op=0.15)
    s.g_open("translate(4 0)")
    s.path(d_back, fill=back, stroke=dark(back, 0.45), sw=SW)
    s.g_close()
    d, tips = leaf_band(12, 288, ytop, ybase, rng, style, size)
    if edge:
        # coloured leaf rim: rim colour below, the green body squashed up over it, outline on top
        s.path(d, fill=edge)
        s.g_open(f"translate(0 {ytop}) scale(1 0.8) translate(0 {-ytop})")
        s.path(d, fill=s.lin([(0, light(color, 0.25)), (1, color)]))
        s.g_close()
        s.path(d, stroke=dark(edge, 0.45), sw=SW)
    else:
        s.path(d, fill=s.lin([(0, light(color, 0.3)), (0.6, color), (1, dark(color, 0.08))]),
               stroke=dk, sw=SW)
    vein = vein or light(color, 0.55)
    # short veins fan into each lobe so they read in the lower half
    for (tx, ty) in tips[::(2 if style in ("spiky", "ruffle") else 1)]:
        if tx < 24 or tx > 276 or ty - ybase < 6:
            continue
        lean = (tx - 150) / 150 * 6
        s.line([(tx - lean, ybase - 12), (tx - lean * 0.3, ybase - 2), (tx + lean * 0.2, ty - 5)],
               vein, 5 if midribs else 2.6, opacity=0.75)
    s.line([(40, ytop + 6), (70, ytop + 4), (100, ytop + 7)], WHITE_HI, 3.5, opacity=0.45)
    return s


def all_lettuce():
    out = {}
    out["Lettuce1"] = lettuce("#a9dc6a", 11, "scallop", 30)  # iceberg, pale
    out["Lettuce2"] = lettuce("#3c9a3a", 12, "pointed", 38, midribs=True)  # romaine, dark with ribs
    out["Lettuce3"] = lettuce("#8acb4a", 13, "ruffle", 30, edge="#b8325e", back="#8d2a50")  # red-tipped
    out["Lettuce4"] = lettuce("#c6e04a", 14, "spiky", 42, back="#9cc23a")  # frisee, curly yellow-green
    out["Lettuce5"] = lettuce("#e6f0a0", 15, "scallop", 46, back="#b8d86a")  # butter lettuce, pale and soft
    out["Lettuce6"] = lettuce("#6cb83a", 16, "lobed", 36, back="#8e2a4e")  # red oak: green lobes, wine-red leaf behind
    out["Lettuce7"] = lettuce("#b23a6e", 17, "ruffle", 22, back="#6c9c3a", vein="#e58fb5")  # lollo rosso
    out["Lettuce8"] = lettuce("#3d7f62", 18, "ruffle", 20, back="#2d6450", vein="#8fc7a8")  # kale
    return out


# ---------------------------------------------------------------- cheese
def bent_path(verts, bend=2.5):
    """Closed outline through the vertices with each edge bowed outward a little (draped look)."""
    n = len(verts)
    d = f"M{pt(verts[0])}"
    # signed area gives the winding, so the bow always points outward
    area = sum(verts[i][0] * verts[(i + 1) % n][1] - verts[(i + 1) % n][0] * verts[i][1] for i in range(n))
    sgn = 1 if area > 0 else -1
    for i in range(n):
        a, b = verts[i], verts[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        ln = math.hypot(b[0] - a[0], b[1] - a[1]) or 1
        nx, ny = (b[1] - a[1]) / ln * sgn, -(b[0] - a[0]) / ln * sgn
        k = bend * min(1, ln / 30)
        d += f"Q{pt((mx - nx * k, my - ny * k))} {pt(b)}"
    return d + "Z"


def cheese_outline(flaps, ytop=20, ybot=38, x0=16, x1=284, side=True):
    """Slice edge with triangular corners hanging down. flaps: (x_center, half_width, tip_y, tip_dx)."""
    v = [(x0, ytop), (150, ytop - 1), (x1, ytop)]
    if side:
        v += [(x1 + 10, ytop + 8), (x1 + 4, 56), (x1 - 24, ybot)]
    else:
        v += [(x1 + 4, (ytop + ybot) / 2), (x1 - 4, ybot)]
    for (cx, hw, ty, tdx) in sorted(flaps, reverse=True):
        v += [(cx + hw, ybot), (cx + tdx, ty), (cx - hw, ybot)]
    if side:
        v += [(x0 + 24, ybot), (x0 - 4, 56), (x0 - 10, ytop + 8)]
    else:
        v += [(x0 + 4, ybot), (x0 - 4, (ytop + ybot) / 2)]
    return bent_path(v)


def cheese(color, seed, flaps=None, side=True, holes=0, veins=None, flecks=None, drips=None,
           bottom=None, ytop=20, ybot=38):
    rng = random.Random(seed)
    s = Svg(W, H)
    if drips:
        drips = [(x, hw, min(ln, 58 - ybot)) for x, hw, ln in drips]
        d = drip_path(14, 286, ytop, ybot, drips, rng, top_amp=1.5)
    else:
        d = cheese_outline(flaps, ytop, ybot, side=side)
    s.shadow(d, dy=4, op=0.18)
    s.path(d, fill=s.lin([(0, light(color, 0.3)), (0.5, color), (1, bottom or dark(color, 0.1))]),
           stroke=dark(color, 0.5), sw=SW)
    hole_c = dark(color, 0.18)
    spots = []
    for _ in range(holes * 6):
        if len(spots) >= holes:
            break
        x, y, r = rng.uniform(30, 270), rng.uniform(ytop + 8, ybot - 3), rng.uniform(3.5, 6)
        if all(math.hypot(x - a, y - b) > r + c + 6 for a, b, c in spots):
            spots.append((x, y, r))
    for fl in (flaps or []):
        spots.append((fl[0] + fl[3] * 0.4, ybot + 4, 3.5))
    if holes:
        for x, y, r in spots:
            s.ellipse(x, y, r * 1.25, r, hole_c, stroke=dark(color, 0.35), sw=1.8)
            s.ellipse(x + r * 0.25, y + r * 0.35, r * 0.8, r * 0.45, light(color, 0.25), opacity=0.7)
    if veins:
        for _ in range(7):
            x = rng.uniform(30, 260)
            y = rng.uniform(ytop + 6, ybot - 2)
            pts = [(x, y)]
            for _ in range(3):
                x += rng.uniform(6, 12)
                y = min(ybot - 2, max(ytop + 5, y + rng.uniform(-5, 5)))
                pts.append((x, y))
            s.line(pts, veins, 2.4, opacity=0.85)
        for fl in (flaps or []):
            s.circle(fl[0] + fl[3] * 0.3, ybot + 5, 2.2, veins, opacity=0.85)
    if flecks:
        for c, k in flecks:
            for _ in range(k):
                s.circle(rng.uniform(30, 270), rng.uniform(ytop + 5, ybot - 2), rng.uniform(1.4, 2.3), c)
    s.line([(36, ytop + 6), (80, ytop + 5), (120, ytop + 6)], WHITE_HI, 3.5, opacity=0.55)
    s.line([(170, ybot - 5), (205, ybot - 5)], WHITE_HI, 3, opacity=0.4)
    return s


def all_cheese():
    three = [(80, 22, 58, -6), (150, 24, 60, 4), (220, 22, 58, 6)]
    two = [(105, 26, 60, -4), (195, 26, 60, 4)]
    out = {}
    out["Cheese1"] = cheese("#ff9f1c", 21, three)  # cheddar
    out["Cheese2"] = cheese("#ffd23f", 22, two)  # yellow
    out["Cheese3"] = cheese("#fffaf0", 23, [(62, 18, 55, -3), (122, 18, 59, 2), (182, 18, 57, -2), (240, 17, 54, 4)], side=False)  # white
    out["Cheese4"] = cheese("#ffe27a", 24, three, holes=6)  # swiss
    out["Cheese5"] = cheese("#f3f1e4", 25, two, veins="#4f78c4")  # blue-veined
    out["Cheese6"] = cheese("#ffb21f", 26, [(60, 20, 56, -3), (120, 22, 57, 2), (180, 20, 56, -2), (240, 22, 57, 4)],
                            ybot=42, bottom="#d8700c")  # american, thick and soft, four corners
    out["Cheese7"] = cheese("#fff0b8", 27, [(150, 30, 61, 0)], flecks=[("#e0412b", 14), ("#4e9a2e", 12)])  # pepper jack
    out["Cheese8"] = cheese("#efa453", 28, three, side=False, bottom="#a85a26")  # smoked
    return out


# ---------------------------------------------------------------- patties
def patty(color, seed, jitter=1.2, radius=16, y0=15, y1=50, x0=14, x1=286, grill=False, crumbs=None,
          specks=None, flakes=None, lumps=0.0, top=None, bottom=None, top_face=False):
    rng = random.Random(seed)
    s = Svg(W, H)
    pts = rrect_pts(x0, y0, x1, y1, radius, 12, jitter, rng)
    d = smooth(pts)
    s.shadow(d, dy=4, op=0.22)
    fill = s.lin([(0, top or light(color, 0.25)), (0.45, color), (1, bottom or dark(color, 0.25))])
    s.path(d, fill=fill, stroke=dark(color, 0.5), sw=SW)
    if top_face:
        # the round top seen a little from above: a lighter band over the darker seared side
        face = smooth(rrect_pts(x0 + 8, y0 + 4, x1 - 8, y0 + (y1 - y0) * 0.5, (y1 - y0) * 0.22, 12, jitter * 0.5, rng))
        s.path(face, fill=light(color, 0.3), stroke=dark(color, 0.3), sw=2.5)
    # meaty texture: darker pits and lighter bumps, mostly in the visible lower half
    for _ in range(int(lumps)):
        x = rng.uniform(x0 + 16, x1 - 16)
        y = rng.uniform(y0 + 10, y1 - 6)
        s.ellipse(x, y, rng.uniform(3, 6), rng.uniform(1.6, 2.8), dark(color, 0.3), opacity=0.55)
        s.ellipse(x + rng.uniform(-10, 10), y + rng.uniform(-4, 4), rng.uniform(2, 4), 1.6,
                  light(color, 0.35), opacity=0.6)
    if crumbs:
        for _ in range(crumbs):
            x = rng.uniform(x0 + 10, x1 - 10)
            y = rng.uniform(y0 + 6, y1 - 5)
            s.circle(x, y, rng.uniform(1.5, 3), light(color, 0.45), opacity=0.85)
            s.circle(x + 3, y + 2, rng.uniform(1, 2), dark(color, 0.25), opacity=0.6)
    if grill:
        for gx in range(56, 260, 38):
            s.path(f"M{gx + 8} {y0 + 6}L{gx - 8} {y1 - 6}", stroke="#1e0c04", sw=7, opacity=0.95)
            s.path(f"M{gx + 12} {y0 + 6}L{gx - 4} {y1 - 6}", stroke="#c88a58", sw=2, opacity=0.8)
    for c, k in (specks or []):
        for _ in range(k):
            s.ellipse(rng.uniform(x0 + 14, x1 - 14), rng.uniform(y0 + 8, y1 - 5), rng.uniform(2.2, 3.4),
                      rng.uniform(1.8, 2.6), c, stroke=dark(c, 0.4), sw=1.2)
    for c, k in (flakes or []):
        for _ in range(k):
            x, y = rng.uniform(x0 + 14, x1 - 14), rng.uniform(y0 + 8, y1 - 5)
            s.path(f"M{num(x)} {num(y)}l{num(rng.uniform(-4, 4))} {num(rng.uniform(2, 4))}", stroke=c, sw=2.6)
    s.line([(x0 + 26, y0 + 7), (x0 + 70, y0 + 5), (x0 + 120, y0 + 6)], WHITE_HI, 4, opacity=0.4)
    s.line([(x1 - 70, y1 - 9), (x1 - 36, y1 - 10)], WHITE_HI, 3, opacity=0.3)
    return s


def portobello(seed):
    """Grilled mushroom cap: dark dome over pale gills."""
    rng = random.Random(seed)
    s = Svg(W, H)
    cap = "#a06a3e"
    gill = "#e0c098"
    d_all = "M16 40C16 18 60 12 150 12C240 12 284 18 284 40C284 50 270 54 250 54L50 54C30 54 16 50 16 40Z"
    s.shadow(d_all, dy=4, op=0.22)
    s.path("M22 38C40 50 260 50 278 38L272 52C250 58 50 58 28 52Z", fill=gill, stroke=dark(gill, 0.5), sw=SW)
    for gx in range(40, 262, 11):
        s.path(f"M{gx} 44L{gx + (gx - 150) * 0.06:.1f} 53", stroke=dark(gill, 0.35), sw=2)
    d_cap = "M16 38C16 18 60 12 150 12C240 12 284 18 284 38C284 46 262 44 150 44C38 44 16 46 16 38Z"
    s.path(d_cap, fill=s.lin([(0, "#d0986a"), (0.6, cap), (1, "#7a4a28")]), stroke=dark(cap, 0.5), sw=SW)
    for gx in range(60, 250, 40):
        s.path(f"M{gx + 7} 20L{gx - 7} 40", stroke="#5a3418", sw=5, opacity=0.55)
    for _ in range(10):
        s.ellipse(rng.uniform(40, 260), rng.uniform(22, 38), rng.uniform(2, 4), 1.5, "#b88a62", opacity=0.7)
    s.line([(44, 22), (90, 18), (130, 18)], WHITE_HI, 4, opacity=0.4)
    return s


def all_patties():
    # Each a thick round patty with its top face showing, so a shelf tile reads as a patty.
    out = {}
    out["Patty1"] = patty("#945026", 31, y0=9, y1=53, radius=21, jitter=2.0, lumps=16, top_face=True)  # beef
    out["Patty2"] = patty("#54301a", 32, y0=9, y1=53, radius=21, jitter=2.0, lumps=6, grill=True, top_face=True, top="#80482a")  # flame-grilled, grill marks
    out["Patty3"] = patty("#e39a2d", 33, jitter=2.4, radius=17, crumbs=38)  # chicken, breaded
    out["Patty4"] = patty("#b86a26", 34, jitter=1.4, radius=10, x0=22, x1=278, crumbs=30,
                          flakes=[("#fff6e6", 20)], bottom="#7a3e14")  # fish fillet: dark crumb, white flakes
    out["Patty5"] = patty("#9a8a3e", 35, y0=9, y1=53, radius=21, jitter=1.6, top_face=True,
                          specks=[("#ffd84a", 12), ("#ff8a2a", 8), ("#5cc23a", 18)])  # veggie: peas and corn
    out["Patty6"] = patty("#d8481c", 36, y0=9, y1=53, radius=21, jitter=2.0, lumps=8, top_face=True, flakes=[("#ffd23a", 14), ("#2b0d05", 10)])  # spicy chili
    out["Patty7"] = portobello(37)  # mushroom cap
    out["Patty8"] = patty("#f28a6b", 38, jitter=1.8, radius=18, lumps=4,
                          flakes=[("#ffe0d2", 14)])  # salmon
    return out


# ---------------------------------------------------------------- eggs
EGG_W = "#ffffff"
EGG_LINE = "#b8a990"
YOLK = "#ffb30f"


def wobble_pts(cx, cy, rx, ry, n, rng, p=2.8, amp=0.07):
    """Soft blob: superellipse with a slow, smooth wobble of the radius."""
    ph1, ph2 = rng.uniform(0, 6.3), rng.uniform(0, 6.3)
    out = []
    for (x, y) in super_pts(cx, cy, rx, ry, n, p):
        a = math.atan2((y - cy) / ry, (x - cx) / rx)
        k = 1 + amp * (0.6 * math.sin(3 * a + ph1) + 0.4 * math.sin(7 * a + ph2))
        out.append((cx + (x - cx) * (1 + (k - 1) * 0.35), cy + (y - cy) * k))
    return out


def egg_white(s, cx, cy, rx, ry, rng, n=30, jitter=0.0, color=EGG_W, line=EGG_LINE, sag=4):
    pts = wobble_pts(cx, cy, rx, ry, n, rng)
    # the white sags a little over the edges: lower half pulled down
    pts = [(x, y + (sag * (y - cy) / ry if y > cy else 0)) for x, y in pts]
    d = smooth(pts)
    s.shadow(d, dy=4, op=0.15)
    s.path(d, fill=s.lin([(0, color), (1, mix(color, "#e9dfcc", 0.7))]), stroke=line, sw=SW)
    return d


def yolk(s, cx, cy, r, color=YOLK, film=False):
    s.ellipse(cx + 1, cy + r * 0.35, r * 1.05, r * 0.55, "#c8b48c", opacity=0.35)
    s.ellipse(cx, cy, r * 1.1, r, s.rad([(0, light(color, 0.35)), (1, color)], cx=0.4, cy=0.35, r=0.7,
                                               box=(cx - r * 1.1, cy - r, cx + r * 1.1, cy + r)),
              stroke=dark(color, 0.45), sw=3.5)
    if film:
        s.ellipse(cx, cy + 1, r * 1.1, r * 0.95, "#ffffff", opacity=0.3)
    s.ellipse(cx - r * 0.4, cy - r * 0.35, r * 0.35, r * 0.22, WHITE_HI, opacity=0.85, rot=-20)


def egg(kind, seed):
    rng = random.Random(seed)
    s = Svg(W, H)
    if kind == "sunny":
        egg_white(s, 150, 34, 134, 19, rng)
        yolk(s, 150, 33, 15)
    elif kind == "double":
        egg_white(s, 150, 34, 136, 19, rng, n=22)
        yolk(s, 100, 33, 14)
        yolk(s, 198, 34, 14)
    elif kind == "crispy":
        pts = wobble_pts(150, 35, 138, 21, 36, rng, amp=0.14)
        pts = [(x, y + (5 * (y - 35) / 21 if y > 35 else 0)) for x, y in pts]
        d = smooth(pts)
        s.shadow(d, dy=4, op=0.18)
        s.path(d, fill=s.lin([(0, "#e0a85a"), (1, "#a8642a")]), stroke="#6b3a14", sw=SW)
        egg_white(s, 150, 32, 124, 16, rng, n=18, sag=3)
        yolk(s, 156, 32, 15, color="#ff9d0a")
    elif kind == "overeasy":
        # flipped: a golden fried rim under the white, the yolk under a pale film, pepper
        pts = wobble_pts(150, 36, 138, 20, 34, rng, amp=0.06)
        d = smooth(pts)
        s.shadow(d, dy=4, op=0.18)
        s.path(d, fill="#f8dc9a", stroke="#b8843a", sw=SW)
        egg_white(s, 150, 33, 126, 16, rng, sag=3)
        yolk(s, 150, 33, 20, color="#ffc83a", film=True)
        for _ in range(22):
            s.circle(rng.uniform(40, 260), rng.uniform(26, 44), 1.8, "#3a2e22", opacity=0.9)
    elif kind == "quail":
        for cx, cy in ((60, 33), (240, 33), (150, 36)):
            egg_white(s, cx, cy, 56, 17, rng, n=14, sag=3)
            yolk(s, cx + 2, cy - 1, 10)
    elif kind == "scrambled":
        # a heap of separate soft curds, pale yellow and white, with chives
        blobs = [(30 + i * 18.5 + rng.uniform(-3, 3), 36 + (i % 3 - 1) * 4 + rng.uniform(-1, 1)) for i in range(14)]
        for k, (x, y) in enumerate(blobs):
            s.eshadow(x, y + 3, 17, 12, op=0.12)
        for k, (x, y) in enumerate(blobs):
            col = ("#fff4b8", "#ffe070", "#fffbe6")[k % 3]
            s.ellipse(x, y, rng.uniform(15, 18), rng.uniform(10, 13), col, stroke="#d9a928", sw=2.6)
            s.ellipse(x - 4, y - 4, 4, 2, WHITE_HI, opacity=0.8)
        for _ in range(12):
            x, y = rng.uniform(36, 264), rng.uniform(28, 44)
            s.path(f"M{num(x)} {num(y)}l{num(rng.uniform(-5, 5))} {num(rng.uniform(-3, 3))}", stroke="#2f8a2a", sw=3)
    elif kind == "boiled":
        xs = [44, 98, 152, 206, 258]
        order = [0, 4, 1, 3, 2]
        for i in order:
            x = xs[i]
            y = 34 + (2 if i % 2 else 0)
            s.eshadow(x, y, 33, 21, op=0.15)
            s.ellipse(x, y, 33, 21, s.lin([(0, "#ffffff"), (1, "#efe6d4")]), stroke=EGG_LINE, sw=SW)
            s.ellipse(x, y + 2, 18, 13, s.rad([(0, "#ffe27a"), (1, "#ffc21f")], box=(x - 18, y - 11, x + 18, y + 15)), stroke="#d08a10", sw=3)
            s.ellipse(x - 5, y - 3, 5, 2.6, WHITE_HI, opacity=0.7)
    elif kind == "omelette":
        # a rolled omelette: a soft yellow roll with its spiral showing at both ends
        col = "#ffd54a"
        d = "M40 20L260 20C276 20 286 28 286 37C286 46 276 54 260 54L40 54C24 54 14 46 14 37C14 28 24 20 40 20Z"
        s.shadow(d, dy=4, op=0.2)
        s.path(d, fill=s.lin([(0, light(col, 0.45)), (0.55, col), (1, "#e8a820")]), stroke="#b07a10", sw=SW)
        for cx in (40, 260):
            s.ellipse(cx, 37, 17, 15, "#fff2b0", stroke="#b07a10", sw=3)
            s.path(f"M{cx} 37m-9 0a9 8 0 1 0 9 -8a5 5 0 1 0 5 5", stroke="#d29a18", sw=2.6)
        for _ in range(9):
            s.ellipse(rng.uniform(70, 230), rng.uniform(24, 30), rng.uniform(4, 7), 1.8, "#e39a2a", opacity=0.7)
        for _ in range(10):
            s.ellipse(rng.uniform(70, 230), rng.uniform(30, 48), 2.4, 1.5, "#2f8a2a", rot=rng.uniform(0, 180))
        s.line([(70, 25), (120, 24), (160, 25)], WHITE_HI, 4, opacity=0.6)
    return s


def all_eggs():
    kinds = ["sunny", "double", "scrambled", "boiled", "omelette", "overeasy", "crispy", "quail"]
    return {f"Egg{i + 1}": egg(k, 40 + i) for i, k in enumerate(kinds)}


# ---------------------------------------------------------------- veggies
def slice_row(s, xs, ys, rx, ry, draw, order=None):
    for i in (order or range(len(xs))):
        draw(s, xs[i], ys[i], rx, ry, i)


def tomato_slice(s, x, y, rx, ry, i):
    red, dk = "#ef3b2c", "#9e1a10"
    s.eshadow(x, y, rx, ry, dy=4)
    s.ellipse(x, y, rx, ry, "#e52f22", stroke=dk, sw=SW)
    s.ellipse(x, y + 1, rx - 6, ry - 4.5, "#ff6b55")
    # seed chambers around a pale core
    for k in range(5):
        a = math.pi * 2 * k / 5 + 0.3
        cx, cy = x + math.cos(a) * rx * 0.5, y + 1 + math.sin(a) * ry * 0.45
        s.ellipse(cx, cy, rx * 0.2, ry * 0.26, "#ffb3a0", stroke="#e04a36", sw=1.6)
        s.ellipse(cx, cy, 2.2, 1.6, "#fff1b0")
    s.ellipse(x, y + 1, rx * 0.16, ry * 0.22, "#ffd0c4")
    s.ellipse(x - rx * 0.45, y - ry * 0.55, rx * 0.22, 2.4, WHITE_HI, opacity=0.6)


def ring_slice(outer, inner_wall, line, rim=None, lines=0, hole=0.45):
    def draw(s, x, y, rx, ry, i):
        s.eshadow(x, y, rx, ry)
        s.ellipse(x, y, rx, ry, s.lin([(0, light(outer, 0.25)), (1, outer)]), stroke=line, sw=SW)
        if rim:
            s.ellipse(x, y, rx - 2.5, ry - 2.5, "none", stroke=rim, sw=3)
        for k in range(lines):
            t = 1 - (k + 1) / (lines + 1) * (1 - hole)
            s.ellipse(x, y, rx * t, ry * t, "none", stroke=line, sw=1.6, opacity=0.55)
        # the hole shows the far inner wall of the ring
        s.ellipse(x, y, rx * hole, ry * hole, inner_wall, stroke=line, sw=3)
        s.ellipse(x, y + ry * hole * 0.35, rx * hole * 0.8, ry * hole * 0.45, dark(inner_wall, 0.2), opacity=0.5)
        s.ellipse(x - rx * 0.45, y - ry * 0.6, rx * 0.2, 2, WHITE_HI, opacity=0.6)
    return draw


def pickle_slice(s, x, y, rx, ry, i):
    rng = random.Random(i * 7 + 3)
    g, dk = "#6f9a2a", "#34500f"
    pts = ellipse_pts(x, y, rx, ry, 22)
    pts = [(x + (px - x) * (1.06 if k % 2 else 0.97), y + (py - y) * (1.06 if k % 2 else 0.97))
           for k, (px, py) in enumerate(pts)]  # crinkle cut
    d = smooth(pts)
    s.shadow(d, dy=4, op=0.2)
    s.path(d, fill="#5f8a20", stroke=dk, sw=SW)
    s.ellipse(x, y, rx - 5, ry - 4, s.rad([(0, "#d8e88a"), (1, "#9dbb45")],
                                         box=(x - rx + 5, y - ry + 4, x + rx - 5, y + ry - 4)))
    for k in range(8):
        a = math.pi * 2 * k / 8 + rng.uniform(-0.1, 0.1)
        s.ellipse(x + math.cos(a) * rx * 0.42, y + math.sin(a) * ry * 0.42, 2.8, 1.8, "#f3f0c0",
                  stroke="#8aa33a", sw=1)
    s.ellipse(x - rx * 0.4, y - ry * 0.55, rx * 0.22, 2, WHITE_HI, opacity=0.6)


def cucumber_slice(s, x, y, rx, ry, i):
    s.eshadow(x, y, rx, ry, dy=4)
    s.ellipse(x, y, rx, ry, "#2f7a2c", stroke="#174a16", sw=SW)
    s.ellipse(x, y, rx - 4, ry - 3.5, s.rad([(0, "#f4ffd8"), (0.7, "#c9ec9a"), (1, "#9fd46e")],
                                           box=(x - rx + 4, y - ry + 3.5, x + rx - 4, y + ry - 3.5)))
    for k in range(3):
        a = math.pi * 2 * k / 3 + 0.5
        s.ellipse(x + math.cos(a) * rx * 0.22, y + math.sin(a) * ry * 0.22, rx * 0.2, ry * 0.16,
                  "#e6f5b8", stroke="#a8cf7a", sw=1.4, rot=math.degrees(a))
    s.ellipse(x - rx * 0.45, y - ry * 0.55, rx * 0.2, 2, WHITE_HI, opacity=0.6)


def pepper_ring(s, x, y, rx, ry, i):
    # a yellow bell pepper, so its rings are not the tomato's red
    red, dk = "#ffc81f", "#9a6a00"
    pts = ellipse_pts(x, y, rx, ry, 12, 0.0)
    pts = [(x + (px - x) * (0.92 if k % 3 == 0 else 1.03), y + (py - y) * (0.9 if k % 3 == 0 else 1.03))
           for k, (px, py) in enumerate(pts)]  # lobed like a bell pepper
    d = smooth(pts)
    s.shadow(d, dy=4, op=0.2)
    s.path(d, fill=s.lin([(0, "#ffe66a"), (1, red)]), stroke=dk, sw=SW)
    inner = [(x + (px - x) * 0.62, y + (py - y) * 0.55) for px, py in pts]
    s.path(smooth(inner), fill="#d89a10", stroke=dk, sw=3)
    s.ellipse(x, y + ry * 0.2, rx * 0.45, ry * 0.25, "#a86a00", opacity=0.5)
    s.ellipse(x - rx * 0.45, y - ry * 0.55, rx * 0.22, 2, WHITE_HI, opacity=0.6)


def jalapeno_ring(s, x, y, rx, ry, i):
    s.eshadow(x, y, rx, ry, dy=3)
    s.ellipse(x, y, rx, ry, "#2f8a2a", stroke="#154d12", sw=4)
    s.ellipse(x, y, rx - 4.5, ry - 4, "#b8e07a")
    s.ellipse(x, y, rx * 0.38, ry * 0.36, "#e8f5c0", stroke="#7fb04a", sw=1.6)
    for k in range(3):
        a = math.pi * 2 * k / 3 + i
        s.ellipse(x + math.cos(a) * rx * 0.22, y + math.sin(a) * ry * 0.2, 2, 1.4, "#fff6cf", stroke="#a7c46a", sw=0.8)
    s.ellipse(x - rx * 0.4, y - ry * 0.5, rx * 0.2, 1.6, WHITE_HI, opacity=0.6)


def mushroom_slice(s, x, y, rx, ry, i):
    c, dk = "#f1dcc0", "#7a5232"
    top, bot = y - ry, y + ry
    d = (f"M{num(x - rx)} {num(y + 2)}C{num(x - rx)} {num(top - 4)} {num(x + rx)} {num(top - 4)} {num(x + rx)} {num(y + 2)}"
         f"C{num(x + rx)} {num(y + 6)} {num(x + rx * 0.45)} {num(y + 4)} {num(x + rx * 0.3)} {num(y + 6)}"
         f"L{num(x + rx * 0.34)} {num(bot)}Q{num(x)} {num(bot + 3)} {num(x - rx * 0.34)} {num(bot)}"
         f"L{num(x - rx * 0.3)} {num(y + 6)}C{num(x - rx * 0.45)} {num(y + 4)} {num(x - rx)} {num(y + 6)} {num(x - rx)} {num(y + 2)}Z")
    s.shadow(d, dy=4, op=0.2)
    s.path(d, fill=s.lin([(0, "#fff3e2"), (1, c)]), stroke=dk, sw=SW)
    # brown skin along the cap, and gill lines
    s.path(f"M{num(x - rx + 3)} {num(y)}C{num(x - rx + 3)} {num(top)} {num(x + rx - 3)} {num(top)} {num(x + rx - 3)} {num(y)}",
           stroke="#a8744a", sw=4)
    for k in (-2, -1, 1, 2):
        s.path(f"M{num(x + k * rx * 0.2)} {num(y + 4)}l{num(k * 1.2)} -4", stroke="#b48a62", sw=1.6)
    s.ellipse(x - rx * 0.35, y - ry * 0.45, rx * 0.22, 2, WHITE_HI, opacity=0.7)


def avocado_slice(s, x, y, rx, ry, i):
    # long crescent slice: dark skin on the curved lower side
    d = (f"M{num(x - rx)} {num(y - ry * 0.4)}C{num(x - rx * 0.5)} {num(y - ry * 0.9)} {num(x + rx * 0.5)} {num(y - ry * 0.9)} {num(x + rx)} {num(y - ry * 0.4)}"
         f"C{num(x + rx * 0.9)} {num(y + ry * 1.1)} {num(x - rx * 0.9)} {num(y + ry * 1.1)} {num(x - rx)} {num(y - ry * 0.4)}Z")
    s.shadow(d, dy=4, op=0.2)
    s.path(d, fill="#2f5d1e", stroke="#1b3a10", sw=SW)
    inner = (f"M{num(x - rx + 5)} {num(y - ry * 0.4)}C{num(x - rx * 0.5)} {num(y - ry * 0.85)} {num(x + rx * 0.5)} {num(y - ry * 0.85)} {num(x + rx - 5)} {num(y - ry * 0.4)}"
             f"C{num(x + rx * 0.78)} {num(y + ry * 0.55)} {num(x - rx * 0.78)} {num(y + ry * 0.55)} {num(x - rx + 5)} {num(y - ry * 0.4)}Z")
    s.path(inner, fill=s.lin([(0, "#f6f0a8"), (0.5, "#d8e27a"), (1, "#5f9a2a")]))
    if abs(x - 150) < 1:
        # the middle one is a half with its big brown stone
        s.ellipse(x, y - ry * 0.05, rx * 0.34, ry * 0.55, s.rad([(0, "#c08050"), (1, "#7a4420")],
                                                               box=(x - rx * 0.34, y - ry * 0.6, x + rx * 0.34, y + ry * 0.5)),
                  stroke="#4a2810", sw=2.5)
        s.ellipse(x - rx * 0.1, y - ry * 0.3, rx * 0.1, 1.8, WHITE_HI, opacity=0.6)
    s.ellipse(x - rx * 0.3, y - ry * 0.35, rx * 0.25, 2, WHITE_HI, opacity=0.6)


def radish_slice(s, x, y, rx, ry, i):
    # white flesh inside a bright pink-red skin
    s.eshadow(x, y, rx, ry, dy=4)
    s.ellipse(x, y, rx, ry, "#e8285e", stroke="#8a0c30", sw=SW)
    s.ellipse(x, y, rx - 4.5, ry - 4, s.rad([(0, "#ffffff"), (0.8, "#fff2f4"), (1, "#ffc8d8")],
                                           box=(x - rx + 4.5, y - ry + 4, x + rx - 4.5, y + ry - 4)))
    for k in range(6):
        a = math.pi * k / 3 + i
        s.path(f"M{num(x)} {num(y)}l{num(math.cos(a) * rx * 0.5)} {num(math.sin(a) * ry * 0.5)}",
               stroke="#f4d0da", sw=1.4)
    s.ellipse(x - rx * 0.45, y - ry * 0.55, rx * 0.2, 2, WHITE_HI, opacity=0.7)


def beet_slice(s, x, y, rx, ry, i):
    s.eshadow(x, y, rx, ry, dy=4)
    s.ellipse(x, y, rx, ry, "#8e1e5a", stroke="#4c0b2e", sw=SW)
    for t, c in ((0.82, "#c23a7f"), (0.6, "#a52a6a"), (0.4, "#d4549a"), (0.18, "#b53477")):
        s.ellipse(x, y, rx * t, ry * t, c)
    s.ellipse(x - rx * 0.45, y - ry * 0.55, rx * 0.22, 2, WHITE_HI, opacity=0.55)


def olive_ring(s, x, y, rx, ry, i):
    s.eshadow(x, y, rx, ry, dy=3)
    s.ellipse(x, y, rx, ry, s.lin([(0, "#5a4a6e"), (1, "#2e2238")]), stroke="#17101f", sw=4)
    s.ellipse(x, y, rx * 0.42, ry * 0.42, "#1a1222")
    s.ellipse(x, y + 1, rx * 0.3, ry * 0.22, "#c23a2a" if i % 3 == 1 else "#2a1e33")
    s.ellipse(x - rx * 0.4, y - ry * 0.45, rx * 0.26, 1.8, WHITE_HI, opacity=0.65)


def veg_layer(draw, xs, ys, rx, ry, order=None):
    s = Svg(W, H)
    slice_row(s, xs, ys, rx, ry, draw, order)
    return s


def two_rows(n_back, n_front, yb=27, yf=39, x0=30, x1=270):
    back = [x0 + (x1 - x0) * i / (n_back - 1) for i in range(n_back)]
    step = (x1 - x0) / (n_back - 1)
    front = [x0 + step / 2 + (x1 - x0 - step) * i / max(1, n_front - 1) for i in range(n_front)]
    return back + front, [yb] * n_back + [yf] * n_front


def all_veggies():
    out = {}
    out["Veggies1"] = veg_layer(tomato_slice, [60, 240, 150], [33, 33, 35], 56, 18)
    out["Veggies2"] = veg_layer(ring_slice("#fbf4ff", "#d8b8e8", "#8a5aa6", rim="#c07ad8", lines=2, hole=0.4),
                                [44, 256, 100, 200, 150], [33, 33, 35, 35, 34], 40, 17, order=[0, 1, 2, 3, 4])
    out["Veggies3"] = veg_layer(pickle_slice, [42, 258, 96, 204, 150], [33, 33, 35, 35, 34], 36, 18)
    out["Veggies4"] = veg_layer(cucumber_slice, [40, 260, 95, 205, 150], [34, 34, 33, 33, 35], 36, 18)
    out["Veggies5"] = veg_layer(pepper_ring, [46, 254, 116, 184], [33, 33, 35, 35], 44, 18)
    out["Veggies6"] = veg_layer(radish_slice, [40, 260, 95, 205, 150], [34, 34, 33, 33, 35], 34, 17)
    out["Veggies7"] = veg_layer(mushroom_slice, [38, 262, 91, 209, 150], [32, 32, 34, 34, 35], 34, 20)
    xs, ys = two_rows(7, 6, yb=28, yf=38)
    out["Veggies8"] = veg_layer(olive_ring, xs, ys, 21, 12)
    out["Veggies9"] = veg_layer(avocado_slice, [44, 256, 100, 200, 150], [30, 30, 32, 32, 33], 44, 16)
    out["Veggies10"] = veg_layer(beet_slice, [50, 250, 118, 184], [33, 33, 35, 35], 48, 18)
    return out


# ---------------------------------------------------------------- bacon
def wave_strip(x0, x1, yc, amp, wl, ph, thick, rng, jag=0.0, n=26):
    top, bot = [], []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        y = yc + amp * math.sin(2 * math.pi * (x - x0) / wl + ph)
        j1 = rng.uniform(-jag, jag) if jag else 0
        j2 = rng.uniform(-jag, jag) if jag else 0
        top.append((x, y - thick / 2 + j1))
        bot.append((x, y + thick / 2 + j2))
    end_r = [(x1 + 5, (top[-1][1] + bot[-1][1]) / 2)]
    end_l = [(x0 - 5, (top[0][1] + bot[0][1]) / 2)]
    pts = top + end_r + list(reversed(bot)) + end_l
    centre = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(top, bot)]
    return smooth(pts), centre


def bacon_strip(s, x0, x1, yc, amp, wl, ph, thick, rng, meat, fat, jag=0.0, stripes=(-0.22, 0.2),
                specks=None, gloss=0.45):
    d, centre = wave_strip(x0, x1, yc, amp, wl, ph, thick, rng, jag)
    s.shadow(d, dy=4, op=0.22)
    s.path(d, fill=s.lin([(0, light(meat, 0.15)), (1, dark(meat, 0.15))]), stroke=dark(meat, 0.5), sw=SW)
    for k, off in enumerate(stripes):
        pts = [(x, y + off * thick) for x, y in centre[1:-1]]
        s.line(pts, fat, thick * (0.2 if k == 0 else 0.14), opacity=0.95)
    # darker meat streak between the fat
    s.line([(x, y + 0.02 * thick) for x, y in centre[2:-2]], dark(meat, 0.2), thick * 0.08, opacity=0.5)
    for c, k in (specks or []):
        for _ in range(k):
            i = rng.randrange(2, len(centre) - 2)
            x, y = centre[i]
            s.circle(x + rng.uniform(-3, 3), y + rng.uniform(-thick * 0.35, thick * 0.35), rng.uniform(1.2, 2), c)
    s.line([(x, y - thick * 0.36) for x, y in centre[3:14]], WHITE_HI, 2.6, opacity=gloss)


def bacon(kind, seed):
    rng = random.Random(seed)
    s = Svg(W, H)
    red, fat = "#d9473a", "#ffe2c8"
    if kind == "classic":
        bacon_strip(s, 14, 286, 30, 6, 90, 0.5, 18, rng, "#c9463a", fat)
        bacon_strip(s, 10, 290, 39, 6, 80, 2.6, 19, rng, red, fat)
    elif kind == "crispy":
        bacon_strip(s, 14, 282, 29, 7, 60, 0.0, 15, rng, "#8e3a1e", "#e8b47a", jag=1.6)
        bacon_strip(s, 18, 288, 40, 7, 56, 2.0, 15, rng, "#a8431f", "#f0c088", jag=1.6,
                    specks=[("#4a1a08", 14)])
    elif kind == "thick":
        bacon_strip(s, 10, 290, 34, 5, 110, 1.0, 28, rng, "#e2574a", fat, stripes=(-0.25, 0.05, 0.28))
    elif kind == "turkey":
        bacon_strip(s, 14, 286, 30, 5, 100, 0.3, 17, rng, "#d98862", "#f6c6a8", stripes=(-0.2, 0.22))
        bacon_strip(s, 10, 290, 40, 5, 95, 2.8, 17, rng, "#c7704a", "#efb390", stripes=(-0.2, 0.22))
    elif kind == "cross":
        bacon_strip(s, 12, 288, 34, 11, 140, 0.0, 16, rng, "#c9463a", fat)
        bacon_strip(s, 12, 288, 36, 11, 140, math.pi, 16, rng, red, fat)
    elif kind == "maple":
        bacon_strip(s, 14, 286, 30, 6, 84, 0.8, 18, rng, "#b4501e", "#ffc780", gloss=0.8)
        bacon_strip(s, 10, 290, 40, 6, 76, 2.9, 18, rng, "#c25a1c", "#ffd08a", gloss=0.8)
        for x in (60, 130, 200, 250):
            s.ellipse(x, 44, 4, 2, WHITE_HI, opacity=0.7)
    elif kind == "peppered":
        bacon_strip(s, 14, 286, 30, 6, 70, 1.5, 18, rng, "#b93d31", fat, specks=[("#2a1a14", 22)])
        bacon_strip(s, 10, 290, 40, 6, 66, 3.6, 18, rng, "#c8443a", fat, specks=[("#2a1a14", 26)])
    elif kind == "bits":
        # crumbled crispy bacon: a heap of small red-brown bits with fat flecks
        for k in range(46):
            x, y = 22 + (k * 5.7) % 256 + rng.uniform(-3, 3), 27 + (k * 7) % 17 + rng.uniform(-1, 1)
            pts = wobble_pts(x, y, rng.uniform(7, 11), rng.uniform(5, 7), 7, rng, amp=0.3)
            col = ("#b8402a", "#8e2e1a", "#c85a34")[k % 3]
            d = smooth(pts)
            s.path(d, fill=col, stroke="#5a1a0c", sw=2)
            if k % 4 == 0:
                s.ellipse(x + 1, y - 1, 3, 1.6, "#ffe2c8", opacity=0.9)
    return s


def all_bacon():
    kinds = ["classic", "crispy", "thick", "turkey", "cross", "maple", "peppered", "bits"]
    return {f"Bacon{i + 1}": bacon(k, 60 + i) for i, k in enumerate(kinds)}


# ---------------------------------------------------------------- middle buns
BUN_KINDS = {
    # crust, crumb, extra
    "sesame": ("#f2b450", "#fde6b8", "seeds"),
    "plain": ("#d8661a", "#fde2b0", "gloss"),
    "wheat": ("#a88a5a", "#e8cfa4", "oats"),
    "pretzel": ("#7e3410", "#f0cf9a", "salt"),  # mahogany, light enough to read as bread
    "brioche": ("#e57a1c", "#ffe3a8", "gloss"),
}


def bun_sprinkles(s, kind, rng, region, count):
    x0, y0, x1, y1 = region
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        rot = rng.uniform(-50, 50)
        if kind == "seeds":
            s.ellipse(x, y, 3.6, 2, "#fff7e0", stroke="#c9954a", sw=1.2, rot=rot)
        elif kind == "oats":
            s.ellipse(x, y, 4.6, 2.6, "#f3dfb4", stroke="#9a7040", sw=1.2, rot=rot)
        elif kind == "salt":
            s.path(f"M{num(x)} {num(y - 2.4)}L{num(x + 2.4)} {num(y)}L{num(x)} {num(y + 2.4)}L{num(x - 2.4)} {num(y)}Z",
                   fill="#ffffff", stroke="#d9d2c8", sw=0.8)


def mid_bun(kind, seed):
    rng = random.Random(seed)
    s = Svg(W, H)
    crust, crumb, extra = BUN_KINDS[kind]
    d = "M14 22C14 17 20 16 30 16L270 16C280 16 286 17 286 22L288 38C288 46 280 49 266 49L34 49C20 49 12 46 12 38Z"
    s.shadow(d, dy=4, op=0.22)
    s.path(d, fill=s.lin([(0, light(crust, 0.2)), (0.6, crust), (1, dark(crust, 0.2))]),
           stroke=dark(crust, 0.5), sw=SW)
    # pale cut crumb showing at the top and bottom faces
    s.path("M20 21L280 21", stroke=crumb, sw=5)
    s.path("M24 45L276 45", stroke=light(crumb, 0.1), sw=4, opacity=0.9)
    if extra != "gloss":
        bun_sprinkles(s, extra, rng, (30, 27, 270, 40), 30 if extra == "seeds" else 16)
    s.line([(36, 28), (90, 27), (140, 28)], WHITE_HI, 4, opacity=0.55 if extra == "gloss" else 0.35)
    if kind == "brioche":
        s.line([(180, 38), (240, 37)], WHITE_HI, 3, opacity=0.5)
    return s


def all_midbuns():
    return {f"Bun{i + 1}": mid_bun(k, 80 + i) for i, k in enumerate(["plain", "sesame", "wheat", "pretzel"])}
