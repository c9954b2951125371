#!/usr/bin/env python3
"""Writes the drawing-challenge level scenes assets/Scenes/Level{id}.json from the layouts below.

The four drawing challenges of the catalogue each hold ten levels in two chapters of five:
Bridge Builder (1001-1010), Ink Saver (1101-1110), One Line (1201-1210) and Gravity
(1301-1310). Layouts use the world units and helpers of level_parts.py; each level's hint
is the one stroke that solves it, and it must still win when drawn slowly or quickly and a
tenth of a unit off.

    tools/levels/make_challenge_scenes.py [LEVEL_ID ...]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_parts import (ball, box, crate, goal, ground, hazard,  # noqa: E402
                         registry, scene, slab, theme_observers, write_scenes)
from chapter2_levels import scrolling  # noqa: E402

# The challenge levels are written apart from the play list's.
LEVELS, level = registry()


# --- Bridge Builder: bridges across gaps ------------------------------------------------------

def gap_bridge(left_end, left_y, right_start, right_y, drop=0.5, bar=None, lip=None, dy=0):
    """A ledge on each side of a gap over the spikes; the bridge spans it a little above."""
    objects = [
        ball(-4.7, left_y + drop + 0.15),
        slab("LeftLedge", -5.4, left_y + drop, left_end, left_y),
        slab("RightLedge", right_start, right_y, 5.4, right_y - 0.3),
        goal(4.5, right_y + 0.15),
    ]
    if bar:
        objects.append(hazard("Bar", bar[0], bar[1], bar[2], 0.4, spikes=False))
    if lip:
        objects.append(hazard("Lip", lip[0], lip[1], 0.6, 0.3))
    # The bridge starts just above the ledge, a little before its end, so that it lies nearly
    # flush with it once it settles.
    x0 = left_end - 0.4
    surface = left_y + drop * 0.4 / (left_end + 5.4)
    hint = [(x0, round(surface + 0.2, 3)), (right_start + 0.5, right_y + 0.2)]
    return scene(objects, hint, dy=dy)


@level(1001)
def first_span():
    # A wide, level gap: the first bridge.
    return gap_bridge(-1.8, 0.8, 1.8, 0.6, drop=1.2)


@level(1002)
def down_span():
    # The far side sits lower: the bridge leans down.
    return gap_bridge(-1.6, 1.5, 1.4, 0.8, drop=0.6)


@level(1003)
def low_span():
    # A bar over the gap keeps the bridge low.
    return gap_bridge(-1.4, 1.2, 1.4, 0.9, bar=(0.0, 2.25, 3.0))


@level(1004)
def long_span():
    # The widest gap of the chapter.
    return gap_bridge(-2.6, 0.0, 2.4, -0.3, drop=0.7, dy=-0.5)


@level(1005)
def high_span():
    # Up where the gap is narrow but the fall is long.
    return gap_bridge(-1.0, 3.4, 1.2, 3.1, drop=0.4)


def bridge_with_pillar(pillar_x, pillar_top, left_end, right_start, left_y, right_y):
    """Two gaps and a pillar between them: one bridge across all three."""
    return scene([
        ball(-4.8, left_y + 0.6),
        slab("LeftLedge", -5.4, left_y + 0.45, left_end, left_y),
        ground("Pillar", pillar_x, pillar_top - 1.7, 0.8, 3.4),
        slab("RightLedge", right_start, right_y, 5.4, right_y - 0.35),
        goal(4.6, right_y + 0.1),
    ], [(left_end - 0.4, left_y + 0.15), (right_start + 0.6, right_y + 0.15)])


@level(1006)
def pillar_span():
    return bridge_with_pillar(0.6, 1.2, -2.2, 3.0, 1.6, 1.2)


@level(1007)
def down_step_span():
    # A step down too far to jump: a steep bridge between the two ledges.
    return scene([
        ball(-4.6, 5.1),
        slab("Upper", -5.4, 5.0, -2.2, 4.2),
        slab("Lower", 0.6, 2.4, 5.4, 2.1),
        goal(4.6, 2.65),
    ], [(-3.0, 4.6), (-2.2, 4.42), (1.1, 2.6)])


@level(1008)
def deep_span():
    # Low down, a bar hanging over the middle of a wide gap.
    return gap_bridge(-2.2, -1.2, 1.8, -1.5, drop=0.6, bar=(0.0, -0.2, 2.0))


@level(1009)
def guarded_span():
    # A spiked lip guards the far ledge: the bridge ends beyond it.
    return scene([
        ball(-4.8, 2.2),
        slab("LeftLedge", -5.4, 2.0, -1.8, 1.3),
        hazard("Lip", 1.9, 0.85, 0.6, 0.3),
        slab("RightLedge", 1.6, 0.7, 5.4, 0.4),
        goal(4.6, 0.9),
    ], [(-2.3, 1.5), (1.4, 1.6), (3.0, 0.8)])


@level(1010)
def threaded_span():
    # Spikes above and below: the bridge threads between them.
    return scene([
        ball(-4.8, 0.55),
        slab("LeftLedge", -5.4, 0.4, -2.2, -0.2),
        hazard("Ceiling", 0.0, 1.1, 3.6, 0.4),
        hazard("Teeth", 0.0, -1.6, 3.0, 0.4),
        slab("RightLedge", 2.2, -0.5, 5.4, -0.8),
        goal(4.6, -0.25),
    ], [(-2.7, 0.02), (2.7, -0.4)])


# --- Ink Saver: short lines where they count ------------------------------------------------

@level(1101)
def short_gap():
    # A narrow gap: a short bridge is all it takes.
    return gap_bridge(-0.9, 0.6, 0.7, 0.3)


@level(1102)
def short_gap_under_block():
    # A narrow gap under a hazard block: the bridge stays short and low.
    return gap_bridge(-1.0, -0.6, 0.9, -0.9, bar=(0.0, 0.55, 1.4))


@level(1103)
def tiny_pad():
    # A small pad between spikes far below: a short steep ramp lands the ball on it.
    return scene([
        ball(1.6, 5.5),
        ground("Peg", 2.2, 1.6, 0.3),
        hazard("SpikesLeft", -2.8, -1.4, 3.6, 0.4),
        ground("Pad", -0.4, -1.4, 1.0),
        hazard("SpikesRight", 2.6, -1.4, 3.4, 0.4),
        goal(-0.3, -0.8),
    ], [(2.25, 2.3), (-0.05, -1.0)])


@level(1104)
def short_step():
    # A short drop to a ledge that a jump cannot reach.
    return gap_bridge(-1.2, 2.4, 0.6, 1.9, drop=1.0)


@level(1105)
def short_gap_deep():
    # Deep down, a short gap under a low block.
    return gap_bridge(-0.6, -2.0, 1.0, -2.2, bar=(0.2, -0.95, 1.2))


@level(1106)
def short_gap_high():
    # High up and narrow, with a bar just over it.
    return gap_bridge(-0.4, 3.8, 1.2, 3.5, bar=(0.4, 4.95, 1.8))


@level(1107)
def pad_on_the_left():
    # A pad on the left between spikes: the ramp sends the ball back across.
    return scene([
        ball(3.0, 5.5),
        ground("Peg", 3.8, 2.0, 0.3),
        hazard("SpikesRight", 2.4, -2.0, 5.6, 0.4),
        ground("Pad", -1.2, -2.0, 1.2),
        hazard("SpikesLeft", -3.6, -2.0, 3.6, 0.4),
        goal(-1.3, -1.4),
    ], [(3.8, 2.55), (-0.8, -1.6)])


@level(1108)
def short_gap_low():
    # Down by the spikes, a short gap between two slabs.
    return gap_bridge(-0.2, -3.4, 1.4, -3.7, drop=0.8)


@level(1109)
def short_ramp_to_ledge():
    # The ball falls past a peg; a short ramp from it reaches the ledge.
    return scene([
        ball(-1.6, 5.5),
        ground("Peg", -2.3, 1.6, 0.6),
        hazard("Pit", 0.6, -2.6, 2.8, 0.4),
        ground("Landing", 3.4, -1.0, 3.6),
        goal(4.4, -0.4),
    ], [(-2.4, 2.25), (2.1, -0.7)])


@level(1110)
def twin_gaps():
    # Two short gaps round a pillar: one short line across both.
    return bridge_with_pillar(-0.2, 0.6, -1.4, 1.0, 0.9, 0.6)


# --- One Line: one long stroke from the sky -----------------------------------------------

def over_peg(peg, end, clearance=0.3):
    """Where a ramp from a peg (x, y, width; 0.4 high) towards end starts: over the peg's
    middle and high enough that a stroke a tenth off still clears the peg's downhill corner."""
    x, y, w = peg
    top = y + 0.2
    start_y = top + clearance + 0.1
    for _ in range(3):
        slope = abs(start_y - end[1]) / max(abs(end[0] - x), 0.1)
        start_y = top + clearance + 0.1 + slope * w / 2
    return (x, round(start_y, 3))


def sky_ramp(ball_x, peg, landing, goal_at, hint, hazards=(), dy=0):
    """The ball falls from the sky onto a ramp that leans on a peg and reaches the landing; the
    hint's first point is worked out from the peg."""
    objects = [ball(ball_x, 5.5), ground("Peg", peg[0], peg[1], peg[2])]
    objects += [hazard(*h) for h in hazards]
    hint = [over_peg(peg, hint[1])] + list(hint[1:])
    objects += [ground("Landing", landing[0], landing[1], landing[2]), goal(*goal_at)]
    return scene(objects, hint, dy=dy)


@level(1201)
def long_ramp():
    # Down from the sky to a landing on the far right.
    return sky_ramp(-3.2, (-4.0, 1.2, 0.6), (3.4, -2.6, 4.0), (4.5, -2.0),
                    [(-4.5, 2.1), (2.1, -2.2)])


@level(1202)
def ramp_over_spikes():
    # The ramp has to clear a spiked block on the way down.
    return sky_ramp(-3.8, (-4.5, 2.4, 0.6), (3.8, -2.4, 3.2), (4.7, -1.8),
                    [(-5.0, 3.5), (2.9, -1.85)], hazards=[("Block", 0.0, -3.4, 2.0, 0.4)])


@level(1203)
def ramp_to_the_left():
    # The ball falls on the right; the ramp runs left to the landing.
    return sky_ramp(3.4, (4.2, 1.8, 0.6), (-3.6, -2.2, 3.6), (-4.6, -1.6),
                    [(4.7, 2.8), (-2.0, -1.8)])


@level(1204)
def ramp_under_a_bar():
    # A bar hangs over the middle: the ramp passes under it.
    return sky_ramp(-3.0, (-3.8, 3.4, 0.3), (3.8, -0.8, 3.2), (4.7, -0.2),
                    [(-3.8, 3.8), (2.6, -0.4)], hazards=[("Bar", 0.6, 3.0, 2.4, 0.4, 0, False)])


@level(1205)
def long_ramp_over_pit():
    # One long ramp over a spiked pit to the far side.
    return sky_ramp(-4.0, (-4.7, 3.4, 0.6), (4.4, -1.3, 2.0), (4.8, -0.7),
                    [(-4.8, 3.75), (3.8, -1.02)], hazards=[("Pit", 1.4, -2.0, 2.6, 0.4)])


@level(1206)
def ramp_past_column():
    # A hazard column right under the ball: the ramp carries it away to the right.
    return sky_ramp(-2.8, (-3.6, 3.0, 0.3), (3.7, -1.0, 3.4), (4.7, -0.4),
                    [(-3.6, 3.4), (2.4, -0.6)], hazards=[("Column", -2.8, -3.6, 0.8, 4.6, 0, False)])


@level(1207)
def u_turn_ramp():
    # The ball rolls off its ledge; a ramp below brings it back to the left.
    return scene([
        ball(-4.8, 4.35),
        slab("Ledge", -5.4, 4.1, -0.6, 3.5),
        ground("Peg", 1.8, 1.8, 0.3),
        ground("Lower", -3.4, -0.8, 3.8),
        goal(-4.6, 0.0),
    ], [over_peg((1.8, 1.8, 0.3), (-2.6, -0.4)), (-2.6, -0.4)])


@level(1208)
def zigzag_ramp():
    # From the sky to the left on a drawn ramp, then back to the right on a fixed slope.
    return scene([
        ball(0.6, 5.5),
        ground("Peg", 4.4, 3.6, 0.6),
        hazard("Spikes", -0.2, 0.7, 2.8, 0.4),
        slab("Return", -5.4, -0.2, 2.6, -2.8),
        ground("Landing", 4.1, -3.0, 2.4),
        goal(4.7, -2.4),
    ], [over_peg((4.4, 3.6, 0.6), (-3.4, 0.4)), (-3.4, 0.4)])


@level(1209)
def bent_ramp_over_block():
    # A ramp with a bend: steep first, then flat over a hazard block to the goal.
    return scene([
        ball(-3.6, 5.5),
        ground("Peg", -4.2, 3.0, 0.3),
        ground("Post", 0.4, 0.0, 0.6),
        hazard("Block", 2.3, -0.8, 1.4, 0.8, spikes=False),
        ground("Landing", 4.5, -0.28, 1.8),
        goal(4.8, 0.3),
    ], [over_peg((-4.2, 3.0, 0.3), (0.1, 0.45)), (0.1, 0.45), (4.0, 0.12)])


@level(1210)
def redirect_ramp():
    # The ball falls on the right; a ramp on a peg sends it back to the left.
    return sky_ramp(2.4, (3.6, 2.8, 0.6), (-3.7, -2.8, 3.4), (-4.6, -2.2),
                    [(3.45, 3.15), (-2.9, -2.55)])


# --- Gravity: falls, jumps and drops to tame ----------------------------------------------

def pit_wall(run_y, pit_x, far, wall_top, dy=0):
    """The ball comes down fast and jumps the pit onto the spikes; a wall on the pit's far side
    stops it and it drops onto the goal."""
    return scene([
        ball(-4.9, run_y + 3.95),
        slab("Slope", -5.4, run_y + 3.8, -2.0, run_y),
        slab("Run", -2.0, run_y, pit_x - 0.6, run_y - 0.2),
        ground("PitFloor", pit_x, run_y - 1.9, 1.2, 0.4),
        ground("PitRight", pit_x + 0.75, run_y - 1.8, 0.3, 1.8),
        hazard("Far", far, run_y - 1.2, 2 * (5.4 - far), 0.4),
        goal(pit_x - 0.1, run_y - 1.3),
    ], [(pit_x + 0.5, run_y - 1.6), (pit_x + 0.5, run_y + wall_top)], dy=dy)


@level(1301)
def first_wall():
    return pit_wall(1.6, 1.0, 3.6, 1.4)


def shaft(ledge_y, left, right, peg, outlet_y, hint):
    """The ball falls down a shaft onto spikes; a deflector inside sends it out of the side."""
    return scene([
        ball(-4.6, ledge_y + 0.15),
        slab("Ledge", -5.4, ledge_y, left, ledge_y - 0.6),
        ground("ShaftLeft", left, ledge_y - 3.2, 0.4, 4.8),
        ground("ShaftRight", right, ledge_y - 1.6, 0.4, 3.2),
        ground("Peg", left + 0.5, ledge_y - 4.15, 0.4, 0.3),
        hazard("Bottom", (left + right) / 2, ledge_y - 6.2, right - left + 0.4, 0.4),
        ground("Outlet", 3.4, outlet_y, 4.0),
        goal(4.6, outlet_y + 0.6),
    ], hint)


@level(1302)
def deflector():
    return shaft(4.6, -2.4, 0.4, None, 0.0, [(-2.0, 0.95), (1.8, 0.3)])


def push(ball_at, slope, shelf_y, spike_x, chute, landing, hint):
    """Left alone the ball creeps back into a spike; a line slid down the slope pushes it over
    the edge the other way."""
    return scene([
        ball(*ball_at),
        slab("Slope", -5.4, slope[0], slope[1], shelf_y),
        slab("Shelf", slope[1], shelf_y, ball_at[0] + 0.55, shelf_y + 0.03),
        hazard("Spike", spike_x, shelf_y - 0.145, 0.5, 0.3),
        slab("Chute", chute[0], chute[1], chute[2], chute[3]),
        ground("Landing", landing[0], landing[1], 1.8, 0.4),
        goal(landing[0], landing[1] + 0.6),
    ], hint)


@level(1303)
def long_fall():
    # From high above a low peg the ball falls far; the ramp takes it down to the left, over a
    # spiked floor.
    return sky_ramp(0.6, (1.2, 0.4, 0.6), (-3.9, -3.8, 3.0), (-4.7, -3.2),
                    [(1.2, 0.8), (-2.9, -3.5)], hazards=[("Floor", -0.6, -4.4, 2.4, 0.4)])


@level(1304)
def catch_and_return():
    # The ball falls on the right; a ramp on a peg sends it back to the landing on the left.
    return sky_ramp(2.0, (3.3, 1.6, 0.6), (-3.6, -3.2, 3.6), (-4.6, -2.6),
                    [(3.3, 2.0), (-2.7, -2.9)])


@level(1305)
def tall_wall():
    # A steeper, higher run: the wall has to be taller.
    return pit_wall(2.4, 0.4, 3.5, 2.2, dy=-0.4)


@level(1306)
def low_shaft():
    return shaft(3.6, -3.0, -0.2, None, -1.2, [(-2.45, -0.05), (1.7, -0.85)])


@level(1307)
def long_push():
    return push((0.45, 1.93), (4.8, -1.2), 1.6, -0.95, (0.6, 0.8, 4.0, -1.4),
                (4.4, -1.9), [(-5.1, 4.78), (-2.7, 2.95)])


@level(1308)
def drop_under_ledge():
    # The ball rolls off its ledge; a ramp underneath turns it back to the left.
    return scene([
        ball(-4.8, 2.85),
        slab("Ledge", -5.4, 2.6, 0.2, 2.0),
        ground("Peg", 2.6, 0.4, 0.3),
        ground("Lower", -3.4, -2.4, 3.8),
        goal(-4.6, -1.8),
    ], [over_peg((2.6, 0.4, 0.3), (-2.2, -2.0)), (-2.2, -2.0)])


@level(1309)
def fall_to_the_right():
    # Off a high ledge on the left, down a ramp on a peg, far to the right.
    return scene([
        ball(-4.8, 5.35),
        slab("Ledge", -5.4, 5.1, -2.6, 4.6),
        ground("Peg", -2.0, 2.4, 0.6),
        hazard("Pit", 1.0, -2.6, 3.0, 0.4),
        ground("Landing", 4.2, -2.0, 2.4),
        goal(4.7, -1.4),
    ], [over_peg((-2.0, 2.4, 0.6), (3.6, -1.6)), (3.6, -1.6)])


def eraser_guide_trigger(x, y, w, h):
    """An unseen zone whose first touch by the ball shows the eraser's guide."""
    trigger = box("EraserGuide", x, y, w, h, tag="EraserGuideTrigger", trigger=True)
    trigger["components"] = trigger["components"][:1]
    return trigger


@level(1310)
def deep_drop():
    # The challenge's one scrolling level: across the gap, then down two long ramps to the
    # bottom. Where the ball leaves the bridge behind, the eraser is shown once: the line has
    # done its work, and erasing it costs nothing the first time.
    return scrolling(scene([
        ball(-4.7, 4.45),
        slab("Ledge", -5.4, 4.4, -1.8, 3.6),
        hazard("GapSpikes", -0.1, 1.0, 3.4, 0.4),
        slab("FarLedge", 1.6, 3.2, 4.2, 2.7),
        eraser_guide_trigger(4.7, 0.8, 1.2, 1.2),
        slab("ZigA", 5.4, -1.0, -2.6, -5.0),
        slab("ZigB", -5.4, -8.0, 2.6, -12.0),
        ground("Landing", 4.0, -13.2, 2.8, 0.4),
        goal(4.4, -12.6),
    ], [(-2.3, 3.93), (2.2, 3.35)]), bottom=-20)


def portal(goal_object):
    """The challenge's way out where the layout put its goal: the level brings its own star in
    at the start and sends it into the portal."""
    return {"template": "Prefabs/Portal", "name": "Portal",
            "transform": {"position": list(goal_object["transform"]["position"])}}


def challenge_scene(doc):
    """A layout as a challenge level: the portal for the goal, and ground that follows the
    theme on its own, since a challenge level's controller adds no theme observers."""
    for root in doc:
        if root.get("name") != "Level":
            continue
        root["children"] = [portal(c) if c.get("template") == "Prefabs/Target" else c
                            for c in root["children"]]
        theme_observers(root["children"])
    return doc


def main(args):
    write_scenes(args, LEVELS, challenge_scene)


if __name__ == "__main__":
    main(sys.argv[1:])
