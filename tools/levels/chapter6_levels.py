"""Chapter 6: the push. The ball sits still on a shelf tipped a little toward a spike, and left
alone it creeps back into it. Nothing carries it: the line has to set it going the other way,
slid down a slope behind it, dropped from the sky into a funnel, or sent into a stone that
rolls down and knocks it off.

The first levels teach the slide, the drop and the stone; the later ones bring back the coins,
fire, portals, gravity fields, springs, movers, cannons and ropes on the ball's way once it has
been pushed, and the last one scrolls.
"""
from chapter2_levels import bounce_pad, bumper, coin, fire, outlined, portal, scrolling
from chapter3_levels import blade, cannon, ping_pong, rope
from chapter4_levels import cage, spiked_shelf
from chapter5_levels import down_field, up_field
from level_parts import ball, goal, ground, hazard, level, scene, slab


def shelf(name, x, y, side=-1, length=1.6, burning=False):
    """A shelf at height y whose low end x (on the side -1: left, 1: right) holds a spike, or a
    fire when burning, set flush into it, and the ball resting 0.25 clear of it: tipped 0.03
    down toward that end, the shelf lets the ball creep back into it when left alone. The far
    edge is 0.55 beyond the ball."""
    far = round(x - side * length, 3)
    lo, hi = sorted((x, far))
    top = slab(name, lo, y if side < 0 else round(y + 0.03, 3),
               hi, round(y + 0.03, 3) if side < 0 else y)
    ball_x = round(x - side * (length - 0.55), 3)
    rise = (length - 0.55) / length * 0.03
    parts = [top, ball(ball_x, round(y + rise + 0.31, 3))]
    if burning:
        parts.append(fire(name + "Fire", round(x - side * 0.3, 3), round(y - 0.2, 3), 0.6))
    else:
        parts.append(hazard(name + "Spike", round(x - side * 0.25, 3), round(y - 0.145, 3),
                            0.5, 0.3))
    return parts


def stone(name, x, y, r=0.35):
    """A round stone asleep on the ground until the first line: knocked, it rolls on."""
    return {"name": name, "tag": "Ground", "transform": {"position": [x, y]},
            "components": [{"type": "Rigidbody2D", "gravityScale": 0, "sleepMode": "StartAsleep"},
                           {"type": "CircleCollider2D", "radius": r},
                           {"type": "SpriteRenderer", "sprite": "Images/stone_round",
                            "size": [2 * r, 2 * r]}]}


def rig(kind, x, y, side=-1):
    """What pushes the ball on the shelf at (x, y): the ground behind the spike, the hint, and
    the bodies the first line wakes. kind "slide": a slope the line slides down; "drop": a
    steep funnel a bar drawn in the sky falls into; "stone": a notch up the slope whose stone
    the line tips over the brink, so that it rolls down into the ball."""
    def at(dx, dy):
        return (round(x + side * dx, 3), round(y + dy, 3))

    def slope(name, a, b):
        # Cut at the screen's edge along its own line.
        (ax, ay), (bx, by) = sorted((at(*a), at(*b)))
        k = (by - ay) / (bx - ax)
        if ax < -5.4:
            ax, ay = -5.4, round(ay + k * (-5.4 - ax), 3)
        if bx > 5.4:
            bx, by = 5.4, round(by - k * (bx - 5.4), 3)
        return slab(name, ax, ay, bx, by)

    if kind == "slide":
        return [slope("Slope", (0, 0), (3.6, 3.2))], [at(0.8, 1.05), at(2.8, 2.83)], []
    if kind == "drop":
        return [slope("Funnel", (0, 0), (2.6, 3.1))], [at(2.4, 4.2), at(0.8, 2.8)], []
    notch = at(1.25, 2.6)
    body = stone("Stone", notch[0], round(notch[1] + 0.36, 3))
    return [slope("Upper", (1.5, 2.6), (3.3, 4.2)),
            ground("Notch", notch[0], round(notch[1] - 0.2, 3), 0.5),
            slope("Brink", (0, 0), (1.0, 2.6)),
            body], [at(3.0, 4.2), at(1.9, 3.2)], [body["name"]]


def pushed(kind, x, y, side, objects, dy=0, burning=False):
    """A level whose ball sits on the shelf at (x, y), pushed by the rig of that kind."""
    parts, hint, bodies = rig(kind, x, y, side)
    # A stroke begun or ended right at the screen's edge is cut by the wall there.
    for end in (0, 1):
        (ax, ay), (bx, by) = hint[end], hint[1 - end]
        if abs(ax) > 4.9:
            t = (abs(ax) - 4.9) / abs(bx - ax)
            hint[end] = (round(ax + (bx - ax) * t, 3), round(ay + (by - ay) * t, 3))
    if side > 0:
        # Started from the middle, the stroke keeps clear of the hint button on the right.
        hint = sorted(hint)
    # The stone comes later than a line: the ball stands further from the spike to wait for it.
    length = 1.9 if kind == "stone" else 1.6
    return scene(parts + shelf("Shelf", x, y, side, length, burning) + objects, hint,
                 crates=bodies, dy=dy)


# --- Chapter 6 ----------------------------------------------------------------------------

@level(106)
def first_push():
    # From the right: a line slid down the slope knocks the ball off the shelf's far edge, down
    # onto the star's ledge.
    return pushed("slide", 1.8, 2.0, 1, [
        ground("Ledge", -2.2, -1.2, 3.6),
        goal(-3.4, -0.6),
    ])


@level(107)
def dropped_bar():
    # A bar dropped from the sky into the funnel slides down it and knocks the ball off.
    return pushed("drop", -2.0, 2.0, -1, [
        slab("Chute", -0.6, 1.0, 3.0, -1.6),
        ground("Landing", 4.0, -1.9, 2.2),
        goal(4.2, -1.3),
    ])


@level(108)
def stone_over_the_brink():
    # From the right: a line slid into the stone in the notch tips it over the brink; it rolls
    # down and knocks the ball off, onto the slope down to the star.
    return pushed("stone", 2.1, 1.2, 1, [
        slab("Chute", -3.6, -2.2, 0.6, 0.2),
        ground("Landing", -4.4, -2.5, 1.6),
        goal(-4.4, -1.9),
    ], dy=-1.2)


@level(109)
def drop_from_the_right():
    # The bar dropped into the funnel on the right knocks the ball off the shelf; it falls to
    # the ledge below and rolls back under the shelf to the star.
    return pushed("drop", 1.6, 1.6, 1, [
        slab("Ledge", -2.6, -1.2, 0.4, -1.0),
        ground("Post", -2.75, -0.8, 0.3, 1.2),
        goal(-1.9, -0.7),
    ], dy=-1.0)


@level(110)
def through_the_coins():
    # The pushed ball drops through a column of coins onto the long chute down to the star.
    return pushed("slide", -2.0, 3.2, -1, [
        coin("Coin1", 0.1, 2.6),
        coin("Coin2", 0.3, 1.7),
        coin("Coin3", 0.5, 0.8),
        slab("Chute", -1.0, 0.0, 4.0, -3.0),
        ground("Landing", 4.6, -3.3, 1.6),
        goal(4.6, -2.7),
    ])


@level(111)
def into_the_portal():
    # The star is caged; the bar dropped into the funnel knocks the ball down to the portal.
    return pushed("drop", 1.8, 2.4, 1, [
        slab("Floor", -3.0, -0.8, 0.8, -0.5),
        ground("FloorEnd", -3.15, -0.6, 0.3, 0.8),
        portal(-1.8, -0.2),
    ] + cage(-3.6, 4.6, 1.6, 1.2), dy=-0.6)


@level(112)
def out_of_the_fire():
    # Fire burns at the back of the shelf: left alone the ball creeps into it. The line slides
    # down through the flames and knocks it the other way.
    return pushed("slide", -2.2, 2.2, -1, [
        slab("Chute", -0.8, 1.0, 3.0, -1.4),
        ground("Landing", 4.0, -1.7, 2.2),
        goal(4.2, -1.1),
    ], burning=True)


@level(113)
def up_to_the_ceiling():
    # The stone knocks the ball down the chute into the green field: it falls up to the star
    # under the ceiling.
    return pushed("stone", 2.1, 0.4, 1, [
        slab("Chute", -2.6, -2.4, 0.8, -0.6),
        up_field("Field", -5.4, -3.2, -2.6, 3.0),
        ground("Ceiling", -4.0, 3.4, 2.8),
        goal(-4.6, 2.6),
    ])


@level(114)
def under_the_bar():
    # One line: the pushed ball rolls down the chute under a spiked bar to the star.
    return pushed("slide", 2.0, 1.6, 1, [
        slab("Chute", -3.6, -2.0, 0.8, 0.2),
        hazard("Bar", -2.0, 0.1, 1.4, 0.3, spikes=False),
        ground("Landing", -4.4, -2.3, 1.6),
        goal(-4.4, -1.7),
    ])


@level(115)
def off_the_spring():
    # The ball knocked off its shelf falls onto a tilted spring that throws it over the wall.
    return pushed("drop", -2.0, 2.6, -1, [
        ground("Floor", 0.2, -2.6, 2.0),
        bounce_pad("Spring", 0.2, -2.15, 1.6, rot=-20),
        hazard("Wall", 1.6, -1.9, 0.4, 1.8, spikes=False),
        ground("Shelf", 3.6, -1.4, 3.6),
        goal(3.6, -0.8),
    ])


@level(116)
def down_the_steps():
    # The stone knocks the ball off; it rolls down three steps while a blade sweeps under them.
    return pushed("stone", -2.1, 2.4, -1, [
        slab("Step1", -0.6, 0.6, 1.4, 0.4),
        slab("Step2", 1.6, -0.8, 3.4, -1.0),
        slab("Step3", 3.6, -2.2, 5.4, -2.4),
        goal(4.8, -1.6),
        blade("Blade", 0.0, -3.4, 1.2, 0.4, ping_pong("HorizontalTranslate", -3.6, 3.6, 1.6)),
    ], dy=-0.4)


@level(117)
def under_the_rope():
    # From the right, the pushed ball rolls down the chute under a spiked ball on a rope.
    return pushed("slide", 2.0, 3.0, 1, [
        slab("Chute", -3.6, -1.6, 0.6, 1.6),
        ground("Landing", -4.5, -1.9, 1.8),
        goal(-4.5, -1.3),
    ] + rope("Spike", (-1.4, 4.6), 3.1), dy=-0.8)


@level(118)
def down_the_zigzag():
    # The stone knocks the ball off; it runs down one slope, drops onto the next and back.
    return pushed("stone", -2.1, 2.6, -1, [
        slab("Z1", -1.2, 1.2, 3.2, -0.6),
        slab("Z2", -2.6, -3.6, 5.4, -1.0),
        ground("Stop", -2.75, -3.2, 0.3, 1.0),
        goal(-2.2, -3.0),
    ], dy=-0.4)


@level(119)
def short_of_the_bullets():
    # A cannon fires up past the chute's end: the ball knocked off its shelf stops on the star
    # before the bullets.
    return pushed("drop", 1.8, 1.6, 1, [
        slab("Chute", -2.6, -1.4, 0.6, 0.0),
        ground("Stop", -2.75, -1.2, 0.3, 1.0),
        goal(-2.2, -1.0),
        cannon("Cannon", -4.2, -6.5, 90, interval=0.5, speed=7, reach=13.0),
    ], dy=-0.8)


@level(120)
def off_the_dazed_stone():
    # The ball knocked off its shelf falls onto a dazed stone and rolls off it to the star.
    return pushed("slide", -2.0, 2.8, -1, [
        bumper("Bumper", 0.4, 0.2, 0.8),
        slab("Floor", -0.2, -2.0, 4.2, -2.6),
        ground("Stop", 4.35, -2.4, 0.3, 1.0),
        goal(3.6, -2.0),
    ])


@level(121)
def up_and_down_again():
    # The stone knocks the ball into the green field: it falls up to the ceiling, rolls into
    # the red field and drops onto the star's pad.
    return pushed("stone", -2.1, 2.4, -1, [
        slab("Chute", -0.8, 1.0, 2.2, -0.6),
        up_field("Green", 2.0, -1.4, 4.2, 3.2),
        ground("Ceiling", 3.7, 3.6, 3.4),
        down_field("Red", 4.2, -1.4, 5.4, 3.2),
        ground("Pad", 4.8, -2.2, 1.2),
        goal(4.8, -1.6),
    ], dy=-0.6)


@level(122)
def into_the_box():
    # Little ink: the line slid down from the right knocks the ball off into the box where the
    # star is.
    return pushed("slide", 2.2, 1.8, 1, [
        outlined("BoxFloor", -0.3, -1.8, 2.4, 0.3),
        outlined("BoxLeft", -1.35, -1.2, 0.3, 1.5),
        outlined("BoxRight", 0.75, -1.2, 0.3, 1.5),
        goal(-0.6, -1.2),
        hazard("Low", 3.0, -1.6, 4.2),
    ], dy=-0.4)


@level(123)
def coins_to_the_portal():
    # The star sits on spikes; the stone knocks the ball down through the coins to the portal.
    return pushed("stone", 2.1, 1.4, 1, [
        slab("Chute", -3.4, -1.6, 0.8, 0.6),
        coin("Coin1", -0.4, 0.7),
        coin("Coin2", -1.4, 0.2),
        coin("Coin3", -2.4, -0.3),
        ground("End", -3.55, -1.4, 0.3, 0.8),
        portal(-2.9, -1.0),
    ] + spiked_shelf(-3.6, 3.0), dy=-0.8)


@level(124)
def one_line_long_ride():
    # One line: the ball dropped off its high shelf rides a long chute under two spiked bars
    # to the star on the far right.
    return pushed("drop", -2.0, 3.6, -1, [
        slab("Chute", -0.8, 2.4, 3.4, -1.0),
        hazard("Bar1", 1.2, 2.03, 0.6, 0.3, spikes=False),
        hazard("Bar2", 2.6, 0.9, 0.6, 0.3, spikes=False),
        hazard("Pit", 0.4, -2.6, 3.6),
        ground("Run", 4.4, -1.2, 2.0),
        goal(4.6, -0.6),
    ], dy=-0.6)


@level(125)
def the_long_way_down():
    # A tall level: the pushed ball runs down a slope, bounces off the wall onto the next one,
    # and drops past a cannon's bullets to the star at the bottom.
    return scrolling(pushed("slide", -2.0, 3.2, -1, [
        slab("S1", -1.2, 2.0, 4.2, -0.8),
        hazard("RightSpikes", 5.2, 2.2, 0.3, 2.0, spikes=False),
        slab("S2", -2.8, -5.0, 5.4, -2.0),
        cannon("Cannon", 4.8, -7.0, 180, interval=0.6, speed=6, reach=6.0),
        hazard("LeftSpikes", -5.2, -3.0, 0.3, 3.0, spikes=False),
        ground("Floor", -3.6, -9.6, 3.6),
        goal(-4.4, -9.0),
    ]), bottom=-13)
