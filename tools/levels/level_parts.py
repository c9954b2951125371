"""Parts of a level scene in world units, shared by every level generator.

The screen is 10.8 wide (x from -5.4 to 5.4) and at least 19.2 tall on a 16:9 phone; the HUD bar
covers the top 2 units, so level objects stay between y -9.2 and 7.2 and fit every phone shape.
A level registers its layout with @level(id); make_level_scenes.py writes them all.
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "Scenes")

# A white block with a grey foot: the scene theme tints it with its obstacle colour.
GROUND = "Images/Theme/Square"
# The theme manager's sprites, found by image name: the classic background, then each theme's
# backdrop and the plain colour around it.
THEME_SPRITES = ["Images/Theme/ic_bg", "Images/Theme/ic_theme_sky_bg",
                 "Images/Theme/ic_sky_color_square", "Images/Theme/ic_theme_candy_bg",
                 "Images/Theme/ic_candy_color_square"]
# The background the level controller lays behind everything; it follows the theme.
BACKGROUND = "Prefabs/LevelBackground"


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


def theme_manager():
    """The scene theme in use; first in the scene, so that it wakes before what follows it."""
    return {"name": "SceneSkinManager",
            "components": [{"type": "SceneSkinManager", "themeSprites": list(THEME_SPRITES)}]}


def theme_observers(objects):
    """Gives every theme-tinted ground block of a layout its own colour observer, for scenes
    whose controller does not add them (challenge levels)."""
    for obj in objects:
        for comp in obj.get("components", []):
            if comp.get("type") == "SpriteRenderer" and comp.get("sprite") == GROUND:
                obj["components"].append({"type": "SceneSkinColorObserver"})
                break
        theme_observers(obj.get("children", []))
    return objects


def scene(objects, hint, crates=(), tip_y=-600, dy=0):
    """A level scene; dy moves the whole layout and its hint up or down."""
    for obj in objects:
        pos = obj["transform"]["position"]
        pos[1] = round(pos[1] + dy, 3)
    hint = [(x, round(y + dy, 3)) for x, y in hint]
    controller = {"type": "GameController", "hitDuration": 0, "endDuration": 0.5,
                  "hintsGroup": ["@Hint"], "backgroundPrefab": BACKGROUND}
    if crates:
        controller["rigid2Wakeup"] = ["@/Level/%s:Rigidbody2D" % c for c in crates]
    return [
        theme_manager(),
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


def registry():
    """A table of layouts by level id and the decorator that fills it: @level(id)."""
    levels = {}

    def level(level_id):
        def register(fn):
            levels[level_id] = fn
            return fn
        return register
    return levels, level


LEVELS, level = registry()


def write_scenes(args, levels, build=lambda doc: doc):
    """Writes Level{id}.json for the ids given (all when none), each layout passed through build."""
    ids = [int(a) for a in args] or sorted(levels)
    for level_id in ids:
        with open(os.path.join(SCENES, "Level%d.json" % level_id), "w") as out:
            json.dump(build(levels[level_id]()), out, indent=1)
            out.write("\n")
    print("wrote", ", ".join("Level%d" % i for i in ids))
