#!/usr/bin/env python3
"""Writes the level scenes assets/Scenes/Level{id}.json from the layouts below.

Every layout is in world units: the screen is 10.8 wide (x from -5.4 to 5.4) and at least 19.2
tall on a 16:9 phone; the HUD bar covers the top 2 units, so level objects stay between y -9.2
and 7.2 and fit every phone shape. Each level's hint is the one stroke that solves it, written
as anchors joined by straight segments.

    tools/levels/make_level_scenes.py [LEVEL_ID ...]
"""
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "Scenes")

GROUND = "Images/ground_classic"


def box(name, x, y, w, h, rot=0, tag="Ground", sprite=GROUND, trigger=False):
    collider = {"type": "BoxCollider2D", "size": [w, h]}
    if trigger:
        collider["isTrigger"] = True
    obj = {"name": name, "tag": tag, "transform": {"position": [x, y]},
           "components": [collider,
                          {"type": "SpriteRenderer", "sprite": sprite, "size": [w, h]}]}
    if rot:
        obj["transform"]["rotation"] = rot
    return obj


def ground(name, x, y, w, h=0.4, rot=0):
    return box(name, x, y, w, h, rot)


def slab(name, x0, y0, x1, y1, h=0.4):
    """A ground block whose top edge runs from (x0, y0) to (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    angle = math.atan2(y1 - y0, x1 - x0)
    cx = (x0 + x1) / 2 + math.sin(angle) * h / 2
    cy = (y0 + y1) / 2 - math.cos(angle) * h / 2
    return ground(name, round(cx, 3), round(cy, 3), round(length, 3), h,
                  round(math.degrees(angle), 2))


def hazard(name, x, y, w, h=0.4, rot=0, spikes=True):
    return box(name, x, y, w, h, rot, tag="Danger",
               sprite="Images/hazard_spikes" if spikes else "Images/hazard_block")


def goal(x, y):
    return box("Target", x, y, 0.8, 0.8, tag="Finish", sprite="Images/goal_star", trigger=True)


def ball(x, y):
    return {"name": "Ball", "tag": "Player", "transform": {"position": [x, y]},
            "components": [{"type": "Rigidbody2D", "gravityScale": 0, "sleepMode": "StartAsleep"},
                           {"type": "CircleCollider2D", "radius": 0.3},
                           {"type": "SpriteRenderer", "sprite": "Images/ball", "size": [0.6, 0.6]},
                           {"type": "Ball", "winParticlePrefab": "Prefabs/FailBurst"}]}


def crate(name, x, y, size=0.8):
    return {"name": name, "tag": "Ground", "transform": {"position": [x, y]},
            "components": [{"type": "Rigidbody2D", "gravityScale": 0, "sleepMode": "StartAsleep"},
                           {"type": "BoxCollider2D", "size": [size, size]},
                           {"type": "SpriteRenderer", "sprite": "Images/crate",
                            "size": [size, size]}]}


def path(anchors):
    """A spline through the anchors with straight segments (controls at thirds)."""
    points = [list(anchors[0])]
    for (ax, ay), (bx, by) in zip(anchors, anchors[1:]):
        points.append([round(ax + (bx - ax) / 3, 4), round(ay + (by - ay) / 3, 4)])
        points.append([round(ax + 2 * (bx - ax) / 3, 4), round(ay + 2 * (by - ay) / 3, 4)])
        points.append([bx, by])
    return points


def frame():
    """The side walls just off screen and the spikes under everything."""
    return [
        {"name": "WallLeft", "tag": "Ground", "transform": {"position": [-5.6, 0]},
         "components": [{"type": "BoxCollider2D", "size": [0.4, 30]}]},
        {"name": "WallRight", "tag": "Ground", "transform": {"position": [5.6, 0]},
         "components": [{"type": "BoxCollider2D", "size": [0.4, 30]}]},
        hazard("Spikes", 0, -9.35, 10.8, 0.5),
    ]


def scene(objects, hint, crates=()):
    controller = {"type": "GameController", "hitDuration": 0, "endDuration": 0.5,
                  "hintsGroup": ["@Hint"]}
    if crates:
        controller["rigid2Wakeup"] = ["@/Level/%s:Rigidbody2D" % c for c in crates]
    return [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "backgroundColor": "#F4F1E8"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"template": "Prefabs/LevelUI"},
        {"name": "GameController", "components": [controller],
         "children": [{"name": "Hint", "active": False,
                       "components": [{"type": "PathCreator",
                                       "pathInfo": {"points": path(hint)}}]}]},
        {"name": "Painter", "components": [{"type": "QuillarcPainter"}]},
        {"name": "Level", "children": frame() + objects},
    ]


LEVELS = {}


def level(level_id):
    def register(fn):
        LEVELS[level_id] = fn
        return fn
    return register


# --- Tutorial -----------------------------------------------------------------------------

@level(102)
def bridge():
    # A gentle slope, a gap over the spikes, the goal across it.
    return scene([
        ball(-4.6, 1.75),
        slab("LeftLedge", -5.4, 1.7, -1.4, 1.2),
        slab("RightLedge", 1.4, 1.0, 5.4, 0.8),
        goal(4.4, 1.35),
    ], [(-2.2, 1.45), (2.2, 1.15)])


@level(103)
def wall():
    # The ball comes down fast and jumps the pit; a wall on the pit's far side stops it.
    return scene([
        ball(-4.9, 4.2),
        slab("Slope", -5.4, 4.0, -2.0, 1.0),
        slab("Run", -2.0, 1.0, 0.0, 0.8),
        ground("PitFloor", 0.9, -0.9, 1.8, 0.4),
        ground("PitRight", 1.95, -0.1, 0.3, 2.0),
        slab("Far", 2.1, 0.9, 5.4, 0.2),
        goal(0.75, -0.3),
    ], [(1.68, -0.55), (1.68, 2.6)])


@level(104)
def push():
    # The ball rests on a flat shelf; a falling line knocks it over the edge.
    return scene([
        ball(-2.4, 2.5),
        ground("Shelf", -3.6, 2.0, 3.6, 0.4),
        slab("Chute", -1.2, 0.2, 3.6, -2.2),
        ground("Landing", 4.5, -2.5, 1.8, 0.4),
        goal(4.5, -1.9),
    ], [(-4.8, 5.0), (-2.7, 3.2)])


@level(105)
def ink_limit():
    # A short bridge; the ink only just reaches across.
    return scene([
        ball(-4.6, 0.75),
        slab("LeftLedge", -5.4, 0.7, -0.8, 0.2),
        slab("RightLedge", 0.8, 0.0, 5.4, -0.3),
        goal(4.2, 0.25),
    ], [(-1.3, 0.45), (1.3, 0.2)])


def write(level_id):
    doc = LEVELS[level_id]()
    with open(os.path.join(SCENES, "Level%d.json" % level_id), "w") as out:
        json.dump(doc, out, indent=1)
        out.write("\n")


def main(args):
    ids = [int(a) for a in args] or sorted(LEVELS)
    for level_id in ids:
        write(level_id)
    print("wrote", ", ".join("Level%d" % i for i in ids))


if __name__ == "__main__":
    main(sys.argv[1:])
