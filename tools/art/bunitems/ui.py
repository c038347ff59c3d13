"""Category icons (110x110 round badges), the item tile (120x120) and the NEW badge (40x40)."""
import math

from svglib import Svg, smooth, ellipse_pts, dark, light, num, pt

WHITE = "#ffffff"


def badge(color):
    s = Svg(110, 110)
    s.circle(55, 58, 50, "#000000", opacity=0.18)
    s.circle(55, 55, 50, s.rad([(0, light(color, 0.35)), (0.7, color), (1, dark(color, 0.12))],
                               cx=0.4, cy=0.35, r=0.7), stroke=dark(color, 0.45), sw=5)
    s.circle(55, 55, 42, "none", stroke=WHITE, sw=2.5, opacity=0.35)
    s.path("M22 42A36 36 0 0 1 50 18", stroke=WHITE, sw=6, opacity=0.5, stroke_linecap="round")
    return s


def sauce_icon():
    s = badge("#35b8f0")
    red, dk = "#e8322b", "#8a140e"
    s.ellipse(55, 92, 20, 4, "#000000", opacity=0.2)
    # nozzle and cap
    s.path("M52 14L58 14L60 26L50 26Z", fill="#ffd23f", stroke=dark("#ffd23f", 0.5), sw=3.5, stroke_linejoin="round")
    s.path("M42 26L68 26L70 36L40 36Z", fill="#ffd23f", stroke=dark("#ffd23f", 0.5), sw=3.5, stroke_linejoin="round")
    body = "M40 36L70 36C76 44 78 54 78 66L78 84C78 90 74 92 68 92L42 92C36 92 32 90 32 84L32 66C32 54 34 44 40 36Z"
    s.path(body, fill=s.lin([(0, "#ff5a4a"), (1, red)], x1=0, y1=0, x2=1, y2=0), stroke=dk, sw=4.5)
    s.path("M33 62L77 62L77 76L33 76Z", fill="#fff4d6", stroke=dk, sw=2.5)
    s.path("M45 69C49 65 53 73 57 69C61 65 65 73 68 69", stroke=red, sw=3)
    s.path("M39 46C37 52 37 56 38 58", stroke=WHITE, sw=4, opacity=0.7)
    s.path("M39 82L39 86", stroke=WHITE, sw=4, opacity=0.6)
    s.path("M55 12C55 8 57 6 58 4", stroke=red, sw=4, opacity=0.9)
    return s


def lettuce_icon():
    s = badge("#ff8a3d")
    g, dk = "#6cc24a", "#2d6a1c"
    pts = []
    n = 26
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1.0 if i % 2 == 0 else 0.86
        # leaf shape: pointed at the top, round at the bottom
        rx = 27 * r
        ry = 36 * r
        x = 55 + rx * math.sin(a) * (0.7 + 0.3 * math.cos(a) ** 2)
        y = 54 - ry * math.cos(a)
        pts.append((x, y))
    d = smooth(pts)
    s.shadow(d, dy=4, op=0.22, color="#000000")
    s.path(d, fill=s.lin([(0, light(g, 0.35)), (1, g)]), stroke=dk, sw=4.5)
    s.path("M55 84L55 26", stroke=light(g, 0.65), sw=4.5)
    for y, l in ((38, 12), (50, 16), (62, 17), (74, 13)):
        s.path(f"M55 {y + 6}L{55 - l} {y}", stroke=light(g, 0.55), sw=3)
        s.path(f"M55 {y + 6}L{55 + l} {y}", stroke=light(g, 0.55), sw=3)
    s.path("M55 84L55 94", stroke=dk, sw=4.5)
    return s


def cheese_icon():
    s = badge("#9b5de5")
    y, dk = "#ffcc29", "#9a6a00"
    front = "M20 62L90 62L90 84L20 84Z"
    top = "M20 62L70 30L90 62Z"
    s.ellipse(55, 88, 36, 5, "#000000", opacity=0.2)
    s.path(front, fill=s.lin([(0, "#ffb81c"), (1, "#f29a0c")]), stroke=dk, sw=4.5)
    s.path(top, fill=s.lin([(0, "#ffe680"), (1, y)]), stroke=dk, sw=4.5)
    for cx, cy, r in ((34, 72, 5), (58, 76, 4), (76, 70, 5), (62, 50, 4), (46, 57, 3)):
        s.ellipse(cx, cy, r * 1.2, r, "#e08a0a", stroke=dark("#e08a0a", 0.3), sw=1.5)
    s.path("M30 58L62 38", stroke=WHITE, sw=3.5, opacity=0.7)
    return s


def patty_icon():
    s = badge("#3ecf6e")
    b, dk = "#8a4a24", "#3e1c0a"
    s.ellipse(55, 82, 38, 8, "#000000", opacity=0.2)
    s.path("M17 52L17 66C17 76 34 82 55 82C76 82 93 76 93 66L93 52Z", fill=dark(b, 0.2), stroke=dk, sw=4.5)
    s.ellipse(55, 52, 38, 16, s.rad([(0, light(b, 0.3)), (1, b)], box=(17, 36, 93, 68)), stroke=dk, sw=4.5)
    for x in (38, 52, 66):
        s.path(f"M{x} 44L{x + 10} 60", stroke="#3b1a0c", sw=4.5, opacity=0.8)
    s.path("M26 48C30 42 38 40 44 39", stroke=WHITE, sw=3.5, opacity=0.55)
    for x in (30, 46, 64, 80):
        s.circle(x, 71, 2, light(b, 0.35), opacity=0.8)
    return s


def veggies_icon():
    s = badge("#ffd23f")
    # green bell pepper behind
    gp, gdk = "#3fae3a", "#1b5e18"
    pep = "M58 40C64 32 84 32 88 44C92 56 88 76 80 82C74 86 70 82 68 84C64 86 58 84 56 76C52 62 52 48 58 40Z"
    s.path(pep, fill=s.lin([(0, light(gp, 0.3)), (1, gp)]), stroke=gdk, sw=4.5)
    s.path("M72 36C72 30 74 26 78 24", stroke="#2b6a1a", sw=5)
    s.path("M66 44C64 52 64 60 66 68", stroke=WHITE, sw=3.5, opacity=0.5)
    # tomato in front
    s.circle(42, 64, 24, s.rad([(0, "#ff7a5a"), (0.7, "#ec3a26"), (1, "#c42414")], cx=0.4, cy=0.35),
             stroke="#8a140e", sw=4.5)
    star = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 11 if i % 2 == 0 else 4.5
        star.append((42 + r * math.cos(a), 43 + r * math.sin(a) * 0.6))
    s.path("M" + " L".join(pt(p) for p in star) + "Z", fill="#3fae3a", stroke="#1b5e18", sw=3,
           stroke_linejoin="round")
    s.ellipse(33, 56, 5, 3, WHITE, opacity=0.7, rot=-30)
    return s


def egg_icon():
    s = badge("#4f7cff")
    pts = ellipse_pts(55, 56, 36, 32, 14)
    pts = [(x + (3 if i % 3 == 0 else 0) * math.cos(i), y + (3 if i % 3 == 1 else 0)) for i, (x, y) in enumerate(pts)]
    d = smooth(pts)
    s.shadow(d, dy=4, op=0.22, color="#000000")
    s.path(d, fill=s.lin([(0, WHITE), (1, "#efe6d4")]), stroke="#9c8c72", sw=4.5)
    s.circle(58, 58, 15, s.rad([(0, "#ffd86a"), (1, "#ffae0f")], cx=0.4, cy=0.35), stroke="#c27400", sw=4)
    s.ellipse(52, 52, 5, 3, WHITE, opacity=0.85, rot=-25)
    return s


def bacon_icon():
    s = badge("#2ec4b6")
    for k, (off, meat) in enumerate(((-11, "#c9463a"), (11, "#dd5244"))):
        top, bot = [], []
        for i in range(13):
            t = i / 12
            x = 20 + 70 * t
            y = 55 + off + 7 * math.sin(t * 2 * math.pi * 1.5 + k) - (t - 0.5) * 16
            top.append((x, y - 8))
            bot.append((x, y + 8))
        d = smooth(top + [(93, top[-1][1] + 8)] + list(reversed(bot)) + [(17, top[0][1] + 8)])
        s.shadow(d, dy=4, op=0.22, color="#000000")
        s.path(d, fill=meat, stroke="#6a140e", sw=4.5)
        cen = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(top, bot)]
        s.path(smooth([(x, y - 3) for x, y in cen[1:-1]], closed=False), stroke="#ffe2c8", sw=3.5)
        s.path(smooth([(x, y + 3.5) for x, y in cen[1:-1]], closed=False), stroke="#ffe2c8", sw=2.5)
    return s


def bun_icon():
    s = badge("#ff5c8a")
    c, dk = "#e9a043", "#7a4a10"
    s.ellipse(55, 90, 36, 5, "#000000", opacity=0.2)
    s.path("M20 70L90 70C90 80 84 86 74 86L36 86C26 86 20 80 20 70Z", fill=c, stroke=dk, sw=4.5)
    s.path("M22 70L88 70", stroke="#fde6b8", sw=4)
    s.path("M18 60C18 36 34 24 55 24C76 24 92 36 92 60C92 64 90 65 86 65L24 65C20 65 18 64 18 60Z",
           fill=s.rad([(0, light(c, 0.35)), (1, c)], cx=0.4, cy=0.3, box=(18, 24, 92, 65)), stroke=dk, sw=4.5)
    for x, y, r in ((40, 40, -20), (56, 34, 0), (70, 42, 25), (48, 52, 10), (64, 54, -15), (34, 54, 30), (78, 54, -30)):
        s.ellipse(x, y, 3.4, 1.9, "#fff7e0", stroke="#c9954a", sw=1, rot=r)
    s.path("M28 46C31 38 37 33 44 31", stroke=WHITE, sw=3.5, opacity=0.6)
    return s


def item_tile():
    s = Svg(120, 120)
    s.el("rect", x=5, y=9, width=110, height=108, rx=24, ry=24, fill="#000000", opacity=0.15)
    s.el("rect", x=5, y=5, width=110, height=108, rx=24, ry=24,
         fill=s.lin([(0, "#fffaf0"), (1, "#fdeccb")]), stroke="#e2a24e", stroke_width=7)
    # soft inner shade at the bottom, highlight at the top
    s.path("M14 92C14 102 20 106 30 106L90 106C100 106 106 102 106 92", stroke="#e9c48a", sw=5, opacity=0.55)
    s.path("M24 14L96 14", stroke="#ffffff", sw=4, opacity=0.8)
    return s


def item_tile_wide():
    """Button back for one burger layer on the item shelf (200x104, the shelf's tile): wide
    like the layer, and pale blue so white items (mayo, eggs, mozzarella) stand out."""
    s = Svg(200, 104)
    s.el("rect", x=5, y=9, width=190, height=91, rx=24, ry=24, fill="#000000", opacity=0.12)
    s.el("rect", x=5, y=5, width=190, height=91, rx=24, ry=24,
         fill=s.lin([(0, "#f4fbff"), (1, "#d2e9fa")]), stroke="#5f9fe0", stroke_width=7)
    s.path("M14 76C14 85 20 88 30 88L170 88C180 88 186 85 186 76", stroke="#a6cbee", sw=5, opacity=0.6)
    s.path("M26 13L174 13", stroke="#ffffff", sw=4, opacity=0.8)
    return s


def new_badge():
    s = Svg(40, 40)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = 17 if i % 2 == 0 else 7.5
        pts.append((20 + r * math.cos(a), 21.5 + r * math.sin(a)))
    d = "M" + " L".join(pt(p) for p in pts) + "Z"
    s.shadow(d, dy=1.5, op=0.25, color="#000000")
    s.path(d, fill=s.rad([(0, "#fff6a0"), (0.6, "#ffd21f"), (1, "#ffab0f")], cx=0.45, cy=0.4),
           stroke="#c8600a", sw=2.8, stroke_linejoin="round")
    s.path("M14 16L17 13", stroke="#ffffff", sw=2.2, opacity=0.9)
    s.circle(20, 22, 2.2, "#ffffff", opacity=0.9)
    # little sparkles
    for cx, cy, r in ((35, 6, 3.2), (5, 33, 2.6)):
        s.path(f"M{num(cx)} {num(cy - r)}L{num(cx + r * 0.3)} {num(cy - r * 0.3)}L{num(cx + r)} {num(cy)}"
               f"L{num(cx + r * 0.3)} {num(cy + r * 0.3)}L{num(cx)} {num(cy + r)}L{num(cx - r * 0.3)} {num(cy + r * 0.3)}"
               f"L{num(cx - r)} {num(cy)}L{num(cx - r * 0.3)} {num(cy - r * 0.3)}Z", fill="#ff5c8a")
    return s


def shelf_dot():
    """One item's dot under a paged shelf; lit or faded by the game."""
    s = Svg(24, 24)
    s.circle(12, 12, 9, "#3e7ad8", stroke="#ffffff", sw=3)
    return s


def category_open():
    """The ring round the open category's button, with a notch pointing down to its shelf."""
    s = Svg(112, 112)
    s.circle(56, 56, 53, "#fff3a0", opacity=0.55)
    s.circle(56, 56, 50, "none", stroke="#ffcf1f", sw=7)
    s.circle(56, 56, 50, "none", stroke="#ffffff", sw=2.5, opacity=0.9)
    s.path("M45 101L56 107L67 101Z", fill="#ffcf1f", stroke="#e0a000", sw=2)
    return s


def all_ui():
    return {
        "ShelfDot": shelf_dot(),
        "CategoryOpen": category_open(),
        "Category/Sauce": sauce_icon(),
        "Category/Letuce": lettuce_icon(),
        "Category/Cheese": cheese_icon(),
        "Category/Patty": patty_icon(),
        "Category/Veggies": veggies_icon(),
        "Category/Egg": egg_icon(),
        "Category/Bacon": bacon_icon(),
        "Category/Bun": bun_icon(),
        "ItemTile": item_tile(),
        "ItemTileWide": item_tile_wide(),
        "NewBadge": new_badge(),
    }
