"""Stacked burger previews, placed the way the game places layers: each picture centred on its
y (y up), base bun at 0, first layer at 27, +17 per layer, a top bun 33 above the next free slot.
Pictures are rendered by the game's SVG reader at their native size.

Usage: python3 tools/art/bunitems/stack.py [OUT.png] [--each OUT2.png]
The first sheet shows a few mixed burgers; --each also writes a sheet with every item stacked
six times on itself, which shows gaps between thin layers.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "check"))
import check  # noqa: E402

Z = 2  # preview zoom
BG = "#cfe8f5"
TOPS = ("0.0", "1.0", "2.0", "3.0")


class Renderer:
    def __init__(self, tmp):
        self.tmp = tmp
        self.exe = check.build(tmp)
        self.done = {}

    def get(self, name):
        if name not in self.done:
            svg = os.path.join(ROOT, "assets", "BunItems", name + ".svg")
            png = os.path.join(self.tmp, name + ".png")
            subprocess.run([self.exe, svg, png], check=True, capture_output=True)
            big = os.path.join(self.tmp, name + f"@{Z}.png")
            subprocess.run(["convert", png, "-filter", "point", "-resize", f"{Z * 100}%", big], check=True)
            self.done[name] = (big, check.svg_size(svg))
        return self.done[name]


def positions(names):
    """The y of each layer, as the burger-making panel computes it."""
    y = 27
    out = []
    for n in names:
        if n in TOPS:
            y += 33
            out.append(y)
        else:
            out.append(y)
            y += 17
    return out


def burger(r, base, names, out, label=None):
    ys = positions(names)
    items = [(base, 0)] + list(zip(names, ys))
    top = max(y + r.get(n)[1][1] / 2 for n, y in items)
    bottom = min(y - r.get(n)[1][1] / 2 for n, y in items)
    width = max(r.get(n)[1][0] for n, _ in items)
    W, H = width + 30, top - bottom + 30
    args = ["convert", "-size", f"{int(W * Z)}x{int(H * Z)}", f"xc:{BG}"]
    for n, y in items:
        png, (w, h) = r.get(n)
        x0 = (W - w) / 2
        y0 = (top + 15 - y) - h / 2  # screen y grows down
        args += [png, "-geometry", f"+{round(x0 * Z)}+{round(y0 * Z)}", "-composite"]
    if label:
        args += ["-gravity", "north", "-pointsize", "22", "-annotate", "+0+4", label]
    subprocess.run(args + [out], check=True)
    return out


MIXED = [
    ("BaseBun1", ["Patty1", "Cheese1", "Lettuce1", "Veggies1", "Sauce1", "Bacon1", "Veggies2", "Egg1", "Sauce2", "0.0"]),
    ("BaseBun2", ["Sauce3", "Lettuce2", "Patty2", "Cheese4", "Veggies3", "Bun2", "Patty3", "Lettuce3", "Veggies5", "1.0"]),
    ("BaseBun3", ["Patty5", "Veggies9", "Lettuce5", "Veggies4", "Egg4", "Sauce5", "Cheese3", "Veggies7", "2.0"]),
    ("BaseBun4", ["Lettuce4", "Patty6", "Cheese6", "Bacon2", "Veggies6", "Sauce7", "Egg3", "Veggies10", "Lettuce7", "3.0"]),
    ("BaseBun1", ["Patty4", "Sauce6", "Lettuce6", "Cheese2", "Veggies8", "Bacon5", "Patty7", "Egg7", "Cheese5",
                  "Bun3", "Patty8", "Cheese7", "Lettuce8", "Bacon8", "Egg5", "Sauce8", "2.0"]),
    ("BaseBun2", ["0.0"]),
]


def main():
    argv = sys.argv[1:]
    each = None
    if "--each" in argv:
        i = argv.index("--each")
        each = argv[i + 1]
        del argv[i:i + 2]
    out = argv[0] if argv else "/tmp/burger_preview.png"
    with tempfile.TemporaryDirectory() as tmp:
        r = Renderer(tmp)
        outs = [burger(r, b, ns, os.path.join(tmp, f"mix{i}.png")) for i, (b, ns) in enumerate(MIXED)]
        subprocess.run(["convert", *outs, "-gravity", "south", "-background", BG, "+append", out], check=True)
        print(out)
        if each:
            names = sorted((n[:-4] for n in os.listdir(os.path.join(ROOT, "assets", "BunItems"))
                            if n.endswith(".svg") and not n.startswith("BaseBun") and n[:-4] not in TOPS),
                           key=lambda n: (re.sub(r"\d+$", "", n), int(re.sub(r"^\D+", "", n))))
            tiles = [burger(r, "BaseBun1", [n] * 6 + ["0.0"], os.path.join(tmp, f"each_{n}.png"), n)
                     for n in names]
            subprocess.run(["montage", *tiles, "-tile", "9x", "-geometry", "+4+4", "-background", "#ffffff",
                            each], check=True)
            print(each)


if __name__ == "__main__":
    main()
