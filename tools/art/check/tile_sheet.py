#!/usr/bin/env python3
"""Contact sheet of every shelf tile as the making screen shows it: the tile's back at its
shelf size with the item's tile picture on it, both drawn by the game's SVG reader, one
category a row, labelled with the item's catalogue name.

Usage: python3 tools/art/check/tile_sheet.py [OUT.png] [--scale S]
       (default docs/shelf-tiles.png at 1x: 172x100 a tile, as on a 1280x720 window)
"""
import argparse
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check  # noqa: E402

TILE = (172, 100)  # the making screen's kTile
PICTURE_SCALE = 0.5  # and its kTilePictureScale
ROWS = [(c, [f"{c}{i}" for i in range(1, n + 1)]) for c, n in
        (("Sauce", 8), ("Lettuce", 8), ("Cheese", 8), ("Patty", 8), ("Egg", 8), ("Veggies", 10), ("Bacon", 8))]
# the bun shelf's order: top, base and middle of each bread
ROWS.append(("Bun", [n for b in range(4) for n in (f"{b}.0", f"BaseBun{b + 1}", f"Bun{b + 1}")]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out", nargs="?", default=os.path.join(check.ROOT, "docs", "shelf-tiles.png"))
    parser.add_argument("--scale", type=float, default=1.0)
    a = parser.parse_args()
    tmp = tempfile.mkdtemp()
    exe = check.build(tmp)
    ui = os.path.join(check.ROOT, "assets", "UI")
    w, h = round(TILE[0] * a.scale), round(TILE[1] * a.scale)
    back = os.path.join(tmp, "back.png")
    # the back is drawn stretched to the tile, as the button sprite is
    subprocess.run([exe, "-s", str(a.scale), os.path.join(ui, "ItemTileWide.svg"), back], check=True,
                   capture_output=True)
    subprocess.run(["convert", back, "-resize", f"{w}x{h}!", back], check=True)
    args = ["-s", str(a.scale * PICTURE_SCALE)]
    for _, names in ROWS:
        for n in names:
            args += [os.path.join(ui, "Tile", n + ".svg"), os.path.join(tmp, n + ".png")]
    subprocess.run([exe, *args], check=True, capture_output=True)
    rows = []
    for k, (_, names) in enumerate(ROWS):
        labelled = []
        for n in names:
            png = os.path.join(tmp, n + ".png")
            subprocess.run(["convert", back, png, "-gravity", "center", "-composite", png], check=True)
            labelled += ["-label", n, png]
        row = os.path.join(tmp, f"row{k}.png")
        subprocess.run(["montage", *labelled, "-tile", f"{len(names)}x1", "-geometry", f"{w}x{h}+4+4",
                        "-background", "#fff1d6", "-pointsize", str(round(12 * a.scale)), row], check=True)
        rows.append(row)
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    # 255 colours keep the sheet a third of the size and look the same
    subprocess.run(["convert", *rows, "-background", "#fff1d6", "-gravity", "west", "-append", "-strip",
                    "-colors", "255", "PNG8:" + a.out], check=True)
    print(a.out)


if __name__ == "__main__":
    main()
