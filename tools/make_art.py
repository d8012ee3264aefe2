#!/usr/bin/env python3
"""Writes the game's SVG art under assets/art/: blob bodies per family and level, the blob faces, the enemy
face atlas, enemy skins, backdrops, crater decals per family and level, and effect sprites.

The art keeps to the SVG subset SDL2_image rasterises (paths and basic shapes, linear and radial gradients,
fill/stroke opacity; no text, masks, clip paths, filters or <use>), so what is written here is what the game
draws. Every family has its own silhouette (flame, droplet, crystal, sprout, bolt, ghost, rock, bomb) so it reads
without colour; levels add detail and a row of level pips.
"""
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")

FAMILIES = ["Fire", "Water", "Ice", "Plant", "Electric", "Spectral", "Rock", "Bomb"]

# base, light, dark (outline), accent
PALETTE = {
    "Fire": ("#ff7a2f", "#ffd36b", "#a8330f", "#ffe9a8"),
    "Water": ("#3fa9f5", "#a6e1ff", "#17539a", "#e3f6ff"),
    "Ice": ("#8fdcf0", "#effcff", "#3a7fa3", "#ffffff"),
    "Plant": ("#63c24a", "#c2f08a", "#2a6e27", "#ffe066"),
    "Electric": ("#ffd43b", "#fff6b0", "#a67a00", "#ffffff"),
    "Spectral": ("#b39cff", "#eee6ff", "#5d44b3", "#ffffff"),
    "Rock": ("#ab9a86", "#e6d9c7", "#4f4238", "#7fcf6a"),
    "Bomb": ("#66708f", "#b9c0da", "#1b1e2b", "#ffb030"),
}

OUTLINE = 7


def write(relative, body, width=256, height=256, defs=""):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n')
    if defs:
        text += f"<defs>\n{defs}</defs>\n"
    text += body + "</svg>\n"
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def f(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def smooth_path(points, corners=(), tension=1.0):
    """A closed Catmull-Rom curve through points as cubic Béziers; indices in corners become sharp tips."""
    n = len(points)
    d = f"M{f(points[0][0])} {f(points[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        t1 = 0.0 if i in corners else tension / 6
        t2 = 0.0 if (i + 1) % n in corners else tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * t1, p1[1] + (p2[1] - p0[1]) * t1)
        c2 = (p2[0] - (p3[0] - p1[0]) * t2, p2[1] - (p3[1] - p1[1]) * t2)
        d += f" C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}"
    return d + " Z"


def poly_path(points):
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points) + " Z"


def circle_points(cx, cy, r, count, start=0.0, wobble=None):
    pts = []
    for i in range(count):
        t = start + 2 * math.pi * i / count
        rr = r * (wobble(i) if wobble else 1.0)
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return pts


def star(cx, cy, outer, inner, count, rotation=-90.0):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        t = math.radians(rotation) + math.pi * i / count
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def body_gradient(gid, family):
    """Soft lighting from the upper left: a light core, the family colour, a slightly deeper rim."""
    base, light, dark, _ = PALETTE[family]
    return (f'<radialGradient id="{gid}" cx="0.4" cy="0.36" r="0.7">'
            f'<stop offset="0" stop-color="{mix(light, base, 0.25)}"/><stop offset="0.55" stop-color="{base}"/>'
            f'<stop offset="1" stop-color="{mix(base, dark, 0.35)}"/></radialGradient>\n')


def filled(d, fill, stroke=None, width=OUTLINE, opacity=None, extra=""):
    attrs = f'd="{d}" fill="{fill}"'
    if stroke:
        attrs += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity is not None:
        attrs += f' fill-opacity="{opacity}"'
    return f"<path {attrs}{extra}/>\n"


def stroked(d, stroke, width, opacity=1.0):
    return (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" stroke-opacity="{opacity}"/>\n')


def highlight(x=92, y=96, scale=1.0):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{f(20 * scale)}" ry="{f(12 * scale)}" fill="#ffffff" '
            f'fill-opacity="0.6" transform="rotate(-35 {x} {y})"/>\n'
            f'<circle cx="{f(x - 20 * scale)}" cy="{f(y + 20 * scale)}" r="{f(5.5 * scale)}" fill="#ffffff" '
            f'fill-opacity="0.55"/>\n')


def pips(level, y=214, colour="#ffffff"):
    out = ""
    for i in range(level):
        x = 128 + (i - (level - 1) / 2) * 18
        out += (f'<circle cx="{f(x)}" cy="{y}" r="5.5" fill="{colour}" fill-opacity="0.9" stroke="#000000" '
                f'stroke-opacity="0.25" stroke-width="2"/>\n')
    return out


# --- Blob bodies -------------------------------------------------------------------------------------------

def fire(level):
    base, light, dark, accent = PALETTE["Fire"]
    tips = {1: [(66, 70), (128, 26), (190, 70)],
            2: [(56, 66), (98, 36), (128, 14), (158, 36), (200, 66)],
            3: [(50, 60), (86, 30), (110, 52), (128, 8), (146, 52), (170, 30), (206, 60)]}[level]
    pts = [(128, 234), (200, 214), (222, 160)]
    corners = set()
    right_dips = []
    for i, tip in enumerate(reversed(tips)):
        pts.append(tip)
        corners.add(len(pts) - 1)
        if i < len(tips) - 1:
            nxt = list(reversed(tips))[i + 1]
            pts.append(((tip[0] + nxt[0]) / 2, max(tip[1], nxt[1]) + 26))
    pts += [(34, 160), (56, 214)]
    out = filled(smooth_path(pts, corners), "url(#body)", dark)
    core = [(128, 222), (178, 196), (184, 150), (150, 110), (128, 70 - 10 * level), (106, 110), (72, 150), (78, 196)]
    out += filled(smooth_path(core, {4}), light, None, opacity=0.55)
    if level == 3:
        for x, y, r in [(40, 40, 5), (220, 34, 4), (30, 104, 3.5)]:
            out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{accent}" stroke="{dark}" stroke-width="2.5"/>\n'
    return out


def water(level):
    base, light, dark, accent = PALETTE["Water"]
    d = "M128 18 C150 62 214 104 214 156 A86 86 0 0 1 42 156 C42 104 106 62 128 18 Z"
    out = filled(d, "url(#body)", dark)
    out += stroked("M62 168 C80 182 100 182 118 170", light, 6, 0.6)
    if level >= 2:
        out += stroked("M140 186 C160 198 182 192 196 176", light, 6, 0.55)
        out += f'<circle cx="188" cy="118" r="9" fill="{accent}" fill-opacity="0.7" stroke="{dark}" stroke-width="3"/>\n'
    if level == 3:
        out += filled("M128 18 C134 34 148 44 164 46 C150 56 132 52 124 40 Z", accent, dark, 4, opacity=0.9)
        for x, y, r in [(40, 64, 8), (218, 56, 6), (226, 88, 4)]:
            out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{light}" stroke="{dark}" stroke-width="3"/>\n'
    return out


def ice(level):
    base, light, dark, accent = PALETTE["Ice"]
    pts = [(128, 20), (198, 58), (224, 142), (182, 228), (74, 228), (32, 142), (58, 58)]
    out = ""
    if level >= 2:
        out += filled(poly_path([(36, 104), (8, 70), (46, 84)]), "url(#body)", dark, 5)
        out += filled(poly_path([(220, 104), (248, 70), (210, 84)]), "url(#body)", dark, 5)
    if level == 3:
        out += filled(poly_path([(96, 40), (86, 6), (116, 30)]), "url(#body)", dark, 5)
        out += filled(poly_path([(160, 40), (170, 6), (140, 30)]), "url(#body)", dark, 5)
    out += filled(poly_path(pts), "url(#body)", dark)
    facets = [((128, 20), (128, 92)), ((58, 58), (128, 92)), ((198, 58), (128, 92)),
              ((32, 142), (72, 118)), ((224, 142), (184, 118))]
    for (x1, y1), (x2, y2) in facets:
        out += stroked(f"M{x1} {y1} L{x2} {y2}", accent, 4, 0.7)
    out += filled(poly_path([(128, 30), (186, 62), (128, 88), (70, 62)]), accent, None, opacity=0.35)
    return out


def plant(level):
    base, light, dark, accent = PALETTE["Plant"]
    out = ""
    out += stroked("M128 82 C126 64 132 52 128 38", dark, 12)
    out += stroked("M128 82 C126 64 132 52 128 38", "#4f9e3a", 6)
    leaf_l = "M126 52 C104 30 76 30 60 44 C80 62 104 66 126 52 Z"
    leaf_r = "M130 46 C150 22 180 20 198 32 C178 54 152 60 130 46 Z"
    out += filled(leaf_l, light, dark, 5)
    out += filled(leaf_r, light, dark, 5)
    out += stroked("M122 51 C104 44 88 42 72 44", dark, 3, 0.6)
    out += stroked("M134 45 C152 36 168 32 186 32", dark, 3, 0.6)
    if level >= 2:
        out += filled("M60 112 C34 96 18 104 12 120 C32 128 48 126 60 112 Z", light, dark, 5)
        out += filled("M196 112 C222 96 238 104 244 120 C224 128 208 126 196 112 Z", light, dark, 5)
    body = circle_points(128, 156, 84, 10, wobble=lambda i: 1.0 + 0.03 * math.cos(i * 2.1))
    out += filled(smooth_path(body), "url(#body)", dark)
    if level == 3:
        petals = "".join(
            f'<ellipse cx="{f(128 + 14 * math.cos(a))}" cy="{f(30 + 14 * math.sin(a))}" rx="11" ry="7" '
            f'fill="#ff8fb8" stroke="{dark}" stroke-width="3" transform="rotate({f(math.degrees(a))} '
            f'{f(128 + 14 * math.cos(a))} {f(30 + 14 * math.sin(a))})"/>\n'
            for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)])
        out += petals + f'<circle cx="128" cy="30" r="8" fill="{accent}" stroke="{dark}" stroke-width="3"/>\n'
    out += f'<circle cx="76" cy="196" r="7" fill="{light}" fill-opacity="0.5"/>\n'
    out += f'<circle cx="184" cy="188" r="5" fill="{light}" fill-opacity="0.5"/>\n'
    return out


def bolt(x, y, s, fill, stroke):
    pts = [(x + 4 * s, y - 26 * s), (x - 12 * s, y + 2 * s), (x - 1 * s, y + 2 * s), (x - 6 * s, y + 26 * s),
           (x + 12 * s, y - 6 * s), (x + 1 * s, y - 6 * s)]
    return filled(poly_path(pts), fill, stroke, 4)


def electric(level):
    base, light, dark, accent = PALETTE["Electric"]
    spikes = 5 + 2 * (level - 1)
    pts = []
    corners = set()
    # A round body whose crown is a zigzag of spikes.
    for i in range(28):
        t = math.pi / 2 + 2 * math.pi * i / 28
        pts.append((128 + 86 * math.cos(t), 152 + 82 * math.sin(t)))
    crown = []
    for i in range(spikes * 2 + 1):
        t = math.pi + math.pi * i / (spikes * 2)
        r = 82 + (30 + 4 * level if i % 2 == 1 else 0)
        crown.append((128 + r * 1.05 * math.cos(t), 152 + r * math.sin(t)))
    lower = [p for p in pts if p[1] >= 152]
    lower.sort(key=lambda p: -math.atan2(p[1] - 152, p[0] - 128))
    outline = crown + lower[::-1]
    for i, p in enumerate(outline):
        if i < len(crown) and i % 2 == 1:
            corners.add(i)
        if i < len(crown) and i % 2 == 0 and 0 < i < len(crown) - 1:
            corners.add(i)
    out = filled(smooth_path(outline, corners, tension=0.8), "url(#body)", dark)
    out += bolt(128, 88, 0.85, accent, dark)
    if level >= 2:
        out += bolt(40, 44, 0.7, light, dark)
    if level == 3:
        out += bolt(218, 44, 0.7, light, dark)
        out += stroked("M20 150 L8 160 L20 168", dark, 4, 0.8) + stroked("M236 150 L248 160 L236 168", dark, 4, 0.8)
    return out


def spectral(level):
    base, light, dark, accent = PALETTE["Spectral"]
    waves = 3 + level
    d = "M40 150 C40 78 80 30 128 30 C176 30 216 78 216 150 L216 214"
    width = 176 / waves
    for i in range(waves):
        x0 = 216 - i * width
        x1 = x0 - width
        mid = (x0 + x1) / 2
        d += f" Q{f(mid)} {246 if i % 2 == 0 else 236} {f(x1)} 214"
    d += " Z"
    out = ""
    if level >= 2:
        out += filled("M214 120 C236 112 246 126 242 140 C234 132 226 134 214 146 Z", "url(#body)", dark, 5)
        out += filled("M42 120 C20 112 10 126 14 140 C22 132 30 134 42 146 Z", "url(#body)", dark, 5)
    out += filled(d, "url(#body)", dark, opacity=0.93)
    if level == 3:
        for x, y in [(60, 22), (128, 8), (196, 22)]:
            out += (f'<circle cx="{x}" cy="{y + 6}" r="8" fill="{accent}" fill-opacity="0.85" stroke="{dark}" '
                    f'stroke-width="3"/>\n')
    return out


def rock(level):
    base, light, dark, accent = PALETTE["Rock"]
    pts = [(70, 40), (150, 28), (206, 66), (228, 140), (204, 218), (120, 232), (44, 206), (28, 118)]
    out = ""
    if level >= 2:
        out += filled(poly_path([(200, 60), (232, 44), (246, 86), (222, 98)]), "url(#body)", dark, 5)
    if level == 3:
        out += filled(poly_path([(40, 90), (10, 76), (14, 124), (34, 128)]), "url(#body)", dark, 5)
    out += filled(smooth_path(pts, tension=0.45), "url(#body)", dark)
    out += stroked("M150 34 L140 62 L158 84", dark, 4, 0.55)
    out += stroked("M42 180 L66 176 L74 198", dark, 4, 0.55)
    out += filled(poly_path([(176, 190), (196, 184), (194, 204)]), light, None, opacity=0.5)
    if level >= 2:
        out += filled("M70 42 C90 30 120 30 132 36 C116 48 88 50 70 42 Z", accent, dark, 3)
    if level == 3:
        out += filled(poly_path([(96, 62), (108, 40), (122, 62), (109, 74)]), "#9fe7ff", "#2f6f8a", 3)
    return out


def bomb(level):
    base, light, dark, accent = PALETTE["Bomb"]
    out = ""
    fuse_end = {1: (168, 20), 2: (176, 14), 3: (186, 10)}[level]
    out += stroked(f"M128 58 C132 30 150 36 {fuse_end[0]} {fuse_end[1]}", "#6b4a2a", 7)
    out += stroked(f"M128 58 C132 30 150 36 {fuse_end[0]} {fuse_end[1]}", "#c89a60", 3)
    spark = star(fuse_end[0], fuse_end[1], 14 + 3 * level, 6, 8)
    out += filled(poly_path(spark), accent, "#b35a00", 3)
    out += f'<circle cx="{fuse_end[0]}" cy="{fuse_end[1]}" r="5" fill="#fff3b0"/>\n'
    out += f'<circle cx="128" cy="150" r="86" fill="url(#body)" stroke="{dark}" stroke-width="{OUTLINE}"/>\n'
    out += (f'<rect x="104" y="54" width="48" height="26" rx="6" fill="{light}" stroke="{dark}" '
            f'stroke-width="{OUTLINE - 1}"/>\n')
    if level >= 2:
        # A band low on the body, below the face's mouth.
        out += stroked("M58 200 C96 218 160 218 198 200", "#d04545", 10, 0.9)
    if level == 3:
        for i in range(5):
            t = i / 4
            x = (1 - t) ** 3 * 58 + 3 * (1 - t) ** 2 * t * 96 + 3 * (1 - t) * t * t * 160 + t ** 3 * 198
            y = (1 - t) ** 3 * 200 + 3 * (1 - t) ** 2 * t * 218 + 3 * (1 - t) * t * t * 218 + t ** 3 * 200
            out += f'<circle cx="{f(x)}" cy="{f(y)}" r="4" fill="{light}" stroke="{dark}" stroke-width="2"/>\n'
    return out


SHAPES = {"Fire": fire, "Water": water, "Ice": ice, "Plant": plant, "Electric": electric,
          "Spectral": spectral, "Rock": rock, "Bomb": bomb}


def make_blobs():
    for family in FAMILIES:
        for level in (1, 2, 3):
            # The bomb's band sits where the others' pips are; its pips go just below it.
            body = SHAPES[family](level) + highlight() + pips(level, 226 if family == "Bomb" else 214)
            write(f"blobs/{family}{level}.svg", body, defs=body_gradient("body", family))


# --- Blob faces (shared by every family, drawn over the body's middle) --------------------------------------

EYE_L, EYE_R, EYE_Y, MOUTH_Y = 100, 156, 140, 178
INK = "#2b1d2e"


def eye_open(x, look=(0, 0), size=1.0):
    return (f'<ellipse cx="{x}" cy="{EYE_Y}" rx="{f(15 * size)}" ry="{f(18 * size)}" fill="#ffffff" stroke="{INK}" '
            f'stroke-width="4"/>\n'
            f'<circle cx="{f(x + 3 + look[0])}" cy="{f(EYE_Y + 3 + look[1])}" r="{f(9 * size)}" fill="{INK}"/>\n'
            f'<circle cx="{f(x + 6 + look[0])}" cy="{f(EYE_Y - 2 + look[1])}" r="{f(3.2 * size)}" fill="#ffffff"/>\n')


def cheeks(opacity=0.45):
    return (f'<ellipse cx="{EYE_L - 22}" cy="{EYE_Y + 26}" rx="11" ry="7" fill="#ff6f91" fill-opacity="{opacity}"/>\n'
            f'<ellipse cx="{EYE_R + 22}" cy="{EYE_Y + 26}" rx="11" ry="7" fill="#ff6f91" fill-opacity="{opacity}"/>\n')


def face_idle():
    return eye_open(EYE_L) + eye_open(EYE_R) + cheeks() + stroked(
        f"M116 {MOUTH_Y} Q128 {MOUTH_Y + 10} 140 {MOUTH_Y}", INK, 5)


def face_blink():
    lid = lambda x: stroked(f"M{x - 14} {EYE_Y + 2} Q{x} {EYE_Y + 12} {x + 14} {EYE_Y + 2}", INK, 5)
    return lid(EYE_L) + lid(EYE_R) + cheeks() + stroked(f"M116 {MOUTH_Y} Q128 {MOUTH_Y + 10} 140 {MOUTH_Y}", INK, 5)


def face_happy():
    arc = lambda x: stroked(f"M{x - 14} {EYE_Y + 6} Q{x} {EYE_Y - 14} {x + 14} {EYE_Y + 6}", INK, 6)
    mouth = f"M106 {MOUTH_Y - 6} Q128 {MOUTH_Y - 2} 150 {MOUTH_Y - 6} Q148 {MOUTH_Y + 24} 128 {MOUTH_Y + 24} " \
            f"Q108 {MOUTH_Y + 24} 106 {MOUTH_Y - 6} Z"
    tongue = f"M118 {MOUTH_Y + 14} Q128 {MOUTH_Y + 6} 138 {MOUTH_Y + 14} Q134 {MOUTH_Y + 22} 128 {MOUTH_Y + 22} " \
             f"Q122 {MOUTH_Y + 22} 118 {MOUTH_Y + 14} Z"
    return arc(EYE_L) + arc(EYE_R) + cheeks(0.6) + filled(mouth, "#6e1f2f", INK, 4) + filled(tongue, "#ff7a8a")


def face_sad():
    brows = stroked(f"M{EYE_L - 16} {EYE_Y - 20} L{EYE_L + 10} {EYE_Y - 28}", INK, 5) + \
        stroked(f"M{EYE_R + 16} {EYE_Y - 20} L{EYE_R - 10} {EYE_Y - 28}", INK, 5)
    tear = filled(f"M{EYE_R + 14} {EYE_Y + 12} C{EYE_R + 22} {EYE_Y + 26} {EYE_R + 20} {EYE_Y + 34} "
                  f"{EYE_R + 14} {EYE_Y + 34} C{EYE_R + 8} {EYE_Y + 34} {EYE_R + 6} {EYE_Y + 26} "
                  f"{EYE_R + 14} {EYE_Y + 12} Z", "#7fd3ff", INK, 2.5)
    return eye_open(EYE_L, (-2, 4), 0.9) + eye_open(EYE_R, (-2, 4), 0.9) + brows + tear + stroked(
        f"M114 {MOUTH_Y + 8} Q128 {MOUTH_Y - 6} 142 {MOUTH_Y + 8}", INK, 5)


def face_stress():
    squeeze = lambda x, s: stroked(f"M{x - 13 * s} {EYE_Y - 10} L{x + 11 * s} {EYE_Y} L{x - 13 * s} {EYE_Y + 10}",
                                   INK, 6)
    mouth = f"M108 {MOUTH_Y + 4} Q114 {MOUTH_Y - 4} 120 {MOUTH_Y + 4} Q126 {MOUTH_Y - 4} 132 {MOUTH_Y + 4} " \
            f"Q138 {MOUTH_Y - 4} 144 {MOUTH_Y + 4} Q150 {MOUTH_Y - 4} 152 {MOUTH_Y}"
    sweat = filled("M196 96 C204 110 204 118 196 120 C188 118 188 110 196 96 Z", "#bff0ff", INK, 2.5)
    return squeeze(EYE_L, 1) + squeeze(EYE_R, -1) + stroked(mouth, INK, 5) + sweat


FACES = {"Idle": face_idle, "Blink": face_blink, "Happy": face_happy, "Sad": face_sad, "Stress": face_stress}


def make_faces():
    for name, draw in FACES.items():
        write(f"blobs/faces/Face{name}.svg", draw())


# --- Enemy face atlas --------------------------------------------------------------------------------------

CELL = 256
# (column, row from the top) of each expression, matching the body's atlas offsets: the top row holds Angry,
# Hurt and Happy (v = 0.67), the middle row Sad and Dead (v = 0.335).
ATLAS = {"Angry": (0, 0), "Hurt": (1, 0), "Happy": (2, 0), "Sad": (0, 1), "Dead": (1, 1)}
EINK = "#1d1424"


def enemy_eye(x, y, look=(0, 0), squint=0.0):
    ry = 24 * (1 - squint)
    return (f'<ellipse cx="{x}" cy="{y}" rx="22" ry="{f(ry)}" fill="#ffffff" stroke="{EINK}" stroke-width="6"/>\n'
            f'<circle cx="{f(x + look[0])}" cy="{f(y + look[1])}" r="{f(min(12, ry - 4))}" fill="{EINK}"/>\n'
            f'<circle cx="{f(x + look[0] + 4)}" cy="{f(y + look[1] - 5)}" r="4" fill="#ffffff"/>\n')


def enemy_face(name):
    l, r, y, m = 84, 172, 108, 176
    if name == "Happy":
        return (enemy_eye(l, y, (4, 2)) + enemy_eye(r, y, (4, 2)) +
                filled(f"M80 {m - 10} Q128 {m + 6} 176 {m - 10} Q168 {m + 40} 128 {m + 40} Q88 {m + 40} 80 {m - 10} Z",
                       "#5a1426", EINK, 6) +
                filled(f"M96 {m - 4} L160 {m - 4} L156 {m + 8} L100 {m + 8} Z", "#ffffff") +
                stroked(f"M{l - 26} {y - 36} Q{l} {y - 46} {l + 24} {y - 36}", EINK, 7) +
                stroked(f"M{r - 24} {y - 36} Q{r} {y - 46} {r + 26} {y - 36}", EINK, 7))
    if name == "Angry":
        teeth = "".join(stroked(f"M{x} {m - 2} L{x} {m + 22}", EINK, 4) for x in (104, 120, 136, 152))
        return (enemy_eye(l, y + 4, (6, 4), 0.3) + enemy_eye(r, y + 4, (-6, 4), 0.3) +
                stroked(f"M{l - 30} {y - 34} L{l + 24} {y - 14}", EINK, 10) +
                stroked(f"M{r + 30} {y - 34} L{r - 24} {y - 14}", EINK, 10) +
                filled(f"M88 {m - 4} L168 {m - 4} L164 {m + 24} L92 {m + 24} Z", "#ffffff", EINK, 6) + teeth)
    if name == "Hurt":
        x_eye = lambda x: (stroked(f"M{x - 18} {y - 18} L{x + 14} {y} L{x - 18} {y + 18}", EINK, 9)
                           if x < 128 else stroked(f"M{x + 18} {y - 18} L{x - 14} {y} L{x + 18} {y + 18}", EINK, 9))
        return (x_eye(l) + x_eye(r) +
                filled(f"M96 {m + 20} Q128 {m - 20} 160 {m + 20} Q128 {m + 6} 96 {m + 20} Z", "#5a1426", EINK, 6) +
                filled("M214 64 C226 84 226 96 214 100 C202 96 202 84 214 64 Z", "#bff0ff", EINK, 4))
    if name == "Sad":
        return (enemy_eye(l, y + 6, (-3, 8)) + enemy_eye(r, y + 6, (3, 8)) +
                stroked(f"M{l - 26} {y - 24} L{l + 20} {y - 38}", EINK, 8) +
                stroked(f"M{r + 26} {y - 24} L{r - 20} {y - 38}", EINK, 8) +
                stroked(f"M96 {m + 22} Q128 {m - 8} 160 {m + 22}", EINK, 8) +
                filled(f"M{l - 4} {y + 34} C{l + 6} {y + 54} {l + 4} {y + 64} {l - 4} {y + 64} "
                       f"C{l - 12} {y + 64} {l - 14} {y + 54} {l - 4} {y + 34} Z", "#7fd3ff", EINK, 4))
    if name == "Dead":
        cross = lambda x: (stroked(f"M{x - 18} {y - 18} L{x + 18} {y + 18}", EINK, 9) +
                           stroked(f"M{x + 18} {y - 18} L{x - 18} {y + 18}", EINK, 9))
        return (cross(l) + cross(r) + stroked(f"M92 {m + 4} Q110 {m - 8} 128 {m + 4} Q146 {m + 16} 164 {m + 4}", EINK, 7) +
                filled(f"M134 {m + 10} L158 {m + 10} Q160 {m + 38} 146 {m + 38} Q132 {m + 38} 134 {m + 10} Z",
                       "#ff7a8a", EINK, 5))
    raise ValueError(name)


def make_enemy_faces():
    body = ""
    for name, (col, row) in ATLAS.items():
        body += f'<g transform="translate({col * CELL} {row * CELL})">\n{enemy_face(name)}</g>\n'
    write("enemies/EnemyFaces.svg", body, CELL * 3, CELL * 3)


# --- Enemy skins (light greys, coloured by the enemy's tint) -----------------------------------------------

def make_skins():
    size = 512
    # Near white: the tint multiplies the skin, so a grey ground would only darken every enemy's colour.
    back = f'<rect x="0" y="0" width="{size}" height="{size}" fill="#f6f6f6"/>\n'
    patterns = {"Plain": ""}
    spots = ""
    for i, (x, y, r) in enumerate([(90, 110, 42), (300, 80, 30), (420, 210, 48), (160, 300, 36), (330, 380, 54),
                                   (70, 430, 28), (240, 190, 22), (460, 470, 26)]):
        spots += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#9a9a9a" fill-opacity="0.45"/>\n'
    patterns["Spots"] = spots
    stripes = ""
    for i in range(9):
        y = -40 + i * 70
        stripes += (f'<path d="M-20 {y} C120 {y - 30} 380 {y + 40} 540 {y}" fill="none" stroke="#a8a8a8" '
                    f'stroke-opacity="0.5" stroke-width="20" stroke-linecap="round"/>\n')
    patterns["Stripes"] = stripes
    dots = ""
    for row in range(9):
        for col in range(9):
            x = 28 + col * 58 + (29 if row % 2 else 0)
            y = 28 + row * 58
            dots += f'<circle cx="{x}" cy="{y}" r="9" fill="#c4c4c4" fill-opacity="0.7"/>\n'
    patterns["Dots"] = dots
    scales = ""
    for row in range(12):
        for col in range(10):
            x = col * 56 + (28 if row % 2 else 0)
            y = row * 44
            scales += (f'<path d="M{x - 28} {y} Q{x} {y + 44} {x + 28} {y}" fill="none" stroke="#9c9c9c" '
                       f'stroke-opacity="0.55" stroke-width="5"/>\n')
    patterns["Scales"] = scales
    for name, pattern in patterns.items():
        write(f"enemies/Skin{name}.svg", back + pattern, size, size)


# --- Backdrops (portrait) ----------------------------------------------------------------------------------

BACKDROPS = {
    "Meadow": ("#bfe9ff", "#eafff0", "#8fd47a", "#6dbb5c"),
    "Lagoon": ("#7fd6f0", "#d8f6ff", "#4fb8c9", "#2f97ab"),
    "Dusk": ("#ff9a8b", "#ffd6a5", "#c46a8c", "#8e4a7a"),
    "Cave": ("#3b3346", "#5c5068", "#2a2433", "#1d1824"),
    "Night": ("#1b2450", "#3a3f7a", "#2b2f5e", "#1a1d40"),
    "Candy": ("#ffc4e1", "#fff0f7", "#ff9ccc", "#f27bb5"),
}


def rim(colour):
    return f'stroke="{colour}" stroke-opacity="0.55" stroke-width="4" stroke-linejoin="round"'


def make_backdrops():
    w, h = 540, 960
    for name, (top, middle, hill, hill_dark) in BACKDROPS.items():
        # In picture units: the SVG rasteriser the game loads art with ignores bounding-box gradient units,
        # and would squeeze the whole sky into its top pixels.
        defs = (f'<linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
                f'<stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{middle}"/></linearGradient>\n')
        body = f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#sky)"/>\n'
        dark = name in ("Cave", "Night")
        for i, (x, y, r) in enumerate([(60, 120, 3), (420, 80, 2.5), (300, 200, 2), (480, 300, 3), (120, 340, 2),
                                       (240, 60, 2), (380, 420, 2.5), (40, 520, 2)]):
            if dark:
                body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" fill-opacity="0.8"/>\n'
            else:
                body += (f'<ellipse cx="{x}" cy="{y}" rx="{r * 18}" ry="{r * 7}" fill="#ffffff" '
                         f'fill-opacity="0.45"/>\n')
        # The hills run past both sides and the bottom, and each ridge wears a half-transparent rim of its own
        # colour: the ridge fades into what lies behind over a few pixels, so a stretched or squeezed backdrop
        # shows no stair-stepped light fringe along the slopes, and no edge ever meets the picture's border.
        body += (f'<path d="M-20 786 C120 730 220 760 300 790 C380 820 460 760 560 734 L560 980 L-20 980 Z" '
                 f'fill="{hill}" {rim(hill)}/>\n')
        body += (f'<path d="M-20 855 C140 820 260 860 360 870 C440 878 500 850 560 836 L560 980 L-20 980 Z" '
                 f'fill="{hill_dark}" {rim(hill_dark)}/>\n')
        write(f"backgrounds/{name}.svg", body, w, h, defs=defs)


# --- Craters (decals drawn on the enemy where a merge carved it) ------------------------------------------

CRATER_INK = {
    "Fire": ("#3a1208", "#ff8a3a"), "Water": ("#0d2f55", "#7fd3ff"), "Ice": ("#1d4a66", "#e6fbff"),
    "Plant": ("#1d3d17", "#8fdc5a"), "Electric": ("#3d2f00", "#ffe45c"), "Spectral": ("#2a1d55", "#d9ccff"),
    "Rock": ("#2a221c", "#b9a896"), "Bomb": ("#111111", "#ff9a2a"),
}


def crater(family, level):
    dark, glow = CRATER_INK[family]
    rim = 96 + 10 * level
    defs = (f'<radialGradient id="scorch" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{dark}" '
            f'stop-opacity="0.85"/><stop offset="0.7" stop-color="{dark}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{dark}" stop-opacity="0"/></radialGradient>\n')
    out = f'<circle cx="128" cy="128" r="{rim + 18}" fill="url(#scorch)"/>\n'
    rng = [0.93, 1.05, 0.97, 1.08, 0.9, 1.02, 0.96, 1.07, 0.94, 1.03, 0.99, 1.06]
    if family == "Fire":
        pts = star(128, 128, rim, rim * 0.72, 9 + level)
        out += filled(smooth_path(pts, set(range(0, len(pts), 2)), 0.6), dark, None, opacity=0.6)
        for i in range(4 + 2 * level):
            a = 2 * math.pi * i / (4 + 2 * level) + 0.3
            out += (f'<circle cx="{f(128 + rim * 0.8 * math.cos(a))}" cy="{f(128 + rim * 0.8 * math.sin(a))}" '
                    f'r="{3 + level}" fill="{glow}" fill-opacity="0.8"/>\n')
    elif family == "Water":
        out += (f'<circle cx="128" cy="128" r="{rim * 0.78}" fill="none" stroke="{glow}" stroke-width="6" '
                f'stroke-opacity="0.55"/>\n')
        for i in range(5 + 2 * level):
            a = 2 * math.pi * i / (5 + 2 * level)
            x, y = 128 + rim * 0.98 * math.cos(a), 128 + rim * 0.98 * math.sin(a)
            out += f'<circle cx="{f(x)}" cy="{f(y)}" r="{4 + level * 1.5}" fill="{glow}" fill-opacity="0.7"/>\n'
    elif family == "Ice":
        for i in range(6 + level):
            a = 2 * math.pi * i / (6 + level)
            x, y = 128 + rim * rng[i % 12] * math.cos(a), 128 + rim * rng[i % 12] * math.sin(a)
            mx, my = 128 + rim * 0.5 * math.cos(a + 0.25), 128 + rim * 0.5 * math.sin(a + 0.25)
            out += stroked(f"M128 128 L{f(mx)} {f(my)} L{f(x)} {f(y)}", glow, 4 + level, 0.75)
    elif family == "Plant":
        for i in range(6 + 2 * level):
            a = 2 * math.pi * i / (6 + 2 * level)
            x, y = 128 + rim * 0.86 * math.cos(a), 128 + rim * 0.86 * math.sin(a)
            out += (f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{10 + 2 * level}" ry="{5 + level}" fill="{glow}" '
                    f'fill-opacity="0.75" transform="rotate({f(math.degrees(a) + 40)} {f(x)} {f(y)})"/>\n')
    elif family == "Electric":
        for i in range(4 + level):
            a = 2 * math.pi * i / (4 + level) + 0.2
            pts = ["M128 128"]
            for k in range(1, 5):
                r = rim * k / 4
                off = 0.22 if k % 2 else -0.22
                pts.append(f"L{f(128 + r * math.cos(a + off))} {f(128 + r * math.sin(a + off))}")
            out += stroked(" ".join(pts), glow, 3 + level, 0.85)
    elif family == "Spectral":
        # Wisps curling round the hole, more of them at higher levels.
        for k in range(level + 1):
            r = rim * (0.55 + 0.18 * k)
            for i in range(5 + k):
                a = 2 * math.pi * i / (5 + k) + 0.4 * k
                b = a + 0.7
                out += stroked(f"M{f(128 + r * math.cos(a))} {f(128 + r * math.sin(a))} "
                               f"A{f(r)} {f(r)} 0 0 1 {f(128 + r * math.cos(b))} {f(128 + r * math.sin(b))}",
                               glow, 5, 0.75 - 0.15 * k)
    elif family == "Rock":
        pts = circle_points(128, 128, rim * 0.92, 9 + level, 0.2, wobble=lambda i: rng[i % 12])
        out += filled(poly_path(pts), dark, glow, 4, opacity=0.55)
        for i in range(3 + level):
            a = 2 * math.pi * i / (3 + level) + 0.5
            out += stroked(f"M{f(128 + rim * 0.5 * math.cos(a))} {f(128 + rim * 0.5 * math.sin(a))} "
                           f"L{f(128 + rim * 1.05 * math.cos(a + 0.1))} {f(128 + rim * 1.05 * math.sin(a + 0.1))}",
                           glow, 3, 0.6)
    elif family == "Bomb":
        pts = star(128, 128, rim * 1.05, rim * 0.6, 10 + 2 * level)
        out += filled(poly_path(pts), dark, None, opacity=0.65)
        out += (f'<circle cx="128" cy="128" r="{rim * 0.45}" fill="none" stroke="{glow}" stroke-width="5" '
                f'stroke-opacity="0.6"/>\n')
    out += f'<circle cx="128" cy="128" r="{rim * 0.42}" fill="{dark}" fill-opacity="0.55"/>\n'
    return out, defs


def make_craters():
    for family in FAMILIES:
        for level in (1, 2, 3):
            body, defs = crater(family, level)
            write(f"craters/{family}{level}.svg", body, defs=defs)


# --- Effects -----------------------------------------------------------------------------------------------

def make_effects():
    glow = ('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" '
            'stop-opacity="1"/><stop offset="0.35" stop-color="#fff2b0" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#ffb040" stop-opacity="0"/></radialGradient>\n')
    spark = '<circle cx="64" cy="64" r="60" fill="url(#glow)"/>\n'
    spark += filled(poly_path(star(64, 64, 58, 9, 4)), "#ffffff", None, opacity=0.95)
    spark += filled(poly_path(star(64, 64, 30, 6, 4, rotation=-45)), "#fff6c8", None, opacity=0.8)
    write("fx/Spark.svg", spark, 128, 128, defs=glow)

    puff = ('<radialGradient id="puff" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset="1" stop-color="#c9c9d4"/></radialGradient>\n')
    smoke = ""
    for x, y, r in [(64, 78, 34), (38, 64, 24), (92, 62, 26), (62, 42, 24), (44, 90, 18), (88, 92, 20)]:
        smoke += (f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#puff)" fill-opacity="0.85" stroke="#8a8a9a" '
                  f'stroke-opacity="0.5" stroke-width="3"/>\n')
    write("fx/Smoke.svg", smoke, 128, 128, defs=puff)

    shard = ('<linearGradient id="shard" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#ffffff"/>'
             '<stop offset="0.5" stop-color="#bdf0ff"/><stop offset="1" stop-color="#5fb8e8"/></linearGradient>\n')
    body = filled(poly_path([(64, 6), (98, 48), (80, 120), (40, 110), (28, 44)]), "url(#shard)", "#2f6f9a", 5)
    body += filled(poly_path([(64, 6), (60, 60), (28, 44)]), "#ffffff", None, opacity=0.6)
    body += stroked("M60 60 L80 120 M60 60 L98 48", "#2f6f9a", 3, 0.5)
    write("fx/Shard.svg", body, 128, 128, defs=shard)


def main():
    make_blobs()
    make_faces()
    make_enemy_faces()
    make_skins()
    make_backdrops()
    make_craters()
    make_effects()
    print(f"wrote art under {os.path.normpath(ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
