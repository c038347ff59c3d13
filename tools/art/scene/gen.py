"""Regenerate the scene, dressing and button pictures: python3 tools/art/scene/gen.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import food  # noqa: E402

MODULES = [food]
for name in ("tables", "backgrounds", "ui", "title", "ads", "album"):
    try:
        MODULES.append(__import__(name))
    except ModuleNotFoundError as e:
        if e.name != name:
            raise

for m in MODULES:
    m.build()
print("ok")
