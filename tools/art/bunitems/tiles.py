"""Shelf tile pictures (UI/Tile/<name>, 304x168, shown at 152x84): each item as a child knows it, seen a little
from above and filling the tile, where the layer pictures show the stack's side view.
Siblings differ in shape as well as in colour; tests/art/ShelfTilesTest.cpp holds that."""
import math
import random

from svglib import Svg, smooth, ellipse_pts, dark, light, mix, num, pt
from layers import BUN_KINDS, bun_sprinkles

# Drawn and shipped at 304x168; the shelf shows them at half that (its kTilePictureScale), so
# each is drawn from a raster made at the size shown, which the shelves make ahead and keep.
W, H = 304, 168
SW = 5
WHITE = "#ffffff"


def tile():
    return Svg(W, H)


def ground(s, cx=152, cy=150, rx=110, ry=12, op=0.18):
    s.ellipse(cx, cy, rx, ry, "#1a2a40", opacity=op)


def blob(cx, cy, rx, ry, n, rng, amp):
    return [(cx + rx * (1 + rng.uniform(-amp, amp)) * math.cos(2 * math.pi * i / n),
             cy + ry * (1 + rng.uniform(-amp, amp)) * math.sin(2 * math.pi * i / n)) for i in range(n)]


def gloss(s, pts, w=7, op=0.6):
    s.line(pts, WHITE, w, opacity=op)


# ---------------------------------------------------------------- sauces
def bottle(s, body, cap, label, icon, tall=True, nozzle=True):
    """A squeeze bottle standing a little turned to the child, cap up."""
    dk = dark(body, 0.5)
    ground(s, 152, 154, 70, 10)
    top = 30 if tall else 50
    d = (f"M112 {top + 30}C112 {top + 14} 128 {top + 8} 152 {top + 8}C176 {top + 8} 192 {top + 14} 192 {top + 30}"
         f"L196 138C196 150 184 154 152 154C120 154 108 150 108 138Z")
    s.path(d, fill=s.lin([(0, light(body, 0.3)), (0.5, body), (1, dark(body, 0.15))], x2=1, y2=0), stroke=dk, sw=SW)
    # cap and nozzle
    s.path(f"M128 {top + 10}L176 {top + 10}L172 {top - 6}L132 {top - 6}Z", fill=cap, stroke=dark(cap, 0.5), sw=4,
           stroke_linejoin="round")
    if nozzle:
        s.path(f"M146 {top - 6}L150 {top - 26}L154 {top - 26}L158 {top - 6}Z", fill=cap, stroke=dark(cap, 0.5), sw=4,
               stroke_linejoin="round")
    # label with the food on it
    s.path("M110 90L194 90L195 128L109 128Z", fill=label, stroke=dk, sw=3)
    icon(s, 152, 109)
    gloss(s, [(122, top + 34), (119, 70), (119, 84)], 7, 0.55)


def dollop(s, cx, cy, r, color, rng, swirl=True):
    """A soft dollop of sauce seen from above: a round puddle with a swirl on top."""
    pts = blob(cx, cy, r, r * 0.55, 14, rng, 0.08)
    d = smooth(pts)
    s.shadow(d, dy=5, op=0.18, color="#1a2a40")
    s.path(d, fill=s.lin([(0, light(color, 0.25)), (1, dark(color, 0.12))]), stroke=dark(color, 0.45), sw=4)
    if swirl:
        s.ellipse(cx, cy - r * 0.14, r * 0.62, r * 0.3, light(color, 0.12), stroke=dark(color, 0.3), sw=3)
        s.ellipse(cx, cy - r * 0.3, r * 0.3, r * 0.15, light(color, 0.22), stroke=dark(color, 0.3), sw=3)
    s.ellipse(cx - r * 0.35, cy - r * 0.25, r * 0.14, r * 0.06, WHITE, opacity=0.7)


def bowl(s, color, fill_fn, cx=152, cy=96, rx=96, ry=30, bowl_color="#ffffff"):
    ground(s, cx, cy + 58, rx * 0.9, 10)
    body = (f"M{cx - rx} {cy}C{cx - rx} {cy + 56} {cx - rx * 0.5} {cy + 68} {cx} {cy + 68}"
            f"C{cx + rx * 0.5} {cy + 68} {cx + rx} {cy + 56} {cx + rx} {cy}Z")
    s.path(body, fill=s.lin([(0, bowl_color), (1, mix(bowl_color, "#7aa0c8", 0.35))]), stroke="#4a6a90", sw=SW)
    s.ellipse(cx, cy, rx, ry, mix(bowl_color, "#7aa0c8", 0.2), stroke="#4a6a90", sw=SW)
    s.ellipse(cx, cy + 3, rx - 10, ry - 7, s.rad([(0, light(color, 0.25)), (1, dark(color, 0.1))],
                                                   box=(cx - rx, cy - ry, cx + rx, cy + ry)),
              stroke=dark(color, 0.4), sw=3)
    fill_fn(s, cx, cy + 3, rx - 10, ry - 7)
    s.path(f"M{cx - rx + 18} {cy + 22}C{cx - rx + 24} {cy + 38} {cx - rx + 40} {cy + 46} {cx - rx + 58} {cy + 50}",
           stroke=WHITE, sw=6, opacity=0.7)


def tomato_icon(s, x, y, r=13):
    s.circle(x, y + 1, r, "#ec3a26", stroke="#8a140e", sw=2.5)
    s.path(f"M{x - 7} {y - r + 3}L{x} {y - r + 8}L{x + 7} {y - r + 3}", stroke="#2f8a2a", sw=4)
    s.circle(x - 4, y - 3, 3, WHITE, opacity=0.7)


def seed_icon(s, x, y):
    for dx in (-22, 0, 22):
        s.ellipse(x + dx, y, 8, 11, "#ffd21f", stroke="#a07000", sw=2.5)
        s.path(f"M{x + dx} {y - 6}L{x + dx} {y + 6}", stroke="#a07000", sw=2)


def flame_icon(s, x, y):
    d = (f"M{x} {y - 15}C{x + 10} {y - 4} {x + 14} {y + 2} {x + 10} {y + 10}C{x + 6} {y + 16} {x - 6} {y + 16} "
         f"{x - 10} {y + 10}C{x - 14} {y + 2} {x - 8} {y - 4} {x - 4} {y - 10}C{x - 2} {y - 4} {x} {y - 2} {x} {y - 15}Z")
    s.path(d, fill="#ff8a1f", stroke="#b8400a", sw=2.5)
    s.ellipse(x, y + 7, 5, 6, "#ffd23f")
    for dx in (-30, 30):
        s.path(f"M{x + dx - 10} {y + 12}L{x + dx + 10} {y + 12}M{x + dx - 10} {y + 4}L{x + dx + 10} {y + 4}",
               stroke="#3a2a2a", sw=3)


def sauce_ketchup():
    s = tile()
    s.g_open("translate(152 154) scale(1.15 1) translate(-152 -154)")
    bottle(s, "#e8322b", "#ffffff", "#fff4d6", tomato_icon)
    s.g_close()
    return s


def sauce_mustard():
    s = tile()
    s.g_open("translate(152 154) scale(1.15 1) translate(-152 -154)")
    bottle(s, "#ffcd1f", "#e8322b", "#ffffff", seed_icon)
    s.g_close()
    return s


def sauce_mayo():
    """A white jar with a blue lid, opened, a swirl of mayo on top."""
    s = tile()
    ground(s, 152, 154, 80, 10)
    s.path("M90 62L214 62L210 138C210 150 190 154 152 154C114 154 94 150 94 138Z",
           fill=s.lin([(0, "#ffffff"), (1, "#e6e2d6")], x2=1, y2=0), stroke="#7a8aa0", sw=SW)
    s.path("M96 96L208 96L207 128L97 128Z", fill="#3e7ae0", stroke="#24508a", sw=3)
    s.ellipse(152, 112, 30, 9, "#ffffff", opacity=0.9)
    s.ellipse(152, 62, 62, 14, "#fffbef", stroke="#7a8aa0", sw=SW)
    for k, (rx, ry, dy) in enumerate(((52, 16, 0), (38, 12, -12), (24, 9, -22), (10, 6, -30))):
        s.ellipse(152, 58 + dy, rx, ry, ("#fffdf4", "#fff8e4")[k % 2], stroke="#c8bc9a", sw=3)
    s.path("M150 22C154 16 160 16 162 20", stroke="#c8bc9a", sw=3)
    gloss(s, [(104, 76), (102, 100), (104, 120)], 6, 0.8)
    return s


def sauce_barbecue():
    """A glass bottle of smoky red-brown sauce with a grill flame on its label."""
    s = tile()
    body, dk = "#a8321c", "#4e1206"
    ground(s, 152, 154, 60, 10)
    s.path("M138 40L166 40L166 64C190 72 196 84 196 100L196 142C196 150 186 154 152 154C118 154 108 150 108 142"
           "L108 100C108 84 114 72 138 64Z", fill=s.lin([(0, light(body, 0.25)), (0.5, body), (1, dark(body, 0.2))],
                                                    x2=1, y2=0), stroke=dk, sw=SW)
    s.path("M134 22L170 22L170 42L134 42Z", fill="#2a2a2a", stroke="#101010", sw=4, stroke_linejoin="round")
    s.path("M110 96L194 96L194 134L110 134Z", fill="#ffe9b0", stroke=dk, sw=3)
    flame_icon(s, 152, 114)
    gloss(s, [(120, 90), (118, 110), (118, 130)], 6, 0.6)
    gloss(s, [(146, 46), (146, 60)], 4, 0.5)
    return s


def sauce_pesto():
    """A bowl of green pesto with a basil leaf on top."""
    s = tile()

    def inside(s, cx, cy, rx, ry):
        rng = random.Random(5)
        for _ in range(26):
            s.ellipse(cx + rng.uniform(-rx * 0.8, rx * 0.8), cy + rng.uniform(-ry * 0.6, ry * 0.6), 3, 2,
                      rng.choice(("#2e6b1c", "#a7d86a", "#f4e6b0")))
        leaf = f"M{cx + 10} {cy - 2}C{cx + 24} {cy - 40} {cx + 60} {cy - 56} {cx + 80} {cy - 50}C{cx + 74} {cy - 20} {cx + 40} {cy + 6} {cx + 10} {cy - 2}Z"
        s.path(leaf, fill="#3fae3a", stroke="#1b5e18", sw=3)
        s.path(f"M{cx + 12} {cy - 4}Q{cx + 44} {cy - 24} {cx + 76} {cy - 48}", stroke="#a8e080", sw=2.5)
    bowl(s, "#4f9e2c", inside, cy=84)
    return s


def sauce_guacamole():
    """Guacamole: a bowl of chunky pale-green avocado with half an avocado beside it."""
    s = tile()

    def inside(s, cx, cy, rx, ry):
        rng = random.Random(6)
        for _ in range(14):
            x, y = cx - 20 + rng.uniform(-rx * 0.55, rx * 0.55), cy + rng.uniform(-ry * 0.5, ry * 0.5)
            s.ellipse(x, y, rng.uniform(6, 9), rng.uniform(3, 5), "#c8e87a", stroke="#7aa83a", sw=1.5)
        for _ in range(6):
            x, y = cx - 20 + rng.uniform(-rx * 0.5, rx * 0.5), cy + rng.uniform(-ry * 0.4, ry * 0.4)
            s.ellipse(x, y, 4, 3, "#e8322b")
    bowl(s, "#a6d455", inside, cx=128, rx=84, cy=88)
    # half an avocado leaning on the bowl
    d = "M226 154C196 154 186 128 192 106C198 82 206 44 226 38C246 44 254 82 260 106C266 128 256 154 226 154Z"
    s.path(d, fill="#2f6a1e", stroke="#173e0c", sw=SW)
    s.path("M226 146C204 146 196 126 200 108C204 90 212 58 226 52C240 58 248 90 252 108C256 126 248 146 226 146Z",
           fill=s.lin([(0, "#f2f5a0"), (1, "#a8d850")]))
    s.circle(227, 116, 17, "#9a5a2a", stroke="#5a2e10", sw=3)
    s.circle(221, 110, 4, WHITE, opacity=0.6)
    return s


def sauce_cheese():
    """A pot of runny orange cheese sauce with a nacho dipped in it."""
    s = tile()

    def inside(s, cx, cy, rx, ry):
        s.path(f"M{cx + 6} {cy + 4}L{cx + 30} {cy - 56}L{cx + 66} {cy - 10}Z", fill="#ffd24a", stroke="#b07a10", sw=4,
               stroke_linejoin="round")
        for x, y in ((cx + 30, cy - 30), (cx + 42, cy - 16), (cx + 24, cy - 12)):
            s.circle(x, y, 2.5, "#e0a020")
        s.path(f"M{cx + 14} {cy - 6}C{cx + 26} {cy - 12} {cx + 46} {cy - 12} {cx + 58} {cy - 6}L{cx + 56} {cy + 4}L{cx + 12} {cy + 4}Z",
               fill="#ff9a1f")
        s.ellipse(cx - 30, cy - 2, 16, 5, "#ffc070", opacity=0.8)
    bowl(s, "#ff9a1f", inside, cy=90, bowl_color="#ffe8d8")
    # a drip over the rim
    s.path("M74 90C74 102 70 110 74 116C78 122 84 116 84 108L86 90Z", fill="#ff9a1f", stroke="#b8600a", sw=3)
    return s


def sauce_honey():
    """A honey pot with a wooden dipper, golden honey running down its side."""
    s = tile()
    ground(s, 152, 154, 82, 10)
    pot, dk = "#ffb21f", "#a85a00"
    s.path("M98 64C84 80 82 118 100 140C110 152 194 152 204 140C222 118 220 80 206 64Z",
           fill=s.rad([(0, light(pot, 0.35)), (0.7, pot), (1, dark(pot, 0.15))], cx=0.4, cy=0.4,
                      box=(82, 60, 222, 152)), stroke=dk, sw=SW)
    s.path("M94 58L210 58C214 58 216 62 214 66L206 72L98 72L90 66C88 62 90 58 94 58Z", fill="#c86a0a", stroke=dk, sw=4)
    # honey running from the rim
    s.path("M104 72L200 72C200 84 194 92 190 86C186 80 180 96 174 92C168 88 166 80 160 84C150 92 146 110 140 104"
           "C136 98 134 84 128 84C120 84 118 98 112 94C106 90 104 80 104 72Z", fill="#ffd860", stroke=dk, sw=3)
    # dipper
    s.path("M168 60L218 10", stroke="#8a5020", sw=9)
    s.path("M168 60L218 10", stroke="#c88a50", sw=4)
    for k in range(4):
        s.ellipse(166 - k * 4, 62 + k * 4, 14 - k, 6, "#c88a50", stroke="#6a3a10", sw=2.5, rot=-45)
    # bee stripes on the pot
    s.path("M88 104C120 112 184 112 216 104", stroke="#6a3a10", sw=5, opacity=0.55)
    gloss(s, [(104, 86), (100, 104), (104, 124)], 7, 0.6)
    return s


# ---------------------------------------------------------------- lettuce
def leaf(s, cx, cy, rx, ry, lobes, depth, fill, edge, vein, rng, tip=0.0, rot=0, edge_w=0.0, wobble=0.06,
         stroke=None):
    """A leaf seen from above: an oval whose rim has `lobes` bumps `depth` deep."""
    pts = []
    n = lobes * 4
    for i in range(n):
        a = 2 * math.pi * i / n
        bump = 1 - depth * (0.5 - 0.5 * math.cos(4 * math.pi * i / 4)) if False else 1 - depth * (i % 4 in (2,)) * 1.0
        r = bump * (1 + rng.uniform(-wobble, wobble))
        x, y = rx * r * math.cos(a), ry * r * math.sin(a)
        if tip and y < 0:
            x *= 1 - tip * (-y / ry) ** 2
        c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        pts.append((cx + x * c - y * sn, cy + x * sn + y * c))
    d = smooth(pts)
    s.shadow(d, dy=5, op=0.18, color="#1a2a40")
    if edge_w:
        s.path(d, fill=edge, stroke=stroke or dark(edge, 0.45), sw=4)
        inner = [(cx + (x - cx) * (1 - edge_w), cy + (y - cy) * (1 - edge_w)) for x, y in pts]
        s.path(smooth(inner), fill=s.lin([(0, light(fill, 0.25)), (1, fill)]))
    else:
        s.path(d, fill=s.lin([(0, light(fill, 0.25)), (1, fill)]), stroke=stroke or dark(fill, 0.45), sw=4)
    return pts


def veins(s, cx, cy, rx, ry, color, rot=0, n=4, w=3):
    c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def p(x, y):
        return (cx + x * c - y * sn, cy + x * sn + y * c)
    a, b = p(0, ry * 0.85), p(0, -ry * 0.8)
    s.path(f"M{pt(a)}L{pt(b)}", stroke=color, sw=w + 1.5)
    for k in range(n):
        y = ry * (0.55 - 1.1 * k / max(1, n - 1)) * 0.8
        for side in (-1, 1):
            q0, q1 = p(0, y + ry * 0.12), p(side * rx * 0.6, y - ry * 0.12)
            s.path(f"M{pt(q0)}L{pt(q1)}", stroke=color, sw=w)


def lettuce_iceberg():
    """A round, pale, tight head of iceberg lettuce."""
    s = tile()
    rng = random.Random(1)
    ground(s, 152, 152, 80, 10)
    s.circle(152, 88, 62, s.rad([(0, "#eaf8c8"), (0.7, "#bfe68a"), (1, "#8cc85a")], cx=0.42, cy=0.38),
             stroke="#4e8a2a", sw=SW)
    for a0 in (-60, 0, 60, 130, 200):
        a = math.radians(a0)
        s.path(f"M{num(152 + 20 * math.cos(a))} {num(88 + 20 * math.sin(a))}Q{num(152 + 60 * math.cos(a + 0.5))} "
               f"{num(88 + 60 * math.sin(a + 0.5))} {num(152 + 58 * math.cos(a + 1.1))} {num(88 + 58 * math.sin(a + 1.1))}",
               stroke="#7ab84a", sw=4)
    s.path("M104 60C116 42 136 34 152 32", stroke=WHITE, sw=7, opacity=0.6)
    s.path("M140 150C144 138 160 138 164 150", fill="#f4f8e0", stroke="#9ab870", sw=3)
    return s


def lettuce_romaine():
    """Long, dark-green romaine leaves standing up, white ribs."""
    s = tile()
    rng = random.Random(2)
    ground(s, 152, 154, 100, 10)
    for cx, rot, col in ((112, -28, "#2e8a34"), (192, 28, "#2e8a34"), (152, 0, "#3ca040")):
        leaf(s, cx, 84, 26, 70, 9, 0.06, col, col, None, rng, tip=0.5, rot=rot)
        veins(s, cx, 84, 26, 70, "#e8f8d0", rot=rot, n=5, w=2.5)
    return s


def lettuce_redtip():
    """A wide ruffled green leaf with a thin red frilly edge."""
    s = tile()
    rng = random.Random(3)
    ground(s, 152, 152, 110, 10)
    leaf(s, 152, 86, 128, 62, 16, 0.12, "#7ec84a", "#c0306a", None, rng, edge_w=0.1, stroke="#6a1a3a")
    veins(s, 152, 88, 46, 116, "#d8f4b0", rot=90, n=5, w=3)
    return s


def lettuce_frisee():
    """Frisee: a spiky starburst of thin yellow-green curls."""
    s = tile()
    rng = random.Random(4)
    ground(s, 152, 154, 90, 10)
    for k in range(34):
        a = math.pi + math.pi * (k + 0.5) / 34 + rng.uniform(-0.05, 0.05)
        L = rng.uniform(58, 76)
        x1, y1 = 152 + L * 1.5 * math.cos(a), 140 + L * math.sin(a) * 1.35
        col = ("#c6e04a", "#a8cc3a", "#e0ee7a")[k % 3]
        s.path(f"M152 140Q{num((152 + x1) / 2 + rng.uniform(-12, 12))} {num((140 + y1) / 2)} {num(x1)} {num(y1)}",
               stroke="#5a7a18", sw=9)
        s.path(f"M152 140Q{num((152 + x1) / 2 + rng.uniform(-12, 12))} {num((140 + y1) / 2)} {num(x1)} {num(y1)}",
               stroke=col, sw=5)
        s.circle(x1, y1, 5, col, stroke="#5a7a18", sw=2)
    s.circle(152, 140, 12, "#f0f4c0", stroke="#8aa040", sw=3)
    return s


def lettuce_butter():
    """Butter lettuce: an open rosette of soft round yellow-green leaves, like a flower."""
    s = tile()
    rng = random.Random(5)
    ground(s, 152, 152, 110, 10)
    for k in range(7):
        a = math.radians(-90 + k * 360 / 7)
        cx, cy = 152 + 62 * math.cos(a), 88 + 34 * math.sin(a)
        s.ellipse(cx, cy, 48, 32, s.lin([(0, "#f6f8b0"), (1, "#d2e66a")]), stroke="#8aa83a", sw=4,
                  rot=math.degrees(a) * 0.3)
    for k in range(5):
        a = math.radians(-54 + k * 72)
        s.ellipse(152 + 26 * math.cos(a), 88 + 14 * math.sin(a), 30, 22, "#eef6a0", stroke="#9ab840", sw=3.5)
    s.circle(152, 88, 14, "#fbfcd8", stroke="#9ab840", sw=3)
    return s


def lettuce_redoak():
    """Oak-leaf lettuce: two big deeply lobed leaves, bright green at the heart, wine-red at the tips."""
    s = tile()
    ground(s, 152, 152, 126, 10)
    for cx, rot in ((96, -62), (208, 62)):
        c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        pts = []
        n = 56
        for i in range(n):
            a = 2 * math.pi * i / n
            r = 1 - 0.3 * (0.5 + 0.5 * math.cos(a * 7))
            x, y = 42 * r * math.cos(a), 82 * r * math.sin(a)
            pts.append((cx + x * c - y * sn, 92 + x * sn + y * c))
        d = smooth(pts)
        s.shadow(d, dy=5, op=0.18, color="#1a2a40")
        s.path(d, fill="#9a2a46", stroke="#4a1020", sw=4)
        inner = [(cx + (x - cx) * 0.72, 92 + (y - 92) * 0.72) for x, y in pts]
        s.path(smooth(inner), fill=s.rad([(0, "#b8ec6a"), (1, "#62b03a")], box=(cx - 70, 22, cx + 70, 162)))
        veins(s, cx, 92, 42, 82, "#e4f8c0", rot=rot, n=4, w=3)
    return s


def lettuce_lollo():
    """Lollo rosso: a tight ball of very curly leaves, purple-red all over."""
    s = tile()
    rng = random.Random(7)
    ground(s, 152, 152, 86, 10)
    for ring, (r, col) in enumerate(((64, "#8a1e4e"), (46, "#b23a6e"), (26, "#d2608e"))):
        pts = []
        n = 36 - ring * 8
        for i in range(n):
            a = 2 * math.pi * i / n
            rr = r * (1 + 0.14 * (i % 2) + rng.uniform(-0.04, 0.04))
            pts.append((152 + rr * 1.15 * math.cos(a), 88 + rr * 0.95 * math.sin(a)))
        d = smooth(pts)
        if ring == 0:
            s.shadow(d, dy=5, op=0.18, color="#1a2a40")
        s.path(d, fill=col, stroke="#4a0a26", sw=4)
    for k in range(6):
        a = math.radians(k * 60 + 20)
        s.path(f"M152 88L{num(152 + 58 * math.cos(a))} {num(88 + 50 * math.sin(a))}", stroke="#7ab84a", sw=4)
    return s


def lettuce_kale():
    """Kale: one long blue-green leaf with a pale stem and curly crinkled edges."""
    s = tile()
    rng = random.Random(8)
    ground(s, 152, 152, 110, 10)
    pts = []
    n = 40
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + 0.12 * math.cos(a * 14) + rng.uniform(-0.03, 0.03)
        pts.append((152 + 120 * r * math.cos(a), 84 + 54 * r * math.sin(a)))
    d = smooth(pts)
    s.shadow(d, dy=5, op=0.18, color="#1a2a40")
    s.path(d, fill=s.lin([(0, "#5a9a86"), (1, "#2e6450")]), stroke="#143a2c", sw=4)
    for k in range(10):
        x = 52 + k * 22
        s.path(f"M{x} 84Q{x + 6} {66 - (k % 2) * 8} {x + 14} 52", stroke="#8fc7a8", sw=3, opacity=0.8)
        s.path(f"M{x} 84Q{x + 6} {102 + (k % 2) * 8} {x + 14} 116", stroke="#8fc7a8", sw=3, opacity=0.8)
    s.path("M30 86L272 82", stroke="#d8f0d0", sw=7)
    s.path("M14 88L34 86", stroke="#c8e8c0", sw=9)
    return s


# ---------------------------------------------------------------- cheese
def block(s, x0, y0, w, h, depth, front, top, side, holes=(), stroke=None):
    """A box of cheese seen a little from above and from the right."""
    dk = stroke or dark(front, 0.55)
    fr = f"M{x0} {y0 + depth}L{x0 + w} {y0 + depth}L{x0 + w} {y0 + depth + h}L{x0} {y0 + depth + h}Z"
    tp = f"M{x0} {y0 + depth}L{x0 + depth * 1.3} {y0}L{x0 + w + depth * 1.3} {y0}L{x0 + w} {y0 + depth}Z"
    sd = (f"M{x0 + w} {y0 + depth}L{x0 + w + depth * 1.3} {y0}L{x0 + w + depth * 1.3} {y0 + h}"
          f"L{x0 + w} {y0 + depth + h}Z")
    s.el("rect", x=num(x0 + 6), y=num(y0 + depth + 8), width=num(w + depth), height=num(h), rx=8,
         fill="#1a2a40", opacity=0.15)
    s.path(sd, fill=side, stroke=dk, sw=4, stroke_linejoin="round")
    s.path(fr, fill=front, stroke=dk, sw=4, stroke_linejoin="round")
    s.path(tp, fill=top, stroke=dk, sw=4, stroke_linejoin="round")


def cheese_cheddar():
    """Cheddar: a big orange brick with one slice cut off lying in front."""
    s = tile()
    ground(s, 152, 150, 120, 10)
    block(s, 60, 36, 130, 78, 28, "#ff8a1a", "#ffb04a", "#d86a0a")
    s.path("M60 78L190 78", stroke="#ffb050", sw=3, opacity=0.6)
    for x, y in ((84, 84), (120, 98), (160, 80), (100, 120)):
        s.circle(x, y, 3, "#d86a0a", opacity=0.7)
    # a slice leaning on it
    s.path("M198 150L234 62L262 70L228 152Z", fill="#ffa43a", stroke="#8a3a00", sw=4, stroke_linejoin="round")
    gloss(s, [(72, 100), (72, 124)], 6, 0.5)
    return s


def cheese_wheel(color, rind, holes=False, rng_seed=1, veins=None, flecks=None):
    s = tile()
    rng = random.Random(rng_seed)
    ground(s, 152, 150, 120, 12)
    cx, cy, rx, ry, t = 152, 74, 118, 44, 34
    # a round wheel seen from above with a wedge cut out to the front right
    s.path(f"M{cx - rx} {cy}L{cx - rx} {cy + t}C{cx - rx} {cy + t + 60} {cx + rx} {cy + t + 60} {cx + rx} {cy + t}"
           f"L{cx + rx} {cy}Z", fill=dark(rind, 0.1), stroke=dark(rind, 0.5), sw=4)
    s.ellipse(cx, cy, rx, ry, s.rad([(0, light(color, 0.2)), (1, color)], box=(cx - rx, cy - ry, cx + rx, cy + ry)),
              stroke=dark(rind, 0.5), sw=4)
    # the cut: a wedge's faces, cheese coloured
    s.path(f"M{cx} {cy}L{cx + 58} {cy + 38}L{cx + 58} {cy + 38 + t}L{cx} {cy + t}Z", fill=color, stroke=dark(rind, 0.5), sw=3.5)
    s.path(f"M{cx} {cy}L{cx + 104} {cy + 20}L{cx + 104} {cy + 20 + t}L{cx + 58} {cy + 38 + t}L{cx + 58} {cy + 38}Z",
           fill=dark(color, 0.08), opacity=0.0)
    s.path(f"M{cx} {cy}L{cx - 64} {cy + 37}L{cx - 64} {cy + 37 + t}L{cx} {cy + t}Z", fill=dark(color, 0.06),
           stroke=dark(rind, 0.5), sw=3.5)
    if holes:
        for x, y, r in ((cx - 50, cy - 10, 10), (cx + 40, cy - 16, 8), (cx - 10, cy - 26, 6), (cx + 70, cy + 2, 7),
                        (cx - 84, cy + 4, 6), (cx + 20, cy + 50, 6), (cx - 30, cy + 50, 7)):
            s.ellipse(x, y, r * 1.4, r, dark(color, 0.18))
    for c, k in (flecks or []):
        for _ in range(k):
            s.circle(cx + rng.uniform(-rx * 0.8, rx * 0.8), cy + rng.uniform(-ry * 0.6, ry * 0.6), rng.uniform(3, 5), c)
    if veins:
        for _ in range(7):
            x, y = cx + rng.uniform(-rx * 0.7, rx * 0.7), cy + rng.uniform(-ry * 0.55, ry * 0.55)
            s.path(f"M{num(x)} {num(y)}q10 -6 18 2t18 -4", stroke=veins, sw=5)
    return s


def cheese_yellow():
    """Yellow cheese: a thin square slice, one corner lifted, lying a little turned."""
    s = tile()
    ground(s, 152, 150, 110, 10)
    s.path("M58 116L152 156L250 108L154 76Z", fill="#1a2a40", opacity=0.15)
    s.path("M54 96L152 146L254 92L152 22Z", fill=s.lin([(0, "#ffe36a"), (1, "#ffd22a")]), stroke="#9a7a00", sw=4.5,
           stroke_linejoin="round")
    s.path("M254 92C240 80 220 82 208 94L152 146", fill="none", stroke="#9a7a00", sw=3)
    s.path("M208 94C224 98 240 102 254 92L220 114Z", fill="#ffc01a", stroke="#9a7a00", sw=3, stroke_linejoin="round")
    gloss(s, [(88, 94), (140, 46)], 7, 0.6)
    return s


def cheese_mozzarella():
    """White cheese: two soft white balls of mozzarella, one cut open."""
    s = tile()
    ground(s, 152, 150, 110, 10)
    s.circle(110, 92, 52, s.rad([(0, "#ffffff"), (0.7, "#f6f4ec"), (1, "#d8d4c4")], cx=0.4, cy=0.35),
             stroke="#8a8a7a", sw=SW)
    s.path("M80 70C88 58 100 52 112 50", stroke=WHITE, sw=8, opacity=0.9)
    s.ellipse(204, 108, 52, 36, "#ecead8", stroke="#8a8a7a", sw=SW)
    s.ellipse(204, 102, 46, 28, "#fffdf4", stroke="#b8b6a4", sw=3)
    s.path("M180 102C190 96 214 96 226 104", stroke="#d8d4c4", sw=3)
    s.path("M108 110C112 120 122 126 134 126", stroke="#cfccbc", sw=3)
    s.path("M180 60C190 56 200 56 206 58", stroke="#3fae3a", sw=6)
    s.ellipse(196, 56, 14, 7, "#3fae3a", stroke="#1b5e18", sw=2.5, rot=-15)
    return s


def cheese_swiss():
    """Swiss: the storybook yellow wedge with big round holes."""
    s = tile()
    ground(s, 152, 150, 120, 10)
    dk = "#9a6a00"
    s.path("M40 92L200 30L262 92Z", fill=s.lin([(0, "#fff1a0"), (1, "#ffe066")]), stroke=dk, sw=4.5,
           stroke_linejoin="round")
    s.path("M40 92L262 92L262 140L40 140Z", fill=s.lin([(0, "#ffd83a"), (1, "#f0b814")]), stroke=dk, sw=4.5,
           stroke_linejoin="round")
    for x, y, rx, ry in ((74, 116, 12, 10), (128, 124, 9, 8), (176, 110, 14, 12), (228, 124, 10, 9),
                         (110, 100, 6, 5), (150, 72, 11, 5), (196, 56, 8, 4), (224, 82, 8, 4)):
        s.ellipse(x, y, rx, ry, "#d89a08", stroke=dark("#d89a08", 0.3), sw=2)
    gloss(s, [(70, 86), (180, 42)], 6, 0.6)
    return s


def cheese_blue():
    """Blue cheese: a crumbly white wedge with bold blue veins."""
    s = tile()
    rng = random.Random(5)
    ground(s, 152, 150, 120, 10)
    dk = "#5a6a8a"
    s.path("M52 60L250 100L250 144L52 108Z", fill="#eef0f4", stroke=dk, sw=4.5, stroke_linejoin="round")
    s.path("M52 60L200 40L250 100Z", fill="#f8f9fc", stroke=dk, sw=4.5, stroke_linejoin="round")
    for _ in range(10):
        x, y = rng.uniform(70, 236), rng.uniform(78, 122)
        y += (x - 52) * 0.2
        s.path(f"M{num(x)} {num(y)}q8 -8 16 -2t14 -6", stroke="#3e64c4", sw=5.5)
    for _ in range(8):
        x, y = rng.uniform(100, 220), rng.uniform(52, 84)
        s.circle(x, y, rng.uniform(3, 5), "#4a74d0")
    return s


def cheese_american():
    """American: a short stack of bright orange square slices, each a little turned."""
    s = tile()
    ground(s, 152, 150, 116, 10)
    for k, (dx, dy, rot) in enumerate(((0, 22, -6), (0, 8, 4), (0, -6, -2))):
        c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        corners = [(-96, 0), (0, -38), (96, 0), (0, 38)]
        pts = [(152 + dx + x * c - y * sn, 92 + dy + x * sn + y * c) for x, y in corners]
        d = "M" + " L".join(pt(p) for p in pts) + "Z"
        s.path(d, fill="#ffa21c" if k != 2 else "#ffb840", stroke="#a85200", sw=4, stroke_linejoin="round")
        s.path(f"M{pt(pts[0])}L{pt((pts[0][0], pts[0][1] + 7))}L{pt((pts[3][0], pts[3][1] + 7))}L{pt(pts[3])}",
               fill="#e07a0a", stroke="#a85200", sw=2.5)
    gloss(s, [(110, 76), (146, 60)], 6, 0.7)
    return s


def cheese_pepperjack():
    """Pepper jack: a pale cream block speckled with red and green peppers."""
    s = tile()
    rng = random.Random(7)
    ground(s, 152, 150, 120, 10)
    block(s, 58, 40, 150, 72, 30, "#fff2c4", "#fffbe4", "#ecdca0", stroke="#9a8a50")
    for _ in range(22):
        x, y = rng.uniform(66, 202), rng.uniform(78, 146)
        s.ellipse(x, y, 5, 4, rng.choice(("#e0412b", "#4e9a2e")), rot=rng.uniform(0, 90))
    for _ in range(12):
        x = rng.uniform(74, 236)
        y = rng.uniform(46, 66)
        s.ellipse(x - (y - 40) * 1.3, y, 5, 3, rng.choice(("#e0412b", "#4e9a2e")))
    return s


def cheese_smoked():
    """Smoked cheese: a log with a brown smoked rind, cut to show the pale inside."""
    s = tile()
    ground(s, 152, 150, 124, 10)
    s.path("M40 70C40 40 60 34 90 34L226 34L226 138L90 138C60 138 40 120 40 104Z",
           fill=s.lin([(0, "#c0763a"), (0.5, "#a0582a"), (1, "#7a3e18")]), stroke="#4a2008", sw=SW)
    for x in (80, 120, 160, 200):
        s.path(f"M{x} 38L{x} 134", stroke="#6a3010", sw=4, opacity=0.5)
    s.ellipse(226, 86, 36, 52, "#f6d49a", stroke="#4a2008", sw=SW)
    s.ellipse(226, 86, 28, 44, "none", stroke="#c89050", sw=4)
    s.path("M60 56C72 44 90 42 108 42", stroke=WHITE, sw=7, opacity=0.45)
    return s


# ---------------------------------------------------------------- patties
def round_patty(s, color, rng, cx=152, cy=78, rx=128, ry=50, thick=26, top=None, side=None, lumpy=0.03):
    """A round patty seen a little from above: its top face and the seared side below it."""
    face = blob(cx, cy, rx, ry, 24, rng, lumpy)
    side_pts = [(x, y + thick) for x, y in face]
    ground(s, cx, cy + thick + ry * 0.55, rx * 0.95, 12)
    lower = [p for p in side_pts if p[1] >= cy + thick - 4]
    d_side = smooth([(x, y) for x, y in face if y >= cy - 2] + list(reversed([p for p in side_pts if p[1] >= cy + thick - 2])))
    s.path(smooth(side_pts), fill=side or dark(color, 0.3), stroke=dark(color, 0.6), sw=4.5)
    s.path(f"M{pt((cx - rx, cy))}L{pt((cx - rx, cy + thick))}L{pt((cx + rx, cy + thick))}L{pt((cx + rx, cy))}Z",
           fill=side or dark(color, 0.3))
    s.path(f"M{pt((cx - rx - 1, cy))}L{pt((cx - rx - 1, cy + thick))}", stroke=dark(color, 0.6), sw=4.5)
    s.path(f"M{pt((cx + rx + 1, cy))}L{pt((cx + rx + 1, cy + thick))}", stroke=dark(color, 0.6), sw=4.5)
    fill = s.rad([(0, light(top or color, 0.3)), (0.75, top or color), (1, dark(top or color, 0.12))], cx=0.42, cy=0.4,
                 box=(cx - rx, cy - ry, cx + rx, cy + ry))
    s.path(smooth(face), fill=fill, stroke=dark(color, 0.6), sw=4.5)
    return face


def texture(s, rng, cx, cy, rx, ry, colors, n, size=(3, 6)):
    for _ in range(n):
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0, 0.8))
        s.ellipse(cx + rx * r * math.cos(a), cy + ry * r * math.sin(a), rng.uniform(*size), rng.uniform(*size) * 0.6,
                  rng.choice(colors), rot=rng.uniform(0, 180))


def patty_beef():
    s = tile()
    rng = random.Random(1)
    round_patty(s, "#94482a", rng, top="#9a4c2c")
    texture(s, rng, 152, 78, 120, 44, ("#6a3018", "#c0744a", "#b06238"), 40)
    gloss(s, [(70, 60), (110, 44), (150, 40)], 8, 0.45)
    return s


def patty_charred():
    """Flame-grilled: a brown patty with bold black grill stripes over the grill's flames."""
    s = tile()
    rng = random.Random(2)
    for k in range(9):
        x = 34 + k * 30
        h = 64 + 16 * (k % 2)
        d = (f"M{x - 16} 156C{x - 20} {160 - h * 0.5} {x - 4} {160 - h * 0.7} {x} {160 - h}"
             f"C{x + 6} {160 - h * 0.6} {x + 20} {160 - h * 0.5} {x + 16} 156Z")
        s.path(d, fill="#ff8a1f", stroke="#c84a0a", sw=3)
        s.path(f"M{x - 8} 156C{x - 8} {160 - h * 0.3} {x} {160 - h * 0.5} {x} {160 - h * 0.6}C{x + 4} {160 - h * 0.4} {x + 8} {160 - h * 0.3} {x + 8} 156Z",
               fill="#ffd23f")
    round_patty(s, "#7a4424", rng, top="#8e5430")
    for k in range(5):
        x = 70 + k * 40
        s.path(f"M{x + 22} {42 + abs(k - 2) * 4}L{x - 14} {116 - abs(k - 2) * 4}", stroke="#1e0c04", sw=11)
        s.path(f"M{x + 28} {44 + abs(k - 2) * 4}L{x - 8} {114 - abs(k - 2) * 4}", stroke="#d89a68", sw=3, opacity=0.8)
    texture(s, rng, 152, 78, 120, 44, ("#b8703e",), 14)
    gloss(s, [(70, 58), (110, 44), (150, 40)], 8, 0.45)
    return s


def patty_chicken():
    """Breaded chicken: a golden, bumpy, crumbed piece with a lumpy outline."""
    s = tile()
    rng = random.Random(3)
    round_patty(s, "#e8a030", rng, lumpy=0.1, thick=22, top="#f0b040")
    texture(s, rng, 152, 78, 120, 44, ("#ffe080", "#c87a20", "#fff0b0"), 90, size=(2, 4))
    gloss(s, [(70, 58), (110, 44), (150, 40)], 8, 0.55)
    return s


def patty_fish():
    """Fish fillet: a breaded fillet in the shape of a fish, with an eye and a tail."""
    s = tile()
    rng = random.Random(4)
    ground(s, 152, 148, 124, 10)
    col = "#d8902e"
    body = "M40 84C64 44 120 32 170 36C210 40 230 58 244 70L290 36C296 60 296 110 290 132L244 100C230 116 208 132 170 136C120 140 64 124 40 84Z"
    s.shadow(body, dy=7, op=0.2, color="#1a2a40")
    s.path(body, fill=s.lin([(0, "#f4c060"), (0.6, col), (1, "#b06a1a")]), stroke="#6a3a0a", sw=SW)
    texture(s, rng, 150, 86, 90, 36, ("#ffe080", "#a86010"), 60, size=(2, 4))
    s.circle(84, 76, 9, WHITE, stroke="#6a3a0a", sw=3)
    s.circle(86, 77, 4.5, "#2a1a0a")
    s.path("M58 98C66 104 74 106 82 104", stroke="#6a3a0a", sw=4)
    for x in (170, 196):
        s.path(f"M{x} 52C{x + 14} 70 {x + 14} 102 {x} 120", stroke="#b06a1a", sw=4, opacity=0.7)
    return s


def patty_veggie():
    """Veggie patty: green-brown with peas, corn and carrot bits showing."""
    s = tile()
    rng = random.Random(5)
    round_patty(s, "#7e8a34", rng, top="#8c9a3c")
    for c, k in (("#ffd84a", 12), ("#ff8a2a", 10), ("#5cc23a", 16)):
        for _ in range(k):
            a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0, 0.75))
            s.circle(152 + 118 * r * math.cos(a), 78 + 42 * r * math.sin(a), 6, c, stroke=dark(c, 0.45), sw=1.8)
    gloss(s, [(70, 58), (110, 44), (150, 40)], 8, 0.4)
    return s


def patty_spicy():
    """Spicy chili patty: reddish with chili flakes and a red chili pepper on top."""
    s = tile()
    rng = random.Random(6)
    round_patty(s, "#b8401a", rng, top="#c8502a")
    texture(s, rng, 152, 78, 120, 44, ("#ffd23a", "#6a1a08"), 34)
    d = "M92 54C130 40 190 40 228 62C236 66 234 74 226 72C186 60 136 62 100 72C90 74 84 58 92 54Z"
    s.path(d, fill=s.lin([(0, "#ff4a3a"), (1, "#c81a10")]), stroke="#6a0a04", sw=4)
    s.path("M226 64C236 56 242 46 240 36", stroke="#2f8a2a", sw=7)
    s.path("M110 56C140 48 170 48 196 52", stroke=WHITE, sw=4, opacity=0.6)
    return s


def patty_mushroom():
    """Mushroom burger: a big light-brown mushroom cap on its short pale stem."""
    s = tile()
    rng = random.Random(7)
    ground(s, 152, 150, 110, 10)
    s.path("M128 100L122 146C130 152 174 152 182 146L176 100Z", fill=s.lin([(0, "#fff6e6"), (1, "#e8d4b4")], x2=1, y2=0),
           stroke="#7a5a3a", sw=SW)
    cap = "M30 104C30 48 84 18 152 18C220 18 274 48 274 104C274 114 256 116 240 112C200 104 104 104 64 112C48 116 30 114 30 104Z"
    s.shadow(cap, dy=6, op=0.15, color="#1a2a40")
    s.path(cap, fill=s.rad([(0, "#e0a86a"), (0.7, "#b87840"), (1, "#8a5428")], cx=0.42, cy=0.3, box=(30, 18, 274, 116)),
           stroke="#5a3418", sw=SW)
    s.path("M64 110C104 102 200 102 240 110", stroke="#f0d8b0", sw=5)
    for x, y, r in ((100, 58, 9), (160, 40, 7), (210, 66, 8), (130, 84, 6)):
        s.ellipse(x, y, r * 1.5, r, "#d89a60", opacity=0.8)
    gloss(s, [(64, 72), (88, 44), (124, 30)], 9, 0.5)
    return s


def patty_salmon():
    """Salmon: a pink-orange round salmon patty with pale curved flake lines."""
    s = tile()
    rng = random.Random(8)
    round_patty(s, "#f07a5a", rng, top="#ff946e", side="#c85a3a")
    for k in range(6):
        x = 56 + k * 38
        s.path(f"M{x} 46C{x + 22} 60 {x + 22} 96 {x} 112", stroke="#ffe0d2", sw=5, opacity=0.9)
    gloss(s, [(70, 58), (110, 44), (150, 40)], 8, 0.5)
    return s


# ---------------------------------------------------------------- eggs
def egg_white(s, cx, cy, rx, ry, rng, amp=0.1, color="#ffffff", line="#a89a80", n=16):
    pts = blob(cx, cy, rx, ry, n, rng, amp)
    d = smooth(pts)
    s.shadow(d, dy=5, op=0.18, color="#1a2a40")
    s.path(d, fill=s.lin([(0, color), (1, mix(color, "#d8ccb4", 0.5))]), stroke=line, sw=4.5)
    return pts


def yolk(s, cx, cy, r, color="#ffb30f", ry=None):
    ry = ry or r * 0.8
    s.ellipse(cx, cy + 3, r, ry, dark(color, 0.3), opacity=0.35)
    s.ellipse(cx, cy, r, ry, s.rad([(0, light(color, 0.4)), (0.7, color), (1, dark(color, 0.1))], cx=0.4, cy=0.35,
                                   box=(cx - r, cy - ry, cx + r, cy + ry)), stroke=dark(color, 0.35), sw=3.5)
    s.ellipse(cx - r * 0.35, cy - ry * 0.35, r * 0.28, ry * 0.2, WHITE, opacity=0.85)


def egg_sunny():
    s = tile()
    rng = random.Random(1)
    egg_white(s, 152, 86, 120, 60, rng)
    yolk(s, 148, 80, 34)
    return s


def egg_double():
    """Two eggs fried side by side: two yolks far apart on one wide white."""
    s = tile()
    rng = random.Random(2)
    egg_white(s, 98, 84, 80, 56, rng)
    egg_white(s, 208, 90, 80, 54, rng)
    yolk(s, 90, 80, 26)
    yolk(s, 216, 86, 26)
    return s


def egg_scrambled():
    """Scrambled: a fluffy heap of soft yellow curds with green chives."""
    s = tile()
    rng = random.Random(3)
    ground(s, 152, 148, 120, 12)
    for k in range(30):
        a = rng.uniform(0, 2 * math.pi)
        r = math.sqrt(rng.uniform(0, 1))
        x, y = 152 + 100 * r * math.cos(a), 104 + 34 * r * math.sin(a) - (1 - r) * 52
        col = ("#fff07a", "#ffe04a", "#fff6b0", "#ffd42a")[k % 4]
        s.ellipse(x, y, rng.uniform(20, 30), rng.uniform(14, 20), col, stroke="#c8961a", sw=3)
        s.ellipse(x - 6, y - 5, 6, 3, WHITE, opacity=0.7)
    for _ in range(14):
        x, y = rng.uniform(70, 234), rng.uniform(60, 130)
        s.path(f"M{num(x)} {num(y)}l{num(rng.uniform(-8, 8))} {num(rng.uniform(-5, 5))}", stroke="#2f8a2a", sw=4)
    return s


def egg_boiled():
    """Boiled: an egg in a red egg cup, its top cut off to show the yolk, and a half beside it."""
    s = tile()
    ground(s, 152, 152, 120, 10)
    cup = "M84 100C84 122 98 132 118 134L124 140L102 152L162 152L140 140L146 134C166 132 180 122 180 100Z"
    s.shadow(cup, dy=4, op=0.16, color="#1a2a40")
    egg = "M132 30C156 30 176 64 176 96L88 96C88 64 108 30 132 30Z"
    s.path(egg, fill=s.rad([(0, "#ffffff"), (1, "#e8dcc6")], cx=0.4, cy=0.35, box=(88, 30, 176, 110)),
           stroke="#a89a80", sw=SW)
    s.ellipse(132, 40, 22, 8, "#fffdf6", stroke="#a89a80", sw=3)
    s.ellipse(132, 41, 13, 5, "#ffb81f", stroke="#c88a10", sw=2)
    s.path(cup, fill=s.lin([(0, "#ff6a5a"), (1, "#d8281e")], x2=1, y2=0), stroke="#7a0a04", sw=SW)
    s.ellipse(132, 100, 48, 9, "#ff8a7a", stroke="#7a0a04", sw=4)
    s.path("M94 110C98 120 106 126 116 128", stroke=WHITE, sw=6, opacity=0.6)
    s.ellipse(242, 120, 50, 30, "#1a2a40", opacity=0.15)
    s.ellipse(242, 114, 50, 30, s.lin([(0, "#ffffff"), (1, "#ece4d2")]), stroke="#a89a80", sw=SW)
    s.ellipse(242, 114, 24, 17, s.rad([(0, "#ffe27a"), (1, "#ffbf1f")], box=(218, 97, 266, 131)), stroke="#c88a10", sw=3.5)
    s.ellipse(236, 109, 6, 3.5, WHITE, opacity=0.5)
    return s


def egg_omelette():
    """Omelette: a folded yellow half-moon with a little filling peeking out."""
    s = tile()
    rng = random.Random(5)
    ground(s, 152, 148, 120, 10)
    d = "M28 120C28 56 84 24 152 24C220 24 276 56 276 120Z"
    s.path("M40 118C80 132 224 132 264 118", fill="none", stroke="#e8322b", sw=10)
    s.path("M48 118C88 130 200 130 256 118", fill="none", stroke="#3fae3a", sw=6)
    s.shadow(d, dy=8, op=0.18, color="#1a2a40")
    s.path(d, fill=s.rad([(0, "#fff08a"), (0.7, "#ffd54a"), (1, "#f0b020")], cx=0.42, cy=0.6, box=(28, 24, 276, 176)),
           stroke="#a87a10", sw=SW)
    for _ in range(10):
        s.ellipse(rng.uniform(70, 234), rng.uniform(50, 108), rng.uniform(6, 10), 3, "#e8a030", opacity=0.5)
    gloss(s, [(58, 90), (80, 56), (120, 38)], 8, 0.6)
    return s


def egg_overeasy():
    """Over easy: a fried egg in a little frying pan, the yolk under a thin white film."""
    s = tile()
    rng = random.Random(6)
    ground(s, 140, 150, 116, 10)
    s.path("M244 86L290 68", stroke="#2a2a30", sw=16)
    s.path("M244 86L290 68", stroke="#5a5a66", sw=8)
    s.ellipse(134, 90, 116, 58, "#4a4a56", stroke="#1e1e26", sw=SW)
    s.ellipse(134, 86, 102, 48, "#6a6a78", stroke="#34343e", sw=3)
    egg_white(s, 130, 86, 80, 38, rng, amp=0.12, line="#c8a060", color="#fffaf0")
    s.path("M58 96C80 124 180 126 206 96", stroke="#e8b060", sw=5, opacity=0.8)
    yolk(s, 128, 82, 26, color="#ffc83a")
    s.ellipse(128, 80, 26, 21, WHITE, opacity=0.35)
    for _ in range(10):
        s.circle(rng.uniform(70, 190), rng.uniform(64, 104), 2.2, "#3a2e22")
    return s


def egg_crispy():
    """Crispy fried egg: brown lacy crackly edges round the white and yolk."""
    s = tile()
    rng = random.Random(7)
    pts = []
    for i in range(40):
        a = 2 * math.pi * i / 40
        r = 1 + (0.1 if i % 2 else -0.04) + rng.uniform(-0.05, 0.05)
        pts.append((152 + 134 * r * math.cos(a), 86 + 66 * r * math.sin(a)))
    d = smooth(pts)
    s.shadow(d, dy=5, op=0.18, color="#1a2a40")
    s.path(d, fill="#b86a2a", stroke="#5a2a08", sw=4)
    egg_white(s, 152, 84, 104, 48, rng, amp=0.12)
    yolk(s, 152, 80, 30, color="#ff9d0a")
    return s


def egg_quail():
    """Quail eggs: small cream eggs with brown speckles, whole, in a little heap."""
    s = tile()
    rng = random.Random(8)
    ground(s, 152, 148, 124, 10)
    for cx, cy, rot in ((76, 104, -20), (152, 110, 8), (228, 102, 24), (116, 64, -4), (190, 62, 14)):
        s.ellipse(cx, cy + 5, 34, 44, "#1a2a40", opacity=0.15, rot=rot + 90)
        s.ellipse(cx, cy, 34, 44, s.rad([(0, "#fff8e8"), (1, "#e8d4ac")], box=(cx - 44, cy - 44, cx + 44, cy + 44)),
                  stroke="#8a6a40", sw=4, rot=rot + 90)
        for _ in range(12):
            a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0, 0.8))
            s.ellipse(cx + 38 * r * math.cos(a), cy + 28 * r * math.sin(a), rng.uniform(3, 6), rng.uniform(2, 4),
                      rng.choice(("#6a4222", "#8a5a30", "#3a2410")))
    return s


# ---------------------------------------------------------------- veggies
def tomato(s, cx, cy, r, color="#ec3a26", dk="#8a140e"):
    s.ellipse(cx, cy, r * 1.08, r, s.rad([(0, light(color, 0.35)), (0.7, color), (1, dark(color, 0.15))], cx=0.38,
                                        cy=0.32, box=(cx - r, cy - r, cx + r, cy + r)), stroke=dk, sw=SW)
    star = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r * (0.5 if i % 2 == 0 else 0.18)
        star.append((cx + rr * math.cos(a), cy - r * 0.78 + rr * math.sin(a) * 0.55))
    s.path("M" + " L".join(pt(p) for p in star) + "Z", fill="#3fae3a", stroke="#1b5e18", sw=3, stroke_linejoin="round")
    s.ellipse(cx - r * 0.42, cy - r * 0.3, r * 0.18, r * 0.1, WHITE, opacity=0.7, rot=-30)


def veg_tomato():
    """A whole red tomato and a slice of it."""
    s = tile()
    ground(s, 152, 150, 120, 10)
    tomato(s, 104, 88, 58)
    s.ellipse(222, 110, 58, 36, "#ec3a26", stroke="#8a140e", sw=SW)
    s.ellipse(222, 108, 48, 28, "#ff6a4a")
    for k in range(5):
        a = 2 * math.pi * k / 5
        s.ellipse(222 + 26 * math.cos(a), 108 + 14 * math.sin(a), 12, 7, "#ffb0a0", stroke="#d83a26", sw=2)
    return s


def veg_onion():
    """A purple onion bulb and a ring cut from it."""
    s = tile()
    ground(s, 152, 150, 120, 10)
    d = "M92 36C100 30 104 26 104 16L112 16C112 26 116 30 124 36C170 52 176 118 140 140C120 152 96 152 76 140C40 118 46 52 92 36Z"
    s.shadow(d, dy=6, op=0.16, color="#1a2a40")
    s.path(d, fill=s.rad([(0, "#d8a0e0"), (0.7, "#9a4ab0"), (1, "#6a2a80")], cx=0.4, cy=0.45, box=(46, 16, 170, 152)),
           stroke="#4a1460", sw=SW)
    for k in (-24, 0, 24):
        s.path(f"M108 40C{108 + k * 1.8} 70 {108 + k * 1.8} 110 108 146", stroke="#c888d8", sw=3, opacity=0.8)
    for r, col in ((50, "#b866c8"), (40, "#fbf4ff"), (32, "#b866c8"), (24, "#fbf4ff"), (15, "#d8b8e8")):
        s.ellipse(222, 104, r * 1.2, r * 0.8, col, stroke="#6a2a80", sw=3)
    return s


def veg_pickle():
    """A whole bumpy dark-green pickle, lying long across the tile."""
    s = tile()
    rng = random.Random(3)
    ground(s, 152, 146, 130, 10)
    pts = []
    n = 44
    for i in range(n):
        a = 2 * math.pi * i / n
        bump = 1 + (0.06 if i % 2 else 0) * (abs(math.sin(a)) > 0.4)
        pts.append((152 + 136 * bump * math.cos(a), 88 + 52 * bump * math.sin(a) - 14 * math.cos(a) ** 2 * (math.cos(a) > 0)))
    d = smooth(pts)
    s.shadow(d, dy=6, op=0.2, color="#1a2a40")
    s.path(d, fill=s.lin([(0, "#8ab040"), (0.6, "#5a8a24"), (1, "#3e6a18")]), stroke="#24400c", sw=SW)
    for _ in range(26):
        s.circle(rng.uniform(40, 264), rng.uniform(58, 118), rng.uniform(3, 5), "#a8c860", stroke="#4a7a1c", sw=1.5)
    gloss(s, [(60, 70), (120, 58), (200, 60)], 7, 0.45)
    return s


def veg_cucumber():
    """Cucumber: round pale slices with dark-green skin and seeds, fanned out."""
    s = tile()
    ground(s, 152, 148, 126, 10)
    for cx, cy in ((70, 92), (152, 100), (234, 92)):
        s.ellipse(cx, cy + 5, 56, 46, "#1a2a40", opacity=0.14)
        s.ellipse(cx, cy, 56, 46, "#2e7a2a", stroke="#143e12", sw=4)
        s.ellipse(cx, cy, 48, 39, "#eaf8c0")
        s.ellipse(cx, cy, 26, 20, "#d2ec9a")
        for k in range(7):
            a = 2 * math.pi * k / 7
            s.ellipse(cx + 15 * math.cos(a), cy + 11 * math.sin(a), 4, 2.5, "#fffbe0", stroke="#9ab860", sw=1,
                      rot=math.degrees(a))
    return s


def veg_pepper():
    """A yellow bell pepper with a green stem and a ring sliced from it."""
    s = tile()
    ground(s, 152, 150, 120, 10)
    col, dk = "#ffc81f", "#9a6a00"
    d = ("M70 50C86 34 110 40 112 46C116 40 138 34 150 50C166 70 160 116 146 136C136 150 124 144 112 140"
         "C100 146 84 150 74 136C58 116 54 70 70 50Z")
    s.shadow(d, dy=6, op=0.16, color="#1a2a40")
    s.path(d, fill=s.lin([(0, "#ffe66a"), (0.6, col), (1, "#e8a010")], x2=1, y2=0), stroke=dk, sw=SW)
    s.path("M112 46C112 70 112 110 112 138", stroke="#e8a010", sw=4)
    s.path("M110 44C110 32 114 22 124 16", stroke="#2f8a2a", sw=9)
    s.path("M84 62C80 80 80 100 84 114", stroke=WHITE, sw=6, opacity=0.55)
    ring = "M178 80C190 66 210 70 218 76C226 70 246 66 258 80C272 96 266 126 252 136C238 146 198 146 184 136C170 126 164 96 178 80Z"
    s.path(ring, fill=col, stroke=dk, sw=4)
    s.path("M190 88C198 80 210 84 218 90C226 84 238 80 246 88C256 100 252 120 242 126C232 132 204 132 194 126C184 120 180 100 190 88Z",
           fill="#fff6c8", stroke="#e8a010", sw=3)
    return s


def veg_radish():
    """Radishes: small round red-pink bulbs with white tips and green leaves."""
    s = tile()
    ground(s, 152, 150, 110, 10)
    for cx, cy, rot in ((110, 104, -16), (196, 108, 18)):
        for da in (-30, 0, 30):
            a = math.radians(rot + da - 90)
            x1, y1 = cx + 56 * math.cos(a), cy - 30 + 40 * math.sin(a)
            s.ellipse((cx + x1) / 2, (cy - 30 + y1) / 2, 12, 32, "#4ea83a", stroke="#1e5a14", sw=3,
                      rot=math.degrees(a) + 90)
        s.circle(cx, cy, 38, s.rad([(0, "#ff8aa8"), (0.7, "#e83a64"), (1, "#b81a44")], cx=0.38, cy=0.32),
                 stroke="#7a0a2a", sw=SW)
        s.path(f"M{cx - 8} {cy + 34}Q{cx} {cy + 46} {cx + 4} {cy + 50}", stroke="#f4e8e0", sw=5)
        s.ellipse(cx - 13, cy - 12, 8, 5, WHITE, opacity=0.7, rot=-30)
    return s


def veg_mushroom():
    """Button mushrooms: two small white-cream caps on stems, one cut in half."""
    s = tile()
    ground(s, 152, 150, 120, 10)
    for cx, sc in ((100, 1.0), (214, 0.86)):
        s.path(f"M{cx - 18 * sc} {100}L{cx - 22 * sc} {146}C{cx - 10 * sc} {152} {cx + 10 * sc} {152} {cx + 22 * sc} {146}"
               f"L{cx + 18 * sc} {100}Z", fill="#fffaf0", stroke="#8a7a60", sw=4)
        cap = (f"M{cx - 64 * sc} {104}C{cx - 64 * sc} {104 - 70 * sc} {cx + 64 * sc} {104 - 70 * sc} {cx + 64 * sc} {104}"
               f"C{cx + 40 * sc} {114} {cx - 40 * sc} {114} {cx - 64 * sc} {104}Z")
        s.path(cap, fill=s.rad([(0, "#ffffff"), (0.7, "#f2eadc"), (1, "#d4c6aa")], cx=0.4, cy=0.3,
                               box=(cx - 64 * sc, 104 - 70 * sc, cx + 64 * sc, 114)), stroke="#8a7a60", sw=SW)
        s.path(f"M{cx - 40 * sc} {80}C{cx - 30 * sc} {62} {cx - 12 * sc} {56} {cx} {56}", stroke=WHITE, sw=6, opacity=0.9)
        s.ellipse(cx + 20 * sc, 74, 8 * sc, 4 * sc, "#d8c8a8", opacity=0.8)
    return s


def veg_olive():
    """Black olives: shiny whole olives and rings, with a green one for contrast."""
    s = tile()
    ground(s, 152, 148, 124, 10)
    for cx, cy, col in ((72, 96, "#3a2e44"), (140, 104, "#3a2e44"), (212, 94, "#6a8a24"), (110, 62, "#3a2e44"),
                        (178, 64, "#3a2e44")):
        s.ellipse(cx, cy + 5, 38, 28, "#1a2a40", opacity=0.16)
        s.ellipse(cx, cy, 38, 28, s.rad([(0, light(col, 0.35)), (0.7, col), (1, dark(col, 0.3))], cx=0.36, cy=0.32,
                                        box=(cx - 38, cy - 28, cx + 38, cy + 28)), stroke=dark(col, 0.6), sw=4)
        s.ellipse(cx + 12, cy - 2, 10, 8, "#e84a3a" if col != "#3a2e44" else dark(col, 0.5))
        s.ellipse(cx - 14, cy - 10, 10, 5, WHITE, opacity=0.75, rot=-20)
    return s


def veg_avocado():
    """Half an avocado: dark skin, pale green flesh and a big round brown stone."""
    s = tile()
    ground(s, 152, 150, 120, 10)
    for cx, rot in ((112, -70), (206, -110)):
        pass
    d = "M30 94C30 62 70 40 120 38C160 36 200 26 240 34C280 44 292 70 290 96C288 126 256 148 210 148L120 148C66 148 30 126 30 94Z"
    s.shadow(d, dy=6, op=0.18, color="#1a2a40")
    s.path(d, fill="#2f5a1e", stroke="#142e0a", sw=SW)
    s.path("M44 94C44 68 78 52 122 50C160 48 198 40 236 46C270 54 278 74 276 96C274 120 248 136 210 136L122 136C74 136 44 120 44 94Z",
           fill=s.rad([(0, "#f6f8a8"), (0.6, "#d2ec7a"), (1, "#8cc040")], cx=0.55, cy=0.5, box=(44, 40, 278, 136)))
    s.circle(176, 92, 30, s.rad([(0, "#c8844a"), (1, "#7a4018")], cx=0.4, cy=0.35), stroke="#4a2008", sw=4)
    s.ellipse(166, 82, 8, 5, WHITE, opacity=0.6, rot=-30)
    return s


def veg_beet():
    """Beetroot: a deep magenta slice showing its rings, a small whole beet with leaves."""
    s = tile()
    ground(s, 152, 150, 120, 10)
    for da in (-26, 4, 30):
        a = math.radians(da - 90)
        s.path(f"M92 62Q{num(92 + 24 * math.cos(a) + 10)} {num(46 + 24 * math.sin(a))} {num(92 + 50 * math.cos(a))} "
               f"{num(60 + 36 * math.sin(a))}", stroke="#a81a4a", sw=5)
        s.ellipse(92 + 44 * math.cos(a), 60 + 30 * math.sin(a), 12, 18, "#3e8a34", stroke="#1b4e14", sw=3,
                  rot=da)
    s.circle(92, 98, 40, s.rad([(0, "#c8306a"), (1, "#6a0a34")], cx=0.4, cy=0.35), stroke="#3a0418", sw=SW)
    s.path("M92 138Q94 150 100 156", stroke="#6a0a34", sw=4)
    for r, col in ((62, "#8a0e44"), (50, "#c8306a"), (38, "#a81a54"), (26, "#d8508a"), (12, "#b82a60")):
        s.ellipse(212, 104, r, r * 0.7, col, stroke="#4a0622" if r == 62 else None, sw=4 if r == 62 else None)
    return s


# ---------------------------------------------------------------- bacon
def strip(s, pts_mid, thick, meat, fat, dk="#5a140a", stripes=2, specks=None, rng=None, jag=0.0):
    top = []
    bot = []
    for i in range(len(pts_mid)):
        x, y = pts_mid[i]
        x0, y0 = pts_mid[max(0, i - 1)]
        x1, y1 = pts_mid[min(len(pts_mid) - 1, i + 1)]
        dx, dy = x1 - x0, y1 - y0
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        j = (rng.uniform(-jag, jag) if rng and jag else 0)
        top.append((x + nx * (thick / 2 + j), y + ny * (thick / 2 + j)))
        bot.append((x - nx * (thick / 2 - j), y - ny * (thick / 2 - j)))
    d = smooth(top + list(reversed(bot)))
    s.shadow(d, dy=6, op=0.2, color="#1a2a40")
    s.path(d, fill=meat, stroke=dk, sw=4)
    for k in range(stripes):
        f = -0.22 + 0.44 * k / max(1, stripes - 1) if stripes > 1 else 0
        line = [((a[0] + b[0]) / 2 + (a[0] - b[0]) * f, (a[1] + b[1]) / 2 + (a[1] - b[1]) * f)
                for a, b in zip(top[1:-1], bot[1:-1])]
        s.path(smooth(line, closed=False), stroke=fat, sw=thick * 0.16)
    for c, k in (specks or []):
        for _ in range(k):
            i = rng.randrange(1, len(pts_mid) - 1)
            x, y = pts_mid[i]
            s.circle(x + rng.uniform(-8, 8), y + rng.uniform(-thick * 0.35, thick * 0.35), rng.uniform(2.5, 4), c)
    return d


def wave(x0, x1, y, amp, waves, tilt=0.0, n=24, ph=0.0):
    return [(x0 + (x1 - x0) * i / (n - 1), y + amp * math.sin(ph + waves * 2 * math.pi * i / (n - 1)) + tilt * (i / (n - 1) - 0.5))
            for i in range(n)]


def bacon_classic():
    s = tile()
    ground(s, 152, 150, 130, 10)
    strip(s, wave(22, 282, 60, 10, 2), 38, "#d9473a", "#ffe2c8")
    strip(s, wave(22, 282, 112, 10, 2, ph=2.4), 38, "#c9463a", "#ffe2c8")
    return s


def bacon_crispy():
    """Crispy: one crinkled brown strip, zigzagged tight like it came out of the pan."""
    s = tile()
    rng = random.Random(2)
    ground(s, 152, 150, 130, 10)
    strip(s, wave(30, 274, 84, 36, 4.5), 34, "#9a401e", "#e8b47a", dk="#4a1a08", jag=2.5, rng=rng,
          specks=[("#4a1a08", 20)])
    return s


def bacon_thick():
    """Thick-cut: one wide, gently curved slab, pink-red with broad fat bands."""
    s = tile()
    ground(s, 152, 150, 130, 10)
    strip(s, wave(20, 284, 86, 8, 1, tilt=-20), 86, "#e2574a", "#ffe6d0", stripes=3)
    return s


def bacon_turkey():
    """Turkey bacon: straight, flat, pale pink-tan strips with a marbled look."""
    s = tile()
    rng = random.Random(4)
    ground(s, 152, 150, 130, 10)
    for y, col in ((48, "#e8a07a"), (86, "#d98862"), (124, "#e8a07a")):
        strip(s, wave(24, 280, y, 1.5, 1), 30, col, "#f8d8c0", dk="#7a3a1a", stripes=1)
    return s


def bacon_cross():
    """Two strips crossed in an X."""
    s = tile()
    ground(s, 152, 150, 130, 10)
    strip(s, wave(30, 274, 84, 6, 1.5, tilt=100), 34, "#c9463a", "#ffe2c8")
    strip(s, wave(30, 274, 84, 6, 1.5, tilt=-100), 34, "#d9473a", "#ffe2c8")
    return s


def bacon_maple():
    """Maple bacon: glossy amber-glazed strips with a red maple leaf and a syrup drop."""
    s = tile()
    ground(s, 152, 150, 130, 10)
    strip(s, wave(22, 212, 58, 8, 1.5), 34, "#c8641c", "#ffd08a")
    strip(s, wave(22, 212, 108, 8, 1.5, ph=2), 34, "#b4501e", "#ffc780")
    for x in (60, 120, 180):
        s.ellipse(x, 54, 10, 4, WHITE, opacity=0.7)
    # a maple leaf: three pointed lobes and two small ones, and its stem
    cx, cy, R = 250, 80, 54
    half = [(0, -1.0), (0.12, -0.64), (0.3, -0.74), (0.24, -0.32), (0.6, -0.5), (0.54, -0.28), (0.86, -0.2),
            (0.5, 0.1), (0.6, 0.24), (0.2, 0.22), (0.05, 0.42)]
    outline = half + [(-x, y) for x, y in reversed(half[1:])]
    pts = [(cx + x * R, cy + y * R) for x, y in outline]
    s.path("M" + " L".join(pt(p) for p in pts) + "Z", fill=s.lin([(0, "#ff5a2a"), (1, "#d8240e")]), stroke="#7a0a04",
           sw=4, stroke_linejoin="round")
    s.path(f"M{cx} {cy + 0.42 * R}L{cx} {cy - 0.7 * R}M{cx} {cy - 0.05 * R}L{cx + 0.5 * R} {cy - 0.36 * R}"
           f"M{cx} {cy - 0.05 * R}L{cx - 0.5 * R} {cy - 0.36 * R}", stroke="#a8140a", sw=3)
    s.path(f"M{cx} {cy + 0.42 * R}L{cx + 4} {cy + 0.42 * R + 30}", stroke="#7a0a04", sw=5)
    return s


def bacon_peppered():
    """Peppered: a single strip folded over, its meat thick with black pepper."""
    s = tile()
    rng = random.Random(7)
    ground(s, 152, 150, 130, 10)
    strip(s, wave(26, 278, 86, 44, 1, ph=0), 44, "#b93d31", "#ffe2c8", rng=rng, specks=[("#1a1410", 70)])
    return s


def bacon_bits():
    """Bacon bits: a little heap of crumbled crispy pieces."""
    s = tile()
    rng = random.Random(8)
    ground(s, 152, 148, 116, 12)
    for k in range(70):
        a = rng.uniform(0, 2 * math.pi)
        r = math.sqrt(rng.uniform(0, 1))
        x, y = 152 + 110 * r * math.cos(a), 116 + 30 * r * math.sin(a) - (1 - r) * 70
        pts = blob(x, y, rng.uniform(9, 14), rng.uniform(6, 9), 7, rng, 0.3)
        col = ("#c8462a", "#9a3220", "#d8643a")[k % 3]
        s.path(smooth(pts), fill=col, stroke="#5a1a0c", sw=2.5)
        if k % 3 == 0:
            s.ellipse(x + 2, y - 2, 4, 2, "#ffe2c8", opacity=0.9)
    return s


# ---------------------------------------------------------------- buns
# Each bread told apart at a glance by its crust and its crumb: golden with seeds, glossy
# orange-brown round white crumb, brown wholemeal with oats, mahogany pretzel with salt.
BREADS = {
    "sesame": ("#eaa640", "#fff0c0", "seeds"),
    "plain": ("#d05a14", "#fffaf0", "gloss"),
    "wheat": ("#8e6234", "#dcb88a", "oats"),
    "pretzel": ("#6e2a0c", "#fff4d8", "salt"),
}
def bun_top(kind, seed):
    """A whole top bun, its dome seen a little from above."""
    s = tile()
    rng = random.Random(seed)
    crust, crumb, extra = BREADS[kind]
    ground(s, 152, 148, 136, 12)
    d = "M14 126C14 58 76 16 152 16C228 16 290 58 290 126C290 138 280 142 266 142L38 142C24 142 14 138 14 126Z"
    s.shadow(d, dy=5, op=0.18, color="#1a2a40")
    s.path(d, fill=s.rad([(0, light(crust, 0.4)), (0.55, crust), (1, dark(crust, 0.2))], cx=0.4, cy=0.28, r=0.75,
                         box=(14, 16, 290, 142)), stroke=dark(crust, 0.5), sw=SW)
    s.path("M22 128C90 136 214 136 282 128", stroke=dark(crust, 0.2), sw=7, opacity=0.5)
    if kind == "pretzel":
        s.path("M96 40C130 60 174 60 208 40", stroke=crumb, sw=10)
        s.path("M150 24L150 70", stroke=crumb, sw=10)
    s.path("M50 86C60 56 96 32 138 28", stroke=WHITE, sw=12, opacity=0.6 if extra == "gloss" else 0.45)
    if extra != "gloss":
        placed = []
        while len(placed) < {"seeds": 30, "oats": 34, "salt": 26}[extra]:
            x, y = rng.uniform(34, 270), rng.uniform(28, 118)
            if ((x - 152) / 130) ** 2 + ((y - 126) / 104) ** 2 > 0.8 or any(math.hypot(x - a, y - b) < 18 for a, b in placed):
                continue
            placed.append((x, y))
        for x, y in placed:
            big = random.Random(int(x * 7 + y))
            rot = big.uniform(-50, 50)
            if extra == "seeds":
                s.ellipse(x, y, 6, 3.4, "#fff7e0", stroke="#c9954a", sw=1.5, rot=rot)
            elif extra == "oats":
                s.ellipse(x, y, 7.5, 4, "#f3dfb4", stroke="#9a7040", sw=1.5, rot=rot)
            else:
                s.path(f"M{num(x)} {num(y - 4.5)}L{num(x + 4.5)} {num(y)}L{num(x)} {num(y + 4.5)}L{num(x - 4.5)} {num(y)}Z",
                       fill="#ffffff", stroke="#d9d2c8", sw=1)
    return s


def bun_base(kind, seed):
    """A bottom bun seen a little from above: its deep round crust and the pale cut face on top."""
    s = tile()
    rng = random.Random(seed)
    crust, crumb, extra = BREADS[kind]
    ground(s, 152, 150, 136, 12)
    s.path("M14 70L14 96C14 138 70 152 152 152C234 152 290 138 290 96L290 70Z",
           fill=s.lin([(0, light(crust, 0.15)), (1, dark(crust, 0.25))]), stroke=dark(crust, 0.5), sw=SW)
    s.ellipse(152, 70, 138, 54, crust, stroke=dark(crust, 0.5), sw=SW)
    s.ellipse(152, 70, 126, 46, s.rad([(0, light(crumb, 0.4)), (1, crumb)], box=(26, 24, 278, 116)))
    grains = extra == "oats"  # wholemeal: the crumb is full of dark grains
    for _ in range(110 if grains else 30):
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0, 0.85))
        s.ellipse(152 + 116 * r * math.cos(a), 70 + 40 * r * math.sin(a), rng.uniform(2, 4), rng.uniform(1.2, 2.2),
                  "#6a4420" if grains else dark(crumb, 0.12), opacity=0.7)
    if extra != "gloss":
        for i in range(14):
            x = 34 + i * 18
            y = 128 + 12 * math.sin(math.pi * i / 13)
            if extra == "seeds":
                s.ellipse(x, y, 6, 3.4, "#fff7e0", stroke="#c9954a", sw=1.5, rot=20)
            elif extra == "oats":
                s.ellipse(x, y, 7, 3.6, "#f3dfb4", stroke="#6a4a20", sw=1.5, rot=20)
            else:
                s.path(f"M{x} {num(y - 4)}L{x + 4} {num(y)}L{x} {num(y + 4)}L{x - 4} {num(y)}Z", fill="#ffffff")
    s.path("M34 106C50 126 84 138 120 142", stroke=WHITE, sw=8, opacity=0.5 if extra == "gloss" else 0.3)
    return s


def bun_middle(kind, seed):
    """A middle bun as a slice of bread standing up: the soft crumb face ringed by its crust."""
    s = tile()
    rng = random.Random(seed)
    crust, crumb, extra = BREADS[kind]
    ground(s, 152, 150, 110, 12)
    outline = ("M70 148L70 70C46 66 36 46 44 30C54 12 90 8 152 8C214 8 250 12 260 30C268 46 258 66 234 70"
               "L234 148C234 152 230 154 226 154L78 154C74 154 70 152 70 148Z")
    s.shadow(outline, dy=5, op=0.18, color="#1a2a40")
    s.path(outline, fill=s.lin([(0, light(crust, 0.2)), (1, dark(crust, 0.15))]), stroke=dark(crust, 0.5), sw=SW)
    inner = ("M96 134L96 66C78 62 72 50 76 42C84 34 106 32 152 32C198 32 220 34 228 42C232 50 226 62 208 66"
             "L208 134Z")
    s.path(inner, fill=s.rad([(0, light(crumb, 0.5)), (1, crumb)], cx=0.5, cy=0.45, box=(72, 32, 232, 134)))
    grains = extra == "oats"
    for _ in range(120 if grains else 40):
        x, y = rng.uniform(104, 200), rng.uniform(46, 126)
        s.ellipse(x, y, rng.uniform(2, 4), rng.uniform(1.2, 2.2), "#6a4420" if grains else dark(crumb, 0.12), opacity=0.7)
    if extra != "gloss":
        for i in range(9):
            a = math.pi * (0.15 + 0.7 * i / 8)
            x, y = 152 - 100 * math.cos(a), 16 - 4 * math.sin(a) + 8 * (abs(math.cos(a)) > 0.7)
            if extra == "seeds":
                s.ellipse(x, y + 2, 5, 3, "#fff7e0", stroke="#c9954a", sw=1.5, rot=20)
            elif extra == "oats":
                s.ellipse(x, y + 2, 7, 3.6, "#f3dfb4", stroke="#9a7040", sw=1.5, rot=20)
            else:
                s.path(f"M{num(x)} {num(y - 2)}L{num(x + 4)} {num(y + 2)}L{num(x)} {num(y + 6)}L{num(x - 4)} {num(y + 2)}Z",
                       fill="#ffffff")
    return s


def all_tiles():
    sauces = [sauce_ketchup, sauce_mustard, sauce_mayo, sauce_barbecue, sauce_pesto, sauce_guacamole, sauce_cheese,
              sauce_honey]
    lettuces = [lettuce_iceberg, lettuce_romaine, lettuce_redtip, lettuce_frisee, lettuce_butter, lettuce_redoak,
                lettuce_lollo, lettuce_kale]
    cheeses = [cheese_cheddar, cheese_yellow, cheese_mozzarella, cheese_swiss, cheese_blue, cheese_american,
               cheese_pepperjack, cheese_smoked]
    patties = [patty_beef, patty_charred, patty_chicken, patty_fish, patty_veggie, patty_spicy, patty_mushroom,
               patty_salmon]
    eggs = [egg_sunny, egg_double, egg_scrambled, egg_boiled, egg_omelette, egg_overeasy, egg_crispy, egg_quail]
    veggies = [veg_tomato, veg_onion, veg_pickle, veg_cucumber, veg_pepper, veg_radish, veg_mushroom, veg_olive,
               veg_avocado, veg_beet]
    bacons = [bacon_classic, bacon_crispy, bacon_thick, bacon_turkey, bacon_cross, bacon_maple, bacon_peppered,
              bacon_bits]
    out = {}
    for prefix, fns in (("Sauce", sauces), ("Lettuce", lettuces), ("Cheese", cheeses), ("Patty", patties),
                        ("Egg", eggs), ("Veggies", veggies), ("Bacon", bacons)):
        for i, fn in enumerate(fns):
            out[f"Tile/{prefix}{i + 1}"] = fn()
    for i, kind in enumerate(["sesame", "plain", "wheat", "pretzel"]):
        out[f"Tile/{i}.0"] = bun_top(kind, 120 + i)
        out[f"Tile/BaseBun{i + 1}"] = bun_base(kind, 130 + i)
    for i, kind in enumerate(["plain", "sesame", "wheat", "pretzel"]):
        out[f"Tile/Bun{i + 1}"] = bun_middle(kind, 140 + i)
    return out
