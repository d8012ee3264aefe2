#!/usr/bin/env python3
"""Writes the game's authored data assets under assets/data/ (blobs, bomb settings, enemies, rotation
patterns, levels and their materials). The JSON it writes is committed; run it again after changing a value
here, then `blobsiege --validate`.

Enemy outlines are generated from closed curves (polar profiles and a few parametric shapes) so every body is
a simple polygon in outline order with a planar texture mapping; holes are small closed curves placed away
from the face in the middle of the body.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "data")

FAMILIES = ["Fire", "Water", "Ice", "Plant", "Electric", "Spectral", "Rock", "Bomb"]


def write(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(dumps(data) + "\n")


def dumps(value, indent=0):
    """JSON with number lists packed eight pairs to a line, so outlines stay reviewable."""
    pad = "  " * indent
    inner = "  " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{inner}{json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value):
            numbers = [num(v) for v in value]
            if len(numbers) <= 16:
                return "[" + ", ".join(numbers) + "]"
            lines = [", ".join(numbers[i:i + 16]) for i in range(0, len(numbers), 16)]
            return "[\n" + ",\n".join(inner + line for line in lines) + "\n" + pad + "]"
        if all(isinstance(v, str) for v in value) and len(value) <= 4:
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        items = [inner + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    if isinstance(value, float):
        return num(value)
    return json.dumps(value)


def num(value):
    if isinstance(value, int):
        return str(value)
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# --- Blobs -------------------------------------------------------------------------------------------------

# Per family: (mass, explosion force, explosion radius) at level 1, how each grows per level, the merge and
# evolution delays, and the haptic. Higher levels are heavier and blow bigger craters with harder pushes; each
# family leans one way so squads play differently.
BLOB_FEEL = {
    # family:    mass, force, radius, growth(mass, force, radius), merge, evolution, haptic
    "Fire":     (1.00, 4.5, 0.95, (1.35, 1.45, 1.38), 0.18, 0.05, ["LightImpact", "MediumImpact", "HeavyImpact"]),
    "Water":    (1.10, 6.0, 0.85, (1.35, 1.45, 1.35), 0.22, 0.06, ["SoftImpact", "SoftImpact", "MediumImpact"]),
    "Ice":      (1.15, 3.2, 1.05, (1.35, 1.35, 1.40), 0.30, 0.08, ["RigidImpact", "RigidImpact", "HeavyImpact"]),
    "Plant":    (0.85, 3.0, 0.95, (1.30, 1.40, 1.40), 0.26, 0.12, ["LightImpact", "SoftImpact", "MediumImpact"]),
    "Electric": (0.90, 4.0, 0.85, (1.30, 1.45, 1.38), 0.08, 0.02, ["Selection", "LightImpact", "RigidImpact"]),
    "Spectral": (0.70, 2.6, 1.00, (1.30, 1.40, 1.40), 0.20, 0.10, ["SoftImpact", "SoftImpact", "LightImpact"]),
    "Rock":     (1.60, 7.0, 0.80, (1.40, 1.40, 1.33), 0.24, 0.05, ["MediumImpact", "HeavyImpact", "HeavyImpact"]),
    "Bomb":     (1.20, 6.5, 1.30, (1.35, 1.45, 1.42), 0.35, 0.05, ["HeavyImpact", "HeavyImpact", "HeavyImpact"]),
}


def make_blobs():
    for family in FAMILIES:
        mass, force, radius, growth, merge, evolution, haptics = BLOB_FEEL[family]
        for level in (1, 2, 3):
            k = level - 1
            blob = {
                "_sprite": f"art/blobs/{family}{level}.svg",
                "_family": family,
                "_level": level,
            }
            if level < 3:
                blob["_nextEvolution"] = f"{family}{level + 1}"
            blob.update({
                "_mass": round(mass * growth[0] ** k, 3),
                "_explosionForce": round(force * growth[1] ** k, 3),
                "_explosionRadius": round(radius * growth[2] ** k, 3),
                "_mergeDelay": merge,
                "_evolutionDelay": evolution,
                "_explodeAnimationClip": "BlobBump",
                "_hapticType": haptics[k],
                "_impactSfx": "Impact",
                "_explosionSfx": f"Explosion_{family}_{level}",
            })
            write(f"blobs/{family}{level}.json", blob)


def make_bomb_settings():
    write("BombSettings.json", {
        "_throwForce": 35.0,
        "_dampingFactor": 75.0,
        "_collisionBounce": 0.3,
        "_bombCollisionBounce": 0.1,
        "_ExpCenterDirectionFactor": 3.0,
    })


# --- Enemy outlines ----------------------------------------------------------------------------------------

def polar(radius, harmonics=(), count=96, squash=(1.0, 1.0), bumps=None):
    """A star-shaped outline r(t) = radius * (1 + sum a cos(k t + phase)) (+ sharp bumps), counter-clockwise."""
    points = []
    for i in range(count):
        t = 2 * math.pi * i / count
        r = 1.0
        for amplitude, k, phase in harmonics:
            r += amplitude * math.cos(k * t + phase)
        if bumps:
            for amplitude, centre, width in bumps:
                d = math.atan2(math.sin(t - centre), math.cos(t - centre))
                r += amplitude * math.exp(-(d / width) ** 2)
        assert r > 0.2, "a polar outline must stay away from its centre"
        points.append((radius * r * math.cos(t) * squash[0], radius * r * math.sin(t) * squash[1]))
    return points


def gear(radius, teeth, depth, count=144):
    """Rounded gear teeth: a smoothed square wave on the radius."""
    points = []
    for i in range(count):
        t = 2 * math.pi * i / count
        wave = math.tanh(3.0 * math.cos(teeth * t)) / math.tanh(3.0)
        r = radius * (1.0 + depth * wave)
        points.append((r * math.cos(t), r * math.sin(t)))
    return points


def heart(radius, count=96):
    points = []
    for i in range(count):
        t = 2 * math.pi * i / count
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        points.append((x, y + 2.5))
    points = scale_to(points, radius)
    return ensure_ccw(points)


def superellipse(radius, exponent, count=96, squash=(1.0, 1.0)):
    points = []
    for i in range(count):
        t = 2 * math.pi * i / count
        c, s = math.cos(t), math.sin(t)
        x = math.copysign(abs(c) ** (2 / exponent), c)
        y = math.copysign(abs(s) ** (2 / exponent), s)
        points.append((radius * x * squash[0], radius * y * squash[1]))
    return points


def scale_to(points, radius):
    extent = max(math.hypot(x, y) for x, y in points)
    return [(x * radius / extent, y * radius / extent) for x, y in points]


def area(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:] + points[:1])) / 2


def ensure_ccw(points):
    return points if area(points) > 0 else points[::-1]


def hole(cx, cy, rx, ry=None, count=24, rotation=0.0):
    """A small elliptic hole, clockwise (the opposite turn to the body)."""
    ry = rx if ry is None else ry
    points = []
    for i in range(count):
        t = -2 * math.pi * i / count
        x, y = rx * math.cos(t), ry * math.sin(t)
        c, s = math.cos(rotation), math.sin(rotation)
        points.append((cx + x * c - y * s, cy + x * s + y * c))
    return points


def mesh(points, bounds):
    """Vertices with a uniform planar mapping that puts the body's bounding square onto [0, 1]²."""
    minx, miny, size = bounds
    rounded = [(round(x, 4), round(y, 4)) for x, y in points]
    vertices, uvs = [], []
    for x, y in rounded:
        vertices += [x, y]
        uvs += [round((x - minx) / size, 4), round((y - miny) / size, 4)]
    return {"vertices": vertices, "uvs": uvs}


def square_bounds(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    size = max(max(xs) - min(xs), max(ys) - min(ys))
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    return (cx - size / 2, cy - size / 2, size)


# name: (outline, holes, scale, destroy %, material, tint)
ENEMIES = {
    "Blobby":    (polar(2.2, [(0.06, 3, 0.4), (0.04, 5, 1.0)]), [], 1.0, 40, "EnemySkinPlain", "#8fd14fff"),
    "Pebble":    (polar(2.3, [(0.10, 2, 0.0), (0.03, 7, 0.5)]), [], 1.0, 40, "EnemySkinSpots", "#b8a48cff"),
    "Starfish":  (polar(2.1, [(0.22, 5, math.pi / 2)], count=120), [], 1.1, 60, "EnemySkinDots", "#ff8a5cff"),
    "Flower":    (polar(2.2, [(0.16, 8, 0.0), (0.04, 3, 0.3)], count=128), [], 1.05, 50, "EnemySkinPlain",
                  "#f2a7d8ff"),
    "Gear":      (gear(2.4, 10, 0.09), [hole(1.2, -1.15, 0.32), hole(-1.2, -1.15, 0.32)], 1.0, 60,
                  "EnemySkinStripes", "#9aa9c2ff"),
    "Heart":     (heart(2.5), [], 1.0, 55, "EnemySkinPlain", "#ff5f7eff"),
    "Cloud":     (polar(2.3, [], count=128, squash=(1.2, 0.85),
                        bumps=[(0.16, a * math.pi / 3.5, 0.28) for a in range(7)]), [], 1.05, 50,
                  "EnemySkinSpots", "#d9ecffff"),
    "Cheese":    (superellipse(2.3, 3.2, count=112, squash=(1.1, 0.95)),
                  [hole(1.35, 1.05, 0.35), hole(-1.45, -0.95, 0.28), hole(1.2, -1.2, 0.22), hole(-1.1, 1.25, 0.25)],
                  1.0, 65, "EnemySkinDots", "#ffd45cff"),
    "Crab":      (polar(2.1, [(0.05, 4, 0.0)], count=144, squash=(1.15, 0.9),
                        bumps=[(0.45, math.radians(35), 0.22), (0.45, math.radians(145), 0.22),
                               (0.18, math.radians(-60), 0.15), (0.18, math.radians(-90), 0.15),
                               (0.18, math.radians(-120), 0.15)]),
                  [], 1.0, 60, "EnemySkinScales", "#ff6a4dff"),
    "Urchin":    (polar(2.0, [(0.12, 14, 0.0)], count=168), [hole(0.0, -1.3, 0.28)], 1.15, 70,
                  "EnemySkinStripes", "#7b5cd6ff"),
    "Shell":     (polar(2.3, [(0.08, 2, 0.5), (0.05, 9, 0.0)], count=144, squash=(1.1, 1.0)),
                  [hole(-1.4, 0.9, 0.3, 0.22, rotation=0.6), hole(1.45, 0.85, 0.3, 0.22, rotation=-0.6),
                   hole(0.0, -1.55, 0.35, 0.2)], 1.05, 70, "EnemySkinScales", "#5fc7c2ff"),
    "Crown":     (polar(2.2, [(0.04, 2, 0.0)], count=160,
                        bumps=[(0.35, math.radians(a), 0.13) for a in (30, 60, 90, 120, 150)]),
                  [hole(-1.0, -0.95, 0.25), hole(1.0, -0.95, 0.25)], 1.1, 75, "EnemySkinStripes", "#f0c040ff"),
    "Bat":       (polar(1.6, [], count=160, squash=(1.3, 0.9),
                        bumps=[(0.55, 0.15, 0.35), (0.55, math.pi - 0.15, 0.35),
                               (0.3, math.radians(70), 0.1), (0.3, math.radians(110), 0.1)]),
                  [], 1.05, 75, "EnemySkinScales", "#5a4a8aff"),
    "Fortress":  (gear(2.6, 6, 0.07, count=160),
                  [hole(1.55, 0.0, 0.35), hole(-1.55, 0.0, 0.35), hole(0.0, -1.6, 0.35), hole(0.0, 1.7, 0.25)],
                  1.15, 80, "EnemySkinStripes", "#8a8f99ff"),
}


def make_enemies():
    for name, (outline, holes, scale, destroy, material, tint) in ENEMIES.items():
        outline = ensure_ccw(outline)
        bounds = square_bounds(outline)
        enemy = {"_mesh": mesh(outline, bounds), "_haveHoles": bool(holes)}
        if holes:
            enemy["_holesMeshes"] = [mesh(h, bounds) for h in holes]
        enemy.update({
            "_scale": scale,
            "_destroyPercentage": destroy,
            "_material": material,
            "_tint": tint,
            "_explosionFx": "EnemyExplosionFx",
            "_explosionSfx": "EnemyExplosion",
        })
        write(f"enemies/{name}.json", enemy)


# --- Rotation patterns -------------------------------------------------------------------------------------

def step(rotation, duration, angle=0.0, easing="Linear"):
    return {"rotation": rotation, "duration": duration, "angle": angle, "easing": easing}


PATTERNS = {
    # Tutorial: the enemy stands still, then barely moves.
    "Still": ("Repeat", 0.0, [step("Pause", 4.0)]),
    "Drift": ("Repeat", 0.0, [step("Right", 24.0, 360.0)]),
    "SlowSpin": ("Repeat", 0.0, [step("Right", 12.0, 360.0)]),
    "GentleSway": ("YoYo", 0.0, [step("Left", 2.5, 25.0, "EaseInOut"), step("Right", 2.5, 25.0, "EaseInOut")]),
    "TickTock": ("Repeat", 0.4, [step("Right", 0.6, 45.0, "EaseOut"), step("Pause", 0.9),
                                 step("Left", 0.6, 45.0, "EaseOut"), step("Pause", 0.9)]),
    "Pendulum": ("YoYo", 0.0, [step("Right", 1.6, 70.0, "EaseInOut"), step("Pause", 0.5)]),
    "Stutter": ("Repeat", 0.3, [step("Right", 0.7, 90.0, "EaseIn"), step("Pause", 0.6),
                                step("Right", 0.7, 90.0, "EaseIn"), step("Pause", 0.6),
                                step("Right", 0.7, 90.0, "EaseIn"), step("Pause", 0.6),
                                step("Right", 0.7, 90.0, "EaseIn"), step("Pause", 0.6)]),
    "Whirl": ("Repeat", 0.5, [step("Left", 1.4, 180.0, "EaseIn"), step("Left", 1.4, 180.0, "EaseOut"),
                              step("Pause", 0.8)]),
    "Sentinel": ("Repeat", 0.6, [step("Pause", 1.2), step("Left", 1.0, 90.0, "EaseInOut"), step("Pause", 1.2),
                                 step("Right", 1.6, 180.0, "EaseInOut"), step("Pause", 1.2),
                                 step("Left", 1.0, 90.0, "EaseInOut")]),
    "Wobble": ("YoYo", 0.0, [step("Right", 0.8, 20.0, "EaseInOut"), step("Left", 1.2, 40.0, "EaseInOut"),
                             step("Right", 0.6, 35.0, "EaseOut")]),
    "Spiral": ("Repeat", 0.0, [step("Left", 1.1, 120.0), step("Left", 1.1, 120.0), step("Left", 1.1, 120.0)]),
    "Restless": ("Random", 0.0, [step("Right", 1.0, 45.0, "EaseOut"), step("Left", 1.2, -60.0, "EaseInOut"),
                                 step("Pause", 0.7), step("Right", 1.5, 90.0, "EaseIn"),
                                 step("Left", 0.6, -30.0)]),
    "Shuffle": ("Random", 0.0, [step("Right", 0.8, 120.0, "EaseInOut"), step("Left", 0.8, -120.0, "EaseInOut"),
                                step("Pause", 0.5), step("Right", 0.5, 30.0, "EaseOut"),
                                step("Left", 0.5, -30.0, "EaseOut")]),
    "Frenzy": ("Random", 0.0, [step("Right", 0.45, 90.0, "EaseIn"), step("Left", 0.45, -90.0, "EaseIn"),
                               step("Right", 0.7, 200.0, "EaseInOut"), step("Left", 0.7, -200.0, "EaseInOut"),
                               step("Pause", 0.35)]),
    "Storm": ("YoYo", 0.0, [step("Right", 0.9, 150.0, "EaseInOut"), step("Pause", 0.25),
                            step("Left", 0.6, 60.0, "EaseIn"), step("Right", 1.2, 240.0, "EaseOut")]),
}


def make_patterns():
    for name, (execution, blend, steps) in PATTERNS.items():
        write(f"patterns/{name}.json", {
            "_patternsExecution": execution,
            "_patternBlendTime": blend,
            "_enemyPatterns": steps,
        })


# --- Materials ---------------------------------------------------------------------------------------------

SKINS = ["Plain", "Spots", "Stripes", "Dots", "Scales"]
BACKGROUNDS = ["Meadow", "Lagoon", "Dusk", "Cave", "Night", "Candy"]


def make_materials():
    for skin in SKINS:
        write(f"materials/EnemySkin{skin}.json", {"_MainTex": f"art/enemies/Skin{skin}.svg", "_Color": "#ffffffff"})
    for background in BACKGROUNDS:
        write(f"materials/Background{background}.json",
              {"_MainTex": f"art/backgrounds/{background}.svg", "_Color": "#ffffffff"})


# --- Levels ------------------------------------------------------------------------------------------------

TUTORIALS = [
    # blobs, enemy, patterns, background, squad
    (12, "Blobby", "Still", "Meadow", ["Fire", "Water", "Plant"]),
    (18, "Pebble", "Still", "Meadow", ["Fire", "Ice", "Electric"]),
    (16, "Flower", "GentleSway", "Lagoon", ["Water", "Rock", "Bomb"]),
]

# The main curve: enemies roughly by how hard they are to carve (size, share to destroy, holes that leave
# less to hit), patterns from readable to erratic. Blob counts follow from both: the area each level asks to
# carve away, divided by what a throw is expected to carve at that point of the curve (more as the player
# learns to chain merges), plus spare throws for patterns that are hard to aim at.
# The first levels after the tutorial rise from slow turns (Drift, 15° a second; SlowSpin, 30°) to the first
# full-speed pattern (TickTock), so a new player meets a turning enemy before a quick one.
CURVE = [
    ("Blobby", "Drift"), ("Heart", "SlowSpin"), ("Pebble", "TickTock"), ("Flower", "SlowSpin"),
    ("Starfish", "Pendulum"), ("Heart", "Wobble"), ("Cloud", "TickTock"), ("Starfish", "Stutter"),
    ("Gear", "GentleSway"), ("Crab", "Pendulum"), ("Bat", "TickTock"), ("Cheese", "Spiral"),
    ("Cloud", "Restless"), ("Gear", "Sentinel"), ("Crab", "Whirl"), ("Urchin", "Wobble"),
    ("Bat", "Pendulum"), ("Shell", "Wobble"), ("Cheese", "Shuffle"), ("Urchin", "Restless"),
    ("Crown", "Stutter"), ("Shell", "Sentinel"), ("Bat", "Storm"), ("Crown", "Whirl"),
    ("Urchin", "Frenzy"), ("Fortress", "Spiral"), ("Crown", "Shuffle"), ("Fortress", "Storm"),
    ("Fortress", "Frenzy"),
]

# Throws added to (or taken from) the count the formula gives, found by playing the levels with the human-handed
# test bot (tools/win_rates.sh, aim error and reaction time): the early levels climb from nearly always won
# towards two wins in three, and the throw-away bot must still lose everywhere.
CURVE_ADJUST = {3: 4, 4: 6, 5: 2, 6: 7, 8: 2, 10: -1, 11: 1, 12: 2}

# Extra throws a pattern is worth: a still or slow enemy gives none, an erratic one several.
PATTERN_SLACK = {"Still": 0, "Drift": 0, "SlowSpin": 0, "GentleSway": 1, "TickTock": 1, "Pendulum": 1, "Stutter": 2,
                 "Wobble": 2, "Spiral": 2, "Sentinel": 2, "Whirl": 3, "Restless": 3, "Shuffle": 3, "Storm": 3,
                 "Frenzy": 4}


def carve_work(enemy):
    """World units² the level asks to carve away: the body's area minus holes, scaled, times its share."""
    outline, holes, scale, destroy, _, _ = ENEMIES[enemy]
    body = abs(area(outline)) - sum(abs(area(h)) for h in holes)
    return body * scale * scale * destroy / 100


def blob_count(enemy, patterns, step, steps):
    per_throw = 0.45 + 0.35 * step / (steps - 1)
    return max(10, round(carve_work(enemy) / per_throw) + PATTERN_SLACK[patterns])


def make_levels():
    names = []
    backgrounds = BACKGROUNDS
    for index, (blobs, enemy, patterns, background, squad) in enumerate(TUTORIALS):
        name = f"Level{index:02d}"
        write(f"levels/{name}.json", {
            "_blobCount": blobs,
            "_enemyData": enemy,
            "_background": f"Background{background}",
            "_patternsData": patterns,
            "_family1": squad[0],
            "_family2": squad[1],
            "_family3": squad[2],
        })
        names.append(name)
    for offset, (enemy, patterns) in enumerate(CURVE):
        index = len(TUTORIALS) + offset
        blobs = blob_count(enemy, patterns, offset, len(CURVE)) + CURVE_ADJUST.get(index, 0)
        name = f"Level{index:02d}"
        background = backgrounds[(offset // 5) % len(backgrounds)]
        write(f"levels/{name}.json", {
            "_blobCount": blobs,
            "_enemyData": enemy,
            "_background": f"Background{background}",
            "_patternsData": patterns,
        })
        names.append(name)
    write("levels/LevelList.json", {"_levels": names})


def main():
    make_blobs()
    make_bomb_settings()
    make_enemies()
    make_patterns()
    make_materials()
    make_levels()
    print(f"wrote game data under {os.path.normpath(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
