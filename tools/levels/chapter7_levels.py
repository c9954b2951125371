"""Chapter 7: the wall. The ball comes down too fast and jumps the star: it flies over the pit,
the island or the shelf where the star waits and lands on the spikes beyond. A wall drawn
against the far post stops it in the air, and it drops onto the star.

The first levels teach the wall in a pit and on an island; the later ones keep it short under
bars and hanging spikes, bring back the coins, portals, springs, green fields, movers and
cannons, turn a bridge up into a wall, and drop the ball down a shaft.
"""
from chapter2_levels import coin, fire, gravity_zone, outlined, portal, scrolling
from chapter3_levels import blade, cannon, ping_pong, rope
from chapter4_levels import cage
from level_parts import ball, goal, ground, hazard, level, scene, slab


def catch(name, x0, x1, top, post, side=1):
    """A floor from x0 to x1 with its top at top, and a post of height post above it at the far
    end (side 1: the right end, -1: the left), for a wall to lean on."""
    far = x1 if side > 0 else x0
    post_x = round(far + side * 0.15, 3)
    return [ground(name + "Floor", round((x0 + x1) / 2, 3), round(top - 0.2, 3),
                   round(x1 - x0, 3)),
            ground(name + "Post", post_x, round(top + post / 2 - 0.4, 3), 0.3,
                   round(post + 0.4, 3))]


def wall(x, foot, top):
    """The hint of a wall standing on the floor at foot, reaching to top."""
    return [(x, round(foot + 0.1, 3)), (x, top)]


# --- Chapter 7 ----------------------------------------------------------------------------

@level(126)
def first_wall():
    # From the right, the ball jumps the pit with the star; a wall on its far side stops it.
    return scene([
        ball(4.8, 4.35),
        slab("Slope", 5.4, 4.2, 2.2, 1.0),
        slab("Run", 2.2, 1.0, 0.6, 0.85),
    ] + catch("Pit", -1.0, 0.6, -0.8, 0.8, side=-1) + [
        hazard("Far", -3.35, -0.3, 4.1),
        goal(-0.1, -0.35),
    ], wall(-0.75, -0.8, 2.6))


@level(127)
def wall_on_the_island():
    # Spikes on both sides of a small island: the wall at its end keeps the ball on it.
    return scene([
        ball(-4.9, 5.45),
        slab("Slope", -5.4, 5.3, -2.6, 2.0),
        slab("Run", -2.6, 2.0, -1.4, 1.9),
    ] + catch("Island", 0.0, 1.8, -1.4, 0.6) + [
        hazard("Low", 1.4, -2.6, 8.0),
        goal(0.9, -0.95),
    ], wall(1.55, -1.4, 2.6))


@level(128)
def off_the_slope():
    # The ball falls from the sky onto a slope and shoots off its run over the pit; the wall
    # catches it.
    return scene([
        ball(-3.8, 5.5),
        slab("Slope", -5.4, 3.0, -1.8, 0.4),
        slab("Run", -1.8, 0.4, -0.8, 0.3),
    ] + catch("Pit", -0.4, 1.0, -1.6, 0.8) + [
        hazard("Far", 3.3, -1.2, 4.2),
        goal(0.3, -1.15),
    ], wall(0.8, -1.6, 1.8))


@level(129)
def deep_pit():
    # A deep, narrow pit: the wall has to reach from its floor to well above the ball's flight.
    return scene([
        ball(4.9, 5.65),
        slab("Slope", 5.4, 5.5, 2.8, 3.2),
        slab("Run", 2.8, 3.2, 1.2, 3.0),
        ground("PitNear", 0.95, 1.0, 0.5, 4.4),
    ] + catch("Pit", -0.9, 0.7, -0.6, 2.2, side=-1) + [
        hazard("Far", -3.3, 0.9, 4.2),
        goal(-0.1, -0.15),
    ], wall(-0.65, -0.6, 4.6), dy=-0.6)


@level(130)
def under_the_bar():
    # A spiked bar hangs over the pit: the wall must stop the ball and stay below the bar.
    return scene([
        ball(-4.9, 4.65),
        slab("Slope", -5.4, 4.5, -2.0, 1.4),
        slab("Run", -2.0, 1.4, -0.4, 1.2),
    ] + catch("Pit", 0.0, 1.8, -0.4, 0.8) + [
        hazard("Bar", 1.3, 3.6, 2.6, 0.3, spikes=False),
        hazard("Far", 3.75, 0.0, 3.3),
        goal(0.8, 0.05),
    ], wall(1.55, -0.4, 2.7))


@level(131)
def through_the_coins():
    # The ball flies through a row of coins over the pit; the wall stops it after the last.
    return scene([
        ball(4.9, 3.65),
        slab("Slope", 5.4, 3.5, 1.8, 0.4),
        slab("Run", 1.8, 0.4, 0.8, 0.3),
        coin("Coin1", 0.3, 0.95),
        coin("Coin2", -0.2, 0.9),
        coin("Coin3", -0.7, 0.75),
    ] + catch("Pit", -1.4, 0.4, -1.6, 0.8, side=-1) + [
        hazard("Far", -3.55, -1.0, 3.7),
        goal(-0.5, -1.15),
    ], wall(-1.15, -1.6, 2.0), dy=0.6)


@level(132)
def portal_in_the_pit():
    # The star is caged up high; the wall drops the ball into the portal in the pit instead.
    return scene([
        ball(-4.9, 3.95),
        slab("Slope", -5.4, 3.8, -2.4, 0.6),
        slab("Run", -2.4, 0.6, -1.0, 0.45),
    ] + catch("Pit", -0.6, 1.2, -1.4, 0.9) + [
        portal(0.4, -0.75),
        hazard("Far", 3.35, -0.6, 4.1),
    ] + cage(2.8, 4.4, 1.6, 1.2), wall(0.95, -1.4, 1.8))


@level(133)
def past_the_spiked_pit():
    # One line: the ball jumps a spiked pit and the divider; the wall stops it over the second
    # pit, where the star is.
    return scene([
        ball(4.8, 3.45),
        slab("Slope", 5.4, 3.3, 1.8, 2.4),
        slab("Run", 1.8, 2.4, 1.0, 2.3),
        hazard("PitSpikes", 0.3, 0.0, 1.4),
        ground("Divider", -0.55, -0.2, 0.3, 3.2),
    ] + catch("Pit", -2.2, -0.7, -1.2, 0.9, side=-1) + [
        hazard("Far", -3.95, -0.8, 2.9),
        goal(-1.5, -0.75),
    ], wall(-1.95, -1.2, 2.8))


@level(134)
def over_the_fire():
    # Fire burns at the near end of the pit: the wall drops the ball at the far end, on the star.
    return scene([
        ball(-4.9, 4.35),
        slab("Slope", -5.4, 4.2, -2.6, 1.4),
        slab("Run", -2.6, 1.4, -1.4, 1.3),
    ] + catch("Pit", -1.0, 1.2, -1.4, 0.8) + [
        fire("Fire", -0.4, -1.2, 1.2),
        hazard("Far", 3.45, -0.4, 3.9),
        goal(0.7, -0.95),
    ], wall(0.95, -1.4, 2.4))


@level(135)
def sloped_pit():
    # The pit's floor runs down to the post: the ball stopped by the wall rolls back onto the
    # star at its foot.
    return scene([
        ball(4.9, 4.95),
        slab("Slope", 5.4, 4.8, 2.6, 1.8),
        slab("Run", 2.6, 1.8, 1.4, 1.7),
        slab("PitFloor", -1.2, -0.4, 1.0, 0.2),
        ground("PitPost", -1.35, 0.0, 0.3, 1.6),
        hazard("Far", -3.45, 0.4, 3.9),
        goal(-0.3, 0.35),
    ], wall(-1.05, -0.35, 3.2))


@level(136)
def before_the_piston():
    # A spiked piston rises and falls beyond the post; the wall keeps the ball in the pit.
    return scene([
        ball(-4.9, 4.35),
        slab("Slope", -5.4, 4.2, -2.2, 1.2),
        slab("Run", -2.2, 1.2, -0.8, 1.05),
    ] + catch("Pit", -0.4, 1.2, -0.6, 1.0) + [
        blade("Piston", 2.6, -3.0, 1.4, 0.5, ping_pong("VerticalTranslate", -4.0, 0.6, 2.0)),
        hazard("Far", 4.25, 0.4, 2.3),
        goal(0.4, -0.15),
    ], wall(0.95, -0.6, 2.8))


@level(137)
def before_the_cannon():
    # A cannon below fires up past the post; the wall stops the ball short of the bullets.
    return scene([
        ball(4.9, 5.15),
        slab("Slope", 5.4, 5.0, 2.2, 2.2),
        slab("Run", 2.2, 2.2, 1.0, 2.05),
    ] + catch("Pit", -0.8, 0.6, 0.0, 1.0, side=-1) + [
        cannon("Cannon", -2.2, -3.0, 90, interval=0.5, speed=7, reach=8.0),
        hazard("Far", -3.75, 1.0, 3.3),
        goal(-0.1, 0.45),
    ], wall(-0.55, 0.0, 3.6), dy=-0.6)


@level(138)
def under_the_hanging_spike():
    # A spiked ball hangs over the pit's end: a short wall stops the ball without knocking it.
    return scene([
        ball(-4.9, 4.05),
        slab("Slope", -5.4, 3.9, -2.2, 1.0),
        slab("Run", -2.2, 1.0, -0.6, 0.85),
    ] + catch("Pit", -0.2, 1.6, -0.8, 0.8) + [
        hazard("Far", 3.55, -0.2, 3.7),
        goal(0.6, -0.35),
    ] + rope("Spike", (1.4, 6.4), 3.0), wall(1.35, -0.8, 2.3))


@level(139)
def little_ink_wall():
    # A small pit close under the run: a short wall on little ink.
    return scene([
        ball(4.9, 2.85),
        slab("Slope", 5.4, 2.7, 2.4, 0.2),
        slab("Run", 2.4, 0.2, 1.0, 0.05),
        ground("PitNear", 0.75, -1.0, 0.3, 1.6),
    ] + catch("Pit", -0.6, 0.6, -1.8, 1.0, side=-1) + [
        hazard("Far", -3.2, -0.8, 4.4),
        goal(0.2, -1.35),
    ], wall(-0.4, -1.8, 1.1))


@level(140)
def before_the_green_field():
    # Past the post a green field would lift the ball onto the spiked ceiling; the wall keeps
    # it out.
    return scene([
        ball(-4.9, 4.75),
        slab("Slope", -5.4, 4.6, -2.4, 1.6),
        slab("Run", -2.4, 1.6, -1.0, 1.45),
    ] + catch("Pit", -0.6, 1.0, -0.4, 1.0) + [
        gravity_zone("Zone", 3.3, 1.6, 4.0, 3.6),
        hazard("Ceiling", 3.3, 5.0, 4.0, 0.4),
        hazard("Far", 3.3, -0.6, 4.0),
        goal(0.2, 0.05),
    ], wall(0.8, -0.4, 3.0))


@level(141)
def teach_the_wall():
    # A plain pit from the left, a spiked column beyond it; the tip names the wall to draw.
    return scene([
        ball(-4.9, 4.65),
        slab("Slope", -5.4, 4.5, -2.4, 1.4),
        slab("Run", -2.4, 1.4, -0.6, 1.2),
    ] + catch("Pit", -0.2, 1.2, -0.8, 0.9) + [
        hazard("Column", 3.0, 0.6, 0.6, 4.0, spikes=False),
        hazard("Far", 4.35, -1.2, 2.1),
        goal(0.5, -0.35),
    ], wall(0.95, -0.8, 3.0), dy=-0.4)


@level(142)
def teach_the_island():
    # The ball runs down from the right to an island between spikes; the tip names the wall.
    return scene([
        ball(4.9, 4.95),
        slab("Slope", 5.4, 4.8, 2.8, 2.0),
        slab("Run", 2.8, 2.0, 1.6, 1.9),
    ] + catch("Island", -1.4, 0.2, -1.0, 0.7, side=-1) + [
        hazard("Low", -0.6, -2.4, 9.6),
        goal(-0.4, -0.55),
    ], wall(-1.15, -1.0, 2.6))


@level(143)
def teach_the_high_shelf():
    # From the sky down a slope and over the shelf on its pillar: the wall stops the ball on it.
    return scene([
        ball(-4.0, 5.5),
        slab("Slope", -5.4, 3.6, -2.4, 0.8),
        slab("Run", -2.4, 0.8, -1.2, 0.7),
    ] + catch("Shelf", -0.8, 0.4, -1.2, 0.8) + [
        outlined("Pillar", -0.2, -5.2, 1.2, 7.2),
        hazard("Low", 2.9, -2.8, 5.0),
        goal(-0.2, -0.75),
    ], wall(0.2, -1.2, 2.4))


@level(144)
def one_line_under_the_bar():
    # One line: the ball from the right flies through the coins under a spiked bar; the wall
    # stands between the bar and the pit, and a blade sweeps beyond the post.
    return scene([
        ball(4.9, 4.25),
        slab("Slope", 5.4, 4.1, 2.0, 1.0),
        slab("Run", 2.0, 1.0, 0.8, 0.9),
        coin("Coin1", 0.2, 1.55),
        coin("Coin2", -0.6, 1.45),
    ] + catch("Pit", -1.6, 0.4, -0.6, 0.8, side=-1) + [
        hazard("Bar", -1.0, 3.3, 2.4, 0.3, spikes=False),
        blade("Sweeper", -3.6, 0.6, 1.0, 0.4,
              ping_pong("HorizontalRelativeTranslate", -1.0, 1.0, 1.4)),
        hazard("Far", -3.85, -0.3, 3.1),
        goal(-0.6, -0.15),
    ], wall(-1.35, -0.6, 2.5))


@level(145)
def wall_over_the_shaft():
    # A tall level: the wall stops the ball over the shaft, it drops down it, down the zigzag
    # and onto the star at the bottom.
    return scrolling(scene([
        ball(-4.9, 5.15),
        slab("Slope", -5.4, 5.0, -2.2, 2.0),
        slab("Run", -2.2, 2.0, -1.0, 1.85),
        slab("PitFloor", 0.0, -0.6, 1.3, -0.2),
        ground("ShaftPost", 1.45, 0.0, 0.3, 2.0),
        hazard("Far", 3.75, 0.4, 3.3),
        slab("Z1", -3.4, -2.4, 2.4, -4.6),
        slab("Z2", 5.4, -6.4, -1.8, -9.6),
        hazard("LeftSpikes", -4.9, -6.0, 0.4, 6.0, spikes=False),
        hazard("RightSpikes", 4.9, -2.6, 0.4, 3.6, spikes=False),
        ground("Floor", -3.6, -11.4, 3.6),
        goal(-4.4, -10.8),
    ], wall(1.05, -0.35, 3.4)), bottom=-16)
