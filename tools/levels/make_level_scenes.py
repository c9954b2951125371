#!/usr/bin/env python3
"""Writes the level scenes assets/Scenes/Level{id}.json from the chapters' layouts.

Every layout is in world units: the screen is 10.8 wide (x from -5.4 to 5.4) and at least 19.2
tall on a 16:9 phone; the HUD bar covers the top 2 units, so level objects stay between y -9.2
and 7.2 and fit every phone shape. Each level's hint is the one stroke that solves it, written
as anchors joined by straight segments.

    tools/levels/make_level_scenes.py [LEVEL_ID ...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# Each chapter registers its levels.
import chapter1_levels  # noqa: E402,F401
import chapter2_levels  # noqa: E402,F401
import chapter3_levels  # noqa: E402,F401
import chapter4_levels  # noqa: E402,F401
import chapter5_levels  # noqa: E402,F401
import chapter6_levels  # noqa: E402,F401
import chapter7_levels  # noqa: E402,F401
import chapter8_levels  # noqa: E402,F401
import stickman_levels  # noqa: E402,F401
from level_parts import LEVELS, write_scenes  # noqa: E402


def main(args):
    write_scenes(args, LEVELS)


if __name__ == "__main__":
    main(sys.argv[1:])
