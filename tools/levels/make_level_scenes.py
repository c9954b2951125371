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
    """A ground block whose top edge runs from (x0, y0) to (x1, y1), kept on the screen."""
    slope = (y1 - y0) / (x1 - x0)
    inset = h * abs(math.sin(math.atan(slope))) + 0.01
    if x0 <= -5.4:
        x0, y0 = x0 + inset, y0 + slope * inset
    if x1 >= 5.4:
        x1, y1 = x1 - inset, y1 - slope * inset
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
    # The goal star with its idle bob and its win flare (Prefabs/Target).
    return {"template": "Prefabs/Target", "name": "Target", "transform": {"position": [x, y]}}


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


def tip_canvas(y):
    """The level's title tip, filled from its configuration entry."""
    return {"name": "Canvas",
            "components": [{"type": "Canvas", "renderMode": "ScreenSpaceCamera",
                            "planeDistance": 5, "sortingOrder": 5},
                           {"type": "CanvasScaler"}],
            "children": [{"name": "TipText", "rect": {"anchoredPosition": [0, y],
                                                       "size": [960, 180]},
                          "components": [{"type": "Text", "text": "", "fontSize": 50,
                                          "alignment": "MiddleCenter", "color": "#2F3E46",
                                          "horizontalOverflow": "Wrap",
                                          "verticalOverflow": "Overflow",
                                          "raycastTarget": False}]}]}


def magnifier():
    """The magnifier shown above the finger while a line is drawn."""
    return {"name": "Magnifier", "transform": {"position": [0, 6]},
            "components": [{"type": "MagnifyGlass", "magnifyCamera": "@Camera:Camera",
                            "magnifyBorders": "@Border", "parent": "@"}],
            "children": [
                {"name": "Camera", "active": False, "transform": {"position": [0, 0, -10]},
                 "components": [{"type": "Camera", "depth": 1,
                                 "backgroundColor": "#F4F1E8"}]},
                {"name": "Border", "active": False,
                 "components": [{"type": "SpriteRenderer", "sprite": "Images/magnify_frame",
                                 "size": [2.6, 2.6], "sortingOrder": 80}]}]}


def scene(objects, hint, crates=(), tip_y=-600, dy=0):
    """A level scene; dy moves the whole layout and its hint up or down."""
    for obj in objects:
        pos = obj["transform"]["position"]
        pos[1] = round(pos[1] + dy, 3)
    hint = [(x, round(y + dy, 3)) for x, y in hint]
    controller = {"type": "GameController", "hitDuration": 0, "endDuration": 0.5,
                  "hintsGroup": ["@Hint"]}
    if crates:
        controller["rigid2Wakeup"] = ["@/Level/%s:Rigidbody2D" % c for c in crates]
    return [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "backgroundColor": "#F4F1E8"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"template": "Prefabs/LevelUI"},
        tip_canvas(tip_y),
        {"name": "GameController", "components": [controller],
         "children": [{"name": "Hint", "active": False,
                       "components": [{"type": "PathCreator",
                                       "pathInfo": {"points": path(hint)}}]}]},
        {"name": "Painter", "components": [{"type": "QuillarcPainter"}]},
        {"name": "PathPlacer",
         "components": [{"type": "PathPlacer", "spacing": 0.2, "resolution": 2}]},
        {"name": "Level", "children": frame() + objects},
        magnifier(),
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
    # The ball comes down fast and jumps the pit onto the spikes; a wall on the pit's far side
    # stops it.
    return scene([
        ball(-4.9, 5.15),
        slab("Slope", -5.4, 5.0, -2.0, 1.2),
        slab("Run", -2.0, 1.2, 0.0, 1.0),
        ground("PitFloor", 0.6, -0.7, 1.2, 0.4),
        ground("PitRight", 1.35, -0.6, 0.3, 1.8),
        hazard("Far", 3.45, 0.0, 3.9, 0.4),
        goal(0.5, -0.1),
    ], [(1.1, -0.4), (1.1, 2.7)])


@level(104)
def push():
    # Left alone the ball creeps back into the spike; a line slid down the slope pushes it the
    # other way, over the edge.
    return scene([
        ball(-0.55, 1.93),
        slab("Slope", -5.4, 5.0, -1.6, 1.6),
        slab("Shelf", -1.6, 1.6, 0.0, 1.63),
        hazard("Spike", -1.35, 1.455, 0.5, 0.3),
        slab("Chute", -0.2, 0.8, 3.6, -1.6),
        ground("Landing", 4.5, -1.9, 1.8, 0.4),
        goal(4.5, -1.3),
    ], [(-5.1, 5.03), (-2.602, 2.793)])


@level(105)
def ink_limit():
    # A short bridge; the ink only just reaches across.
    return scene([
        ball(-4.6, 0.75),
        slab("LeftLedge", -5.4, 0.7, -0.8, 0.2),
        slab("RightLedge", 0.8, 0.0, 5.4, -0.3),
        goal(4.2, 0.25),
    ], [(-1.3, 0.45), (1.3, 0.2)])


@level(101)
def ramp():
    # The ball drops onto a ramp that leans on a peg and reaches the landing.
    return scene([
        ball(-3, 5),
        ground("Peg", -3.8, 0.9, 0.6),
        ground("Landing", 3.2, -2.0, 4.4),
        goal(4.4, -1.4),
    ], [(-4.4, 1.8), (1.6, -1.3)])


# --- Chapter 1 ----------------------------------------------------------------------------

@level(1)
def ramp_over_hazard():
    # A longer ramp that must clear a hazard on the way down; three lines at most.
    return scene([
        ball(-3.5, 5.5),
        ground("Peg", -4.2, 1.6, 0.6),
        hazard("Hazard", 0.2, -3.2, 1.6),
        ground("Landing", 3.6, -3.2, 3.6),
        goal(4.7, -2.6),
    ], [(-4.9, 2.95), (3.0, -2.75)])


@level(2)
def stairs():
    # Down a step that is too far to jump: a steep bridge between the two ledges.
    return scene([
        ball(-4.6, 4.9),
        slab("Upper", -5.4, 4.8, -2.4, 3.9),
        slab("Lower", 0.4, 1.6, 5.4, 1.3),
        goal(4.6, 1.85),
    ], [(-2.45, 4.14), (1.4, 1.56)])


@level(3)
def arch():
    # A spiked block at the foot of the slope: a bridge that leaves the slope and clears it.
    return scene([
        ball(-4.8, 4.5),
        slab("Slope", -5.4, 4.1, -2.5, 0.4),
        slab("Floor", -2.5, 0.4, 5.4, 0.2),
        hazard("Bump", -1.4, 0.6, 1.6, 0.5),
        goal(4.6, 0.7),
    ], [(-3.4, 1.7), (-1.4, 1.3), (0.8, 0.55)])


@level(4)
def redirect():
    # The ball falls from the sky; a ramp on two pegs sends it back to the left.
    return scene([
        ball(2.8, 5.5),
        ground("Peg", 4.0, 2.4, 0.6),
        slab("Landing", -5.4, -2.2, -1.8, -2.5),
        goal(-4.6, -1.8),
    ], [(3.85, 2.93), (-3.002, -2.068)])


@level(5)
def broken_slope():
    # A hole in the middle of a fast slope.
    return scene([
        ball(-4.9, 5.6),
        slab("SlopeTop", -5.4, 5.4, -1.6, 2.6),
        slab("SlopeBottom", 0.6, 1.2, 5.4, 0.4),
        goal(4.5, 0.95),
    ], [(-2.1, 3.12), (1.1, 1.28)], dy=-0.8)


@level(6)
def tunnel():
    # A hazard bar hangs over the gap: the bridge has to stay low and flat.
    return scene([
        ball(-4.7, 2.15),
        slab("LeftLedge", -5.4, 2.1, -1.6, 1.4),
        slab("RightLedge", 1.6, 1.1, 5.4, 0.9),
        hazard("Bar", 0.0, 2.6, 3.6, 0.4, spikes=False),
        goal(4.6, 1.35),
    ], [(-2.2, 1.7), (2.2, 1.25)])


@level(7)
def two_gaps():
    # Two gaps and a pillar between them: one line across all three.
    return scene([
        ball(-4.8, 2.65),
        slab("LeftLedge", -5.4, 2.4, -2.6, 1.93),
        ground("Pillar", 0.0, 0.0, 0.8, 3.4),
        slab("RightLedge", 2.6, 1.47, 5.4, 1.1),
        goal(4.7, 1.5),
    ], [(-2.8, 2.14), (3.0, 1.625)])


@level(8)
def u_turn():
    # The ball rolls off the end of its ledge; a ramp underneath brings it back to the left.
    return scene([
        ball(-4.8, 3.85),
        slab("Ledge", -5.4, 3.6, -0.2, 3.0),
        ground("Peg", 2.2, 1.4, 0.3),
        ground("Lower", -3.6, -1.2, 3.6),
        goal(-4.6, -0.4),
    ], [(2.2, 1.95), (-2.4, -0.8)])


@level(9)
def uphill():
    # The landing sits higher than the run at the foot of the slope: a bridge that climbs,
    # from a peg just below the end of the run.
    return scene([
        ball(-4.9, 6.2),
        slab("Slope", -5.4, 6.0, -2.2, 1.2),
        slab("Run", -2.2, 1.2, -0.8, 1.1),
        ground("Peg", -0.45, 0.6, 0.4),
        slab("Goal ledge", 1.6, 1.4, 5.4, 1.4),
        goal(4.4, 1.85),
    ], [(-0.89, 0.915), (2.1, 1.69)], dy=-0.8)


@level(10)
def narrow_ink():
    # A gap under a hazard block; the ink only just reaches.
    return scene([
        ball(-4.6, 0.85),
        slab("LeftLedge", -5.4, 0.8, -1.1, 0.3),
        slab("RightLedge", 1.1, 0.1, 5.4, -0.2),
        hazard("Block", 0.0, 1.25, 1.2, 0.4, spikes=False),
        goal(4.2, 0.35),
    ], [(-1.6, 0.55), (1.6, 0.3)])


@level(11)
def zigzag():
    # From the sky to the left on a drawn ramp, then back to the right on a fixed slope.
    return scene([
        ball(0.2, 5.5),
        ground("Peg", 4.3, 3.2, 0.6),
        hazard("Spikes", -0.6, 0.3, 2.8, 0.4),
        slab("Return", -5.4, -0.6, 2.2, -3.2),
        ground("Landing", 3.8, -3.4, 2.6),
        goal(4.6, -2.8),
    ], [(4.423, 3.765), (-3.6, 0.09)])


@level(12)
def wide_pit_wall():
    # A steeper run, a narrow pit and spikes behind it: the wall must be tall.
    return scene([
        ball(-5.0, 6.0),
        slab("Slope", -5.4, 5.8, -2.4, 1.6),
        slab("Run", -2.4, 1.6, -0.6, 1.4),
        ground("PitFloor", 0.15, -0.6, 1.5, 0.4),
        ground("PitRight", 1.05, 0.0, 0.3, 1.8),
        hazard("Far", 3.3, 0.4, 4.2, 0.4),
        goal(0.15, -0.05),
    ], [(0.78, -0.25), (0.78, 3.6)], dy=-0.8)


@level(13)
def one_line_bridge():
    # One line only: a long bridge that also has to clear a spiked lip on the far side.
    return scene([
        ball(-4.8, 3.0),
        slab("LeftLedge", -5.4, 2.8, -2.2, 2.0),
        hazard("Lip", 2.5, 1.45, 0.6, 0.3),
        slab("RightLedge", 2.2, 1.3, 5.4, 1.0),
        goal(4.6, 1.5),
    ], [(-2.7, 2.29), (1.6, 2.14), (3.6, 1.47)])


@level(14)
def under_the_bar():
    # The ball drops onto the spikes' column; the ramp runs to the right under a hazard bar.
    return scene([
        ball(-3.2, 5.5),
        ground("Peg", -4.0, 3.6, 0.3),
        hazard("Column", -3.2, -3.0, 0.8, 5.0, spikes=False),
        hazard("Bar", 0.8, 3.4, 2.6, 0.4, spikes=False),
        ground("Landing", 3.6, -0.4, 3.6),
        goal(4.7, 0.2),
    ], [(-4.0, 4.09), (2.4, 0.09)])


@level(15)
def uphill_ink():
    # A climbing bridge with only a little ink.
    return scene([
        ball(-5.0, 5.3),
        slab("Slope", -5.4, 5.0, -1.4, 0.8),
        slab("High", 1.4, 1.5, 5.4, 1.5),
        goal(4.6, 1.95),
    ], [(-2.1, 1.761), (2.1, 1.954)])


@level(16)
def bent_ramp():
    # A ramp with a bend: steep first, then flat over a hazard to the goal.
    return scene([
        ball(-4.0, 5.5),
        ground("Peg", -4.6, 3.2, 0.3),
        ground("Post", 0.0, 0.2, 0.6),
        hazard("Block", 2.0, -0.6, 1.6, 0.8, spikes=False),
        ground("Landing", 4.4, -0.08, 2.0),
        goal(4.8, 0.5),
    ], [(-4.6, 3.69), (-0.3, 0.59), (3.8, 0.29)])


@level(17)
def corridor():
    # Spikes above and below: a bridge threaded between them.
    return scene([
        ball(-4.8, 1.55),
        slab("LeftLedge", -5.4, 1.4, -2.0, 0.8),
        hazard("Ceiling", 0.0, 2.0, 3.2, 0.4),
        hazard("Teeth", 0.0, -0.6, 2.6, 0.4),
        slab("RightLedge", 2.0, 0.5, 5.4, 0.2),
        goal(4.6, 0.75),
    ], [(-2.5, 1.06), (2.5, 0.64)])


@level(18)
def shaft():
    # The ball falls down a shaft onto spikes; a deflector inside sends it out of the side.
    return scene([
        ball(-4.6, 4.15),
        slab("Ledge", -5.4, 4.0, -2.2, 3.4),
        ground("ShaftLeft", -2.2, 0.8, 0.4, 4.8),
        ground("ShaftRight", 0.6, 2.4, 0.4, 3.2),
        ground("Peg", -1.7, -0.15, 0.4, 0.3),
        hazard("Bottom", -0.8, -2.2, 2.4, 0.4),
        ground("Outlet", 3.2, -0.9, 4.4),
        goal(4.6, -0.3),
    ], [(-1.9, 0.24), (2.0, -0.51)])


@level(19)
def precision_drop():
    # A small pad between spikes, far below: a short steep ramp has to land the ball on it.
    return scene([
        ball(-2.0, 5.5),
        ground("Peg", -2.6, 2.0, 0.3),
        hazard("SpikesLeft", -2.2, -1.0, 2.4, 0.4),
        ground("Pad", 0.4, -1.0, 1.0),
        hazard("SpikesRight", 2.6, -1.0, 3.2, 0.4),
        goal(0.3, -0.4),
    ], [(-2.6, 2.8), (0.303, -0.76)])


@level(20)
def finale():
    # One line: from the sky down a long ramp, under a bar and over the spikes to the far side.
    return scene([
        ball(-4.3, 5.5),
        ground("Peg", -4.8, 3.8, 0.3),
        hazard("Bar", -0.6, 3.6, 2.4, 0.4, spikes=False),
        hazard("Pit", 1.6, -1.6, 2.4, 0.4),
        ground("Landing", 4.4, -0.9, 2.0),
        goal(4.8, -0.3),
    ], [(-4.8, 4.28), (3.8, -0.49)])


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
