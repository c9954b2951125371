"""Chapter 5: upside down. A green field turns gravity round, the ball falls up and rolls along
the underside of the ground above; a red field turns it back. The line only has to bring the
ball into the right field.

The first levels teach the green field on a bridge and a ramp; the later ones add the red
field, portals, coins, movers and cannons, and the last one scrolls.
"""
from chapter2_levels import coin, gravity_zone, portal, rock, scrolling
from chapter3_levels import blade, cannon, ping_pong
from level_parts import ball, goal, ground, hazard, level, scene, slab


def up_field(name, x0, y0, x1, y1):
    """A green field over the rectangle (x0, y0)-(x1, y1): the ball falls up inside it."""
    return gravity_zone(name, round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3),
                        round(x1 - x0, 3), round(y1 - y0, 3), scale=-1)


def down_field(name, x0, y0, x1, y1):
    """A red field that turns gravity back down."""
    return gravity_zone(name, round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3),
                        round(x1 - x0, 3), round(y1 - y0, 3), scale=1)


# --- Chapter 5 ----------------------------------------------------------------------------

@level(81)
def falling_up():
    # Across the gap into the green field over the far ledge: the ball falls up and rolls
    # along the ceiling to the star.
    return scene([
        ball(4.8, 1.95),
        slab("RightLedge", 1.6, 1.2, 5.4, 1.7),
        slab("LeftLedge", -5.4, 0.8, -1.6, 0.8),
        up_field("Field", -5.4, 0.9, -1.8, 4.4),
        slab("Ceiling", -5.4, 5.6, -1.2, 5.2),
        goal(-4.6, 4.55),
    ], [(2.2, 1.45), (-2.2, 1.1)])


@level(82)
def ramp_into_the_field():
    # The ball falls from the sky; a ramp rolls it into the green field, and it falls up into
    # the corner with the star.
    return scene([
        ball(-3.0, 5.5),
        ground("Peg", -3.8, 3.2, 0.4),
        ground("Post", 1.3, -1.2, 0.6),
        up_field("Field", 1.7, -3.0, 5.4, 1.8),
        slab("Ceiling", 1.0, 5.4, 5.4, 5.8),
        goal(4.6, 4.85),
    ], [(-3.8, 3.74), (1.4, -0.78)], dy=-1.4)


@level(83)
def red_turns_it_back():
    # Up in the green field over the far ledge, along the ceiling into the red one, and down
    # onto the star's pad.
    return scene([
        ball(-4.8, 1.65),
        slab("Ledge", -5.4, 1.4, -1.8, 0.8),
        slab("Far", 1.6, 0.4, 2.8, 0.3),
        up_field("Green", 1.7, 0.5, 2.7, 3.2),
        slab("Ceiling", 0.4, 3.6, 4.6, 4.6),
        down_field("Red", 3.4, 0.8, 5.4, 4.0),
        ground("Pad", 4.4, -1.4, 2.0),
        goal(4.6, -0.8),
    ], [(-2.3, 1.1), (2.0, 0.7)])


@level(84)
def under_the_spiked_roof():
    # The ball falls up under a spiked roof: the line carries it past the spikes first, into
    # the field beyond them.
    return scene([
        ball(-4.8, 0.35),
        slab("Ledge", -5.4, 0.1, -2.2, -0.4),
        hazard("Roof", -1.0, 4.2, 4.4, 0.4),
        hazard("Pit", -0.6, -3.0, 4.0, 0.4),
        ground("Post", 2.0, -0.9, 0.6),
        up_field("Field", 2.4, -0.6, 5.4, 3.0),
        slab("Ceiling", 1.4, 4.0, 5.4, 4.4),
        goal(4.6, 3.4),
    ], [(-2.7, -0.2), (2.15, -0.6)])


@level(85)
def upside_down_portal():
    # The star is caged; the portal hangs from the ceiling, and the green field takes the ball
    # up to it.
    return scene([
        ball(3.0, 5.5),
        ground("Peg", 3.8, 3.2, 0.4),
        ground("Post", -1.6, -1.2, 0.6),
        up_field("Field", -5.4, -2.8, -1.0, 2.2),
        slab("Ceiling", -5.4, 5.2, -1.2, 4.8),
        portal(-4.2, 4.2),
        hazard("CageLeft", 0.4, -1.6, 0.3, 1.6, spikes=False),
        hazard("CageRight", 2.4, -1.6, 0.3, 1.6, spikes=False),
        hazard("CageTop", 1.4, -0.75, 2.3, 0.3, spikes=False),
        hazard("CageBottom", 1.4, -2.45, 2.3, 0.3, spikes=False),
        goal(1.4, -1.6),
    ], [(3.8, 3.74), (-1.5, -0.78)])


@level(86)
def coins_upside_down():
    # A bridge into the green field; the ball rolls along the ceiling under a row of coins to
    # the star at its end.
    return scene([
        ball(-4.8, 0.15),
        slab("Ledge", -5.4, -0.1, -2.0, -0.6),
        ground("Post", 0.4, -1.2, 0.6),
        up_field("Field", 0.8, -1.0, 2.8, 2.4),
        slab("Ceiling", 0.2, 3.2, 5.4, 3.6),
        coin("Coin1", 2.6, 2.4),
        coin("Coin2", 3.5, 2.45),
        coin("Coin3", 4.4, 2.5),
        hazard("Floor", 2.8, -3.0, 5.2, 0.4),
        goal(4.8, 2.6),
    ], [(-2.5, -0.4), (0.55, -0.9)])


@level(87)
def one_line_into_the_field():
    # One line: a long ramp from the sky over the spiked block, into the field in the corner.
    return scene([
        ball(-3.6, 5.5),
        ground("Peg", -4.4, 2.6, 0.4),
        hazard("Block", -0.6, -1.5, 1.6, 1.2, spikes=False),
        ground("Step", 1.9, -2.3, 1.8),
        ground("Stop", 2.65, -2.03, 0.2, 0.15),
        up_field("Field", 2.9, -3.4, 5.4, 0.4),
        slab("Ceiling", 2.0, 2.8, 5.4, 3.2),
        goal(4.6, 2.2),
    ], [(-4.4, 3.14), (2.3, -1.86)])


@level(88)
def fall_up_the_shaft():
    # Off the ledge and into the green shaft: the ball falls up along its wall, past the spikes
    # on the far side, to the star at the top.
    return scene([
        ball(4.9, 1.05),
        slab("Ledge", 2.2, 0.0, 5.4, 0.9),
        ground("Peg", -0.6, -1.4, 0.4),
        ground("ShaftWall", -2.2, 2.0, 0.3, 5.0),
        hazard("Spikes", 1.1, 3.2, 0.3, 2.6, spikes=False),
        up_field("Shaft", -2.05, -1.1, 0.2, 4.4),
        slab("Top", -2.4, 5.4, 1.3, 5.0),
        goal(-0.8, 4.5),
    ], [(2.7, 0.34), (-0.95, -0.9)])


@level(89)
def piston_under_the_field():
    # A spiked piston rises under the green field: the bridge to its edge keeps the ball
    # clear of it.
    return scene([
        ball(-4.8, 1.45),
        slab("Ledge", -5.4, 1.2, -1.8, 0.6),
        blade("Piston", 1.4, -4.0, 1.2, 0.5, ping_pong("VerticalTranslate", -6.0, -2.4, 2.0)),
        ground("Post", 0.2, 0.2, 0.5),
        up_field("Field", 0.6, 0.3, 5.4, 3.8),
        slab("Ceiling", 0.0, 4.4, 5.4, 4.8),
        goal(4.6, 3.8),
    ], [(-2.3, 0.9), (0.3, 0.5)], dy=-0.6)


@level(90)
def little_ink_upside_down():
    # On little ink: a short bridge over the gap, and the field beyond takes the ball up.
    return scene([
        ball(-4.6, 0.55),
        slab("Ledge", -5.4, 0.4, -0.9, -0.1),
        slab("Far", 0.9, -0.4, 2.4, -0.5),
        up_field("Field", 2.4, -0.6, 5.4, 2.8),
        slab("Ceiling", 1.6, 3.6, 5.4, 4.0),
        goal(4.6, 3.0),
    ], [(-1.4, 0.15), (1.4, -0.1)])


@level(91)
def ceiling_gap():
    # The ceiling has a gap over spikes: the ball falls up where the ceiling holds, and rolls
    # on the underside to the star; the line takes it past the gap first.
    return scene([
        ball(4.8, 1.25),
        slab("Ledge", 1.4, 0.4, 5.4, 1.0),
        hazard("Pit", 0.0, -2.8, 4.0, 0.4),
        ground("Post", -1.9, -0.2, 0.5),
        up_field("Field", -5.4, -0.1, -2.2, 3.6),
        hazard("RoofSpikes", 0.6, 5.0, 3.2, 0.4),
        slab("Ceiling", -5.4, 4.8, -1.6, 4.4),
        goal(-4.6, 3.8),
    ], [(1.9, 0.68), (-2.0, 0.22)])


@level(92)
def red_and_green():
    # From the sky into the red field, which does nothing while gravity already points down,
    # then the green one: the ramp has to end in the green.
    return scene([
        ball(-2.8, 5.5),
        ground("Peg", -3.6, 3.2, 0.4),
        down_field("Red", -1.2, -3.0, 1.2, 0.0),
        ground("Post", 2.2, -1.2, 0.6),
        up_field("Green", 2.6, -2.0, 5.4, 1.8),
        slab("Ceiling", 1.4, 4.6, 5.4, 5.0),
        hazard("Floor", 0.0, -3.4, 10.0, 0.4),
        goal(4.6, 4.0),
    ], [(-3.6, 3.74), (2.3, -0.78)])


@level(93)
def bullets_below_the_ceiling():
    # A cannon fires along the floor: the ball falls up over its bullets, along the ceiling.
    return scene([
        ball(-4.8, 1.85),
        slab("Ledge", -5.4, 1.6, -2.0, 1.0),
        cannon("Cannon", 4.9, -1.6, 180, interval=0.5, speed=6, reach=7.0),
        ground("Post", 0.3, 0.4, 0.5),
        up_field("Field", 0.6, 0.5, 3.0, 3.6),
        slab("Ceiling", 0.0, 4.4, 5.4, 4.8),
        goal(4.6, 3.8),
    ], [(-2.5, 1.3), (0.4, 0.72)])


@level(94)
def portal_under_the_rock():
    # A rock hangs in the sky with the portal under its belly; the field lifts the ball to it.
    return scene([
        ball(-4.8, 0.15),
        slab("Ledge", -5.4, -0.1, -2.0, -0.6),
        ground("Post", 0.2, -1.0, 0.5),
        up_field("Field", 0.5, -0.9, 4.4, 2.6),
        rock("Rock", [(0.6, 3.2), (3.4, 4.0), (5.0, 3.2), (5.0, 5.6), (0.6, 5.6)]),
        portal(3.4, 3.5),
        hazard("Floor", 2.8, -3.2, 5.2, 0.4),
        hazard("StarSpikes", -3.6, 4.4, 1.4, 0.4),
        goal(-3.6, 5.0),
    ], [(-2.5, -0.4), (0.3, -0.72)])


@level(95)
def twice_upside_down():
    # Green, red, and green again: the ball falls up, drops down onto the shelf, and rolls
    # off it into the last green field under the star.
    return scene([
        ball(-4.8, -0.65),
        slab("Ledge", -5.4, -0.9, -2.2, -1.4),
        ground("Post", 0.0, -2.0, 0.5),
        up_field("Green1", 0.3, -1.9, 1.8, 1.6),
        slab("Ceiling1", -0.4, 2.4, 2.6, 2.8),
        down_field("Red", 2.6, 0.8, 3.6, 2.2),
        slab("Shelf", 2.6, -0.6, 4.0, -0.8),
        up_field("Green2", 4.2, -2.4, 5.4, 4.4),
        slab("Ceiling2", 3.8, 5.4, 5.4, 5.6),
        hazard("Floor", 1.6, -3.6, 7.4, 0.4),
        goal(4.8, 4.8),
    ], [(-2.7, -1.2), (0.1, -1.72)], dy=-1.2)


@level(96)
def sweeper_on_the_ceiling():
    # A blade sweeps along the ceiling's far end: the ball rolls up there only after the line
    # has carried it into the field past the blade's reach.
    return scene([
        ball(4.8, 0.65),
        slab("Ledge", 2.0, -0.1, 5.4, 0.4),
        ground("Post", -1.2, -0.8, 0.5),
        up_field("Field", -5.4, -0.7, -1.5, 3.4),
        blade("Sweeper", 2.0, 3.8, 1.0, 0.3, ping_pong("HorizontalTranslate", -0.4, 4.4, 1.6)),
        slab("Ceiling", -5.4, 4.8, -0.8, 4.4),
        goal(-4.6, 3.8),
    ], [(2.4, 0.16), (-1.2, -0.38)])


@level(97)
def ramp_up_the_middle():
    # The ball falls from the sky onto a ramp to the right; the green field sits in the middle
    # of the floor, and the star hangs over it from a hook of ground.
    return scene([
        ball(-3.4, 5.5),
        ground("Peg", -4.2, 3.4, 0.4),
        hazard("Floor", 0.0, -3.2, 10.0, 0.4),
        ground("Post", 1.3, -1.0, 0.6),
        up_field("Field", 1.7, -2.8, 3.4, 0.8),
        slab("Hook", 0.9, 5.4, 5.4, 4.8),
        hazard("HookLeft", 0.75, 4.6, 0.3, 1.2, spikes=False),
        goal(1.6, 4.6),
    ], [(-4.2, 3.94), (1.4, -0.58)], dy=-0.8)


@level(98)
def one_line_up_and_over():
    # One line: over the gap and its spiked pillar, into the field on the far ledge.
    return scene([
        ball(-4.8, 1.25),
        slab("Ledge", -5.4, 1.2, -2.6, 0.4),
        hazard("Pillar", 0.0, -1.6, 0.8, 3.2, spikes=False),
        slab("Far", 2.6, -0.5, 5.4, -0.7),
        up_field("Field", 3.0, -0.4, 5.4, 3.2),
        slab("Ceiling", 2.4, 4.0, 5.4, 4.4),
        goal(4.6, 3.4),
    ], [(-3.0, 0.71), (0.0, 0.35), (3.2, -0.32)])


@level(99)
def the_flip_side():
    # The ball falls from the sky onto a ramp from the star's box down to the green field; up
    # there the ceiling runs back to the right, into the red field that drops it in the box.
    return scene([
        ball(2.0, 5.5),
        ground("Post", -2.4, -1.2, 0.6),
        up_field("Green", -5.4, -2.6, -2.8, 1.0),
        slab("Ceiling", -5.4, 3.6, 1.6, 5.0),
        down_field("Red", 1.2, 3.3, 5.4, 4.6),
        ground("BoxLeft", 2.7, 1.0, 0.3, 1.6),
        ground("BoxFloor", 3.75, 0.3, 2.4),
        ground("BoxRight", 4.8, 1.0, 0.3, 1.6),
        hazard("Floor", 0.0, -3.4, 10.0, 0.4),
        goal(3.75, 1.0),
    ], [(3.1, 2.05), (2.7, 2.02), (-2.85, -0.82)])


@level(100)
def rising_descent():
    # A tall level: a ramp from the sky over the spikes, down two slopes past a spiked wall,
    # and off the last one into a green field that lifts the ball into the star's pocket.
    return scrolling(scene([
        ball(0.6, 5.5),
        ground("Peg", 1.4, 2.0, 0.4),
        hazard("Trap", 0.6, -0.8, 2.4),
        slab("S1", -4.4, -1.2, -1.4, 0.0),
        slab("S2", -5.4, -4.4, 2.4, -7.4),
        hazard("RightSpikes", 5.2, -3.6, 0.3, 2.4, spikes=False),
        up_field("Field", 2.8, -12.0, 5.4, -8.8),
        slab("Pocket", 2.6, -6.0, 5.4, -5.6),
        goal(4.6, -6.7),
    ], [(1.7, 2.75), (-2.0, 0.0)]), bottom=-16)
