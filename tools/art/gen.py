#!/usr/bin/env python3
"""Regenerates every game picture: clears the picture folders, then runs the burger-item and
scene generators. Output is deterministic (fixed seeds, ids numbered per picture), so a rerun
reproduces the files byte for byte.

Usage: python3 tools/art/gen.py [--out DIR]    (default: the project's assets/)
Check them afterwards with: python3 tools/art/check/check.py
"""
import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.abspath(os.path.join(HERE, "..", "..", "assets"))
FOLDERS = ["Ads", "BG", "BunItems", "Drinks", "Fries", "Table", "UI"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=ASSETS, help="folder the picture folders are written under")
    out = os.path.abspath(parser.parse_args().out)
    for f in FOLDERS:
        for dp, _, names in os.walk(os.path.join(out, f)):
            for n in names:
                if n.endswith(".svg"):
                    os.remove(os.path.join(dp, n))
    # the generators write under ZESTORA_ART_OUT (lib.ASSETS, bunitems' write)
    env = dict(os.environ, ZESTORA_ART_OUT=out)
    for script in ("bunitems/gen.py", "scene/gen.py"):
        subprocess.run([sys.executable, "-B", os.path.join(HERE, script)], check=True,
                       stdout=subprocess.DEVNULL, env=env)
    count = sum(len([n for n in ns if n.endswith(".svg")])
                for f in FOLDERS for _, _, ns in os.walk(os.path.join(out, f)))
    print(f"{count} pictures written under {out}")


if __name__ == "__main__":
    main()
