"""Buttons, icons, panels and the menu backdrop under assets/UI/."""
import math
import random
from lib import *
import backgrounds as bgm

WHITE = "#ffffff"


def base(d, color, size=128, cy_off=-2):
    c = size / 2
    r = size / 2 - 8
    gr = d.lin([(0, light(color, 0.28)), (0.55, color), (1, dark(color, 0.12))])
    return [circle(c, c + 4, r + 1, fill=dark(color, 0.6), fill_opacity=0.3),
            circle(c, c + cy_off, r, fill=gr, stroke=dark(color, 0.45), stroke_width=5),
            circle(c, c + cy_off, r - 7, fill="none", stroke=light(color, 0.35), stroke_width=3, stroke_opacity=0.6),
            g(ellipse(0, 0, r * 0.42, r * 0.17, fill=WHITE, fill_opacity=0.35),
              transform=f"translate({fmt(c - r * 0.32)},{fmt(c + cy_off - r * 0.58)}) rotate(-28)")]


def wl(o, sw=4.5):
    """White icon part with the button's dark outline."""
    return ol(WHITE, sw, o)


def thick(pathd, o, w=8, col=WHITE):
    """A stroked line drawn with an outline: dark wide stroke under a narrower coloured one."""
    return [path(pathd, **sk(o, w + 9)), path(pathd, **sk(col, w))]


def arrowhead(cx, cy, r, ang, o, size=15, col=WHITE):
    a = math.radians(ang)
    px, py = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)       # clockwise tangent
    nx, ny = math.cos(a), math.sin(a)
    return polygon([(px + tx * size * 1.1, py + ty * size * 1.1),
                    (px + nx * size - tx * 3, py + ny * size - ty * 3),
                    (px - nx * size - tx * 3, py - ny * size - ty * 3)], **ol(col, 4.5, o))


def circ_arrow(cx, cy, r, a0, a1, o, w=10):
    pd = arc_path(cx, cy, r, a0, a1)
    return [path(pd, **sk(o, w + 9)), arrowhead(cx, cy, r, a1, o), path(pd, **sk(WHITE, w))]


def button(name, color, icon):
    d = Doc(128, 128)
    o = dark(color, 0.45)
    d.add(base(d, color))
    d.add(icon(d, o, color))
    d.save(f"UI/{name}.svg")


# ---------------------------------------------------------------- icons (centre 64,62)
def i_home(d, o, c):
    return [rect(78, 34, 12, 22, 2, **wl(o)),
            path("M64 30 L101 64 L90 64 L90 94 L38 94 L38 64 L27 64 Z", **wl(o)),
            rect(55, 70, 18, 24, 5, fill=c, stroke=o, stroke_width=3)]


def i_replay(d, o, c):
    return [circ_arrow(64, 62, 27, -70, 200, o),
            polygon([(58, 52), (58, 72), (74, 62)], **ol(WHITE, 4, o))]


def i_refresh(d, o, c):
    return [circ_arrow(64, 62, 27, -30, 140, o), circ_arrow(64, 62, 27, 150, 320, o)]


def speaker(o, dx=0):
    return path(P("M", 30 + dx, 50, "L", 44 + dx, 50, "L", 62 + dx, 34, "L", 62 + dx, 90, "L", 44 + dx, 74,
                  "L", 30 + dx, 74, "Z"), **wl(o))


def i_sound(d, o, c):
    out = [speaker(o, -4)]
    w1 = arc_path(58, 62, 16, -45, 45)
    w2 = arc_path(58, 62, 30, -48, 48)
    out += [path(w1, **sk(o, 16)), path(w2, **sk(o, 16)), path(w1, **sk(WHITE, 7)), path(w2, **sk(WHITE, 7))]
    return out


def i_mute(d, o, c):
    x1, y1, x2, y2 = 74, 50, 98, 74
    out = [speaker(o, -8)]
    for a, b, e, f in ((x1, y1, x2, y2), (x1, y2, x2, y1)):
        out.append(line(a, b, e, f, **sk(o, 20)))
    for a, b, e, f in ((x1, y1, x2, y2), (x1, y2, x2, y1)):
        out.append(line(a, b, e, f, **sk(WHITE, 13)))
    for a, b, e, f in ((x1, y1, x2, y2), (x1, y2, x2, y1)):
        out.append(line(a, b, e, f, **sk("#ff3b4e", 6)))
    return out


SHIELD = "M64 28 C76 36 86 38 96 38 C96 70 86 88 64 98 C42 88 32 70 32 38 C42 38 52 36 64 28 Z"


def i_privacy(d, o, c):
    return [path(SHIELD, **wl(o)),
            path("M55 64 L55 56 A9 9 0 0 1 73 56 L73 64", **sk(c, 6)),
            rect(49, 62, 30, 22, 5, fill=c, stroke=o, stroke_width=3),
            circle(64, 71, 3.5, fill=WHITE), rect(62.5, 72, 3, 7, 1.5, fill=WHITE)]


def i_consent(d, o, c):
    tick = "M50 62 L60 73 L79 50"
    return [path(SHIELD, **wl(o)), path(tick, **sk("#1f8a3a", 13)), path(tick, **sk("#3cc45a", 7))]


def i_feedback(d, o, c):
    bubble = "M44 34 H84 Q98 34 98 48 V70 Q98 84 84 84 H62 L42 100 L46 84 H44 Q30 84 30 70 V48 Q30 34 44 34 Z"
    return [path(bubble, **wl(o)), polygon(star_pts(64, 60, 17, 8), **ol("#ffd23f", 3.5, "#c98a00"))]


def i_moregames(d, o, c):
    out = []
    for (x, y), col in zip(((35, 33), (66, 33), (35, 64), (66, 64)), ("#ff5a5a", "#ffd23f", "#4fd06a", "#3ea0ff")):
        out.append(rect(x, y, 27, 27, 7, **ol(col, 4, dark(col, 0.5))))
        out.append(rect(x + 5, y + 5, 8, 5, 2.5, fill=WHITE, fill_opacity=0.6))
    return out


def i_share(d, o, c):
    a, b, e = (42, 62), (86, 40), (86, 84)
    out = [line(*a, *b, **sk(o, 15)), line(*a, *e, **sk(o, 15)),
           line(*a, *b, **sk(WHITE, 6)), line(*a, *e, **sk(WHITE, 6))]
    for x, y in (a, b, e):
        out.append(circle(x, y, 12, **wl(o)))
    return out


def i_camera(d, o, c):
    return [rect(50, 34, 28, 16, 5, **wl(o)),
            rect(26, 44, 76, 50, 12, **wl(o)),
            circle(64, 69, 17, fill=c, stroke=o, stroke_width=4),
            circle(64, 69, 9, fill=dark(c, 0.25)),
            circle(60, 65, 3.5, fill=WHITE),
            circle(89, 55, 4.5, fill=c)]


ARROW = "M32 52 H60 V34 L96 62 L60 90 V72 H32 Z"


def i_next(d, o, c):
    return [path(ARROW, **wl(o, 5))]


def i_prev(d, o, c):
    return [g(path(ARROW, **wl(o, 5)), transform="translate(128,0) scale(-1,1)")]


def i_close(d, o, c):
    out = []
    for w, col in ((25, o), (15, WHITE)):
        out.append(line(44, 42, 84, 82, **sk(col, w)))
        out.append(line(84, 42, 44, 82, **sk(col, w)))
    return out


CHECK = "M38 64 L56 82 L90 44"


def i_tick(d, o, c):
    return [path(CHECK, **sk(o, 24)), path(CHECK, **sk(WHITE, 14))]


def gear_path(cx, cy, R, r, n=8):
    pts_ = []
    for i in range(n):
        a = i * 360 / n
        for da, rr in ((-22, r), (-11, R), (11, R), (22, r)):
            t = math.radians(a + da * 8 / n)
            pts_.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return pts_


def i_settings(d, o, c):
    return [polygon(gear_path(64, 62, 36, 26), **wl(o, 5)),
            circle(64, 62, 12, fill=c, stroke=o, stroke_width=4)]


def i_delete(d, o, c):
    red = "#ff4d5e"
    ro = dark(red, 0.45)
    return [rect(52, 28, 24, 12, 5, **ol(red, 4, ro)),
            path("M38 50 L90 50 L84 96 Q83 100 78 100 L50 100 Q45 100 44 96 Z", **ol(red, 4.5, ro)),
            rect(30, 38, 68, 14, 7, **ol(red, 4.5, ro)),
            line(54, 60, 55, 90, **sk(WHITE, 5, stroke_opacity=0.9)),
            line(64, 60, 64, 90, **sk(WHITE, 5, stroke_opacity=0.9)),
            line(74, 60, 73, 90, **sk(WHITE, 5, stroke_opacity=0.9))]


def delete_button():
    d = Doc(128, 128)
    c = "#fff2ec"
    gr = d.lin([(0, WHITE), (1, "#ffe0d8")])
    d.add(circle(64, 68, 57, fill="#8a1a2a", fill_opacity=0.25),
          circle(64, 62, 56, fill=gr, stroke="#c8303e", stroke_width=5),
          circle(64, 62, 49, fill="none", stroke="#ffd0c8", stroke_width=3))
    d.add(i_delete(d, "#8a1a2a", c))
    d.save("UI/Delete.svg")


# ---------------------------------------------------------------- dressing and menu icons
def i_drink(d, o, c):
    return [path("M76 22 L70 44", **sk(o, 11)), path("M76 22 L70 44", **sk(WHITE, 5)),
            path("M76 22 L88 18", **sk(o, 11)), path("M76 22 L88 18", **sk(WHITE, 5)),
            path("M42 46 L86 46 L80 98 Q79 102 75 102 L53 102 Q49 102 48 98 Z", **wl(o)),
            rect(36, 38, 56, 12, 6, **wl(o)),
            path("M47 64 Q64 72 81 64 L79 80 Q64 86 49 80 Z", fill=c, fill_opacity=0.75)]


def i_fries(d, o, c):
    out = []
    for x, y, a in ((48, 50, -12), (60, 42, -4), (72, 44, 6), (84, 52, 14)):
        out.append(g(rect(-6, -24, 12, 48, 5, **wl(o, 4)), transform=f"translate({x},{y}) rotate({a})"))
    out.append(path("M34 58 L94 58 L86 102 Q85 104 82 104 L46 104 Q43 104 42 102 Z", **wl(o)))
    out.append(path("M44 70 Q64 80 84 70", **sk(c, 5)))
    return out


def i_table(d, o, c):
    # side view: two legs under a table with a cloth hanging in scallops
    cloth = ["M", 22, 44, "L", 106, 44, "L", 106, 66]
    for i in range(6):
        x = 106 - i * 14
        cloth += ["Q", x - 7, 78, x - 14, 66]
    cloth += ["Z"]
    return [rect(34, 60, 11, 40, 4, **wl(o, 4)), rect(83, 60, 11, 40, 4, **wl(o, 4)),
            path(P(*cloth), **wl(o)),
            circle(43, 56, 4, fill=c), circle(64, 56, 4, fill=c), circle(85, 56, 4, fill=c),
            path("M50 40 Q64 26 78 40 Z", **wl(o, 4)), circle(64, 27, 4, **wl(o, 3))]


def i_background(d, o, c):
    return [rect(26, 32, 76, 60, 10, **wl(o)),
            path("M32 86 L54 58 L68 74 L78 64 L96 86 Z", fill=c, stroke=o, stroke_width=3.5,
                 stroke_linejoin="round"),
            circle(82, 48, 8, fill="#ffd23f", stroke=o, stroke_width=3.5)]


def i_save(d, o, c):
    return [path("M30 74 V92 Q30 98 36 98 H92 Q98 98 98 92 V74", **sk(o, 19)),
            path("M30 74 V92 Q30 98 36 98 H92 Q98 98 98 92 V74", **sk(WHITE, 9)),
            path("M56 26 H72 V56 H86 L64 80 L42 56 H56 Z", **wl(o))]


def i_menu(d, o, c):
    out = []
    for y in (42, 62, 82):
        out += [line(38, y, 90, y, **sk(o, 21)), line(38, y, 90, y, **sk(WHITE, 11))]
    return out


def i_heart(d, o, c):
    return [path("M64 96 C30 74 26 56 30 46 C36 30 58 30 64 46 C70 30 92 30 98 46 C102 56 98 74 64 96 Z",
                 **wl(o, 5))]


def pill(name, col, icon_paths):
    """Wide answer button (yes, no, rate) with the icon in the middle."""
    d = Doc(220, 100)
    o = dark(col, 0.45)
    gr = d.lin([(0, light(col, 0.3)), (0.6, col), (1, dark(col, 0.15))])
    d.add(rect(8, 12, 204, 84, 42, fill=dark(col, 0.6), fill_opacity=0.3),
          rect(8, 6, 204, 82, 41, fill=gr, stroke=o, stroke_width=5),
          rect(30, 14, 110, 14, 7, fill=WHITE, fill_opacity=0.3))
    d.add(icon_paths(o))
    d.save(f"UI/{name}.svg")


def cross_pill_icon(o):
    out = []
    for w, col in ((24, o), (14, WHITE)):
        out += [line(92, 28, 128, 64, **sk(col, w)), line(128, 28, 92, 64, **sk(col, w))]
    return out


def rate_pill_icon(o):
    sp = star_pts(110, 48, 30, 14)
    return [polygon(sp, fill="#ffe066", stroke=o, stroke_width=5, stroke_linejoin="round"),
            polygon(star_pts(110, 48, 17, 8), fill="#fff6b0", fill_opacity=0.7)]


def sparkle():
    """One shine particle: a four-pointed star with a soft glow."""
    d = Doc(64, 64)
    glow = d.rad([(0, "#fffbe0", 0.9), (0.5, "#ffe066", 0.35), (1, "#ffe066", 0)])
    d.add(circle(32, 32, 30, fill=glow))
    pts = []
    for i in range(8):
        a = math.radians(i * 45 - 90)
        r = 29 if i % 2 == 0 else 7
        pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    d.add(polygon(pts, fill="#fff3a0", stroke="#ffb320", stroke_width=2.5, stroke_linejoin="round"))
    d.add(circle(32, 32, 6, fill=WHITE))
    d.save("UI/Sparkle.svg")


def glow():
    """A soft warm halo drawn behind a button that invites a tap."""
    d = Doc(160, 160)
    halo = d.rad([(0, "#fff6c0", 0.95), (0.62, "#ffd84a", 0.75), (0.8, "#ffb020", 0.35), (1, "#ffb020", 0)])
    d.add(circle(80, 80, 80, fill=halo))
    d.save("UI/Glow.svg")


def alarm_red():
    """Red glow around the screen edges for a refused tap; the middle stays clear for the burger."""
    d = Doc(1600, 720)
    glow = d.rad([(0, "#ff2a2a", 0), (0.62, "#ff2a2a", 0), (1, "#ff2a2a", 0.75)], r=0.72, box=(0, 0, 1600, 720))
    d.add(rect(0, 0, 1600, 720, fill=glow))
    d.save("UI/Red.svg")


def check_box():
    d = Doc(96, 96)
    d.add(rect(10, 14, 76, 76, 18, fill="#3a2430", fill_opacity=0.18),
          rect(10, 8, 76, 76, 18, fill=WHITE, stroke="#4a9a38", stroke_width=6),
          rect(20, 18, 56, 56, 11, fill="none", stroke="#c8ecc0", stroke_width=3))
    d.save("UI/CheckBox.svg")
    d = Doc(96, 96)
    ck = "M24 50 L42 68 L78 26"
    d.add(path(ck, **sk("#1f6a2a", 22)), path(ck, **sk("#4fd06a", 12)),
          path("M27 49 L42 63", **sk("#b8f5b0", 4, stroke_opacity=0.8)))
    d.save("UI/TickMark.svg")


# ---------------------------------------------------------------- other pieces
def play():
    d = Doc(240, 240)
    col = "#3cc45a"
    o = dark(col, 0.45)
    gr = d.lin([(0, light(col, 0.3)), (0.6, col), (1, dark(col, 0.15))])
    d.add(circle(120, 128, 110, fill=dark(col, 0.6), fill_opacity=0.3),
          circle(120, 118, 108, fill="#ffe066", stroke="#c98a00", stroke_width=6),
          circle(120, 118, 92, fill=gr, stroke=o, stroke_width=6),
          g(ellipse(0, 0, 44, 17, fill=WHITE, fill_opacity=0.35), transform="translate(88,64) rotate(-28)"))
    tri = [(96, 72), (96, 164), (170, 118)]
    d.add(polygon(tri, fill=WHITE, stroke=o, stroke_width=22, stroke_linejoin="round"),
          polygon(tri, fill=WHITE, stroke=WHITE, stroke_width=10, stroke_linejoin="round"))
    d.save("UI/Play.svg")


def ok_button():
    d = Doc(220, 100)
    col = "#3cc45a"
    o = dark(col, 0.45)
    gr = d.lin([(0, light(col, 0.3)), (0.6, col), (1, dark(col, 0.15))])
    d.add(rect(8, 12, 204, 84, 42, fill=dark(col, 0.6), fill_opacity=0.3),
          rect(8, 6, 204, 82, 41, fill=gr, stroke=o, stroke_width=5),
          rect(30, 14, 110, 14, 7, fill=WHITE, fill_opacity=0.3))
    ck = "M80 48 L100 66 L140 28"
    d.add(path(ck, **sk(o, 24)), path(ck, **sk(WHITE, 14)))
    d.save("UI/Ok.svg")


def stars():
    for name, fill, o, hl in (("StarFull", None, "#b86a00", True), ("StarEmpty", "#e4e8f0", "#8a94aa", False)):
        d = Doc(110, 110)
        sp = star_pts(55, 58, 50, 23)
        if fill is None:
            fill = d.lin([(0, "#fff07a"), (0.5, "#ffd23f"), (1, "#ffa81f")])
        d.add(polygon(star_pts(55, 63, 50, 23), fill=o, fill_opacity=0.3, stroke=o, stroke_opacity=0.3,
                      stroke_width=6, stroke_linejoin="round"))
        d.add(polygon(sp, fill=fill, stroke=o, stroke_width=6, stroke_linejoin="round"))
        if hl:
            d.add(polygon(star_pts(55, 58, 30, 14), fill="#fff6b0", fill_opacity=0.55))
            d.add(g(ellipse(0, 0, 9, 5, fill=WHITE, fill_opacity=0.8), transform="translate(42,40) rotate(-30)"))
        else:
            d.add(polygon(star_pts(55, 58, 32, 15), fill="none", stroke="#ffffff", stroke_width=3,
                          stroke_linejoin="round", stroke_opacity=0.8))
        d.save(f"UI/{name}.svg")


def gesture():
    d = Doc(140, 160)
    skin, so = "#ffd0a8", "#b9703f"
    hand = [rect(-12, 0, 24, 74, 12, **ol(skin, 5, so)),
            rect(-17, 46, 66, 68, 22, **ol(skin, 5, so)),
            rect(12, 48, 40, 22, 11, **ol(skin, 4.5, so)),
            rect(12, 68, 40, 22, 11, **ol(skin, 4.5, so)),
            rect(12, 88, 36, 22, 11, **ol(skin, 4.5, so)),
            g(ellipse(0, 0, 10, 19, **ol(skin, 4.5, so)), transform="translate(-11,84) rotate(22)"),
            rect(-9.5, 40, 19, 14, fill=skin),
            path("M-12 56 L-12 40 M12 56 L12 40", **sk(so, 5)),
            rect(-5, 6, 10, 10, 4, fill="#ffffff", fill_opacity=0.7),
            rect(-23, 108, 78, 30, 10, **ol("#4fa8ff", 5, "#1f5a9a")),
            rect(-15, 114, 60, 6, 3, fill="#a8d8ff")]
    # tap rings around the fingertip say "touch here"
    for r, w, op in ((15, 5, 0.9), (25, 4, 0.6)):
        d.add(path(arc_path(50, 38, r, 175, 285), **sk("#ffffff", w + 4, stroke_opacity=op * 0.6)))
        d.add(path(arc_path(50, 38, r, 175, 285), **sk("#ffb020", w, stroke_opacity=op)))
    d.add(g(hand, transform="translate(50,38) rotate(-22) scale(0.8)"))
    d.save("UI/Gesture.svg")


def bite_brush():
    d = Doc(96, 96)
    n, R = 14, 38
    parts = []
    for i in range(n + 1):
        a = math.radians(i * 360 / n - 90)
        x, y = 48 + R * math.cos(a), 48 + R * math.sin(a)
        if i == 0:
            parts += ["M", x, y]
        else:
            parts += ["A", 9.5, 9.5, 0, "0", "1", x, y]
    parts.append("Z")
    d.add(path(P(*parts), fill=WHITE))
    d.save("UI/BiteBrush.svg")


def plain_white():
    Doc(64, 64).add(rect(0, 0, 64, 64, fill=WHITE)).save("UI/Flash.svg")
    Doc(8, 8).add(rect(0, 0, 8, 8, fill=WHITE)).save("UI/White.svg")


def panel(name, w, h, r, fill, border, bw=10, sh=10, inner=True):
    d = Doc(w, h)
    m = bw / 2 + 2
    d.add(rect(m + 4, m + sh, w - 2 * m - 4, h - 2 * m - sh, r, fill="#3a2430", fill_opacity=0.12))
    d.add(rect(m + 2, m + sh / 2 + 2, w - 2 * m - 2, h - 2 * m - sh / 2, r, fill="#3a2430", fill_opacity=0.14))
    d.add(rect(m, m, w - 2 * m, h - 2 * m - sh, r, fill=fill, stroke=border, stroke_width=bw))
    if inner:
        k = bw + 8
        d.add(rect(m + k, m + k, w - 2 * (m + k), h - 2 * (m + k) - sh, max(r - k, 6), fill="none",
                   stroke=border, stroke_width=3, stroke_opacity=0.35))
    d.save(f"UI/{name}.svg")
    return d


def ribbon(name, w, h, band, tail, fold, deco):
    """Ribbon banner without letters: band in front, notched tails behind."""
    d = Doc(w, h)
    bx0, bx1 = w * 0.11, w * 0.89
    by0, by1 = h * 0.12, h * 0.72
    arch = h * 0.12 if h > 160 else 0
    tw = w * 0.16
    ty0, ty1 = by0 + (by1 - by0) * 0.35, by1 + h * 0.2
    to = dark(tail, 0.35)
    for side in (0, 1):
        if side == 0:
            x0, x1 = 6, bx0 + tw * 0.45
            notch = (6 + tw * 0.3, (ty0 + ty1) / 2)
            poly = [(x1, ty0), (x0, ty0), notch, (x0, ty1), (x1, ty1)]
            fold_t = [(bx0, by1 - 2), (x1, by1 - 2), (x1, ty1)]
        else:
            x0, x1 = w - 6, bx1 - tw * 0.45
            notch = (w - 6 - tw * 0.3, (ty0 + ty1) / 2)
            poly = [(x1, ty0), (x0, ty0), notch, (x0, ty1), (x1, ty1)]
            fold_t = [(bx1, by1 - 2), (x1, by1 - 2), (x1, ty1)]
        d.add(polygon(poly, **ol(tail, 5, to)))
        d.add(polygon(fold_t, **ol(fold, 5, to)))
    gr = d.lin([(0, light(band, 0.25)), (0.5, band), (1, dark(band, 0.12))])
    bo = dark(band, 0.45)
    mid = (bx0 + bx1) / 2
    bandp = P("M", bx0, by0 + arch, "Q", mid, by0 - arch, bx1, by0 + arch, "L", bx1, by1 + arch,
              "Q", mid, by1 - arch, bx0, by1 + arch, "Z")
    d.add(g(path(bandp, fill="#3a1a2a", fill_opacity=0.18), transform=f"translate(0,{fmt(h * 0.06)})"))
    d.add(path(bandp, fill=gr, stroke=bo, stroke_width=6, stroke_linejoin="round"))
    ins = (by1 - by0) * 0.13
    for yy, sgn in ((by0 + ins, 1), (by1 - ins, -1)):
        d.add(path(P("M", bx0 + 14, yy + arch, "Q", mid, yy - arch, bx1 - 14, yy + arch),
                   **sk(deco, 3.5, stroke_opacity=0.9)))
    d.add(path(P("M", bx0 + 30, by0 + arch + ins * 0.45, "Q", mid, by0 - arch + ins * 0.45, bx1 - 30, by0 + arch + ins * 0.45),
               **sk(WHITE, 4, stroke_opacity=0.35)))
    # little stars at the band ends, the middle stays free for the title
    sy = (by0 + by1) / 2 + arch * 0.6
    sr = (by1 - by0) * 0.2
    for sx in (bx0 + sr * 1.8, bx1 - sr * 1.8):
        d.add(polygon(star_pts(sx, sy, sr, sr * 0.45), **ol("#ffe066", 3.5, "#c98a00")))
    d.save(f"UI/{name}.svg")


def item_shelf():
    """The strip along the bottom of the making screen that holds four item tiles and arrows."""
    d = Doc(1060, 150)
    d.add(rect(10, 16, 1040, 130, 40, fill="#3a2430", fill_opacity=0.12))
    gr = d.lin([(0, "#fbd68e"), (1, "#f0b65c")])
    d.add(rect(6.5, 6.5, 1047, 130, 40, fill=gr, stroke="#c97a2a", stroke_width=9))
    d.add(rect(22, 20, 1016, 102, 28, fill="#fff3d9", stroke="#e2a24e", stroke_width=3, stroke_opacity=0.6))
    d.add(path("M60 16L1000 16", **sk(WHITE, 4, opacity=0.7)))
    d.save("UI/ItemShelf.svg")


def plate():
    """The plate the burger is built on, seen a little from above."""
    d = Doc(420, 90)
    d.add(ellipse(210, 52, 204, 34, fill="#3a2430", fill_opacity=0.15))
    d.add(ellipse(210, 44, 200, 36, fill=WHITE, stroke="#9fb3c8", stroke_width=7))
    d.add(ellipse(210, 40, 140, 20, fill="#eef3f8", stroke="#c9d6e3", stroke_width=4))
    d.add(path("M70 30C110 16 170 12 210 12", **sk(WHITE, 5)))
    d.add(path("M300 64C340 60 372 54 392 46", **sk("#c9d6e3", 4, stroke_opacity=0.8)))
    d.save("UI/Plate.svg")


def settings_bar():
    d = Doc(110, 420)
    d.add(rect(9, 12, 92, 404, 46, fill="#1a2a4a", fill_opacity=0.2))
    d.add(rect(7, 5, 96, 404, 48, fill="#ffffff", fill_opacity=0.92, stroke="#5b8def", stroke_width=6))
    d.add(rect(18, 16, 74, 382, 37, fill="none", stroke="#a8c4ff", stroke_width=3, stroke_opacity=0.6))
    d.save("UI/SettingsBarBack.svg")


def category_strip():
    d = Doc(1000, 140)
    d.add(rect(8, 14, 984, 122, 58, fill="#3a2430", fill_opacity=0.16))
    gr = d.lin([(0, "#fffaf0"), (1, "#ffeec8")])
    d.add(rect(6, 5, 988, 122, 58, fill=gr, stroke="#f0a040", stroke_width=7))
    d.add(rect(22, 18, 956, 96, 46, fill="none", stroke="#ffd08a", stroke_width=3))
    d.save("UI/CategoryStrip.svg")


# ---------------------------------------------------------------- burger drawing (also used by the icon)
def burger(face=True):
    bun, bo = "#ffb54a", "#a8611a"
    out = [shadow_ellipse(0, 70, 110, 14)]
    out.append(path("M-92 36 L92 36 Q96 62 70 66 L-70 66 Q-96 62 -92 36 Z", **ol("#f5a540", 5, bo)))
    out.append(rect(-100, 8, 200, 34, 17, **ol("#8a4a26", 5, "#4a2410")))
    out.append(path("M-70 14 Q-40 22 -10 14", **sk("#b0683a", 4)))
    out.append(path("M-98 6 L98 6 L98 14 L80 14 Q76 32 70 14 L20 14 Q14 38 8 14 L-40 14 Q-46 30 -52 14 L-98 14 Z",
                    **ol("#ffd23f", 4, "#c98a00")))
    lett = ["M", -104, 0]
    for i in range(9):
        x = -104 + i * 23.1
        lett += ["Q", x + 11.5, 18, x + 23.1, 0]
    lett += ["L", 104, -8, "L", -104, -8, "Z"]
    out.append(path(P(*lett), **ol("#6ad04a", 4.5, "#2f7a22")))
    out.append(rect(-84, -16, 76, 14, 7, **ol("#ff5a4a", 4, "#a82a1a")))
    out.append(rect(8, -16, 76, 14, 7, **ol("#ff5a4a", 4, "#a82a1a")))
    topb = d_top = "M-96 -10 Q-98 -104 0 -108 Q98 -104 96 -10 Q0 0 -96 -10 Z"
    out.append(path(topb, **ol(bun, 5, bo)))
    out.append(path("M-70 -60 Q-56 -90 -20 -96", **sk("#ffe0a0", 8)))
    for x, y, a in ((-50, -80, -30), (30, -92, 20), (60, -66, 40), (-10, -98, 0), (70, -40, 60), (-76, -40, -60)):
        out.append(g(ellipse(0, 0, 6, 3.2, fill="#fff8e0", stroke="#d09050", stroke_width=1.5),
                     transform=f"translate({x},{y}) rotate({a})"))
    if face:
        for x in (-34, 34):
            out.append(ellipse(x, -50, 11, 14, fill="#3a1a10"))
            out.append(circle(x - 4, -55, 4.5, fill=WHITE))
        out.append(path("M-24 -28 Q0 -8 24 -28", **sk("#3a1a10", 6)))
        out.append(ellipse(-60, -30, 12, 7, fill="#ff6b6b", fill_opacity=0.45))
        out.append(ellipse(60, -30, 12, 7, fill="#ff6b6b", fill_opacity=0.45))
    return out


def app_icon():
    d = Doc(256, 256)
    bg = d.rad([(0, "#fff3a0"), (0.6, "#ffc94a"), (1, "#ff9a3a")], 0.5, 0.45, 0.7)
    d.add(rect(0, 0, 256, 256, 56, fill=bg))
    for i in range(12):
        a0, a1 = math.radians(i * 30), math.radians(i * 30 + 14)
        d.add(polygon([(128, 120), (128 + 260 * math.cos(a0), 120 + 260 * math.sin(a0)),
                       (128 + 260 * math.cos(a1), 120 + 260 * math.sin(a1))], fill=WHITE, fill_opacity=0.18)
              if False else "")
    for i in range(12):
        a0, a1 = i * 30, i * 30 + 14
        (x0, y0), (x1, y1) = arc_pts(128, 128, 120, a0, a1)
        d.add(clipped_polygon([(128, 128), (x0, y0), (x1, y1)], rounded_rect_pts(0, 0, 256, 256, 56), fill=WHITE, fill_opacity=0.2))
    d.add(g(burger(), transform="translate(128,142) scale(0.98)"))
    d.save("UI/app_icon.svg")


BELL = "M32 12 Q47 12 47 30 Q47 42 53 47 L11 47 Q17 42 17 30 Q17 12 32 12 Z"


def bells():
    d = Doc(64, 64)
    d.add(circle(32, 9, 5, fill=WHITE), path(BELL, fill=WHITE), rect(8, 44, 48, 8, 4, fill=WHITE),
          circle(32, 56, 6, fill=WHITE))
    d.save("UI/notify_icon_small.svg")
    d = Doc(64, 64)
    y, yo = "#ffd23f", "#a8700a"
    d.add(circle(32, 55, 5.5, **ol("#ff9a3a", 3.5, yo)),
          circle(32, 9, 5, **ol(y, 3.5, yo)), path(BELL, **ol(y, 4, yo)), rect(8, 44, 48, 8, 4, **ol("#ffb32a", 4, yo)),
          path("M23 22 Q25 17 30 16", **sk(WHITE, 3.5, stroke_opacity=0.8)))
    d.save("UI/Bell.svg")


def menu_background():
    d = Doc(1600, 720)
    d.add(rect(0, 0, 1600, 720, fill=d.lin([(0, "#6cc8ff"), (0.7, "#c4eeff"), (1, "#e8fbff")])))
    for i in range(18):
        a0, a1 = i * 20, i * 20 + 10
        (x0, y0), (x1, y1) = arc_pts(800, 300, 1200, a0, a1)
        d.add(polygon([(800, 300), (x0, y0), (x1, y1)], fill=WHITE, fill_opacity=0.16))
    d.add(circle(800, 300, 300, fill="#fff8c0", fill_opacity=0.2), circle(800, 300, 200, fill="#fff8c0", fill_opacity=0.2))
    d.add(bgm.cloud(190, 120, 1.0), bgm.cloud(1420, 100, 1.1), bgm.cloud(360, 300, 0.6, op=0.9),
          bgm.cloud(1250, 290, 0.7, op=0.9))
    d.add(path("M0 560 Q200 470 420 540 Q640 610 800 560 Q980 500 1180 550 Q1400 610 1600 520 L1600 720 L0 720 Z",
               fill="#8ed86a", stroke="#5aa840", stroke_width=6))
    d.add(path("M0 640 Q300 580 600 640 Q900 700 1200 630 Q1420 590 1600 640 L1600 720 L0 720 Z",
               fill="#6cc350", stroke="#4a9a38", stroke_width=6))
    rnd = random.Random(9)
    for _ in range(26):
        x, y = rnd.uniform(0, 1600), rnd.uniform(20, 520)
        if 520 < x < 1080:
            continue
        c = rnd.choice(("#ff5a6e", "#ffd23f", "#4fd06a", "#3ea0ff", "#b48cff"))
        if rnd.random() < 0.5:
            d.add(circle(x, y, rnd.uniform(5, 9), fill=c))
        else:
            d.add(g(rect(-9, -4, 18, 8, 4, fill=c), transform=f"translate({fmt(x)},{fmt(y)}) rotate({rnd.randint(0, 180)})"))
    for x, y, c in ((80, 690, "#ff6b9a"), (300, 660, "#ffd23f"), (1320, 680, "#ffffff"), (1520, 670, "#b48cff"),
                    (640, 700, "#ffffff"), (980, 696, "#ff8a5b")):
        d.add(bgm.flower(x, y, c))
    d.save("UI/MenuBackground.svg")
    # The food friends are pictures of their own: the menu places them whole on every window
    # shape, where a backdrop grown to cover the screen would cut them off. Each picture is
    # the friend's box on the 1600-wide backdrop it was drawn on, at even offsets and sizes, so
    # at 16:9 (1x and 1.5x) it lands on the same pixels.
    import food
    fr = food.fries_box()
    dr = food.cola()
    for name, (x0, y0, w, h), body, defs, placed in (
            ("MenuMascot", (276, 412, 262, 232), burger(), [], "translate(400,540) rotate(-8) scale(1.1)"),
            ("MenuFries", (1018, 428, 184, 222), fr.body, fr.defs, "translate(1030,410) rotate(8)"),
            ("MenuDrink", (1228, 334, 190, 298), dr.body, dr.defs, "translate(1215,350) rotate(-6) scale(1.15)")):
        friend = Doc(w, h)
        friend.defs += defs
        friend.n = len(defs)  # its own gradients, if any, follow the borrowed ones
        friend.add(g(g(body, transform=placed), transform=f"translate({-x0},{-y0})"))
        friend.save(f"UI/{name}.svg")


def build():
    buttons = [("Home", "#3ea0ff", i_home), ("Replay", "#ff9a2e", i_replay), ("Refresh", "#21b8b0", i_refresh),
               ("button_sound", "#9b6bff", i_sound), ("button_mute", "#9b6bff", i_mute),
               ("Privacy", "#4a7ae0", i_privacy), ("Feedback", "#ff6fa8", i_feedback),
               ("MoreGames", "#8a5ae8", i_moregames), ("Share", "#21a8d8", i_share), ("Camera", "#ff7a59", i_camera),
               ("Next", "#3cc45a", i_next), ("Prev", "#3cc45a", i_prev), ("Close", "#ff4d5e", i_close),
               ("Tick", "#3cc45a", i_tick), ("Settings", "#7a8aa8", i_settings), ("Consent", "#2bb38a", i_consent),
               ("DrinkButton", "#ff5a6e", i_drink), ("FriesButton", "#ffb020", i_fries),
               ("TableButton", "#b8743a", i_table), ("BGButton", "#3ec0e0", i_background),
               ("Save", "#4a7ae0", i_save), ("Menu", "#ff9a2e", i_menu), ("Rate", "#ff6fa8", i_heart)]
    for name, col, icon in buttons:
        button(name, col, icon)
    delete_button()
    play()
    ok_button()
    pill("Cross", "#ff4d5e", cross_pill_icon)
    pill("RateStar", "#ffa81f", rate_pill_icon)
    sparkle()
    glow()
    alarm_red()
    check_box()
    stars()
    gesture()
    bite_brush()
    plain_white()
    panel("PopupPanel", 900, 560, 52, "#fff7e6", "#f0a040", 12, 14)
    panel("GridPanel", 420, 560, 40, "#fffaf0", "#f0a040", 9, 10)
    ribbon("Ribbon", 700, 200, "#ff6b4a", "#e0442e", "#a82a1a", "#ffe0a0")
    ribbon("Banner", 1000, 150, "#3ea0ff", "#2a7ad8", "#1a4a9a", "#d0ecff")
    settings_bar()
    category_strip()
    item_shelf()
    plate()
    app_icon()
    bells()
    menu_background()
