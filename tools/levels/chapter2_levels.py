"""Chapter 2: the level objects (coins, portals, gravity zones, bounce pads, switching hazards,
fire, dizzy bumpers, polygon rocks, outlined boxes) and the first levels that scroll."""
from level_parts import (ball, box, goal, ground, hazard, level, scene, slab)  # noqa: F401


# --- Level objects ------------------------------------------------------------------------

def coin(name, x, y):
    # Worth 5 coins to the ball that touches it; it flies to the counter and hides.
    return {"name": name, "tag": "Coin", "transform": {"position": [x, y]},
            "components": [{"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True},
                           {"type": "SpriteRenderer", "sprite": "Images/level_coin",
                            "size": [0.55, 0.55], "sortingOrder": 2},
                           {"type": "TargetCoin", "coinCanvasPrefab": "Prefabs/CoinCanvas"}]}


def portal(x, y):
    # Swallows the ball and wins, wherever the goal star is.
    return {"name": "Portal", "transform": {"position": [x, y]},
            "components": [{"type": "CircleCollider2D", "radius": 0.4, "isTrigger": True},
                           {"type": "SpriteRenderer", "sprite": "Images/portal",
                            "size": [1.1, 1.1], "sortingOrder": 2},
                           {"type": "Portal"}]}


def gravity_zone(name, x, y, w, h, scale=-1):
    """A trigger area that sets the gravity of the ball and the lines; negative pulls up."""
    ref = "@/Level/" + name
    return {"name": name, "transform": {"position": [x, y]},
            "components": [{"type": "BoxCollider2D", "size": [w, h], "isTrigger": True},
                           {"type": "SpriteRenderer", "sprite": "Images/gravity_zone_idle",
                            "size": [w, h]},
                           {"type": "GravityZone", "gravityScale": scale,
                            "bgRenderer": ref + ":SpriteRenderer",
                            "flagRenderer": ref + "/Flag:SpriteRenderer",
                            "bgSprite": ["Images/gravity_zone_idle",
                                         "Images/gravity_zone_active"],
                            "topSprite": ["Images/gravity_up_idle", "Images/gravity_up_active"],
                            "bottomSprite": ["Images/gravity_down_idle",
                                             "Images/gravity_down_active"]}],
            "children": [{"name": "Flag",
                          "components": [{"type": "SpriteRenderer",
                                          "sprite": "Images/gravity_up_idle",
                                          "size": [0.8, 0.8], "sortingOrder": 1}]}]}


def bounce_pad(name, x, y, w, rot=0):
    """A springy strip lying on ground: the ball inside it bounces high."""
    obj = {"name": name, "transform": {"position": [x, y]},
           "components": [{"type": "BoxCollider2D", "size": [w, 0.5], "isTrigger": True},
                          {"type": "SpriteRenderer", "sprite": "Images/bounce_pad",
                           "size": [w, 0.3], "sortingOrder": 1},
                          {"type": "Bounce", "bounciness": 0.95}]}
    if rot:
        obj["transform"]["rotation"] = rot
    return obj


def switching(name, x, y, w, h=0.4, interval=2):
    # Harmless ground that turns deadly every interval seconds, the first switch to deadly.
    obj = box(name, x, y, w, h)
    obj["components"].append({"type": "DangerChangeable", "interval": interval})
    return obj


def _flames(name, life, speed, size, colour, rate, order, radius, angle=12):
    return {"name": name,
            "components": [{"type": "ParticleSystem", "loop": True, "duration": 1,
                            "startLifetime": life, "startSpeed": speed, "startSize": size,
                            "startColor": colour, "rateOverTime": rate, "shapeAngle": angle,
                            "shapeRadius": radius, "maxParticles": 120, "texture": "Images/glow",
                            "sortingOrder": order}]}


def fire(name, x, y, w):
    """A burning pit: a deadly trigger over a grate, and flames that grow over half a minute."""
    ref = "@/Level/" + name + "/"
    return {"name": name, "tag": "Danger", "transform": {"position": [x, y]},
            "components": [{"type": "BoxCollider2D", "size": [w, 0.9], "offset": [0, 0.25],
                            "isTrigger": True},
                           {"type": "SpriteRenderer", "sprite": "Images/fire_grate",
                            "size": [w, 0.4]},
                           {"type": "FireScript", "fireOutTime": 30,
                            "fireAlpha": ref + "FireAlpha", "fireAdd": ref + "FireAdd",
                            "glow": ref + "Glow", "sparks": ref + "Sparks"}],
            "children": [dict(_flames(part, life, speed, size, colour, rate * w, order,
                                      round(w / 2 - 0.2, 2)),
                              transform={"position": [0, 0.15]})
                         for part, life, speed, size, colour, rate, order in [
                             ("FireAlpha", 1.6, 0.9, 0.55, "#FF7A2AB0", 14, 3),
                             ("FireAdd", 1.2, 1.1, 0.35, "#FFD54AC0", 12, 4),
                             ("Glow", 1.2, 0.2, 1.0, "#FFB23F40", 3, 2),
                             ("Sparks", 2.0, 1.6, 0.08, "#FFE08A", 6, 5)]]}


def bumper(name, x, y, r):
    """A round stone that has taken a knock: dizzy stars circle over it."""
    return {"name": name, "tag": "Ground", "transform": {"position": [x, y]},
            "components": [{"type": "CircleCollider2D", "radius": r},
                           {"type": "SpriteRenderer", "sprite": "Images/stone_round",
                            "size": [2 * r, 2 * r]},
                           {"type": "Dizzy", "stars": "@/Level/%s/Stars" % name}],
            "children": [{"name": "Stars", "active": False,
                          "transform": {"position": [0, r + 0.2]},
                          "components": [{"type": "SpriteRenderer",
                                          "sprite": "Images/dizzy_stars",
                                          "size": [1.0, 0.5], "sortingOrder": 2}]}]}


def rock(name, points):
    """A polygon of ground, outlined and filled in the theme's obstacle colour."""
    return {"name": name, "tag": "Ground", "transform": {"position": [0, 0]},
            "components": [{"type": "PolygonCollider2D", "points": [list(p) for p in points]},
                           {"type": "LineRenderer"},
                           {"type": "StaticPolygon"}]}


def outlined(name, x, y, w, h, rot=0):
    # A ground block with a black outline round it.
    obj = box(name, 0, 0, 1, 1)
    obj["transform"] = {"position": [x, y], "scale": [w, h]}
    if rot:
        obj["transform"]["rotation"] = rot
    obj["components"] += [{"type": "LineRenderer"}, {"type": "DrawRectOutline"}]
    return obj


def scrolling(doc, bottom, top=8.0, mode=2):
    """Makes a scene taller than the screen: the camera follows the ball down, the side walls
    and the spikes move to the level's bottom."""
    height = top - bottom
    for root in doc:
        if root.get("name") == "GameController":
            root["components"][0]["gameMode"] = mode
        if root.get("name") == "Level":
            for child in root["children"]:
                if child["name"] in ("WallLeft", "WallRight"):
                    child["transform"]["position"][1] = round((top + bottom) / 2, 3)
                    child["components"][0]["size"][1] = height + 10
                elif child["name"] == "Spikes":
                    child["transform"]["position"][1] = round(bottom + 0.25, 3)
    return doc


# --- Chapter 2 ----------------------------------------------------------------------------

@level(21)
def coin_bridge():
    # A bridge across the gap, with coins over it for the ball to pick up on the way.
    return scene([
        ball(-4.7, 2.75),
        slab("LeftLedge", -5.4, 2.7, -1.8, 1.8),
        slab("RightLedge", 1.8, 1.3, 5.4, 1.0),
        coin("Coin1", -0.8, 2.0),
        coin("Coin2", 0.3, 1.85),
        coin("Coin3", 1.4, 1.7),
        goal(4.5, 1.55),
    ], [(-2.3, 2.1), (2.4, 1.5)])


@level(22)
def switching_floor():
    # The floor under the gap is green now and red in a moment: bridge the gap instead.
    return scene([
        ball(-4.7, 2.65),
        slab("LeftLedge", -5.4, 2.6, -1.8, 1.7),
        slab("RightLedge", 1.8, 1.2, 5.4, 0.9),
        switching("Floor", 0.0, -1.6, 10.8, 0.4),
        goal(4.6, 1.45),
    ], [(-2.3, 2.0), (2.4, 1.42)])


@level(23)
def over_the_rock():
    # The ball drops on a rock that rolls it back into the spikes: a ramp from the rock's
    # crown carries it down to the landing.
    return scene([
        ball(-3.2, 5.5),
        rock("Rock", [(-4.4, -1.6), (-3.4, -1.2), (-2.0, 1.4), (-1.4, 1.6), (-1.0, 0.6),
                      (-1.6, -0.6), (-1.2, -2.2), (-4.4, -2.4)]),
        ground("Landing", 3.8, -1.2, 3.2),
        goal(4.6, -0.6),
    ], [(-4.4, 3.65), (3.4, -0.72)])


@level(24)
def coin_arc():
    # From the sky to the left, under a row of coins and past the spiked column.
    return scene([
        ball(3.4, 5.5),
        ground("Peg", 4.2, 3.4, 0.4),
        hazard("Column", 3.4, -3.6, 0.8, 4.6, spikes=False),
        coin("Coin1", 1.6, 2.75),
        coin("Coin2", 0.0, 1.8),
        coin("Coin3", -1.6, 0.85),
        ground("Landing", -3.8, -0.6, 3.2),
        goal(-4.6, 0.0),
    ], [(4.2, 3.9), (-3.4, -0.2)])


@level(25)
def caged_star():
    # The star is caged in spikes; the portal on the pedestal below wins the level too.
    return scene([
        ball(-3.6, 5.5),
        ground("Peg", -4.4, 3.2, 0.4),
        hazard("CageLeft", 0.0, 4.2, 0.3, 1.6, spikes=False),
        hazard("CageRight", 2.0, 4.2, 0.3, 1.6, spikes=False),
        hazard("CageTop", 1.0, 5.15, 2.3, 0.3, spikes=False),
        hazard("CageBottom", 1.0, 3.25, 2.3, 0.3, spikes=False),
        goal(1.0, 4.2),
        hazard("Spikes", 0.2, -2.2, 2.4, 0.4),
        ground("Pedestal", 3.6, -2.0, 2.4),
        portal(4.0, -1.25),
    ], [(-4.4, 3.74), (2.9, -1.56)])


@level(26)
def fall_upwards():
    # Across the gap into the green column, where the ball falls up to the ceiling and rolls
    # along it to the star.
    return scene([
        ball(-4.8, 2.55),
        slab("Ledge", -5.4, 2.5, -1.6, 1.9),
        ground("Post", 0.6, 1.2, 0.6),
        gravity_zone("Zone", 2.0, 3.9, 2.6, 4.6),
        slab("Ceiling", 0.4, 6.6, 5.4, 6.9),
        goal(4.6, 6.0),
    ], [(-2.1, 2.2), (0.75, 1.6)], dy=-2)


@level(27)
def under_the_bar_over_the_fire():
    # The ball drops towards the fire; the ramp from the peg has to pass under the bar.
    return scene([
        ball(-2.6, 5.5),
        ground("Peg", -3.6, 3.4, 0.4),
        fire("Fire", -2.4, -3.4, 5.2),
        hazard("Bar", 2.0, 1.2, 1.6, 0.4, spikes=False),
        ground("Landing", 4.0, -2.0, 2.8),
        goal(4.6, -1.4),
    ], [(-3.6, 3.94), (3.2, -1.56)])


@level(28)
def spring_over_the_wall():
    # Over the spiked lip, off the ledge and onto the spring, which throws the ball high over
    # the wall to the shelf.
    return scene([
        ball(-4.8, 4.45),
        slab("Ledge", -5.4, 4.4, -1.0, 2.3),
        hazard("Lip", -2.4, 3.0, 0.5, 0.3),
        ground("Floor", 1.0, -2.4, 3.0),
        bounce_pad("Spring", 1.0, -1.95, 2.8),
        hazard("Wall", 3.5, -1.3, 0.4, 1.8, spikes=False),
        ground("Shelf", 4.6, -0.4, 1.6),
        goal(4.7, 0.2),
    ], [(-3.6, 3.8), (-2.4, 3.42), (-1.3, 2.67)])


@level(29)
def dizzy_stone():
    # The ramp rests on the dazed stone and carries the ball past the spikes to the landing.
    return scene([
        ball(-4.6, 3.95),
        slab("Ledge", -5.4, 3.9, -2.6, 3.4),
        ground("Peg", -2.7, 2.0, 0.6),
        bumper("Stone", -0.6, 0.1, 0.6),
        hazard("Spikes", 1.4, -2.4, 2.4, 0.4),
        ground("Landing", 4.2, -2.2, 2.4),
        goal(4.7, -1.6),
    ], [(-2.75, 2.7), (3.4, -1.75)])


@level(30)
def box_towers():
    # From the top of one outlined tower down to the other: a steep bridge over the gap.
    return scene([
        ball(-5.0, 5.45),
        slab("Roof", -5.4, 5.3, -3.0, 4.2),
        outlined("TowerLeft", -4.2, 1.1, 2.4, 6.2),
        hazard("Floor", 0.0, -2.2, 3.6, 0.4),
        outlined("TowerRight", 3.6, -0.4, 3.6, 3.0),
        goal(4.6, 1.7),
    ], [(-3.2, 4.5), (2.4, 1.35)])


@level(31)
def switching_catch():
    # The floor below will turn red: catch the ball on a ramp that clears the red block.
    return scene([
        ball(-1.8, 5.5),
        ground("Peg", -2.8, 3.4, 0.4),
        hazard("Floor", -1.6, -2.6, 7.6, 0.4),
        switching("Block", 1.2, -0.4, 1.2, 0.8, interval=1.5),
        ground("Landing", 4.2, -1.4, 2.4),
        goal(4.7, -0.8),
    ], [(-2.8, 3.94), (3.4, -0.96)])


@level(32)
def spring_back():
    # Off the end of the ramp, down onto the spring, and high over the wall to the left.
    return scene([
        ball(3.8, 5.5),
        ground("Peg", 4.6, 2.8, 0.4),
        ground("Step", 1.0, 1.7, 1.6),
        hazard("Spikes", 3.0, -1.8, 2.8, 0.4),
        ground("Floor", -1.7, -2.4, 3.8),
        bounce_pad("Spring", -1.7, -1.95, 3.6),
        hazard("Wall", -4.2, -1.3, 0.4, 1.8, spikes=False),
        ground("Shelf", -4.9, -0.4, 1.0),
        goal(-4.9, 0.2),
    ], [(4.6, 3.26), (1.1, 2.11)])


@level(33)
def portal_under_the_ledge():
    # The star sits on spikes; the portal under the ball's own ledge takes it instead.
    return scene([
        ball(-4.8, 3.85),
        slab("Ledge", -5.4, 3.6, -0.2, 3.0),
        ground("Peg", 2.4, 1.2, 0.4),
        ground("Lower", -3.6, -1.4, 3.6),
        portal(-4.5, -0.65),
        hazard("StarSpikes", 2.4, 4.4, 1.4, 0.4),
        goal(2.4, 5.0),
    ], [(2.45, 1.7), (-2.4, -1.0)])


@level(34)
def crater():
    # Down one polygon hill and across the spiked crater to the crest of the next.
    return scene([
        ball(-4.8, 3.6),
        rock("HillLeft", [(-5.4, 3.2), (-4.2, 3.1), (-2.6, 2.0), (-1.9, 1.2), (-2.4, -1.0),
                          (-5.4, -1.0)]),
        hazard("CraterSpikes", 0.3, -1.4, 3.6, 0.4),
        rock("HillRight", [(2.0, -1.0), (2.2, 0.6), (3.2, 1.4), (5.4, 1.5), (5.4, -1.0)]),
        goal(4.6, 2.1),
    ], [(-2.5, 2.35), (2.9, 1.5)])


@level(35)
def long_way_down():
    # A tall level: across the gap, then down the zigzag; at the bottom a green field turns
    # gravity round and the ball falls up into the corner with the star.
    return scrolling(scene([
        ball(-4.7, 4.45),
        slab("Ledge", -5.4, 4.4, -1.8, 3.6),
        hazard("GapSpikes", -0.1, 1.0, 3.4, 0.4),
        slab("FarLedge", 1.6, 3.2, 4.2, 2.7),
        slab("ZigA", 5.4, -1.0, -2.6, -5.0),
        slab("ZigB", -5.4, -8.0, 2.6, -12.0),
        slab("Roof", 3.2, -11.0, 5.4, -10.6),
        gravity_zone("Zone", 3.2, -14.6, 4.4, 4.0),
        goal(4.8, -11.6),
    ], [(-2.3, 3.93), (2.2, 3.35)]), bottom=-20)


@level(36)
def two_stones():
    # A long bridge laid over two dazed stones, clear of the spikes between them.
    return scene([
        ball(-4.8, 2.85),
        slab("LeftLedge", -5.4, 2.8, -3.0, 2.2),
        bumper("StoneLeft", -1.2, 0.9, 0.5),
        bumper("StoneRight", 1.4, 0.5, 0.5),
        hazard("Spikes", 0.1, -1.4, 5.0, 0.4),
        slab("RightLedge", 3.2, 0.4, 5.4, 0.2),
        goal(4.7, 0.85),
    ], [(-3.4, 2.55), (3.7, 0.75)])


@level(37)
def into_the_cave():
    # The star hides in a cave: a ramp from the peg, past the coins, in through its mouth.
    return scene([
        ball(-3.0, 5.5),
        ground("Peg", -3.8, 3.2, 0.4),
        coin("Coin1", -2.0, 2.8),
        coin("Coin2", -0.6, 1.8),
        rock("Cave", [(0.8, 3.0), (5.4, 3.0), (5.4, -1.6), (0.8, -1.6), (0.6, 0.0), (3.2, -0.3),
                      (3.0, 1.6), (0.4, 2.2)]),
        goal(2.3, 0.5),
    ], [(-3.8, 3.74), (1.0, 0.34)])


@level(38)
def box_cup():
    # A ramp to the shelf drops the ball into the open box on its stand, whose far side is
    # high enough to stop it.
    return scene([
        ball(-2.8, 5.5),
        ground("Peg", -3.6, 3.2, 0.4),
        ground("Shelf", 1.0, -0.4, 1.6),
        outlined("CupFloor", 3.2, -1.7, 2.4, 0.3),
        outlined("CupLeft", 2.1, -1.15, 0.2, 0.8),
        outlined("CupRight", 4.3, -0.75, 0.2, 1.6),
        outlined("Stand", 3.2, -4.6, 0.6, 5.5),
        goal(3.2, -1.2),
    ], [(-3.6, 3.74), (1.2, 0.09)])


@level(39)
def climb_over_the_fire():
    # Off the end of the run and up a bridge from the peg to the higher ledge, over the fire.
    return scene([
        ball(-5.0, 5.35),
        slab("Slope", -5.4, 5.2, -2.6, 1.6),
        slab("Run", -2.6, 1.6, -1.4, 1.5),
        ground("Peg", -1.15, 0.95, 0.5),
        fire("Fire", 0.9, -1.6, 3.8),
        slab("High", 2.2, 1.65, 5.4, 1.75),
        goal(4.6, 2.25),
    ], [(-1.28, 1.4), (2.8, 1.92)])


@level(40)
def the_deep():
    # A tall level: the ramp sends the ball down the right; it rolls down the rock through the
    # coins, and the spring throws it over the spiked wall to the star.
    return scrolling(scene([
        ball(-1.5, 5.0),
        ground("Peg", -2.4, 3.0, 0.4),
        hazard("Pit", -1.4, -0.6, 3.0, 0.4),
        ground("Lip", 3.4, 0.0, 1.2),
        rock("Rock", [(5.4, -3.9), (5.4, -5.6), (0.6, -5.6), (0.6, -4.9)]),
        coin("Coin1", 3.6, -3.95),
        coin("Coin2", 1.6, -4.3),
        ground("Floor", -1.4, -9.6, 4.4),
        bounce_pad("Spring", -1.4, -9.15, 4.2),
        hazard("Wall", -4.2, -8.5, 0.4, 1.8, spikes=False),
        ground("Shelf", -4.9, -7.6, 1.0),
        goal(-4.9, -7.0),
    ], [(-2.4, 3.5), (3.3, 0.45)]), bottom=-14)
