#!/usr/bin/env python3
"""Regenerates every game picture: clears the picture folders, then runs the burger-item and
scene generators. Output is deterministic (fixed seeds), so a rerun reproduces the files.

Usage: python3 tools/art/gen.py
Check them afterwards with: python3 tools/art/check/check.py
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.abspath(os.path.join(HERE, "..", "..", "assets"))
FOLDERS = ["Ads", "BG", "BunItems", "Drinks", "Fries", "Table", "UI"]


def main():
    for f in FOLDERS:
        for dp, _, names in os.walk(os.path.join(ASSETS, f)):
            for n in names:
                if n.endswith(".svg"):
                    os.remove(os.path.join(dp, n))
    for script in ("bunitems/gen.py", "scene/gen.py"):
        subprocess.run([sys.executable, "-B", os.path.join(HERE, script)], check=True,
                       stdout=subprocess.DEVNULL)
    count = sum(len([n for n in ns if n.endswith(".svg")])
                for f in FOLDERS for _, _, ns in os.walk(os.path.join(ASSETS, f)))
    print(f"{count} pictures written under {ASSETS}")


if __name__ == "__main__":
    main()
