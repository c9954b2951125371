"""The stickman story levels 650 to 654, played at orders 6 to 10 in the stickman test mode.

Each one has a stickman (or his speaker) that reacts when the level is won: one is knocked over,
one wakes up, one is frightened, a speaker falls silent; the last has two of them at once.
"""
from level_parts import ball, goal, ground, hazard, level, scene, slab  # noqa: F401

ART = "Images/Story/"
# Standing stickmen are drawn 120 x 160.
STAND = [0.9, 1.2]


def sprite(name, x, y, image, size, order=2, active=True):
    obj = {"name": name, "transform": {"position": [x, y]},
           "components": [{"type": "SpriteRenderer", "sprite": ART + image, "size": size,
                           "sortingOrder": order}]}
    if not active:
        obj["active"] = False
    return obj


def stickman_goal(x, y, taunt):
    """The stickman the ball has to hit ("Level/Stickman"): he falls over on the win, his taunt
    goes, and he gets up again when the result page moves on."""
    man = sprite("Stickman", x, y, "stickman_wave", STAND)
    man["tag"] = "FinishStickman"
    man["components"] += [
        {"type": "BoxCollider2D", "size": [0.7, 1.1], "isTrigger": True},
        {"type": "Animator", "defaultState": "Idle", "states": [
            {"name": "Idle", "loop": True, "tracks": [
                {"property": "scale.y", "keys": [[0, 1], [0.5, 1.05], [1, 1]]}]},
            {"name": "Hit", "length": 0.4, "tracks": [
                {"property": "sprite", "keys": [[0, ART + "stickman_hit"]]},
                {"property": "scale.y", "keys": [[0, 1]]},
                {"property": "rotation", "keys": [[0, 0], [0.3, -80]]}]},
            {"name": "End", "length": 0.5, "tracks": [
                {"property": "sprite", "keys": [[0, ART + "stickman_idle"]]},
                {"property": "rotation", "keys": [[0, -80], [0.4, 0]]}]}],
         "transitions": [{"from": "Idle", "to": "Hit", "trigger": "hit"},
                         {"from": "Hit", "to": "End", "trigger": "end"}]},
        {"type": "StickmanHit", "disableOnHitObjects": ["@/Level/" + taunt]}]
    return man


def frightened(name, x, y, turns_right=False, sweat_at=(0.45, 0.35)):
    """A stickman who is frightened by the win: a scared face, a shiver and a drop of sweat."""
    man = sprite(name, x, y, "stickman_idle", STAND)
    man["components"] += [
        {"type": "Animator", "defaultState": "Idle", "states": [
            {"name": "Idle", "loop": True, "tracks": [
                {"property": "scale.y", "keys": [[0, 1], [0.6, 1.04], [1.2, 1]]}]},
            {"name": "IdleRight", "loop": True, "tracks": [
                {"property": "scale.x", "keys": [[0, -1]]},
                {"property": "scale.y", "keys": [[0, 1], [0.6, 1.04], [1.2, 1]]}]},
            {"name": "Frighten", "loop": True, "tracks": [
                {"property": "rotation", "keys": [[0, 0], [0.06, 6], [0.18, -6], [0.24, 0]]}]}],
         "transitions": [{"from": "Idle", "to": "IdleRight", "bool": "turnsRight", "value": True},
                         {"from": "Idle", "to": "Frighten", "bool": "isFrighten", "value": True},
                         {"from": "IdleRight", "to": "Frighten", "bool": "isFrighten",
                          "value": True}]},
        {"type": "StickmanFrighten", "spriteRenderer": "@/Level/%s:SpriteRenderer" % name,
         "frightenSprite": ART + "stickman_scared", "turnsRight": turns_right,
         "activeOnFinish": ["@/Level/%sSweat" % name], "disableOnFinish": []}]
    sx = x - sweat_at[0] if turns_right else x + sweat_at[0]
    return [man, sprite(name + "Sweat", round(sx, 3), round(y + sweat_at[1], 3), "sweat_drop",
                        [0.3, 0.4], order=3, active=False)]


def speaker(x, y):
    """The hi-fi speaker, drawn in shapes: it shakes and beats until the win, then goes gray."""
    def shape(name, kind, at, size, fill, outline=0.06, order=1):
        return {"name": name, "transform": {"position": at},
                "components": [{"type": "ShapeRenderer", "shape": kind, "size": size,
                                "cornerRadius": 0.12, "fillColor": fill,
                                "outlineColor": "#2E3A3F", "outlineWidth": outline,
                                "sortingOrder": order}]}
    path = "@/Level/HiFi/"
    return {"name": "HiFi", "transform": {"position": [x, y]},
            "components": [{"type": "HiFi", "box": path + "Box:ShapeRenderer",
                            "bigCircle": path + "BigCircle", "smallCircle": path + "SmallCircle",
                            "lightTransform": path + "Light"}],
            "children": [
                shape("Box", "Rectangle", [0, 0], [1.3, 1.8], "#9B6FD6"),
                shape("BigCircle", "Ellipse", [0, -0.4], [0.8, 0.8], "#2E3A3F", 0.08, 2),
                shape("SmallCircle", "Ellipse", [0, 0.45], [0.44, 0.44], "#2E3A3F", 0.06, 2),
                {"name": "Light", "transform": {"position": [0.95, 0.6]},
                 "components": [{"type": "SpriteRenderer", "sprite": ART + "music_note",
                                 "size": [0.7, 0.7], "sortingOrder": 3}]}]}


def drawing_hint():
    """The "draw a line" hint over the level, gone after a while or at the first stroke."""
    guide = "@/Canvas/StickmanGuide/"
    return {"name": "StickmanGuide", "rect": {"anchoredPosition": [0, 420], "size": [700, 300]},
            "components": [{"type": "StickmanGuideAnim", "guideText": guide + "GuideText:Text",
                            "guideImage": guide + "GuideImage:Image"}],
            "children": [
                {"name": "GuideImage", "rect": {"anchoredPosition": [0, 40], "size": [180, 180]},
                 "components": [{"type": "Image", "sprite": "Images/ic_hand",
                                 "preserveAspect": True, "raycastTarget": False}]},
                {"name": "GuideText", "rect": {"anchoredPosition": [0, -110], "size": [700, 90]},
                 "components": [{"type": "Text", "fontSize": 60, "alignment": "MiddleCenter",
                                 "color": "#2F3E46", "raycastTarget": False},
                                {"type": "LocalizedText", "localizedKey": "stickman_draw_hint"},
                                {"type": "AutoLocalizedText"}]}]}


def with_drawing_hint(doc):
    for root in doc:
        if root.get("name") == "Canvas":
            root["children"].append(drawing_hint())
    return doc


@level(650)
def bully_on_the_ledge():
    # A gap over the spikes between the ball and the stickman who teases it.
    return scene([
        ball(-4.5, 3.3),
        slab("LeftLedge", -5.4, 3.2, -1.6, 2.6),
        slab("RightLedge", 1.2, 2.0, 5.4, 1.8),
        stickman_goal(4.3, 2.47, "Taunt"),
        sprite("Taunt", 4.75, 3.45, "exclaim", [0.55, 0.55], order=3),
    ], [(-2.4, 2.95), (2.0, 2.15)])


def sleeping_stickman(x, y):
    """The sleeper on his bed, the goal ("Level/Stickman"): the Zzz float over him until the
    win, when he sits up wide awake."""
    bed = sprite("Stickman", x, y, "stickman_sleep", [2.0, 1.0])
    bed["tag"] = "FinishStickman"
    bed["components"] += [
        {"type": "BoxCollider2D", "size": [1.8, 0.6], "offset": [0, -0.1], "isTrigger": True},
        {"type": "StickmanSleeping", "spriteRenderer": "@/Level/Stickman:SpriteRenderer",
         "wakeUpSprite": ART + "stickman_awake",
         "activeOnFinish": ["@/Level/Woken"], "hideOnFinish": ["@/Level/Zzz"]}]
    zzz = sprite("Zzz", x - 0.6, y + 0.8, "zzz", [0.6, 0.6], order=3)
    zzz["components"].append({"type": "ZzzFadeLoop"})
    woken = sprite("Woken", x + 0.3, y + 1.1, "exclaim", [0.55, 0.55], order=3, active=False)
    return [bed, zzz, woken]


@level(651)
def sleeper():
    # The ball drops past a peg; a ramp on it rolls the ball onto the sleeper's bed.
    return with_drawing_hint(scene([
        ball(-3.0, 5.0),
        ground("Peg", -3.8, 0.9, 0.6),
        ground("Floor", 2.4, -2.0, 6.0),
    ] + sleeping_stickman(3.6, -1.45), [(-4.4, 1.8), (1.0, -1.1)]))


@level(652)
def scaredy():
    # Down a step too far to jump, to the star beside a timid stickman; low enough that the
    # ball starts clear of the hint button.
    return scene([
        ball(4.6, 4.9),
        slab("Upper", 2.4, 3.9, 5.4, 4.8),
        slab("Lower", -5.4, 1.3, -0.4, 1.6),
        goal(-3.4, 1.85),
    ] + frightened("Timid", -4.7, 2.0), [(2.45, 4.14), (-1.4, 1.56)], dy=-1.6)


@level(653)
def loud_music():
    # The ball falls from the sky; a ramp on a peg sends it left to the star at the speaker,
    # where a stickman dances on top.
    return scene([
        ball(2.8, 5.5),
        ground("Peg", 4.0, 2.4, 0.6),
        slab("Landing", -5.4, -2.2, -1.8, -2.5),
        goal(-3.3, -1.8),
        speaker(-4.55, -1.2),
    ] + frightened("Dancer", -4.55, 0.4, turns_right=True), [(3.85, 2.93), (-3.0, -2.07)])


@level(654)
def last_roof():
    # A long ramp from a peg over a hazard to the roof where the bully waits; his buddy cheers
    # from a shelf above.
    return scene([
        ball(-3.5, 5.5),
        ground("Peg", -4.2, 1.6, 0.6),
        hazard("Hazard", 0.2, -3.2, 1.6),
        ground("Roof", 3.6, -3.2, 3.6),
        stickman_goal(4.6, -2.4, "Taunt"),
        sprite("Taunt", 5.0, -1.45, "exclaim", [0.55, 0.55], order=3),
        ground("Shelf", 3.4, 0.6, 1.6),
    ] + frightened("Buddy", 3.4, 1.4), [(-4.9, 2.95), (3.0, -2.75)])
