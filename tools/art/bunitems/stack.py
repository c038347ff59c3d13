"""Stacking preview: base bun, layers 17 units apart, top bun 50 above the last. Needs rsvg-convert + convert."""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
Z = 2  # preview scale


def render(name, tmp):
    out = os.path.join(tmp, name + ".png")
    if not os.path.exists(out):
        subprocess.run(["rsvg-convert", "-z", str(Z), "-o", out,
                        os.path.join(ROOT, "assets", "BunItems", name + ".svg")], check=True)
    return out


def stack(base, layer_names, top, out, tmp):
    sizes = {"base": (300, 90), "layer": (300, 64), "top": (300, 130)}
    last = 27 + 17 * (len(layer_names) - 1)
    H = last + 50 + 65 + 45 + 20  # game units from base centre down/up
    W = 340
    y0 = H - 55  # image y of game y=0
    args = ["convert", "-size", f"{W * Z}x{H * Z}", "xc:#cfe8f5"]

    def put(name, gy, kind):
        w, h = sizes[kind]
        x = (W - w) / 2
        y = y0 - gy - h / 2
        args.extend([render(name, tmp), "-geometry", f"+{int(x * Z)}+{int(y * Z)}", "-composite"])

    put(base, 0, "base")
    for i, n in enumerate(layer_names):
        put(n, 27 + 17 * i, "layer")
    put(top, last + 50, "top")
    args.append(out)
    subprocess.run(args, check=True)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as tmp:
        outs = []
        sets = [
            ("BaseBun1", ["Patty1", "Cheese1", "Lettuce1", "Veggies1", "Sauce1", "Bacon1", "Veggies2", "Egg1", "Sauce2"], "0.0"),
            ("BaseBun2", ["Sauce3", "Lettuce2", "Patty2", "Cheese4", "Veggies3", "Bun2", "Patty3", "Lettuce3", "Veggies5", "Sauce4"], "1.0"),
            ("BaseBun3", ["Patty5", "Veggies9", "Lettuce5", "Veggies4", "Egg4", "Sauce5", "Cheese3", "Veggies7"], "2.0"),
            ("BaseBun4", ["Lettuce4", "Patty6", "Cheese6", "Bacon2", "Veggies6", "Sauce7", "Egg3", "Veggies10", "Lettuce7"], "3.0"),
            ("BaseBun1", ["Patty4", "Sauce6", "Lettuce6", "Cheese2", "Veggies8", "Bacon5", "Patty7", "Egg7", "Cheese5",
                          "Bun3", "Patty8", "Cheese7", "Lettuce8", "Bacon8", "Egg5", "Sauce8"], "2.0"),
        ]
        for i, (b, ls, t) in enumerate(sets):
            o = os.path.join(tmp, f"stack{i}.png")
            stack(b, ls, t, o, tmp)
            outs.append(o)
        out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/burger_preview.png"
        subprocess.run(["convert", *outs, "-gravity", "south", "-background", "#cfe8f5", "+append", out], check=True)
        print(out)
