"""The tutorial and chapter 1."""
from level_parts import (ball, crate, goal, ground, hazard, level, scene, slab)  # noqa: F401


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
