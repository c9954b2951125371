"""Chapter 8: the descent. Spikes, blades, fire and cannons line both walls of a shaft; the
line sets the ball going the right way, and it runs from side to side down the slopes, clear
of the hazards, to the star at the bottom. Most levels are taller than the screen and the
camera follows the ball down.

The first levels teach it on one screen; the later ones scroll and bring back the portals,
the green fields, the movers, the ropes and the wall.
"""
from chapter2_levels import coin, fire, gravity_zone, portal, scrolling, switching
from chapter3_levels import blade, cannon, ghost, ping_pong, rope
from chapter4_levels import cage
from chapter5_levels import up_field
from chapter7_levels import wall
from level_parts import ball, goal, ground, hazard, level, scene, slab


def wall_spikes(name, side, y0, y1):
    """Spikes along a side wall of the shaft (side -1: the left, 1: the right), pointing in."""
    return hazard(name, 5.2 * side, round((y0 + y1) / 2, 3), round(y1 - y0, 3), 0.4,
                  rot=90 if side > 0 else -90)


def slope(name, xa, ya, xb, yb):
    """A ground block whose top edge runs between the two points, given in either order."""
    if xa > xb:
        xa, ya, xb, yb = xb, yb, xa, ya
    return slab(name, xa, ya, xb, yb)


def shaft(*spans):
    """Spikes down both walls: spans of (side, y0, y1)."""
    names = {-1: "Left", 1: "Right"}
    seen = {}
    out = []
    for side, y0, y1 in spans:
        seen[side] = seen.get(side, 0) + 1
        out.append(wall_spikes("%sSpikes%d" % (names[side], seen[side]), side, y0, y1))
    return out


# --- Chapter 8 ----------------------------------------------------------------------------

@level(146)
def first_descent():
    # The ball falls between spiked walls; a ramp from the peg sends it right, and the slopes
    # take it back and forth down to the star.
    return scene([
        ball(-2.6, 5.5),
        ground("Peg", -3.4, 3.2, 0.4),
        hazard("Trap", -2.4, 0.4, 2.8),
        slab("Ledge", 1.6, -0.2, 4.0, -0.8),
        slab("Z1", 5.4, -2.6, -1.0, -4.6),
        ground("Floor", -3.8, -6.4, 2.8),
        goal(-4.4, -5.8),
    ] + shaft((-1, -3.6, 4.0), (1, 0.6, 6.0), (1, -9.0, -4.0)),
        [(-3.4, 3.74), (2.2, -0.02)])


@level(147)
def bridge_over_the_shaft():
    # A bridge over the shaft's mouth to the far ledge; the ball drops off it and runs down the
    # slopes, clear of the fire at the bottom of the first.
    return scene([
        ball(-4.8, 5.25),
        slab("TopLedge", -5.4, 5.0, -1.6, 4.2),
        hazard("Trap", 0.0, 1.2, 2.8),
        slab("FarLedge", 1.6, 3.8, 3.6, 3.4),
        slab("Z1", 5.4, 1.2, -1.4, -1.4),
        slab("Z2", -5.4, -3.4, 1.8, -6.0),
        fire("Fire", 0.6, -8.4, 2.4),
        ground("Floor", 3.9, -7.6, 2.6),
        goal(4.5, -7.0),
    ] + shaft((-1, -0.6, 4.0), (1, 4.4, 6.4), (1, -5.0, -0.2)),
        [(-2.1, 4.55), (2.1, 3.95)])


@level(148)
def turn_under_the_ledge():
    # The ball runs off its ledge towards the spiked wall on the right; a line under the ledge's
    # end turns it back, and it falls down the left side to the star.
    return scene([
        ball(-4.6, 4.45),
        slab("Ledge", -5.4, 4.2, 0.4, 3.4),
        hazard("Pit", 2.6, -2.6, 4.4),
        ground("Peg", 3.0, 1.8, 0.4),
        ground("Shelf", -1.2, -1.0, 4.4),
        slab("Z2", -5.4, -3.6, 1.4, -5.8),
        ground("Floor", 3.8, -7.4, 2.6),
        goal(4.4, -6.8),
    ] + shaft((1, -1.0, 6.0), (-1, -0.4, 2.2), (1, -7.0, -4.0)),
        [(3.0, 2.34), (-1.4, -0.9)])


@level(149)
def first_scroll():
    # A tall level: a steep bridge down over the trap to the low mouth of the shaft on the
    # right, then down the slopes between the spiked walls; the camera follows the ball.
    return scrolling(scene([
        ball(-4.8, 5.25),
        slab("TopLedge", -5.4, 5.2, -2.2, 3.6),
        hazard("Trap", -0.4, 0.4, 2.8),
        slope("Mouth", 1.2, 1.6, 4.2, 1.0),
        slab("Z1", 5.4, -0.4, -1.6, -3.0),
        slab("Z2", -5.4, -5.6, 1.6, -8.2),
        slope("Bottom", -0.8, -12.6, 5.4, -11.0),
        goal(3.8, -10.8),
    ] + shaft((1, 4.2, 6.4), (-1, -2.2, 2.0), (1, -7.4, -1.6), (-1, -11.6, -6.4)),
        [(-2.7, 4.1), (1.7, 1.75)]), bottom=-16)


@level(150)
def fire_at_the_corners():
    # From the sky down a ramp to the lip of the shaft; fire burns on shelves along both walls,
    # just above where the ball turns on each slope.
    return scrolling(scene([
        ball(3.0, 5.5),
        ground("Peg", 3.8, 3.4, 0.4),
        hazard("Trap", 3.0, -0.2, 2.4),
        ground("Lip", -1.6, -0.2, 0.6),
        slab("Z1", -5.4, -0.4, 1.0, -3.0),
        ground("Shelf1", -4.9, 2.4, 1.0),
        fire("Fire1", -4.9, 2.8, 1.0),
        slab("Z2", 5.4, -4.0, -1.4, -6.4),
        ground("Shelf2", 4.9, -1.6, 1.0),
        fire("Fire2", 4.9, -1.2, 1.0),
        slope("Bottom", -5.4, -10.6, 0.6, -12.0),
        ground("Shelf3", -4.9, -5.6, 1.0),
        fire("Fire3", -4.9, -5.2, 1.0),
        goal(-2.4, -10.7),
    ] + shaft((-1, 3.6, 6.0), (1, -0.8, 2.0), (-1, -4.6, -1.0), (1, -11.0, -7.0)),
        [(3.8, 3.94), (-1.75, 0.3)]), bottom=-16)


@level(151)
def blades_on_the_walls():
    # A tall level: a bridge from the right to the left ledge, then down the slopes; blades ride
    # up and down both walls above the places where the ball turns.
    return scrolling(scene([
        ball(4.4, 5.2),
        slab("TopLedge", 5.4, 4.8, 1.8, 3.6),
        hazard("Trap", 0.2, 0.8, 3.0),
        slab("LeftLedge", -1.8, 3.4, -4.2, 2.8),
        slab("Z1", -5.4, -0.6, 1.6, -4.0),
        blade("BladeRight", 5.0, -1.8, 0.4, 1.2,
              ping_pong("VerticalRelativeTranslate", -0.8, 1.6, 1.4)),
        slab("Z2", 5.4, -5.8, -1.6, -9.2),
        blade("BladeLeft", -5.0, -5.4, 0.4, 1.2,
              ping_pong("VerticalRelativeTranslate", -0.8, 1.6, 1.2)),
        slab("Bottom", -5.4, -12.4, 0.6, -13.6),
        goal(-3.4, -12.2),
    ] + shaft((-1, 4.2, 6.4), (1, 0.8, 3.0), (1, -12.8, -7.4)),
        [(2.3, 4.42), (-2.3, 3.92)]), bottom=-16)


@level(152)
def over_the_line_of_fire():
    # A cannon on the left wall fires under the gap: the bridge carries the ball over its
    # bullets, and a second cannon fires under the second slope, where the ball never goes.
    return scrolling(scene([
        ball(-4.8, 5.25),
        slab("TopLedge", -5.4, 5.0, -1.4, 3.8),
        cannon("TopCannon", -4.9, 2.2, 0, interval=0.5, speed=6, reach=5.0),
        hazard("Trap", 0.0, 0.8, 2.6),
        slab("FarLedge", 1.4, 3.6, 3.8, 3.2),
        slab("Z1", 5.4, -0.2, -1.8, -3.6),
        cannon("LowCannon", -4.9, -8.4, 0, interval=0.7, speed=5, reach=3.4),
        slab("Z2", -5.4, -5.4, 1.8, -8.8),
        slab("Bottom", -0.6, -13.8, 5.4, -12.6),
        goal(3.4, -12.4),
    ] + shaft((-1, -1.6, 3.6), (1, 4.4, 6.4), (1, -7.6, -2.4), (-1, -12.6, -7.0)),
        [(-1.9, 4.2), (1.9, 3.77)]), bottom=-16)


@level(153)
def little_ink_chute():
    # On little ink: a short bridge over the narrow gap; the ball drops down the chute behind a
    # spiked column and runs out under it to the star.
    return scene([
        ball(3.6, 4.45),
        slope("TopLedge", 5.4, 4.4, 0.9, 3.6),
        slope("LeftLedge", -0.9, 3.4, -3.8, 2.6),
        hazard("Gap", 0.0, 1.4, 1.6),
        hazard("Column", -2.4, 0.2, 0.3, 3.2, spikes=False),
        slope("Chute", -5.4, -2.6, 1.8, -4.6),
        slope("Run", 1.8, -4.6, 3.4, -4.9),
        ground("Floor", 4.2, -7.0, 2.4),
        goal(4.7, -6.4),
    ] + shaft((1, -2.8, 3.0), (-1, 3.6, 6.4), (1, -9.0, -7.6)),
        [(1.4, 3.95), (-1.4, 3.5)], tip_y=-820)


@level(154)
def portal_at_the_bottom():
    # The star is caged at the top; the ball falls down a chute onto spikes, and a line from
    # the peg in its wall deflects it out of the opening and down the shaft to the portal.
    return scrolling(scene([
        ball(0.0, 5.5),
        ground("ChuteLeft", -1.4, 1.6, 0.3, 5.2),
        ground("Peg", -0.95, 0.5, 0.6, 0.2),
        ground("ChuteRight", 1.4, 2.6, 0.3, 3.2),
        hazard("Trap", 0.0, -1.2, 2.5),
        ground("Ledge", 3.0, -0.8, 2.6),
        slope("Z1", 5.4, -3.0, -1.4, -5.4),
        slope("Z2", -5.4, -7.4, 1.6, -10.0),
        ground("Floor", 4.0, -12.0, 2.6),
        portal(4.6, -11.2),
    ] + cage(3.4, 4.6, 1.6, 1.2)
      + shaft((-1, -4.0, 4.0), (1, 1.8, 3.6), (1, -11.4, -6.4)),
        [(-1.05, 1.05), (2.4, -0.4)]), bottom=-16)


@level(155)
def up_and_down_the_shaft():
    # A bridge into the green field: the ball falls up, rolls along the roof into the red
    # field, which drops it into the shaft and down to the star.
    return scrolling(scene([
        ball(-4.8, 2.05),
        slope("Ledge", -5.4, 1.8, -1.6, 1.0),
        ground("Post", 0.8, 0.4, 0.6),
        up_field("Green", 1.1, 0.6, 3.0, 4.4),
        slope("Roof", 0.4, 5.2, 5.4, 6.0),
        gravity_zone("Red", 4.3, 2.4, 2.2, 3.6, scale=1),
        hazard("Pit", -1.0, -1.8, 3.0),
        slope("Z1", 5.4, -2.0, -1.4, -4.6),
        slope("Z2", -5.4, -6.8, 1.6, -9.4),
        ground("Floor", 4.0, -11.0, 2.6),
        goal(4.6, -10.4),
    ] + shaft((-1, -3.6, 0.6), (1, -8.8, -3.0)),
        [(-2.1, 1.3), (0.95, 0.82)]), bottom=-16)


@level(156)
def climb_over_the_patrol():
    # Off the slope and up a bridge from the peg to the higher mouth of the shaft, over a blade
    # patrolling the gap; a second blade patrols under the first slope down, out of the way.
    return scrolling(scene([
        ball(-4.9, 5.35),
        slope("Slope", -5.4, 5.2, -2.4, 1.2),
        slope("Run", -2.4, 1.2, -1.2, 1.1),
        ground("Peg", -0.85, 0.6, 0.4),
        blade("Patrol", 0.6, -0.2, 1.2, 0.4,
              ping_pong("HorizontalRelativeTranslate", -1.4, 1.4, 1.6)),
        hazard("Trap", 0.6, -1.2, 2.6),
        slope("Mouth", 1.8, 1.4, 4.4, 1.0),
        slope("Z1", -1.6, -3.4, 5.4, -0.8),
        blade("Under", 1.4, -4.0, 1.0, 0.3,
              ping_pong("HorizontalRelativeTranslate", -1.6, 1.6, 1.2)),
        slope("Z2", -5.4, -5.4, 1.8, -8.6),
        ground("StopRight", 5.0, -7.6, 0.4, 3.0),
        slope("Bottom", -0.2, -12.8, 5.4, -11.6),
        goal(3.4, -11.4),
    ] + shaft((-1, -1.8, 1.4), (1, 3.2, 6.0), (-1, -12.4, -7.6)),
        [(-1.29, 0.915), (2.3, 1.6)]), bottom=-16)


@level(157)
def under_the_hanging_spike():
    # A spiked ball hangs over the mouth of the shaft: the bridge dips under it, and a second
    # one hangs by the wall further down, above where the ball turns.
    return scrolling(scene([
        ball(-4.8, 5.2),
        slope("TopLedge", -5.4, 5.0, -1.8, 3.6),
        hazard("Trap", 0.0, 0.0, 2.8),
        slope("Mouth", 1.8, 1.8, 4.2, 1.4),
        slope("Z1", -1.6, -2.8, 5.4, -0.4),
        slope("Z2", -5.4, -4.8, 1.6, -8.0),
        slope("Bottom", -0.6, -12.4, 5.4, -11.2),
        goal(3.6, -11.0),
    ] + rope("Spike", (0.0, 7.0), 2.8) + rope("Low", (-4.4, -1.0), 1.6)
      + shaft((-1, -1.2, 3.0), (1, 2.6, 6.0), (1, -7.2, -3.0)),
        [(-2.3, 4.05), (-1.4, 3.6), (0.0, 2.2), (2.4, 1.95)]), bottom=-16)


@level(158)
def one_line_over_the_pillar():
    # One line: a long ramp from the sky over the spiked pillar into the mouth of the shaft on
    # the far side.
    return scrolling(scene([
        ball(-3.6, 5.5),
        ground("Peg", -4.4, 3.4, 0.4),
        hazard("Pillar", -0.2, -0.8, 0.8, 3.2, spikes=False),
        hazard("Floor", -2.6, -2.6, 5.2),
        ground("Mouth", 3.6, -1.2, 2.0),
        ground("Stop", 3.25, -0.93, 0.2, 0.15),
        slope("Z1", -1.8, -6.4, 5.4, -3.6),
        slope("Bottom", -5.4, -9.6, 0.4, -11.6),
        goal(-2.4, -9.9),
    ] + shaft((-1, -6.4, 3.0), (1, 0.6, 6.0), (1, -11.6, -8.0)),
        [(-4.4, 3.94), (3.0, -0.7)]), bottom=-15)


@level(159)
def wall_over_the_mouth():
    # The ball flies off the run over the mouth of the shaft at the spiked wall beyond; a wall
    # on the mouth's far post stops it, and it drops down past the fire to the star.
    return scrolling(scene([
        ball(4.9, 5.15),
        slope("Slope", 5.4, 5.0, 2.2, 2.0),
        slope("Run", 2.2, 2.0, 1.0, 1.85),
        ground("MouthPost", -1.35, 0.0, 0.3, 2.0),
        slope("MouthFloor", -1.2, -0.2, 0.0, -0.6),
        # Keeps the foot of a wall drawn against the post from sliding down the floor.
        ground("Cleat", -0.82, -0.28, 0.06, 0.2),
        hazard("Far", -3.7, 0.4, 3.4),
        slope("Z1", -1.6, -2.0, 3.4, -4.0),
        slope("Z2", -2.0, -7.4, 5.4, -5.0),
        ground("FireStep", -4.8, -6.2, 1.2),
        fire("Fire", -4.8, -5.8, 1.2),
        slope("Bottom", -5.4, -10.4, 0.4, -11.6),
        goal(-1.6, -10.6),
    ] + shaft((-1, 1.4, 4.4), (1, -1.6, 2.0), (1, -12.0, -8.0)),
        wall(-1.05, -0.25, 3.4)), bottom=-16)


@level(160)
def three_lines_coin_chute():
    # Three lines at most: a ramp from the sky to the left, through the coins, into the shaft,
    # and down to the star past spikes on both walls.
    return scrolling(scene([
        ball(3.4, 5.5),
        ground("Peg", 4.2, 3.6, 0.4),
        coin("Coin1", 2.4, 3.2),
        coin("Coin2", 0.8, 2.3),
        coin("Coin3", -0.8, 1.4),
        hazard("Trap", 3.4, 0.0, 2.4),
        slope("Lip", -3.4, 0.2, -1.8, 0.0),
        slope("Z1", -5.4, -2.2, 1.6, -5.0),
        slope("Z2", -1.4, -10.2, 5.4, -7.4),
        goal(0.6, -9.2),
    ] + shaft((-1, 1.2, 4.6), (1, -5.8, 2.0), (-1, -10.0, -4.2)),
        [(4.2, 4.14), (-2.4, 0.5)]), bottom=-14)


@level(161)
def over_the_switching_pit():
    # The pit under the gap turns deadly every two seconds: the bridge carries the ball over
    # it to the mouth on the left, and the slopes take it down to the star.
    return scrolling(scene([
        ball(4.8, 5.2),
        slope("TopLedge", 1.8, 3.6, 5.4, 5.0),
        ground("PitLeft", -1.75, 0.0, 0.3, 1.6),
        switching("Pit", 0.0, -0.6, 3.2),
        ground("PitRight", 1.75, 0.0, 0.3, 1.6),
        slope("Mouth", -4.2, 1.8, -1.8, 2.2),
        slope("Z1", -5.4, -2.0, 2.4, -4.6),
        slope("Bottom", -1.0, -9.6, 5.4, -8.0),
        goal(1.0, -8.5),
    ] + shaft((-1, 2.6, 6.0), (1, -3.6, 3.0), (-1, -9.4, -4.6)),
        [(2.3, 4.05), (-2.3, 2.4)]), bottom=-14)


@level(162)
def little_ink_slot():
    # On little ink: a short bridge over the spiked slot in the long slope, and the ball runs
    # on down the shaft past fire on both walls.
    return scrolling(scene([
        ball(-4.8, 5.2),
        slope("Slope", -5.4, 5.0, -1.0, 3.0),
        hazard("Slot", 0.0, 1.6, 1.8),
        slope("Run", 1.0, 2.8, 3.6, 2.4),
        slope("Z1", -2.2, -2.4, 5.4, 0.0),
        ground("ShelfRight", 4.9, -5.4, 1.0),
        fire("FireRight", 4.9, -5.0, 1.0),
        ground("ShelfLeft", -4.9, -2.2, 1.0),
        fire("FireLeft", -4.9, -1.8, 1.0),
        slope("Bottom", -5.4, -6.4, 1.2, -8.0),
        goal(-2.0, -6.6),
    ] + shaft((-1, 0.0, 3.4), (1, -9.0, -6.2)),
        [(-1.5, 3.48), (1.5, 3.02)], tip_y=-575), bottom=-14)


@level(163)
def portal_down_the_crossfire():
    # The star is caged at the top; a ramp from the sky sends the ball to the left and down
    # the shaft between cannons on both walls, each firing under a slope, to the portal.
    return scrolling(scene([
        ball(2.8, 5.5),
        ground("Peg", 3.6, 3.4, 0.4),
        hazard("Trap", 2.8, -0.4, 2.4),
        ground("Lip", -2.4, 0.6, 1.4),
        slope("Z1", -5.4, -0.8, 2.2, -3.6),
        cannon("CannonRight", 4.9, -1.4, 180, interval=0.6, speed=5, reach=3.0),
        slope("Z2", -2.0, -8.4, 5.4, -5.6),
        cannon("CannonLeft", -4.9, -5.2, 0, interval=0.6, speed=5, reach=3.0),
        slope("Bottom", -5.4, -10.8, 0.4, -12.2),
        portal(-2.4, -10.9),
    ] + cage(-3.4, 4.6, 1.6, 1.2)
      + shaft((-1, 1.8, 3.6), (1, 1.0, 2.6), (1, -11.6, -7.8)),
        [(3.6, 3.94), (-2.3, 1.1)]), bottom=-15)


@level(164)
def ghost_on_the_left():
    # The ball falls past a ghost's tripwire; the ghost floats onto the ledge on the left, so
    # the ramp sends the ball to the right and down that side of the shaft.
    return scrolling(scene([
        ball(-1.2, 5.5),
        ground("Peg", -2.0, 3.0, 0.4),
        ground("LeftLedge", -3.8, -1.4, 3.2),
        hazard("Trap", -0.8, -2.4, 1.6),
        ground("RightLedge", 3.2, -1.2, 2.4),
        slope("Z1", -1.6, -5.6, 5.4, -3.0),
        slope("Bottom", -5.4, -8.6, 0.6, -10.0),
        goal(-2.4, -8.7),
    ] + ghost(1, [(-4.6, -0.7), (-2.6, -0.7)], 3.0, (-1.2, 4.0, 1.2, 0.6), den=True)
      + shaft((-1, -6.8, -2.4), (1, 0.2, 5.0), (1, -9.6, -5.4)),
        [(-2.0, 3.54), (2.5, -0.6)]), bottom=-14)


@level(165)
def the_last_descent():
    # The finale, the deepest shaft: a bridge over a cannon's bullets, then down the slopes
    # past fire, a blade, a hanging spike and spikes on both walls to the star at the bottom.
    return scrolling(scene([
        ball(-4.0, 4.95),
        slope("TopLedge", -5.4, 5.4, -1.8, 3.4),
        cannon("TopCannon", 4.9, 1.4, 180, interval=0.5, speed=6, reach=5.0),
        hazard("Trap", 0.0, -0.2, 3.0),
        slope("Mouth", 1.8, 3.2, 4.0, 2.8),
        slope("Z1", -1.8, -2.6, 5.4, 0.0),
        ground("ShelfLeft", -4.9, 0.4, 1.0),
        fire("FireLeft", -4.9, 0.8, 1.0),
        slope("Z2", -5.4, -5.2, 2.0, -8.8),
        blade("Blade", 5.0, -4.6, 0.4, 1.2,
              ping_pong("VerticalRelativeTranslate", -0.6, 1.4, 1.2)),
        slope("Bottom", -1.6, -17.0, 5.4, -14.6),
        goal(0.4, -15.7),
    ] + rope("Low", (2.6, -12.4), 1.4)
      + shaft((-1, 1.6, 4.0), (1, 3.6, 6.0), (1, -8.6, -6.2), (-1, -13.8, -9.6),
              (-1, -18.6, -15.0)),
        [(-2.3, 3.93), (2.3, 3.36)]), bottom=-20)
