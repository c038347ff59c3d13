#!/usr/bin/env python3
"""Contact sheets of every picture folder, rendered by the game's SVG reader.

Usage: python3 tools/art/check/sheets.py [OUTDIR]   (default /tmp/zestora_sheets)
Writes OUTDIR/<Folder>.png, each picture labelled with its name and native size, and
OUTDIR/Items.png: every burger layer small (0.72 scale on a pale blue tile), one category a
row, so siblings can be compared side by side. The shelf tiles have their own sheet
(tile_sheet.py).
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check  # noqa: E402

SHEETS = {  # folder -> (pictures per row, largest tile width and height in pixels)
    "BunItems": (6, 270, 120), "UI": (8, 160, 160), "UI/Category": (8, 120, 120),
    "Drinks": (5, 180, 260), "Fries": (4, 190, 230), "Table": (2, 640, 130), "BG": (2, 640, 300),
    "Ads": (2, 500, 320),
}


TILE_SCALE = 0.72  # small, as the layers are compared in ItemPicturesDistinctTest
ITEM_ROWS = [[f"{c}{i}" for i in range(1, n + 1)] for c, n in
             (("Sauce", 8), ("Lettuce", 8), ("Cheese", 8), ("Patty", 8), ("Egg", 8), ("Veggies", 10),
              ("Bacon", 8))] + [["0.0", "1.0", "2.0", "3.0", "Bun1", "Bun2", "Bun3", "Bun4",
                                 "BaseBun1", "BaseBun2", "BaseBun3", "BaseBun4"]]


def item_sheet(exe, tmp, out):
    base = os.path.join(check.ROOT, "assets", "BunItems")
    args = ["-s", str(TILE_SCALE)]
    for row in ITEM_ROWS:
        for n in row:
            args += [os.path.join(base, n + ".svg"), os.path.join(tmp, "tile_" + n + ".png")]
    subprocess.run([exe, *args], check=True, capture_output=True)
    rows = []
    for k, row in enumerate(ITEM_ROWS):
        labelled = []
        for n in row:
            labelled += ["-label", n, os.path.join(tmp, "tile_" + n + ".png")]
        png = os.path.join(tmp, f"row{k}.png")
        subprocess.run(["montage", *labelled, "-tile", f"{len(row)}x1", "-geometry", "200x104+6+6",
                        "-background", "#dff1ff", "-pointsize", "12", png], check=True)
        rows.append(png)
    sheet = os.path.join(out, "Items.png")
    subprocess.run(["convert", *rows, "-background", "#dff1ff", "-gravity", "west", "-append", sheet],
                   check=True)
    print(sheet)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/zestora_sheets"
    os.makedirs(out, exist_ok=True)
    tmp = tempfile.mkdtemp()
    exe = check.build(tmp)
    for folder, (cols, tw, th) in SHEETS.items():
        base = os.path.join(check.ROOT, "assets", folder)
        names = sorted((n[:-4] for n in os.listdir(base) if n.endswith(".svg")),
                       key=lambda n: (n.rstrip("0123456789."), len(n), n))
        args, labelled = [], []
        for n in names:
            png = os.path.join(tmp, folder.replace("/", "_") + "_" + n + ".png")
            args += [os.path.join(base, n + ".svg"), png]
        subprocess.run([exe, *args], check=True, capture_output=True)
        for n in names:
            png = os.path.join(tmp, folder.replace("/", "_") + "_" + n + ".png")
            w, h = check.svg_size(os.path.join(base, n + ".svg"))
            labelled += ["-label", f"{n} {w}x{h}", png]
        sheet = os.path.join(out, folder.replace("/", "_") + ".png")
        subprocess.run(["montage", *labelled, "-tile", f"{cols}x", "-geometry", f"{tw}x{th}>+8+8",
                        "-background", "#d7e9f2", "-pointsize", "13", sheet], check=True)
        print(sheet)
    item_sheet(exe, tmp, out)


if __name__ == "__main__":
    main()
