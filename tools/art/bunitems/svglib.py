"""Small helpers for writing flat cartoon SVGs inside the game's SVG subset."""
import colorsys
import math


def num(v):
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pct(v):
    return num(v * 100) + "%"


def pt(p):
    return f"{num(p[0])} {num(p[1])}"


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v * 255))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(*[x + (y - x) * t for x, y in zip(ra, rb)])


def dark(c, k=0.5):
    # outline tone: same hue, darker and a little more saturated
    h, s, v = colorsys.rgb_to_hsv(*_rgb(c))
    return _hex(*colorsys.hsv_to_rgb(h, min(1, s * 1.1 + 0.12), v * (1 - k)))


def light(c, k=0.3):
    return mix(c, "#ffffff", k)


def smooth(pts, closed=True):
    """Catmull-Rom through the points, written as cubic Beziers."""
    n = len(pts)
    out = [f"M{pt(pts[0])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[i - 1] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        if closed:
            p3 = pts[(i + 2) % n]
        else:
            p3 = pts[i + 2] if i + 2 < n else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{pt(c1)} {pt(c2)} {pt(p2)}")
    if closed:
        out.append("Z")
    return "".join(out)


def poly_d(pts, closed=True):
    d = "M" + " L".join(pt(p) for p in pts)
    return d + ("Z" if closed else "")


def ellipse_pts(cx, cy, rx, ry, n, jitter=0.0, rng=None, start=0.0):
    pts = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        j = 1 + (rng.uniform(-jitter, jitter) if rng and jitter else 0)
        pts.append((cx + rx * j * math.cos(a), cy + ry * j * math.sin(a)))
    return pts


def super_pts(cx, cy, rx, ry, n, p=4.0, jitter=0.0, rng=None):
    """Points on a superellipse (a blob between an ellipse and a rounded box)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        c, s = math.cos(a), math.sin(a)
        j = 1 + (rng.uniform(-jitter, jitter) if rng and jitter else 0)
        x = cx + rx * j * math.copysign(abs(c) ** (2 / p), c)
        y = cy + ry * j * math.copysign(abs(s) ** (2 / p), s)
        pts.append((x, y))
    return pts


def rrect_pts(x0, y0, x1, y1, r, step, jitter=0.0, rng=None):
    """Points around a rounded rectangle, clockwise from the top-left straight."""
    pts = []

    def jit():
        return rng.uniform(-jitter, jitter) if rng and jitter else 0

    def line(ax, ay, bx, by, nx, ny):
        length = math.hypot(bx - ax, by - ay)
        if length < step / 2:
            # the corner arcs (nearly) meet: a jittered point here would make the outline spike
            return
        k = max(1, int(length / step))
        for i in range(k):
            t = i / k
            j = jit()
            pts.append((ax + (bx - ax) * t + nx * j, ay + (by - ay) * t + ny * j))

    def arc(cx, cy, a0):
        k = max(2, int(r * math.pi / 2 / step))
        for i in range(k):
            a = a0 + (math.pi / 2) * i / k
            j = jit()
            pts.append((cx + (r + j) * math.cos(a), cy + (r + j) * math.sin(a)))

    line(x0 + r, y0, x1 - r, y0, 0, -1)
    arc(x1 - r, y0 + r, -math.pi / 2)
    line(x1, y0 + r, x1, y1 - r, 1, 0)
    arc(x1 - r, y1 - r, 0)
    line(x1 - r, y1, x0 + r, y1, 0, 1)
    arc(x0 + r, y1 - r, math.pi / 2)
    line(x0, y1 - r, x0, y0 + r, -1, 0)
    arc(x0 + r, y0 + r, math.pi)
    return pts


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.out = None  # native size when it differs from the drawing's own units
        self.view = None  # (x, y, w, h) of the drawing shown, when not the whole canvas
        self.defs = []
        self.body = []
        self.n = 0

    def _attrs(self, a):
        parts = []
        for k, v in a.items():
            if v is None:
                continue
            k = k.rstrip("_").replace("_", "-")
            if isinstance(v, float):
                v = num(v)
            parts.append(f'{k}="{v}"')
        return " ".join(parts)

    def _grad(self, tag, geo, stops):
        self.n += 1
        gid = f"g{self.n}"
        st = "".join(
            f'<stop offset="{num(o) if o not in (0, 1) else o}" stop-color="{c}"'
            + (f' stop-opacity="{op}"' if op is not None else "") + "/>"
            for o, c, op in [(s + (None,))[:3] for s in stops])
        self.defs.append(f'<{tag} id="{gid}" {geo}>{st}</{tag}>')
        return f"url(#{gid})"

    # Bounding-box gradient geometry is written in percent: the game's SVG reader reads a bare
    # 0..1 fraction as user units and paints the whole shape in the last stop colour.
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        return self._grad("linearGradient", f'x1="{pct(x1)}" y1="{pct(y1)}" x2="{pct(x2)}" y2="{pct(y2)}"', stops)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, box=None):
        """Radial gradient in fractions of the shape's box. Pass the box (x0, y0, x1, y1) for any
        shape that is not square: the game's reader makes a box-relative gradient circular,
        so it is written in user space with a squash instead."""
        # no focal point: the game's SVG reader ignores fx/fy
        assert fx is None and fy is None
        if box is None:
            geo = f'cx="{pct(cx)}" cy="{pct(cy)}" r="{pct(r)}"'
        else:
            x0, y0, x1, y1 = box
            ux, uy = x0 + cx * (x1 - x0), y0 + cy * (y1 - y0)
            rx, ry = r * (x1 - x0), r * (y1 - y0)
            geo = (f'gradientUnits="userSpaceOnUse" cx="{num(ux)}" cy="{num(uy)}" r="{num(rx)}" '
                   f'gradientTransform="translate({num(ux)} {num(uy)}) scale(1 {ry / rx:.4f}) '
                   f'translate({num(-ux)} {num(-uy)})"')
        return self._grad("radialGradient", geo, stops)

    def el(self, tag, **a):
        self.body.append(f"<{tag} {self._attrs(a)}/>")

    def path(self, d, fill="none", stroke=None, sw=None, **a):
        a2 = {"d": d, "fill": fill}
        if stroke:
            a2.update({"stroke": stroke, "stroke_width": sw if sw is not None else 4.5,
                       "stroke_linejoin": "round", "stroke_linecap": "round"})
        a2.update(a)
        self.el("path", **a2)

    def line(self, pts, stroke, sw, **a):
        self.path(smooth(pts, closed=False) if len(pts) > 2 else poly_d(pts, False),
                  stroke=stroke, sw=sw, **a)

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, **a):
        a2 = {"cx": num(cx), "cy": num(cy), "r": num(r), "fill": fill}
        if stroke:
            a2.update({"stroke": stroke, "stroke_width": sw or 3})
        a2.update(a)
        self.el("circle", **a2)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=None, rot=None, **a):
        a2 = {"cx": num(cx), "cy": num(cy), "rx": num(rx), "ry": num(ry), "fill": fill}
        if stroke:
            a2.update({"stroke": stroke, "stroke_width": sw or 3})
        if rot:
            a2["transform"] = f"rotate({num(rot)} {num(cx)} {num(cy)})"
        a2.update(a)
        self.el("ellipse", **a2)

    def shadow(self, d, dy=4, dx=0, op=0.2, color="#3a1a08"):
        # cast shadow: the outline repeated a little lower, semi-transparent
        self.body.append(f'<g transform="translate({num(dx)} {num(dy)})">'
                         f'<path d="{d}" fill="{color}" opacity="{op}"/></g>')

    def eshadow(self, cx, cy, rx, ry, dy=4, op=0.2, color="#3a1a08"):
        self.ellipse(cx, cy + dy, rx, ry, color, opacity=op)

    def g_open(self, transform):
        self.body.append(f'<g transform="{transform}">')

    def g_close(self):
        self.body.append("</g>")

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        ow, oh = self.out or (self.w, self.h)
        vx, vy, vw, vh = self.view or (0, 0, self.w, self.h)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ow}" height="{oh}" '
                f'viewBox="{num(vx)} {num(vy)} {num(vw)} {num(vh)}">{defs}{"".join(self.body)}</svg>\n')
