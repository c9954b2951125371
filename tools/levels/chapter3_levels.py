"""Chapter 3: movers, ghosts, cannons and ropes, and the first levels that scroll with the ball.

Moving things are hazards or lifts with kinematic bodies; every solution keeps the ball clear
of the whole region a mover sweeps, so it wins whenever the line is drawn.
"""
from level_parts import (ball, box, goal, ground, hazard, level, scene, slab)  # noqa: F401


def kinematic(obj, *behaviour):
    obj["components"].insert(0, {"type": "Rigidbody2D", "bodyType": "Kinematic"})
    obj["components"].extend(behaviour)
    return obj


def blade(name, x, y, w, h, move):
    """A moving hazard block."""
    return kinematic(box(name, x, y, w, h, tag="Danger", sprite="Images/mover_hazard"), move)


def plate(name, x, y, w, h, move):
    """A moving platform the ball and lines can rest on."""
    return kinematic(box(name, x, y, w, h, sprite="Images/mover_plate"), move)


def ping_pong(kind, lo, hi, speed):
    return {"type": kind, "min": lo, "max": hi, "speed": speed}


def interval_lift(distance, rest, speed, up=True):
    return {"type": "VerticalRelativeIntervalTranslate", "distance": distance,
            "timeInterval": rest, "speed": speed, "upDirect": up}


def segment(start, end, speed):
    return {"type": "CustomTranslate", "start": list(start), "end": list(end), "speed": speed}


def ram(name, x, y, w, h, reach, duration=0.3):
    """A spiked ram that shoots out by reach, holds, and snaps back (a tween, no physics)."""
    obj = box(name, x, y, w, h, tag="Danger", sprite="Images/mover_hazard", trigger=True)
    return kinematic(obj, {"type": "MoveHorizontal", "from": x, "to": x + reach,
                           "duration": duration})


def ghost(n, way, speed, trigger, den=False):
    """Ghost n waits at the first waypoint until the ball crosses its tripwire (x, y, w, h),
    then walks the waypoints once. With den, its home stands behind it."""
    names = ["Ghost%dWay%d" % (n, i) for i in range(len(way))]
    tx, ty, tw, th = trigger
    wire = {"name": "GhostTrigger%d" % n, "tag": "GhostGround",
            "transform": {"position": [tx, ty]},
            "components": [{"type": "BoxCollider2D", "size": [tw, th], "isTrigger": True}]}
    objs = [{"name": nm, "transform": {"position": list(p)}} for nm, p in zip(names, way)]
    if den:
        objs.append({"name": "Ghost%dDen" % n,
                     "transform": {"position": [way[0][0], way[0][1] + 0.1]},
                     "components": [{"type": "SpriteRenderer", "sprite": "Images/ghost_den",
                                     "size": [1.2, 1.2]},
                                    {"type": "SpawnEnemy",
                                     "waypoints": ["@/Level/%s" % nm for nm in names],
                                     "testEnemyPrefab": "Prefabs/Ghost", "timeBetweenWaves": 5},
                                    {"type": "EnemyDestructionDelegate"}]})
    objs.append({"template": "Prefabs/Ghost", "name": "Ghost%d" % n,
                 "transform": {"position": list(way[0])},
                 "components": [{"type": "MoveEnemy", "speed": speed,
                                 "waypoints": ["@/Level/%s" % nm for nm in names]}]})
    objs.append(wire)
    return objs


def cannon(name, x, y, angle, interval=1.0, speed=6, reach=5):
    """A cannon turned by angle degrees (0 fires to the right); its bullets fly reach units."""
    return {"name": name, "transform": {"position": [x, y], "rotation": angle},
            "components": [{"type": "SpriteRenderer", "sprite": "Images/cannon",
                            "size": [0.9, 0.9], "sortingOrder": 4},
                           {"type": "Cannon", "bulletPrefab": "Prefabs/Bullet",
                            "muzzleTransform": "@/Level/%s/Muzzle" % name,
                            "interval": interval, "bulletSpeed": speed,
                            "bulletDistance": reach}],
            "children": [{"name": "Muzzle", "transform": {"position": [0.5, 0]}}]}


def stream(name, x, y, points, seconds=0.6, colour="#7FD3F5", rate=12):
    """Sparks that run along the points (relative to x, y), a segment every seconds."""
    return {"name": name, "transform": {"position": [x, y]},
            "components": [{"type": "ParticleSystem", "rateOverTime": rate, "startSpeed": 0,
                            "startSize": 0.22, "startColor": colour, "loop": True,
                            "texture": "Images/spark", "sortingOrder": 2},
                           {"type": "ParticlePath", "IsApprove": True, "IsPath": True,
                            "Waypoints": [[px, py, 0] for px, py in points],
                            "PS": "@/Level/%s:ParticleSystem" % name, "Speed": seconds}]}


def rope(name, hook, length, radius=0.35):
    """A spiked ball hanging still on a rope from a hook; a line that knocks it sets it swinging."""
    hx, hy = hook
    return [
        {"name": name + "Hook", "tag": "Ground", "transform": {"position": [hx, hy]},
         "components": [{"type": "Rigidbody2D", "bodyType": "Static"},
                        {"type": "BoxCollider2D", "size": [0.5, 0.25]},
                        {"type": "SpriteRenderer", "sprite": "Images/hook", "size": [0.5, 0.5]}]},
        {"name": name, "tag": "Danger", "transform": {"position": [hx, hy - length]},
         "components": [{"type": "Rigidbody2D", "mass": 2},
                        {"type": "CircleCollider2D", "radius": radius},
                        {"type": "SpriteRenderer", "sprite": "Images/spike_ball",
                         "size": [radius * 2.4, radius * 2.4]},
                        {"type": "DistanceJoint2D", "connectedBody": "@/Level/%sHook:Rigidbody2D"
                         % name, "distance": length, "autoConfigureDistance": False},
                        {"type": "DrawDistanceLine"}]},
    ]


def scrolling(doc, bottom):
    """Makes a scene scroll down with the ball to a floor of spikes at bottom."""
    for obj in doc:
        if obj.get("name") == "GameController":
            obj["components"][0]["gameMode"] = "ContinuousVertical"
        if obj.get("name") == "Level":
            for part in obj["children"]:
                if part["name"] in ("WallLeft", "WallRight"):
                    part["transform"]["position"][1] = (bottom + 12) / 2
                    part["components"][0]["size"][1] = 12 - bottom
                elif part["name"] == "Spikes":
                    part["transform"]["position"][1] = bottom
    return doc


# --- Chapter 3 ----------------------------------------------------------------------------

@level(41)
def piston():
    # A spiked piston rises and falls in the gap: the bridge has to stay above its reach.
    return scene([
        ball(-4.8, 3.75),
        slab("LeftLedge", -5.4, 3.7, -1.6, 2.9),
        slab("RightLedge", 1.6, 2.6, 5.4, 2.4),
        blade("Piston", 0.0, -2.0, 1.4, 0.5, ping_pong("VerticalTranslate", -5.5, 1.7, 2.5)),
        goal(4.4, 2.95),
    ], [(-2.3, 3.25), (2.3, 2.8)])


@level(42)
def sweeper():
    # A blade sweeps the middle of the screen: a long chute over it to a peg, then down the
    # slope back to the goal.
    return scene([
        ball(-4.8, 4.75),
        slab("Ledge", -5.4, 4.7, -2.2, 3.9),
        blade("Blade", 0.0, 0.9, 1.4, 0.4, ping_pong("HorizontalTranslate", -1.8, 1.6, 2.2)),
        ground("Peg", 3.9, 1.4, 0.6),
        hazard("Pit", -1.2, -3.2, 3.6),
        slab("Chute", 5.4, -1.0, 2.8, -3.0),
        ground("Pocket", 2.15, -3.3, 1.3),
        ground("Stop", 1.35, -2.8, 0.3, 1.4),
        goal(2.15, -2.6),
    ], [(-2.6, 4.2), (4.2, 1.9)])


@level(43)
def rising_floor():
    # The ball rolls off its ledge to the left, over a spiked lift that rises from the pit:
    # a ramp underneath turns it back to the shelf on the right.
    return scene([
        ball(4.8, 4.25),
        slab("Ledge", 0.6, 3.3, 5.4, 4.0),
        ground("Peg", -2.4, 1.6, 0.3),
        blade("Lift", 0.2, -6.0, 1.6, 0.5, interval_lift(4.4, 0.8, 2.5)),
        ground("Shelf", 3.4, -1.0, 4.0),
        goal(4.6, -0.4),
    ], [(-2.4, 2.15), (2.2, -0.6)])


@level(44)
def patrol():
    # A spiked block patrols a slant under the gap: the bridge climbs to the higher ledge,
    # clear of the block's whole run.
    return scene([
        ball(-4.9, 5.4),
        slab("Slope", -5.4, 5.2, -2.2, 1.4),
        slab("Run", -2.2, 1.4, -1.0, 1.3),
        ground("Peg", -0.7, 0.8, 0.4),
        blade("Patrol", 0.6, -2.5, 1.0, 0.5, segment((0.6, -2.5), (2.4, -0.6), 1.6)),
        slab("High", 1.8, 1.6, 5.4, 1.6),
        goal(4.4, 2.05),
    ], [(-1.1, 1.12), (2.3, 1.88)], dy=-0.6)


@level(45)
def ram_wall():
    # The ball comes down fast and would jump the pit into the ram that shoots out of the
    # wall; a wall on the pit's far side keeps it in.
    return scene([
        ball(-4.9, 5.15),
        slab("Slope", -5.4, 5.0, -2.0, 1.2),
        slab("Run", -2.0, 1.2, -0.2, 1.0),
        ground("PitFloor", 0.4, -0.7, 1.2, 0.4),
        ground("PitRight", 1.15, -0.6, 0.3, 1.8),
        ram("Ram", 4.6, 1.2, 1.8, 0.5, -2.0),
        hazard("Far", 3.3, 0.1, 4.2, 0.4),
        goal(0.35, -0.1),
    ], [(0.86, -0.4), (0.86, 2.9)])


@level(46)
def sparkling_lift():
    # A plate rides up and down in the gap below a bridge that climbs; sparks rise from the
    # spring under the goal.
    return scene([
        ball(-4.9, 4.3),
        slab("Slope", -5.4, 4.1, -1.8, 1.8),
        plate("Plate", -0.2, -3.0, 1.2, 0.3, ping_pong("VerticalTranslate", -4.5, -1.5, 1.5)),
        slab("Landing", 1.8, 2.4, 5.4, 2.4),
        stream("Spring", 4.4, 2.6, [(0, 0), (0.3, 0.8), (-0.2, 1.6), (0.1, 2.4)], 0.5),
        goal(4.4, 2.85),
    ], [(-2.4, 2.45), (2.4, 2.7)])


@level(47)
def ghost_gate():
    # Once the ball moves, a ghost floats out over the upper ledge: the way is the long ramp
    # down to the lower one.
    return scene([
        ball(-4.8, 4.15),
        slab("Ledge", -5.4, 4.0, -1.8, 2.9),
        slab("Upper", 1.6, 2.5, 5.4, 2.3),
        ground("Lower", 3.4, -1.4, 4.0),
        goal(4.6, -0.8),
    ] + ghost(1, [(4.5, 3.0), (2.1, 3.0)], 2.5, (-4.0, 4.0, 0.4, 1.2), den=True),
        [(-2.4, 3.28), (-1.5, 3.02), (2.3, -1.0)])


@level(48)
def crossfire():
    # A cannon on the left sweeps the middle with bullets: the ramp catches the falling ball
    # above them and throws it past their reach, and the slope below rolls it home.
    return scene([
        ball(-2.6, 5.5),
        ground("Peg", -3.6, 3.6, 0.3),
        ground("Post", 2.6, 2.2, 0.3),
        cannon("Cannon", -4.9, 2.4, 0, interval=0.5, speed=6, reach=5.6),
        slab("Return", 5.4, -0.6, -2.6, -3.2),
        ground("Landing", -4.0, -3.4, 2.8),
        goal(-4.6, -2.8),
    ], [(-3.75, 4.15), (2.8, 2.65)])


@level(49)
def hanging_spike():
    # A spiked ball hangs over the gap: the bridge dips under it on the way down.
    return scene([
        ball(-4.8, 3.25),
        slab("LeftLedge", -5.4, 3.0, -1.8, 2.4),
        slab("RightLedge", 1.6, 0.8, 5.4, 0.6),
        goal(4.6, 1.15),
    ] + rope("Spike", (-0.2, 5.4), 2.75),
        [(-2.4, 2.75), (-1.5, 2.55), (0.0, 0.95), (2.3, 1.0)])


@level(50)
def long_way_down():
    # The ball would drop into the spiked shaft below its ledge; a ramp over the divider sends
    # it into the long chute on the right, and the camera follows it all the way down.
    return scrolling(scene([
        ball(-4.8, 5.25),
        slab("TopLedge", -5.4, 5.0, -1.2, 4.2),
        ground("Peg", 4.0, 2.3, 0.6),
        hazard("Trap", -1.8, -3.2, 7.2),
        ground("Divider", 1.9, -0.6, 0.3, 6.8),
        slab("Z1", 5.4, 0.2, 3.1, -1.2),
        slab("Z2", 2.05, -4.6, 4.4, -6.0),
        blade("Sweeper", 0.0, -6.2, 1.2, 0.4,
              ping_pong("HorizontalRelativeTranslate", -4.0, -0.6, 1.8)),
        slab("Z3", 5.4, -8.6, -2.6, -11.8),
        stream("Falls", 3.4, -6.9, [(0, 0), (-0.6, -0.8), (-1.4, -1.4), (-2.4, -1.8)], 0.4),
        ground("Floor", -3.9, -12.2, 3.0),
        goal(-4.5, -11.6),
    ], [(-1.6, 4.51), (4.3, 2.81)]), -16)


@level(51)
def spikes_on_ropes():
    # The ball falls from the sky; the ramp to the left has to stay under one hanging spike
    # and clear of the other.
    return scene([
        ball(2.8, 5.5),
        ground("Peg", 4.0, 2.4, 0.6),
        slab("Landing", -5.4, -2.2, -1.8, -2.5),
        goal(-4.6, -1.8),
    ] + rope("SpikeHigh", (-2.2, 6.6), 4.4) + rope("SpikeLow", (0.5, 5.8), 4.9),
        [(3.85, 3.03), (1.3, -0.4), (-3.0, -1.9)])


@level(52)
def crusher():
    # A crusher drops from the ceiling over the gap: the bridge runs low, above the teeth.
    return scene([
        ball(-4.8, 1.75),
        slab("LeftLedge", -5.4, 1.6, -2.0, 0.8),
        blade("Crusher", 0.0, 3.4, 1.6, 0.5, interval_lift(1.1, 0.6, 2.0, up=False)),
        hazard("Teeth", 0.0, -0.9, 2.6, 0.4),
        slab("RightLedge", 2.0, 0.5, 5.4, 0.2),
        goal(4.6, 0.75),
    ], [(-2.5, 1.08), (2.5, 0.64)])


@level(53)
def ghost_landing():
    # The ball falls from the sky past a ghost's tripwire; the ghost floats onto the landing
    # below, so the ramp has to carry the ball all the way across to the left.
    return scene([
        ball(1.6, 5.5),
        ground("Peg", 2.6, 2.0, 0.6),
        ground("Near", 3.6, -3.0, 3.6),
        slab("Far", -5.4, -1.6, -2.2, -2.0),
        goal(-4.6, -1.2),
    ] + ghost(1, [(4.8, -2.3), (2.6, -2.3)], 3.0, (1.6, 4.2, 1.2, 0.6), den=True),
        [(2.45, 2.6), (-3.0, -1.55)])


@level(54)
def fountain_of_bullets():
    # A cannon in the floor fires straight up through the gap: the bridge stays high until it
    # is past the bullets, then drops to the landing.
    return scene([
        ball(-4.8, 4.15),
        slab("LeftLedge", -5.4, 3.9, -1.6, 3.2),
        cannon("Cannon", 0.2, -6.5, 90, interval=0.4, speed=7, reach=8.2),
        ground("Base", 0.2, -7.1, 1.0, 0.4),
        slab("RightLedge", 1.8, 0.4, 5.4, 0.2),
        goal(4.6, 0.85),
    ], [(-2.3, 3.55), (0.9, 3.1), (2.6, 0.72)])


@level(55)
def patrolled_shaft():
    # Down the shaft onto a block that patrols its floor; a deflector inside sends the ball
    # out of the side.
    return scene([
        ball(4.6, 4.15),
        slab("Ledge", 2.2, 3.4, 5.4, 4.0),
        ground("ShaftRight", 2.2, 0.8, 0.4, 4.8),
        ground("ShaftLeft", -0.6, 2.4, 0.4, 3.2),
        ground("Peg", 1.7, -0.15, 0.4, 0.3),
        blade("Patrol", 0.8, -2.4, 0.8, 0.4, segment((0.2, -2.6), (1.4, -1.6), 1.5)),
        hazard("Bottom", 0.8, -3.2, 2.4, 0.4),
        ground("Outlet", -3.2, -0.9, 4.4),
        goal(-4.6, -0.3),
    ], [(1.9, 0.24), (-2.0, -0.51)])


@level(56)
def down_the_well():
    # The ball flies off the slope over the well and onto the spikes beyond; a wall on the
    # short post stops it, it drops down the well, and the camera follows it to the bottom.
    return scrolling(scene([
        ball(4.9, 5.45),
        slab("Slope", 5.4, 5.2, 1.6, 2.4),
        slab("Lip", 1.6, 2.4, 1.0, 2.3),
        ground("Post", -1.05, 1.0, 0.3, 1.6),
        ground("Foot", -0.7, 0.15, 0.4, 0.3),
        ground("Cleat", -0.53, 0.4, 0.06, 0.2),
        hazard("Far", -3.6, 1.6, 3.6),
        slab("S1", -4.0, -4.6, 1.4, -1.6),
        plate("Lift", 2.6, -7.0, 1.2, 0.3, ping_pong("VerticalRelativeTranslate", -1.0, 1.0, 1.2)),
        slab("S2", -5.4, -6.6, 1.2, -9.4),
        stream("Bubbles", 3.4, -10.4, [(0, 0), (0.4, 1.0), (-0.2, 2.0), (0.3, 3.0)], 0.7,
               colour="#A8E6CF"),
        ground("Floor", 3.4, -10.6, 3.6),
        goal(4.6, -10.0),
    ], [(-0.72, 0.45), (-0.72, 3.6)]), -14)


@level(57)
def ram_below():
    # A ram shoots along the low shelf: the bridge has to climb to the high one.
    return scene([
        ball(5.0, 5.3),
        slab("Slope", 1.4, 0.8, 5.4, 5.0),
        slab("High", -5.4, 1.5, -1.4, 1.5),
        ground("Low", -3.4, -1.0, 4.0),
        ram("Ram", -4.9, -0.45, 1.0, 0.5, 3.0),
        goal(-4.6, 1.95),
    ], [(2.1, 1.761), (-2.1, 1.954)])


@level(58)
def two_ghosts():
    # Two ghosts wake with the ball and take the upper and lower shelves: the bridge goes to
    # the middle one, under the upper shelf.
    return scene([
        ball(-4.8, 4.35),
        slab("Ledge", -5.4, 4.2, -1.6, 3.2),
        slab("Upper", 2.4, 3.0, 5.4, 3.0),
        ground("Middle", 3.6, -0.2, 3.6),
        ground("Lower", 3.6, -3.4, 3.6),
        blade("Blade", 0.0, -2.4, 1.2, 0.4, ping_pong("HorizontalRelativeTranslate", -1.6, 1.6, 2.0)),
        goal(4.8, 0.4),
    ] + ghost(1, [(4.8, 3.55), (3.0, 3.55)], 2.5, (-4.2, 4.6, 0.4, 1.0), den=True)
      + ghost(2, [(4.8, -2.85), (2.6, -2.85)], 2.5, (-3.6, 4.4, 0.4, 1.0), den=True),
        [(-2.3, 3.6), (-1.3, 3.35), (2.6, 0.25)])


@level(59)
def gauntlet():
    # Bullets fly along the bottom of the gap and a spiked ball hangs over it: the bridge runs
    # between the two.
    return scene([
        ball(-4.8, 2.25),
        slab("LeftLedge", -5.4, 2.1, -2.0, 1.3),
        cannon("Cannon", -4.9, 0.5, 0, interval=0.45, speed=6, reach=6.0),
        slab("RightLedge", 2.0, 1.0, 5.4, 0.8),
        plate("Raft", 0.0, -3.0, 1.4, 0.3, ping_pong("HorizontalTranslate", -1.5, 1.5, 1.4)),
        goal(4.6, 1.45),
    ] + rope("Spike", (0.2, 6.4), 4.0),
        [(-2.5, 1.6), (2.5, 1.2)])


@level(60)
def the_descent():
    # The finale: a bridge over the bullets to the right, then all the way down past a second
    # cannon, a ghost and a lift to the goal at the bottom; the camera follows the ball.
    return scrolling(scene([
        ball(-4.8, 5.25),
        slab("TopLedge", -5.4, 5.0, -1.6, 4.0),
        cannon("TopCannon", -4.9, 2.45, 0, interval=0.5, speed=6, reach=5.4),
        slab("RightTop", 1.6, 3.0, 4.4, 2.6),
        hazard("Trap", -2.0, -1.2, 6.8),
        ground("Wall", 1.7, 0.4, 0.3, 3.6),
        slab("R1", 5.4, 0.6, 2.8, -1.2),
        cannon("Cannon", -4.9, -3.6, 0, interval=0.5, speed=6, reach=4.6),
        slab("R2", 1.7, -3.6, 4.4, -5.4),
        slab("R3", 5.4, -7.6, -2.8, -10.4),
        ground("Stop", -4.6, -10.2, 0.3, 1.2),
        slab("R4", -5.0, -12.0, 1.8, -14.4),
        blade("Lift", -3.8, -16.5, 1.4, 0.4, ping_pong("VerticalRelativeTranslate", -1.0, 1.0, 1.5)),
        ground("Floor", 3.8, -14.8, 3.2),
        goal(4.6, -14.2),
    ] + ghost(1, [(-4.4, -13.6), (-2.0, -15.6)], 1.5, (-1.0, -10.0, 0.6, 1.0)),
        [(-2.2, 4.34), (2.3, 3.12)]), -19)
