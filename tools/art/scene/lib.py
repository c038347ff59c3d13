"""Tiny SVG writer limited to the features the game's SVG reader understands."""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ASSETS = os.environ.get("ZESTORA_ART_OUT") or os.path.join(ROOT, "assets")


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        if s.endswith(".0"):
            s = s[:-2]
        return "0" if s == "-0" else s
    return str(v)


def pct(v):
    # bounding-box gradient geometry in percent: the game's SVG reader takes a bare 0..1 as user units
    return fmt(float(v) * 100) + "%"


def hx(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    a, b = hx(a), hx(b)
    return "#%02x%02x%02x" % tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def dark(c, t=0.45):
    # dark tone of the same hue rather than black
    return mix(c, "#1c0f1e", t)


def light(c, t=0.4):
    return mix(c, "#ffffff", t)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def ol(fill, sw=5, stroke=None, **kw):
    """Fill with a rounded dark outline of the same hue."""
    if stroke is None:
        stroke = dark(fill) if fill.startswith("#") else "#3a2a2a"
    d = dict(fill=fill, stroke=stroke, stroke_width=sw, stroke_linejoin="round",
             stroke_linecap="round")
    d.update(kw)
    return d


def sk(color, sw, **kw):
    """Stroke only."""
    d = dict(fill="none", stroke=color, stroke_width=sw, stroke_linejoin="round",
             stroke_linecap="round")
    d.update(kw)
    return d


def el(tag, **kw):
    return f"<{tag} {attrs(kw)}/>"


def path(d, **kw):
    return f'<path d="{d}" {attrs(kw)}/>'


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def pts(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


def polygon(points, **kw):
    return f'<polygon points="{pts(points)}" {attrs(kw)}/>'


def polyline(points, **kw):
    return f'<polyline points="{pts(points)}" {attrs(kw)}/>'


def g(items, transform=None, **kw):
    if isinstance(items, str):
        items = [items]
    a = attrs(dict(transform=transform, **kw))
    return f"<g{(' ' + a) if a else ''}>" + "".join(flat(items)) + "</g>"


def flat(items):
    for it in items:
        if isinstance(it, (list, tuple)):
            yield from flat(it)
        elif it:
            yield it


def P(*parts):
    """Build a path string from mixed commands/numbers."""
    return " ".join(fmt(float(p)) if isinstance(p, (int, float)) else p for p in parts)


def star_pts(cx, cy, R, r, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def arc_pts(cx, cy, r, a0, a1):
    a0, a1 = math.radians(a0), math.radians(a1)
    return (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))


def arc_path(cx, cy, r, a0, a1):
    """Clockwise arc from angle a0 to a1 (degrees, screen coordinates)."""
    (x0, y0), (x1, y1) = arc_pts(cx, cy, r, a0, a1)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return P("M", x0, y0, "A", r, r, 0, str(large), "1", x1, y1)


class Doc:
    """One picture. Gradient ids are numbered within the picture, so a picture's text does not
    depend on how many pictures were drawn before it."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset=off, stop_color=col, stop_opacity=op))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        self.n += 1
        gid = f"g{self.n}"
        units = "userSpaceOnUse" if user else None
        if not user:
            x1, y1, x2, y2 = (pct(v) for v in (x1, y1, x2, y2))
        self.defs.append(f'<linearGradient {attrs(dict(id=gid, x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units))}>'
                         + self._stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False, box=None):
        """Radial gradient. With box=(x0, y0, x1, y1) the fractions are of that box, written in
        user space with a squash: the game's reader makes box-relative gradients circular, which
        is only right for square shapes. It also ignores a focal point, so none is accepted."""
        assert fx is None and fy is None
        self.n += 1
        gid = f"g{self.n}"
        extra = ""
        if box is not None:
            x0, y0, x1, y1 = box
            cx, cy = x0 + cx * (x1 - x0), y0 + cy * (y1 - y0)
            r, k = r * (x1 - x0), (y1 - y0) / (x1 - x0)
            user = True
            extra = (f' gradientTransform="translate({fmt(float(cx))} {fmt(float(cy))}) scale(1 {k:.4f}) '
                     f'translate({fmt(float(-cx))} {fmt(float(-cy))})"')
        units = "userSpaceOnUse" if user else None
        if not user:
            cx, cy, r = (pct(v) for v in (cx, cy, r))
        self.defs.append(f'<radialGradient {attrs(dict(id=gid, cx=float(cx) if user else cx, cy=float(cy) if user else cy, r=float(r) if user else r, gradientUnits=units))}{extra}>'
                         + self._stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def add(self, *items):
        self.body.extend(flat(items))
        return self

    def svg(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = ("<defs>" + "".join(self.defs) + "</defs>") if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"

    def save(self, rel):
        p = os.path.join(ASSETS, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as f:
            f.write(self.svg())
        return p


def shadow_ellipse(cx, cy, rx, ry, op=0.22, color="#2a1a30"):
    return ellipse(cx, cy, rx, ry, fill=color, fill_opacity=op)


def rounded_rect_pts(x, y, w, h, r, seg=6):
    out = []
    for cx, cy, a0 in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for k in range(seg + 1):
            a = math.radians(a0 + 90 * k / seg)
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def clip_convex(subject, clip):
    """Sutherland-Hodgman: cut a polygon to a convex clockwise polygon (no clipPath in the game's reader)."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def inter(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp, out = out, []
        if not inp:
            break
        for j in range(len(inp)):
            p, q = inp[j], inp[(j + 1) % len(inp)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(inter(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(inter(p, q, a, b))
    return out


def clipped_polygon(points, clip, **kw):
    c = clip_convex(points, clip)
    return polygon(c, **kw) if len(c) >= 3 else ""
