"""Writes the burger item, bun and category SVGs into assets/. Run: python3 tools/art/bunitems/gen.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
ASSETS = os.environ.get("ZESTORA_ART_OUT") or os.path.join(ROOT, "assets")

import layers  # noqa: E402

# Layers are drawn on a 300-unit canvas and shipped smaller, so a burger is about a third of
# the 720-unit screen high and leaves room for the item grids beside it.
LAYER_SCALE = 260 / 300


# Ordinary layers reach the canvas's side edges (lettuce ends, slices), so they get a margin
# of drawing units on each side; their centre stays the canvas centre.
LAYER_MARGIN = 6


def write(rel, svg):
    if rel.startswith("BunItems/"):
        svg.out = (round(svg.w * LAYER_SCALE), round(svg.h * LAYER_SCALE))
        name = rel.split("/", 1)[1]
        if not (name.startswith("BaseBun") or name in ("0.0", "1.0", "2.0", "3.0")):
            w = svg.w + 2 * LAYER_MARGIN
            svg.view = (-LAYER_MARGIN, 0, w, svg.h)
            # one scale both ways, height rounded up so the width sets it
            svg.out = (round(w * LAYER_SCALE), int(svg.h * LAYER_SCALE) + 1)
    path = os.path.join(ASSETS, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(svg.text())


def main():
    groups = [layers.all_sauces, layers.all_lettuce]
    for name in ("all_cheese", "all_patties", "all_eggs", "all_veggies", "all_bacon", "all_midbuns"):
        if hasattr(layers, name):
            groups.append(getattr(layers, name))
    for g in groups:
        for name, svg in g().items():
            write("BunItems/" + name, svg)
    try:
        import buns
        for name, svg in buns.all_buns().items():
            write("BunItems/" + name, svg)
    except ImportError:
        pass
    import ui
    import tiles
    for rel, svg in list(ui.all_ui().items()) + list(tiles.all_tiles().items()):
        write("UI/" + rel, svg)


if __name__ == "__main__":
    main()
