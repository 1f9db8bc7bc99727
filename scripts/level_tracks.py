#!/usr/bin/env python3
"""Writes the tracks of levels 4 to 20 (data/scenes/LevelN.json) from the plans below.

Every level is built in the shell data/shells/LevelShell.json (bootstrapper, level, analytics,
ground plane, scenery, environment, runner, camera, UI); a level file holds only its roads, the
pieces along them (the finisher among them) and a few overrides of the shell's objects. The stage's look (sky, fog,
ground colour, props) comes from the scenery component and the level record, so the five
levels of a stage share it. Run from the repository root; the files are rewritten each time.
"""
import json

ROAD_GAP = 15    # a transition ends this far past the end of the road it leaves
LANE_SHIFT = 8   # each next road lies this far to the side

# Pieces by name: each returns the objects it puts on the track at (x, z).
def coins(x, z, lane=0.0):
    return [{"template": "Track/CoinLine", "position": [x + lane, 0, z]}]

def gates(x, z, lane=0.0):
    return [{"template": "GateGroup", "position": [x, 0, z]}] + coins(x, z + 4, lane=-1.3)

def walls(stage):
    def piece(x, z, lane=0.0):
        low, high = 2 + stage, 6 + 2 * stage
        return [{"template": "Track/WallPair", "position": [x, 0, z],
                 "overrides": [{"object": "Low", "type": "Wall", "_startHealth": low,
                                "_startCountBlocks": min(low, 8)},
                               {"object": "High", "type": "Wall", "_startHealth": high,
                                "_startCountBlocks": min(high, 8)}]}]
    return piece

def bricks(x, z, lane=0.0):
    return [{"template": "BrickWall", "position": [x, 1, z],
             "overrides": [{"type": "BrickWall", "_reward": 0.3, "_damage": 1}]}]

def blocks(x, z, lane=0.0):
    return [{"template": "DestructibleBlockGroup", "position": [x, 0, z],
             "overrides": [
                 {"object": "Left", "type": "DestructibleBlock", "_minDamage": 4, "_maxDamage": 6},
                 {"object": "Middle", "type": "DestructibleBlock", "_minDamage": 2, "_maxDamage": 4},
                 {"object": "Right", "type": "DestructibleBlock", "_minDamage": 1, "_maxDamage": 2}]}]

def jump(x, z, lane=0.0):
    return [{"template": "JumpPlatform", "position": [x, 0, z]}] + coins(x, z + 6)

def trampoline(x, z, lane=0.0):
    return [{"template": "Trampoline", "position": [x + 1.2, 0, z]}] + coins(x - 1.2, z - 2, 0.0)

def trap(kind, side):
    def piece(x, z, lane=0.0):
        return [{"template": "Traps/" + kind, "position": [x + side, 0, z]}] + \
               coins(x - side, z - 4)
    return piece

def lava(x, z, lane=0.0):
    return [{"template": "Traps/Lava", "position": [x, 0, z]}]

def passive(x, z, lane=0.0):
    return [{"template": "Traps/PassiveTrap", "position": [x, 0, z],
             "overrides": [{"object": "UpCamera", "type": "VirtualCamera",
                            "_follow": "Player", "_lookAt": "Player"}]}]

def electric(x, z, lane=0.0):
    return [{"template": "Traps/ElectricGates", "position": [x, 0, z]}]

def trap_gates(x, z, lane=0.0):
    return [{"template": "TrapGates", "position": [x, 0, z]}]

def patroller(x, z, lane=0.0):
    return [{"template": "Enemies/Patroller", "position": [x, 0, z]}] + coins(x + 1.5, z + 3)

def pursuer(x, z, lane=0.0):
    return [{"template": "Enemies/Pursuer", "position": [x, 0, z]}]

def stickmen(x, z, lane=0.0):
    return [{"template": "Enemies/StickmenGroup", "position": [x, 0, z], "_stickmen": True}]

def rage(x, z, lane=0.0):
    return bricks(x, z) + bricks(x, z + 3) + \
        [{"template": "Track/RageWalls", "position": [x, 0, z + 14]}]

def pieces(stage):
    return {
        "coins": coins, "gates": gates, "walls": walls(stage), "bricks": bricks,
        "blocks": blocks, "jump": jump, "trampoline": trampoline,
        "barrel": trap("Barrel", -1.2), "cart": trap("Cart", 1.2), "door": trap("Door", 0),
        "fence": trap("Fence", 0), "lava": lava, "passive": passive, "electric": electric,
        "trapgates": trap_gates, "patroller": patroller, "pursuer": pursuer,
        "stickmen": stickmen, "rage": rage,
    }

# Space each piece takes along the road.
LENGTH = {"rage": 32, "jump": 20, "gates": 18, "walls": 16, "passive": 18, "lava": 16,
          "electric": 18, "trapgates": 18, "trampoline": 14}

# Each level: its roads' lengths and the pieces of each road, in order. Harder stage by stage:
# more traps and enemies, stronger walls, longer roads.
PLANS = {
    4: [[150, "coins gates walls bricks jump coins"], [140, "gates blocks coins rage"]],
    5: [[150, "coins gates barrel walls coins stickmen"], [150, "gates trampoline fence coins walls"]],
    6: [[160, "coins gates lava walls coins bricks"], [150, "gates cart stickmen patroller coins"]],
    7: [[150, "coins gates stickmen fence jump"], [160, "gates walls passive coins stickmen"]],
    8: [[160, "coins gates electric walls coins"], [160, "gates door stickmen trapgates coins walls"]],
    9: [[150, "coins gates pursuer walls bricks"], [100, "gates lava coins"],
        [120, "gates trampoline rage"]],
    10: [[160, "coins gates barrel cart walls stickmen"], [170, "gates electric patroller coins walls jump"]],
    11: [[160, "coins gates trapgates walls coins blocks"], [170, "gates lava pursuer fence coins walls"]],
    12: [[150, "coins gates passive stickmen walls"], [110, "gates door coins bricks"],
         [130, "gates patroller rage"]],
    13: [[170, "coins gates electric walls barrel coins"], [170, "gates trampoline cart pursuer walls"]],
    14: [[160, "coins gates lava stickmen walls fence"], [180, "gates trapgates patroller coins walls rage"]],
    15: [[150, "coins gates door walls jump"], [120, "gates passive electric coins"],
         [140, "gates pursuer blocks walls"]],
    16: [[170, "coins gates barrel lava walls stickmen"], [180, "gates cart electric patroller walls coins"]],
    17: [[130, "coins gates trapgates fence walls"], [130, "gates pursuer passive coins"],
         [150, "gates trampoline lava walls rage"]],
    18: [[180, "coins gates electric stickmen walls barrel coins"], [180, "gates door patroller pursuer walls jump"]],
    19: [[130, "coins gates lava cart walls"], [120, "gates trapgates passive coins"],
         [150, "gates fence pursuer walls rage"]],
    20: [[150, "coins gates electric barrel walls stickmen"], [120, "gates lava patroller walls coins"],
         [160, "gates trapgates pursuer cart walls rage"]],
}

def road(name, x, z0, z1):
    return {"name": name, "components": [
        {"type": "PathCreator", "_controlPoints": [[x, 0, z0], [x, 0, (2 * z0 + z1) / 3],
                                                   [x, 0, (z0 + 2 * z1) / 3], [x, 0, z1]]},
        {"type": "RoadMeshCreator", "_roadWidth": 3.0, "_thickness": 0.2},
        {"type": "RoadSegment", "_autoMoveForward": False},
        {"type": "Renderer"}]}

def transition(name, target, x0, x1, z1):
    return {"name": name, "components": [
        {"type": "PathCreator", "_controlPoints": [[x0, 0, z1 - 10], [x0, 0, z1],
                                                   [x1, 0, z1 + 5], [x1, 0, z1 + ROAD_GAP]]},
        {"type": "RoadMeshCreator", "_roadWidth": 3.0, "_thickness": 0.2},
        {"type": "TransitionSegment", "_targetRoads": [target],
         "_speedRateByLength": {"keys": [[0, 1], [0.5, 0.8], [1, 1]]},
         "_trigger": name + "/Trigger", "_width": 3.0},
        {"type": "Renderer"}],
        "children": [{"name": "Trigger", "position": [x0, 1, z1 - 9], "components": [
            {"type": "BoxCollider", "_size": [8, 4, 1]}, {"type": "Rigidbody"},
            {"type": "TransitionTrigger"}]}]}

def level(number):
    stage = (number - 1) // 5 + 1
    kinds = pieces(stage)
    roads, track, stickmen, grounds = [], [], [], []
    x, z, side = 0, 0, 1
    plan = PLANS[number]
    for i, (length, names) in enumerate(plan):
        name = "Road%d" % (i + 1)
        z1 = z + length
        roads.append(road(name, x, z, z1))
        grounds.append({"name": name + "Ground", "position": [x, -0.5, (z + z1) / 2],
                        "components": [{"type": "BoxCollider", "_size": [8, 1, length]}]})
        at = z + 12
        for piece in names.split():
            for obj in kinds[piece](x, at):
                if obj.pop("_stickmen", False):
                    stickmen.append(obj)
                else:
                    track.append(obj)
            at += LENGTH.get(piece, 14)
        if i + 1 < len(plan):
            x1 = x + side * LANE_SHIFT
            roads.append(transition("Transition%d" % (i + 1), "Road%d" % (i + 2), x, x1, z1))
            track.append({"template": "Traps/FallTrigger", "position": [(x + x1) / 2, -2, z1],
                          "overrides": [{"type": "FallTrigger",
                                         "_transitionTrigger": "Transition%d/Trigger" % (i + 1)}]})
            x, z, side = x1, z1 + ROAD_GAP, -side
        else:
            track.append({"template": "Finisher/Finisher", "name": "Finisher",
                          "position": [x, 0, z1 - 48]})
            end = z1
    if stickmen:
        track.append({"name": "StickmenCounter", "components": [{"type": "StickmansCounter"}],
                      "children": stickmen})
    for i, o in enumerate([o for o in track if o.get("template") == "DestructibleBlockGroup"]):
        o["name"] = "Blocks%d" % (i + 1)
    centre_x = sum(r["components"][0]["_controlPoints"][0][0] for r in roads) / len(roads)
    # The shell's ground plane spans this track; the follow camera shakes at its blocks.
    overrides = [{"object": "Meadow", "position": [centre_x, -1.5, end / 2],
                  "scale": [60, 1, end / 6 + 10]}]
    block_groups = ["Track/" + o["name"] for o in track
                    if o.get("template") == "DestructibleBlockGroup"]
    if block_groups:
        overrides.append({"object": "Player/MainCamera", "type": "CameraShake",
                          "_destructibleBlockGroup": block_groups})
    return {"shell": "LevelShell", "overrides": overrides,
            "roads": [{"name": "Ground", "children": grounds}] + roads,
            "track": [{"name": "Track", "children": track}]}

def main():
    for number in PLANS:
        with open("data/scenes/Level%d.json" % number, "w") as f:
            json.dump(level(number), f, indent=1)
            f.write("\n")
    with open("data/scenes/scenes.json") as f:
        scenes = json.load(f)
    for entry in scenes:
        if entry["name"] in ("Level%d" % n for n in PLANS):
            entry["file"] = entry["name"] + ".json"
    with open("data/scenes/scenes.json", "w") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(e) for e in scenes) + "\n]\n")

if __name__ == "__main__":
    main()
