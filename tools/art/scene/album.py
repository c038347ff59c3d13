"""The photo album's pictures under assets/UI/: the menu's album button, the back-to-grid
button, the board the pages lie on, a thumbnail's frame and the empty album's picture."""
from lib import *
from ui import base, button, panel, wl, WHITE, i_camera

SKY = "#8fd3ff"
SUN = "#ffd23e"
HILL = "#5cc85a"


def snapshot(x, y, w, h, o, tilt=0):
    """A little photo: white border, sky, sun and a hill."""
    cx, cy = x + w / 2, y + h / 2
    inner = (x + 7, y + 7, w - 14, h - 18)
    ix, iy, iw, ih = inner
    return g([rect(x + 3, y + 6, w, h, 8, fill=o, fill_opacity=0.25),
              rect(x, y, w, h, 8, **ol(WHITE, 4.5, o)),
              rect(ix, iy, iw, ih, 4, fill=SKY),
              circle(ix + iw * 0.74, iy + ih * 0.32, ih * 0.16, fill=SUN),
              path(P("M", ix, iy + ih, "L", ix, iy + ih * 0.72, "Q", ix + iw * 0.32, iy + ih * 0.38,
                     ix + iw * 0.62, iy + ih * 0.7, "Q", ix + iw * 0.82, iy + ih * 0.55, ix + iw, iy + ih * 0.66,
                     "L", ix + iw, iy + ih, "Z"), fill=HILL)],
             transform=f"rotate({fmt(tilt)} {fmt(cx)} {fmt(cy)})")


def i_album(d, o, c):
    return [snapshot(26, 36, 60, 50, o, -12), snapshot(42, 32, 62, 54, o, 8)]


def i_grid(d, o, c):
    out = []
    for gx in (34, 68):
        for gy in (30, 64):
            out.append(rect(gx, gy, 26, 26, 6, **wl(o)))
    return out


def photo_frame():
    d = Doc(256, 168)
    o = "#c07a2a"
    d.add(rect(6, 10, 244, 152, 16, fill="#6a3a10", fill_opacity=0.2),
          rect(4, 4, 248, 154, 16, fill=WHITE, stroke=o, stroke_width=5),
          rect(14, 14, 228, 134, 8, fill="#fff1d6"),
          circle(128, 81, 22, fill="#ffe2a8"),
          circle(128, 81, 10, fill="#fff1d6"))
    d.save("UI/PhotoFrame.svg")


def photo_frame_upright():
    """The frame a photo taller than wide stands in on the album's grid."""
    d = Doc(140, 176)
    o = "#c07a2a"
    d.add(rect(6, 10, 128, 162, 14, fill="#6a3a10", fill_opacity=0.2),
          rect(4, 4, 132, 164, 14, fill=WHITE, stroke=o, stroke_width=5),
          rect(14, 14, 112, 144, 7, fill="#fff1d6"),
          circle(70, 86, 20, fill="#ffe2a8"),
          circle(70, 86, 9, fill="#fff1d6"))
    d.save("UI/PhotoFrameUpright.svg")


def photo_slot():
    """Where a page has room for one more photo: a soft dashed place with a little camera,
    drawn on the board under every cell; a photo's frame covers it."""
    d = Doc(116, 148)
    d.add(rect(5, 5, 106, 138, 16, fill="#f6e6c6", fill_opacity=0.55, stroke="#e8c48a", stroke_width=4,
               stroke_dasharray="12 9"))
    d.add(rect(36, 60, 44, 32, 8, fill="#ecd2a4"), rect(48, 52, 20, 10, 4, fill="#ecd2a4"),
          circle(58, 76, 11, fill="#f6e6c6"), circle(58, 76, 6, fill="#ecd2a4"))
    d.save("UI/PhotoSlot.svg")


def empty_album():
    """A friendly camera with a face, waving at the child, with empty frames waiting around."""
    d = Doc(560, 400)
    o = "#8a3a20"
    cam = "#ff7a59"
    # empty frames, dashed, waiting for photos
    for x, y, t in ((40, 40, -10), (400, 60, 9), (60, 270, 7), (410, 262, -8)):
        d.add(g([rect(x, y, 110, 80, 12, fill=WHITE, fill_opacity=0.7, stroke="#f0a040", stroke_width=5,
                      stroke_dasharray="14 10")],
                transform=f"rotate({t} {x + 55} {y + 40})"))
    d.add(shadow_ellipse(280, 350, 150, 22))
    body = d.lin([(0, light(cam, 0.25)), (1, dark(cam, 0.1))])
    d.add(rect(230, 98, 100, 40, 14, **ol(light(cam, 0.1), 7, o)),
          rect(150, 124, 260, 200, 40, fill=body, stroke=o, stroke_width=8),
          circle(280, 226, 74, fill=WHITE, stroke=o, stroke_width=8),
          circle(280, 226, 54, fill="#5a6a9a", stroke=o, stroke_width=6),
          circle(280, 226, 30, fill="#2a3050"),
          circle(262, 208, 12, fill=WHITE, fill_opacity=0.85),
          circle(372, 156, 13, fill=SUN, stroke=o, stroke_width=5))
    # a happy face on the lens ring
    d.add(circle(196, 176, 9, fill="#3a1a10"), circle(364, 196, 9, fill="#3a1a10"),
          path("M190 262 Q206 282 224 264", **sk("#3a1a10", 7)),
          circle(180, 246, 12, fill="#ff5a7a", fill_opacity=0.5))
    # a waving arm and a bouncing arrow toward the camera
    d.add(path("M410 210 Q470 190 480 130", **sk(o, 24)), path("M410 210 Q470 190 480 130", **sk(cam, 14)),
          circle(482, 124, 20, **ol(light(cam, 0.2), 6, o)))
    d.add(path("M120 120 L170 160", **sk("#2a7ad8", 22)), path("M120 120 L170 160", **sk("#3ea0ff", 12)),
          polygon([(186, 172), (150, 166), (176, 138)], **ol("#3ea0ff", 6, "#2a7ad8")))
    for x, y, r in ((110, 70, 12), (470, 300, 10), (300, 50, 9)):
        d.add(polygon(star_pts(x, y, r, r * 0.45), fill=SUN, stroke="#e09a10", stroke_width=3))
    d.save("UI/AlbumEmpty.svg")


def build():
    button("Album", "#ffb020", i_album)
    button("AlbumGrid", "#3ea0ff", i_grid)
    panel("AlbumBoard", 900, 440, 44, "#fffaf0", "#f0a040", 10, 12)
    # The boards of the other grids (src/album/AlbumLayout.cpp): two columns of three rows
    # (portrait), of two rows (5:4), and four columns (21:9).
    panel("AlbumBoardTall", 630, 600, 44, "#fffaf0", "#f0a040", 10, 12)
    panel("AlbumBoardSmall", 630, 420, 44, "#fffaf0", "#f0a040", 10, 12)
    panel("AlbumBoardWide", 1170, 440, 44, "#fffaf0", "#f0a040", 10, 12)
    photo_frame()
    photo_frame_upright()
    photo_slot()
    empty_album()
