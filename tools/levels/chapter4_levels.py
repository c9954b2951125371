"""Chapter 4: the star out of reach. It sits in a spiked cage, on a spiked shelf or behind a
wall, and a portal somewhere below takes the ball instead; the line leads to the portal.

The first levels teach it on a bridge and a ramp; the later ones bring back the coins, the
switching floors, the springs, the movers, the ghosts and the cannons on the way there.
"""
from chapter2_levels import (bumper, coin, gravity_zone, outlined, portal, rock, scrolling,
                             switching)
from chapter3_levels import blade, cannon, ghost, ping_pong, rope
from level_parts import ball, goal, ground, hazard, level, scene, slab


def cage(x, y, w=2.0, h=1.6):
    """The star shut in a box of spiked bars, centred on (x, y)."""
    return [
        hazard("CageLeft", round(x - w / 2, 3), y, 0.3, h, spikes=False),
        hazard("CageRight", round(x + w / 2, 3), y, 0.3, h, spikes=False),
        hazard("CageTop", x, round(y + h / 2 + 0.05, 3), w + 0.3, 0.3, spikes=False),
        hazard("CageBottom", x, round(y - h / 2 - 0.05, 3), w + 0.3, 0.3, spikes=False),
        goal(x, y),
    ]


def spiked_shelf(x, y, w=1.6):
    """The star on a bed of spikes: the ball that reaches it is lost before it wins."""
    return [hazard("StarSpikes", x, y, w, 0.4), goal(x, round(y + 0.6, 3))]


# --- Chapter 4 ----------------------------------------------------------------------------

@level(61)
def portal_across():
    # The star is caged above the gap; the portal on the far ledge takes the ball instead.
    return scene([
        ball(-4.7, 2.25),
        slab("LeftLedge", -5.4, 2.2, -1.8, 1.4),
        slab("RightLedge", 1.8, 1.0, 5.4, 0.8),
        portal(4.3, 1.6),
    ] + cage(0.2, 4.6), [(-2.3, 1.72), (2.4, 1.3)])


@level(62)
def portal_below_the_sky():
    # The ball falls from the sky past the caged star; a ramp from the peg reaches the portal.
    return scene([
        ball(-3.0, 5.5),
        ground("Peg", -3.8, 3.2, 0.4),
        ground("Landing", 3.4, -2.2, 3.6),
        portal(4.2, -1.45),
    ] + cage(2.6, 4.4, 1.8, 1.4), [(-3.8, 3.74), (2.0, -1.76)])


@level(63)
def portal_in_the_pit():
    # The ball jumps the pit where the portal waits and lands on the spikes; a wall keeps it in.
    return scene([
        ball(-4.9, 5.15),
        slab("Slope", -5.4, 5.0, -2.0, 1.2),
        slab("Run", -2.0, 1.2, -0.2, 1.0),
        ground("PitFloor", 0.45, -0.7, 1.3, 0.4),
        ground("PitRight", 1.25, -0.6, 0.3, 1.8),
        portal(0.4, -0.05),
        hazard("Far", 3.3, 0.1, 4.2, 0.4),
    ] + spiked_shelf(3.6, 4.2), [(0.9, -0.4), (0.9, 2.9)])


@level(64)
def portal_under_the_ledge():
    # The ball rolls off to the right over the spiked star; the portal sits low on the left.
    return scene([
        ball(-4.6, 3.15),
        slab("Ledge", -5.4, 2.9, -0.4, 2.6),
        ground("Peg", 2.4, 0.4, 0.4),
        ground("Lower", -3.2, -2.0, 4.4),
        portal(-4.4, -1.25),
    ] + spiked_shelf(4.0, 5.2, 1.6), [(2.8, 1.1), (-2.0, -1.6)])


@level(65)
def portal_on_the_post():
    # A steep bridge down a step to a portal on a post, the star spiked on the step above it.
    return scene([
        ball(-4.7, 4.95),
        slab("Upper", -5.4, 4.8, -2.4, 3.9),
        slab("Lower", 0.6, 1.4, 3.2, 1.2),
        ground("Post", 4.4, -1.0, 0.5, 3.0),
        portal(3.7, 1.9),
    ] + spiked_shelf(4.4, 0.7, 0.9), [(-2.45, 4.14), (1.6, 1.45)])


@level(66)
def coins_to_the_portal():
    # A ramp from the sky to the left under a row of coins, to the portal past the caged star.
    return scene([
        ball(3.2, 5.5),
        ground("Peg", 4.0, 3.4, 0.4),
        coin("Coin1", 1.8, 2.9),
        coin("Coin2", 0.2, 2.0),
        coin("Coin3", -1.4, 1.05),
        hazard("Floor", 0.6, -3.0, 5.6, 0.4),
        ground("Landing", -4.0, -0.6, 2.8),
        portal(-4.6, 0.15),
    ] + cage(-3.2, 4.6, 1.6, 1.2), [(4.0, 3.9), (-3.4, -0.16)])


@level(67)
def one_line_to_the_portal():
    # One line: from the peg, over the spiked hump, down to the portal at the far end.
    return scene([
        ball(-3.6, 5.5),
        ground("Peg", -4.4, 3.4, 0.4),
        hazard("Hump", -0.2, -1.6, 1.8, 0.8, spikes=False),
        ground("Landing", 3.6, -2.6, 3.6),
        portal(4.6, -1.85),
    ] + spiked_shelf(0.6, 4.6), [(-4.4, 3.94), (-0.2, 0.4), (3.0, -2.16)])


@level(68)
def portal_past_the_floor():
    # The floor turns red every two seconds: a bridge over it to the portal, the star above.
    return scene([
        ball(-4.7, 2.65),
        slab("LeftLedge", -5.4, 2.6, -2.2, 1.9),
        switching("Floor", 0.0, -0.4, 3.6, 0.4, interval=2),
        slab("RightLedge", 2.2, 1.2, 5.4, 0.9),
        portal(4.4, 1.8),
    ] + cage(0.0, 5.0, 2.2, 1.4), [(-2.7, 2.1), (2.8, 1.45)])


@level(69)
def portal_over_the_piston():
    # A piston rises in the gap: a bridge high above its reach to the portal on the right.
    return scene([
        ball(-4.8, 3.75),
        slab("LeftLedge", -5.4, 3.7, -1.6, 2.9),
        blade("Piston", 0.0, -2.0, 1.4, 0.5, ping_pong("VerticalTranslate", -5.5, 1.6, 2.5)),
        slab("RightLedge", 1.6, 2.6, 5.4, 2.4),
        portal(4.4, 3.3),
    ] + spiked_shelf(0.0, -6.0, 3.0), [(-2.3, 3.25), (2.3, 2.8)])


@level(70)
def two_portals():
    # Two portals: the near one sits on the spikes and loses; the ramp has to reach the far one.
    return scene([
        ball(2.6, 5.5),
        ground("Peg", 3.6, 3.2, 0.4),
        hazard("NearSpikes", 1.2, -2.4, 2.4, 0.4),
        dict(portal(1.2, -1.6), name="NearPortal"),
        hazard("NearCover", 1.2, -0.8, 1.4, 0.3, spikes=False),
        ground("Landing", -4.0, -1.4, 2.8),
        portal(-4.6, -0.65),
    ] + cage(-3.6, 4.6, 1.4, 1.2), [(3.6, 3.74), (-3.4, -0.96)])


@level(71)
def fall_up_to_the_portal():
    # Across the gap into the green field, where the ball falls up to the portal on the ceiling.
    return scene([
        ball(-4.8, 2.55),
        slab("Ledge", -5.4, 2.5, -1.6, 1.9),
        ground("Post", 0.6, 1.2, 0.6),
        gravity_zone("Zone", 2.4, 3.4, 3.4, 5.0),
        slab("Ceiling", 0.6, 6.4, 5.4, 6.6),
        portal(4.4, 5.6),
        hazard("Floor", 3.0, -2.6, 4.8, 0.4),
    ] + spiked_shelf(-3.6, -3.2, 2.4), [(-2.1, 2.2), (0.75, 1.6)], dy=-2.2)


@level(72)
def little_ink_portal():
    # A short bridge over the gap to the portal, on little ink.
    return scene([
        ball(-4.6, 0.35),
        slab("LeftLedge", -5.4, 0.3, -0.9, -0.2),
        slab("RightLedge", 0.9, -0.5, 5.4, -0.8),
        portal(4.2, -0.1),
    ] + cage(0.0, 3.4, 1.8, 1.4), [(-1.4, 0.05), (1.4, -0.2)])


@level(73)
def ghost_before_the_portal():
    # The ball falls past a ghost's tripwire; the ghost floats onto the landing under it, so
    # the ramp has to carry the ball across to the portal on the post.
    return scene([
        ball(-1.8, 5.5),
        ground("Peg", -2.8, 2.2, 0.6),
        ground("Near", -2.4, -2.6, 3.0),
        ground("Post", 4.2, -2.4, 1.2, 2.4),
        portal(4.2, -0.45),
    ] + ghost(1, [(-4.6, -1.9), (-1.8, -1.9)], 3.0, (-1.8, 4.2, 1.2, 0.6), den=True)
      + cage(2.2, 4.8, 1.6, 1.2), [(-2.9, 2.8), (4.4, -0.95)])


@level(74)
def portal_beyond_the_bullets():
    # A cannon on the right fires across the middle: the ramp from the peg runs above the
    # bullets to the portal on the landing; the star sits on spikes in the line of fire.
    return scene([
        ball(-2.6, 5.5),
        ground("Peg", -3.6, 3.6, 0.3),
        cannon("Cannon", 4.9, 0.4, 180, interval=0.5, speed=6, reach=6.0),
        ground("Landing", 3.8, 1.6, 2.4),
        portal(4.4, 2.55),
        hazard("StarSpikes", -4.2, -0.6, 1.6, 0.4),
        goal(-4.2, 0.0),
    ], [(-3.6, 4.12), (3.0, 2.22)])


@level(75)
def portal_in_the_cave():
    # The portal hides in the cave's mouth; the star sits caged on its roof.
    return scene([
        ball(-3.0, 5.5),
        ground("Peg", -3.8, 3.2, 0.4),
        rock("Cave", [(0.8, 2.6), (5.4, 2.6), (5.4, -1.6), (0.8, -1.6), (0.6, 0.0), (3.2, -0.3),
                      (3.0, 1.4), (0.4, 1.9)]),
        portal(2.3, 0.5),
        hazard("Floor", -1.6, -3.0, 7.6, 0.4),
    ] + cage(3.2, 4.4, 1.8, 1.2), [(-3.8, 3.74), (1.0, 0.34)])


@level(76)
def portal_on_the_tower():
    # A long bridge laid over the dazed stone, from the ledge to the portal on the far tower.
    return scene([
        ball(-4.9, 3.75),
        slab("LeftLedge", -5.4, 3.6, -2.8, 2.6),
        bumper("Stone", -0.4, 1.2, 0.55),
        hazard("Spikes", 0.0, -1.6, 4.0, 0.4),
        outlined("Tower", 3.9, -0.9, 3.0, 3.6),
        portal(4.6, 1.65),
    ] + cage(-1.4, 5.4, 1.6, 1.0), [(-3.2, 2.95), (-0.4, 1.95), (3.0, 1.2)])


@level(77)
def three_lines_portal():
    # Three lines at most: a ramp from the sky to the left, into the open box with the portal.
    return scene([
        ball(2.8, 5.5),
        ground("Peg", 3.6, 3.2, 0.4),
        ground("Shelf", -1.0, -0.4, 1.6),
        outlined("CupFloor", -3.4, -1.2, 2.4, 0.3),
        outlined("CupLeft", -4.5, -0.25, 0.2, 1.6),
        outlined("CupRight", -2.3, -0.75, 0.2, 0.6),
        outlined("Stand", -3.4, -5.0, 0.6, 7.3),
        portal(-3.4, -0.6),
        hazard("Floor", 1.6, -3.2, 7.0, 0.4),
    ] + spiked_shelf(-1.6, 4.2, 1.4), [(3.6, 3.74), (-1.2, 0.09)])


@level(78)
def portal_under_the_swinging_spike():
    # The ball starts on the right this time; a spiked ball hangs over the gap, and the bridge
    # dips under it on the way down to the portal.
    return scene([
        ball(4.9, 3.85),
        slab("RightLedge", 1.6, 2.6, 5.4, 3.6),
        slab("LeftLedge", -5.4, 0.4, -1.8, 0.6),
        portal(-4.4, 1.35),
    ] + rope("Spike", (0.2, 6.4), 2.8) + cage(-3.6, 4.8, 1.6, 1.2),
        [(2.2, 2.96), (1.3, 2.8), (-0.2, 0.95), (-2.4, 0.85)])


@level(79)
def one_line_two_gaps_portal():
    # One line over two gaps and the spiked pillar between them, to the portal on the far side.
    return scene([
        ball(-4.8, 2.65),
        slab("LeftLedge", -5.4, 2.4, -2.6, 1.93),
        hazard("Pillar", 0.0, -0.2, 0.8, 3.0, spikes=False),
        slab("RightLedge", 2.6, 1.47, 5.4, 1.1),
        portal(4.6, 2.2),
    ] + cage(0.0, 5.2, 1.8, 1.2), [(-2.8, 2.14), (3.0, 1.625)])


@level(80)
def descent_to_the_portal():
    # A tall level: a bridge to the right ledge, then down the zigzag past a cannon firing
    # across and a sweeping blade, to the portal at the bottom; the star is caged at the top.
    return scrolling(scene([
        ball(-4.8, 4.65),
        slab("TopLedge", -5.4, 4.4, -1.8, 3.6),
        hazard("GapSpikes", 0.0, -0.4, 3.6, 0.4),
        slab("RightTop", 1.8, 3.2, 4.6, 2.8),
        slab("Z1", 5.4, -0.6, -2.4, -3.8),
        cannon("Cannon", -4.9, -5.6, 0, interval=0.6, speed=6, reach=4.2),
        slab("Z2", -5.4, -7.4, 2.6, -10.4),
        blade("Sweeper", 1.6, -6.0, 1.2, 0.4,
              ping_pong("HorizontalRelativeTranslate", -1.6, 1.6, 1.6)),
        ground("Floor", 4.0, -12.4, 2.8),
        portal(4.4, -11.6),
    ] + cage(2.6, 6.2, 1.6, 1.0), [(-2.3, 3.93), (2.4, 3.35)]), bottom=-18)
