#!/usr/bin/env python3
"""Checks every game picture renders the same in the game's SVG reader (SDL_image/nanosvg)
and in a full SVG renderer (rsvg-convert).

Usage: python3 tools/art/check/check.py [--keep DIR] [--limit RMSE] [--scale S] [folders...]
Exit status 1 when a picture fails to load, renders empty, uses something the game's
reader ignores, is cut at its edge, or differs by more than the limit.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
FOLDERS = ["Ads", "BG", "BunItems", "Drinks", "Fries", "Table", "UI"]
# nanosvg skips these silently, so a picture relying on them looks different in the game
UNSUPPORTED = re.compile(r"<(filter|text|mask|clipPath|use|symbol|style|pattern|image|foreignObject)\b"
                         r"|\b(filter|mask|clip-path)=")


def build(tmp):
    exe = os.path.join(tmp, "nanorender")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "SDL2_image", "sdl2"],
                           check=True, capture_output=True, text=True).stdout.split()
    subprocess.run(["cc", "-O2", "-o", exe, os.path.join(HERE, "nanorender.c"), *flags], check=True)
    return exe


def svg_size(path):
    head = open(path).read(600)
    m = re.search(r'<svg[^>]*\bwidth="([\d.]+)"[^>]*\bheight="([\d.]+)"', head)
    return (round(float(m.group(1))), round(float(m.group(2)))) if m else None


def rmse(a, b):
    # flatten both on the same grey so transparent areas count; a slight blur keeps edge
    # anti-aliasing (which differs between any two renderers) from hiding real colour errors
    flat = []
    for src in (a, b):
        dst = src[:-4] + ".flat.png"
        subprocess.run(["convert", src, "-background", "#808080", "-flatten", "-blur", "0x1.5", dst], check=True)
        flat.append(dst)
    r = subprocess.run(["compare", "-metric", "RMSE", *flat, "null:"], capture_output=True, text=True)
    m = re.search(r"\(([\d.e-]+)\)", r.stderr)
    return float(m.group(1)) if m else 1.0


# pictures meant to fill their whole rectangle; any other picture touching its edge is cut
FULL_BLEED = re.compile(r"^(BG/|Table/|UI/(MenuBackground|Red|Flash|White|app_icon)$)")


def cut_sides(png):
    """The sides (L, R, T, B) on which the picture has mostly opaque pixels in its outer row."""
    size = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True, text=True).stdout
    w, h = map(int, size.split())
    a = subprocess.run(["convert", png, "-alpha", "extract", "-depth", "8", "gray:-"], capture_output=True).stdout
    sides = {"L": max(a[y * w] for y in range(h)), "R": max(a[y * w + w - 1] for y in range(h)),
             "T": max(a[:w]), "B": max(a[(h - 1) * w:])}
    return "".join(k for k, v in sides.items() if v > 100)


def coverage(png):
    out = subprocess.run(["convert", png, "-alpha", "extract", "-format", "%[fx:mean]", "info:"],
                         capture_output=True, text=True).stdout
    try:
        return float(out)
    except ValueError:
        return 0.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--keep", help="folder to keep the renderings in")
    ap.add_argument("--limit", type=float, default=0.035, help="largest RMSE (0..1) accepted")
    ap.add_argument("--scale", type=float, action="append",
                    help="raster scale (repeatable); default 1 and 2, the game's high-DPI scale")
    ap.add_argument("folders", nargs="*", default=FOLDERS)
    args = ap.parse_args()
    bad = 0
    for scale in args.scale or [1.0, 2.0]:
        print(f"-- raster scale {scale:g}")
        bad += run(args, scale)
    return 1 if bad else 0


def run(args, scale):
    tmp = os.path.join(args.keep, f"x{scale:g}") if args.keep else tempfile.mkdtemp()
    os.makedirs(tmp, exist_ok=True)
    exe = build(tmp)
    files = []
    for f in args.folders:
        base = os.path.join(ROOT, "assets", f)
        for dp, _, names in os.walk(base):
            files += [os.path.join(dp, n) for n in sorted(names) if n.endswith(".svg")]
    pairs = []
    for p in files:
        rel = os.path.relpath(p, os.path.join(ROOT, "assets"))[:-4]
        key = rel.replace("/", "__")
        pairs.append((p, rel, os.path.join(tmp, key + ".nano.png"), os.path.join(tmp, key + ".rsvg.png")))
    args_n = [x for p, _, n, _ in pairs for x in (p, n)]
    out = subprocess.run([exe, "-s", str(scale), *args_n], capture_output=True, text=True).stdout
    loaded = {}
    for line in out.splitlines():
        parts = line.split()
        if parts[0] == "OK":
            loaded[parts[1]] = (int(parts[2]), int(parts[3]))
    bad = 0
    rows = []
    for p, rel, nano, rs in pairs:
        problems = []
        size = svg_size(p)
        text = open(p).read()
        if UNSUPPORTED.search(text):
            problems.append("unsupported:" + UNSUPPORTED.search(text).group(0))
        if p not in loaded:
            problems.append("load failed")
            rows.append((rel, size, None, None, problems))
            bad += 1
            continue
        want = tuple(round(v * scale) for v in size)
        if loaded[p] != want:
            problems.append(f"size {loaded[p]} != {want}")
        subprocess.run(["rsvg-convert", "-w", str(want[0]), "-h", str(want[1]), "-o", rs, p], check=True)
        err = rmse(nano, rs)
        cov = coverage(nano)
        if cov < 0.01:
            problems.append("empty")
        if not FULL_BLEED.match(rel) and cut_sides(nano):
            problems.append("cut at edge " + cut_sides(nano))
        if err > args.limit:
            problems.append("differs")
        bad += bool(problems)
        rows.append((rel, size, err, cov, problems))
    rows.sort(key=lambda r: -(r[2] or 9))
    for rel, size, err, cov, problems in rows:
        e = f"{err:.3f}" if err is not None else "-"
        c = f"{cov:.2f}" if cov is not None else "-"
        print(f"{rel:28s} {str(size):12s} rmse {e}  cover {c}  {' '.join(problems)}")
    print(f"{len(rows)} pictures, {bad} with problems; renderings in {tmp}")
    return bad


if __name__ == "__main__":
    sys.exit(main())
