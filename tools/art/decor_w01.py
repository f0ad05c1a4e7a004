#!/usr/bin/env python3
"""Draws the decor of the first world's bakery, noodle house and diner into content/art/w01_c0N/decor/ (names
w1cN_*). The three share the seaside grill's restaurant front, so their decor hangs in the same places as the
grill's: the awning in the room's colours, the wall below it and the promenade before it (each with a swatch for
its card), three posters (one of them two places wide), curtains, wall lamps, the menu board over the awning, and
the tables, chairs, doormat and plant that the interior tab delivers. Run it from the repository root after changing a drawing:

    python3 tools/art/decor_w01.py

The posters, walls, floors, lamps and menu boards are drawn here. The awning, curtains, tables, chairs, doormats
and plants take the grill's drawings (content/art/w01_c01/decor/) as their outlines and repaint them in the room's
own colours, so that every piece of furniture sits exactly where the grill's does.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))

import svgkit  # noqa: E402
from svgkit import INK, WHITE, Drawing, circle, ellipse, path, rrect

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "art")
GRILL = os.path.join(ROOT, "w01_c01", "decor")

# The wall below the awning, with the two windows and the door cut out; drawn in the front's own pixels.
WALL = ("M620,452 H1300 V696 Q1300,710 1286,710 H634 Q620,710 620,696 Z "
        "M688,452 H837.6 V534.8 Q837.6,542.8 829.6,542.8 H696 Q688,542.8 688,534.8 Z "
        "M1082.4,452 H1232 V534.8 Q1232,542.8 1224,542.8 H1090.4 Q1082.4,542.8 1082.4,534.8 Z "
        "M864.8,710 V520 Q960,466.8 1055.2,520 V710 Z")
WALL_OUTER = "M620,452 H1300 V696 Q1300,710 1286,710 H634 Q620,710 620,696 Z"
WALL_BOX = "616 448 688 266"
# The floors are drawn tiled over -240..2160 x 700..1260 of the front; a tile is 160 wide, a whole number of each
# pattern's periods (boards 160, checks 80, planks any).
FLOOR_TILE = 160


def raw(folder, name, box, body, defs=""):
    """A sprite in the front's own pixels (no pivot of its own: it is placed by its middle)."""
    _, _, w, h = box.split()
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{box}" '
            f'stroke-linejoin="round" stroke-linecap="round">\n  <defs>{defs}</defs>\n  {body}\n</svg>\n')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def wall(folder, name, base, shade, pattern):
    cid = f"{name}-clip"
    defs = f'<clipPath id="{cid}"><path d="{WALL}" clip-rule="evenodd"/></clipPath>'
    body = (f'<path d="{WALL}" fill="{shade}" fill-rule="evenodd"/>'
            f'<g clip-path="url(#{cid})"><path d="{WALL_OUTER}" fill="{base}" transform="translate(-7,-7)"/>'
            f'{pattern}</g><path d="{WALL}" fill="none" stroke="{INK}" stroke-width="4" fill-rule="evenodd"/>')
    raw(folder, name, WALL_BOX, body, defs)


def floor(folder, name, top, bottom, pattern, width=FLOOR_TILE):
    """One tile of a floor: the floor's left edge, as tall as the floor and `width` wide (a whole number of the
    pattern's periods, which divides the floor's 2400), repeated across the front. `pattern(x1)` draws the pattern up
    to the tile's right edge x1 (slanted boards a board further); the tile's box cuts it, so that a line leaving one
    tile enters the next."""
    gid = f"{name}-g"
    defs = (f'<linearGradient id="{gid}" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = f'<path d="M-240,700 H{-240 + width} V1260 H-240 Z" fill="url(#{gid})"/>{pattern(-240 + width)}'
    raw(folder, name, f"-240 700 {width} 560", body, defs)


def swatch(folder, name, base, shade, pattern):
    """The card picture of a wall or a floor: a rounded tile of the surface."""
    d = Drawing(name)
    d.shape(rrect(-60, -60, 120, 120, 18), base, shade, stroke=4, inner=pattern, shine="M-44,-46H-8")
    d.write(folder, (-64, -64, 128, 128))


# ---- Patterns, in the wall's (x 620..1300, y 452..710), the floor's (-240..2160, 700..1260) or a swatch's
# (-60..60) pixels.

def siding(color, y0=452, y1=712, x0=620, x1=1300, step=36):
    return "".join(f'<path d="M{x0},{y}H{x1}" stroke="{color}" stroke-width="3"/>' for y in range(y0 + step, y1, step))


def stripes(color, x0=620, x1=1300, y0=440, y1=720, step=40, width=14, opacity=1.0):
    return "".join(f'<path d="M{x},{y0}V{y1}" stroke="{color}" stroke-width="{width}" opacity="{opacity}"/>'
                   for x in range(x0, x1 + step, step))


def dots(color, x0=620, x1=1300, y0=452, y1=712, step=44, r=7):
    out = []
    for row, y in enumerate(range(y0 + step // 2, y1, step)):
        for x in range(x0 + (row % 2) * step // 2, x1 + step, step):
            out.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}"/>')
    return "".join(out)


def checks(a, b, x0=620, x1=1300, y0=452, y1=712, size=40):
    out = []
    for i, y in enumerate(range(y0, y1, size)):
        for j, x in enumerate(range(x0, x1, size)):
            out.append(f'<rect x="{x}" y="{y}" width="{size}" height="{size}" fill="{a if (i + j) % 2 else b}"/>')
    return "".join(out)


def lattice(color, x0=620, x1=1300, y0=452, y1=712, step=48):
    out = []
    for x in range(x0 - (y1 - y0), x1 + step, step):
        out.append(f'<path d="M{x},{y1}L{x + (y1 - y0)},{y0}M{x},{y0}L{x + (y1 - y0)},{y1}" stroke="{color}" '
                   'stroke-width="4"/>')
    return "".join(out)


def boards(color, x0=-240, x1=2160, y0=700, y1=1260, step=160, slant=88.4):
    out = [f'<path d="M{x},{y0}L{x - slant},{y1}" stroke="{color}" stroke-width="4"/>' for x in range(x0 - 80, x1 + 160,
                                                                                                      step)]
    out.append(f'<path d="M{x0},{y0 + 2}H{x1}" stroke="{color}" stroke-width="4"/>')
    return "".join(out)


def planks(color, x0=-240, x1=2160, y0=700, y1=1260, step=42):
    return "".join(f'<path d="M{x0},{y}H{x1}" stroke="{color}" stroke-width="4"/>' for y in range(y0 + 2, y1, step))


def floor_checks(a, b, x0=-240, x1=2160, y0=700, y1=1260, size=80):
    out = []
    for i, y in enumerate(range(y0, y1, size // 2)):
        for j, x in enumerate(range(x0, x1, size)):
            out.append(f'<rect x="{x + (i % 2) * size // 2}" y="{y}" width="{size // 2}" height="{size // 2}" '
                       f'fill="{a}"/>')
    return f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{b}"/>' + "".join(out)


# ---- Posters and lamps.

def poster(folder, name, paper, paper_shade, draw, wide=False):
    """A poster 72 x 92 (two places wide: 152) hanging from the middle of its (left) place."""
    svgkit.poster(folder, name, paper, paper_shade, draw, 72, 152 if wide else 72, 92, 7, 5)


def lamp(folder, name, bracket, draw):
    """A lamp hanging from the awning: its cord from the pivot at the top, its cap, then the lamp itself."""
    d = Drawing(name)
    d.line("M0,0V26", INK, 4)
    d.flat(path("M-8,24h16v10h-16z"), bracket, 3)
    draw(d)
    d.write(folder, (-36, -4, 72, 104))


def globe(color, shade):
    def draw(d):
        d.shape(circle(0, 56, 22), color, shade, stroke=3, shine="M-12,46Q-8,38 0,36")
    return draw


def bell(color, shade, rim):
    def draw(d):
        d.shape(path("M-22,84Q-24,44 0,34Q24,44 22,84Z"), color, shade, stroke=3, shine="M-12,72Q-14,52 -4,42")
        d.flat(rrect(-26, 80, 52, 10, 5), rim, 3)
        d.flat(circle(0, 94, 5), "#FFF1B8", 3)
    return draw


def ring(color, shade, icing, sprinkle):
    def draw(d):
        d.shape(circle(0, 62, 26), color, shade, stroke=3,
                inner=f'<path d="M-24,56Q-20,34 0,34Q22,34 24,56Q12,46 0,48Q-12,46 -24,56Z" fill="{icing}"/>'
                      + "".join(f'<path d="M{x},{y}l5,-3" stroke="{sprinkle}" stroke-width="3"/>'
                                for x, y in ((-14, 44), (8, 40), (14, 52), (-6, 40))))
        d.flat(circle(0, 62, 9), "#FFF1B8", 3)
    return draw


def paper_lantern(color, shade, band):
    def draw(d):
        d.shape(ellipse(0, 62, 24, 28), color, shade, stroke=3,
                inner="".join(f'<path d="M-26,{y}H26" stroke="{shade}" stroke-width="3"/>' for y in (50, 62, 74)),
                shine="M-14,48Q-10,40 -2,38")
        d.flat(rrect(-12, 32, 24, 8, 3), band, 3)
        d.flat(rrect(-12, 86, 24, 8, 3), band, 3)
        d.line("M0,94V100", band, 4)
    return draw


def neon(color, glow):
    def draw(d):
        d.flat(circle(0, 62, 26), glow, 0, ' opacity="0.35"')
        d.flat(path("M-4,40L10,40L2,58L14,58L-8,88L-2,64L-12,64Z"), color, 3)
    return draw


def cone(glass, rim):
    def draw(d):
        d.shape(path("M-24,80L-8,34H8L24,80Z"), glass, rim, stroke=3, shine="M-14,72L-4,42")
        d.flat(ellipse(0, 80, 24, 6), rim, 3)
        d.flat(circle(0, 86, 6), "#FFF1B8", 3)
    return draw


def menuboard(folder, name, board, shade, rule, motif, writing=None):
    """The board over the awning: wood (or a chalk face in a wooden frame) with the house's sign in the middle."""
    d = Drawing(name)
    if writing:
        d.shape(rrect(-116, -27, 232, 54, 10), "#B5693A", "#8C4A2A", stroke=4, offset=4)
        d.shape(rrect(-106, -19, 212, 38, 6), board, shade, stroke=3, offset=3,
                inner="".join(f'<path d="M{x0},{y}H{x1}" stroke="{writing}" stroke-width="3"/>'
                              for x0, x1, y in ((-94, -34, -6), (-94, -44, 6), (34, 94, -6), (44, 94, 6))))
    else:
        d.shape(rrect(-116, -27, 232, 54, 10), board, shade, stroke=4, offset=6,
                inner=f'<path d="M-116,-8H116M-116,10H116" stroke="{rule}" stroke-width="3"/>')
    motif(d)
    d.write(folder, (-124, -34, 248, 68))


def sign_donut(icing):
    def draw(d):
        d.shape(circle(0, 0, 17), "#F7C067", "#E9A55C", stroke=3,
                inner=f'<path d="M-16,-4Q-12,-16 0,-16Q12,-16 16,-4Q6,-10 0,-9Q-6,-10 -16,-4Z" fill="{icing}"/>')
        d.flat(circle(0, 0, 6), "#FFE4EC", 3)
    return draw


def sign_bowl(color, shade):
    def draw(d):
        d.line("M-6,-20L18,-6M0,-22L22,-10", "#8C4A2A", 3)
        d.shape(path("M-22,-4H22Q20,18 0,19Q-20,18 -22,-4Z"), color, shade, stroke=3)
        d.flat(ellipse(0, -4, 22, 5), "#FFCB3D", 3)
    return draw


def sign_burger():
    def draw(d):
        d.shape(path("M-20,-2Q-20,-20 0,-20Q20,-20 20,-2Z"), "#F7C067", "#E9A55C", stroke=3)
        d.flat(rrect(-21, 0, 42, 7, 3), "#8C4A2A", 3)
        d.flat(rrect(-19, 9, 38, 8, 4), "#F7C067", 3)
    return draw


# ---- The grill's drawings, repainted.

def repaint(folder, source, name, colors):
    """Copies one of the grill's drawings under a new name with its colours replaced (the keys upper case)."""
    with open(os.path.join(GRILL, source + ".svg")) as f:
        text = f.read()
    text = re.sub(r"#[0-9A-Fa-f]{6}", lambda m: colors.get(m.group(0).upper(), m.group(0)), text)
    # Ids of the copy's own, so no two sprites share a clip or gradient name.
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{name}-{m.group(1)}"', text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{name}-{m.group(1)})', text)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def furniture(folder, prefix, paint):
    """The curtains, interior items and the menu board: each of the grill's, in the room's colours. `paint` maps
    a kind to its default's colours and its alternatives: (the grill's drawing, the new name, its colours)."""
    for kind, (default, alternatives) in paint.items():
        repaint(folder, f"c01_{kind}_default", f"{prefix}_{kind}_default", default)
        for source, name, colors in alternatives:
            repaint(folder, f"c01_{kind}_{source}", f"{prefix}_{kind}_{name}", colors)


def bakery(f):
    wall(f, "w1c2_wall_default", "#FFF0F4", "#FFD0DF", siding("#F3B5CB"))
    wall(f, "w1c2_wall_dots", "#E0458F", "#A62C76", dots("#FFD0DF"))
    swatch(f, "w1c2_wall_default_card", "#FFF0F4", "#FFD0DF", siding("#F3B5CB", -60, 60, -60, 60, 24))
    swatch(f, "w1c2_wall_dots_card", "#E0458F", "#A62C76", dots("#FFD0DF", -60, 60, -60, 60, 30, 6))
    floor(f, "w1c2_floor_default", "#FFF6E3", "#FFE0E8", lambda x1: boards("#F3B5CB", x1=x1))
    floor(f, "w1c2_floor_checks", "#FFF6E3", "#FFF6E3", lambda x1: floor_checks("#F7A8C8", "#FFF6E3", x1=x1))
    swatch(f, "w1c2_floor_default_card", "#FFF6E3", "#FFE0E8",
           "".join(f'<path d="M{x},-60L{x - 24},60" stroke="#F3B5CB" stroke-width="4"/>' for x in (-30, 10, 50, 90)))
    swatch(f, "w1c2_floor_checks_card", "#FFF6E3", "#F3D9AE", checks("#F7A8C8", "#FFF6E3", -60, 60, -60, 60, 30))

    def donut(d, cx):
        d.shape(circle(cx, 0, 24), "#F7C067", "#E9A55C", stroke=3,
                inner=f'<path d="M{cx - 22},-6Q{cx - 18},-24 {cx},-24Q{cx + 20},-24 {cx + 22},-6Q{cx + 10},-14 {cx},'
                      f'-12Q{cx - 10},-14 {cx - 22},-6Z" fill="#FF8FBF"/>')
        d.flat(circle(cx, 0, 8), "#FFE4EC", 3)
        for x, y, c in ((-12, -16, "#25B0AB"), (6, -19, "#FFCB3D"), (14, -10, WHITE)):
            d.line(f"M{cx + x},{y}l5,-3", c, 3)

    def coffee(d, cx):
        for x in (-8, 4):
            d.line(f"M{cx + x},-34q-6,-6 0,-12", "#FFFFFF", 4, 0.8)
        d.shape(path(f"M{cx - 20},-16H{cx + 16}L{cx + 12},20Q{cx - 2},26 {cx - 16},20Z"), "#FFF6E3", "#F3D9AE",
                stroke=3)
        d.line(f"M{cx + 16},-8q12,2 8,14q-4,8 -10,6", INK, 3)
        d.flat(ellipse(cx - 2, -16, 18, 5), "#8C4A2A", 3)

    def breads(d, cx):
        for dx, c, s in ((-38, "#E9A55C", "#B5693A"), (0, "#F7C067", "#C98A3E"), (38, "#C98A3E", "#8C4A2A")):
            x = cx + dx
            d.shape(path(f"M{x - 20},18Q{x - 24},-20 {x},-22Q{x + 24},-20 {x + 20},18Z"), c, s, stroke=3,
                    inner="".join(f'<path d="M{x - 8 + k * 8},-8l6,-8" stroke="{s}" stroke-width="3"/>'
                                  for k in range(3)))

    repaint(f, "c01_decor_awning", "w1c2_decor_awning", {"#F7705A": "#FF8FBF", "#D24B45": "#E0458F"})
    menuboard(f, "w1c2_menuboard_default", "#E9A55C", "#B5693A", "#B5693A", sign_donut("#FF8FBF"))
    menuboard(f, "w1c2_menuboard_pastry", "#6A3A52", "#4A2638", "", sign_donut("#FFFFFF"), writing="#FFD0DF")
    poster(f, "w1c2_poster_donut", "#FFD0DF", "#F3B5CB", donut)
    poster(f, "w1c2_poster_coffee", "#25B0AB", "#16818A", coffee)
    poster(f, "w1c2_poster_bread_wide", "#FFF6E3", "#F3D9AE", breads, wide=True)
    lamp(f, "w1c2_lamp_default", "#E0458F", globe("#FFF1B8", "#FFCB3D"))
    lamp(f, "w1c2_lamp_bell", "#A62C76", bell("#FF8FBF", "#E0458F", "#FFF6E3"))
    lamp(f, "w1c2_lamp_donut", "#B5693A", ring("#F7C067", "#E9A55C", "#FF8FBF", "#25B0AB"))
    berry = {"#25B0AB": "#E0458F", "#16818A": "#A62C76", "#BFF0EC": "#FFD0DF", "#D4EEF0": "#FFE4EC",
             "#9CC7C9": "#F3B5CB", "#1E93C0": "#A62C76"}
    cream = {"#FFF6E3": "#FFF0F4", "#E9C48E": "#F3B5CB", "#F3D9AE": "#FFD0DF"}
    furniture(f, "w1c2", {
        "curtain": (cream, [("stripe", "berry", {"#F7705A": "#E0458F", "#F3D9AE": "#FFD0DF"}),
                            ("net", "lace", {"#D4EEF0": "#FFFFFF", "#9CC7C9": "#F3B5CB", "#16818A": "#E0458F",
                                             "#F7705A": "#FF8FBF"})]),
        "table": (berry, [("driftwood", "marble", {"#7A6A5E": "#C9B8C4", "#9C8C7C": "#E4D8E0", "#CBBBA8": "#FFF6F8",
                                                 "#D24B45": "#A62C76", "#F7705A": "#E0458F"})]),
        "chair": (berry, [("rattan", "bistro", {"#B5693A": "#A62C76", "#C98A3E": "#E0458F", "#F0C27A": "#FF8FBF"})]),
        "plant": ({"#D24B45": "#A62C76", "#F7705A": "#E0458F"}, [("palm", "palm", {"#74CC45": "#8FD16A", "#3E9C3E": "#4E9C52"})]),
        "doormat": ({"#B5693A": "#E0458F", "#8C4A2A": "#A62C76"}, [("shell", "heart",
                    {"#25B0AB": "#FFD0DF", "#16818A": "#F3B5CB", "#D24B45": "#E0458F", "#FFD9D2": "#FFFFFF"})]),
    })


def noodles(f):
    wall(f, "w1c3_wall_default", "#FBE7C4", "#E9C48E", siding("#D9B27A"))
    wall(f, "w1c3_wall_lattice", "#D24B45", "#9A2E34", lattice("#F7B089"))
    swatch(f, "w1c3_wall_default_card", "#FBE7C4", "#E9C48E", siding("#D9B27A", -60, 60, -60, 60, 24))
    swatch(f, "w1c3_wall_lattice_card", "#D24B45", "#9A2E34", lattice("#F7B089", -60, 60, -60, 60, 30))
    floor(f, "w1c3_floor_default", "#F3D9AE", "#E9C48E", lambda x1: boards("#D0A46A", x1=x1))
    floor(f, "w1c3_floor_planks", "#A85E34", "#8C4A2A", lambda x1: planks("#6E3A1E", x1=x1))
    swatch(f, "w1c3_floor_default_card", "#F3D9AE", "#E9C48E",
           "".join(f'<path d="M{x},-60L{x - 24},60" stroke="#D0A46A" stroke-width="4"/>' for x in (-30, 10, 50, 90)))
    swatch(f, "w1c3_floor_planks_card", "#A85E34", "#8C4A2A",
           "".join(f'<path d="M-60,{y}H60" stroke="#6E3A1E" stroke-width="4"/>' for y in range(-48, 60, 24)))

    def bowl(d, cx):
        for x in (-10, 2, 14):
            d.line(f"M{cx + x},-36q-6,-6 0,-12", "#FFFFFF", 4, 0.8)
        d.line(f"M{cx - 6},-30L{cx + 24},-8M{cx + 2},-32L{cx + 28},-12", "#8C4A2A", 4)
        d.shape(path(f"M{cx - 28},-6H{cx + 28}Q{cx + 26},24 {cx},26Q{cx - 26},24 {cx - 28},-6Z"), "#F7705A",
                "#D24B45", stroke=3, inner=f'<path d="M{cx - 20},8H{cx + 20}" stroke="#FFF6E3" stroke-width="4"/>')
        d.flat(ellipse(cx, -6, 28, 6), "#FFCB3D", 3)

    def cloud(d, cx):
        d.flat(circle(cx, -18, 14), "#FFCB3D", 3)
        for y in (4, 20):
            d.line(f"M{cx - 24},{y}q8,-8 16,0t16,0t16,0", WHITE, 5)

    def dragon(d, cx):
        d.add(f'<path d="M{cx - 66},14Q{cx - 44},-26 {cx - 20},6T{cx + 26},4T{cx + 56},-12" fill="none" '
              f'stroke="{INK}" stroke-width="16"/>')
        d.add(f'<path d="M{cx - 66},14Q{cx - 44},-26 {cx - 20},6T{cx + 26},4T{cx + 56},-12" fill="none" '
              'stroke="#74CC45" stroke-width="10"/>')
        d.shape(circle(cx + 58, -14, 12), "#74CC45", "#3E9C3E", stroke=3)
        d.flat(circle(cx + 62, -17, 3), INK, 0)
        d.flat(circle(cx - 40, -28, 8), "#FFCB3D", 3)

    repaint(f, "c01_decor_awning", "w1c3_decor_awning", {"#F7705A": "#D24B45", "#D24B45": "#9A2E34",
                                                          "#FFE7A6": "#FFCB3D"})
    menuboard(f, "w1c3_menuboard_default", "#D24B45", "#9A2E34", "#9A2E34", sign_bowl("#FFF6E3", "#F3D9AE"))
    menuboard(f, "w1c3_menuboard_scroll", "#FBE7C4", "#E9C48E", "", sign_bowl("#F7705A", "#D24B45"),
              writing="#1F4560")
    poster(f, "w1c3_poster_bowl", "#FFF6E3", "#F3D9AE", bowl)
    poster(f, "w1c3_poster_cloud", "#D24B45", "#9A2E34", cloud)
    poster(f, "w1c3_poster_dragon_wide", "#FBE7C4", "#E9C48E", dragon, wide=True)
    lamp(f, "w1c3_lamp_default", "#8C4A2A", globe("#FFF1B8", "#FFCB3D"))
    lamp(f, "w1c3_lamp_paper", "#8C4A2A", paper_lantern("#F7705A", "#D24B45", "#FFCB3D"))
    lamp(f, "w1c3_lamp_moon", "#8C4A2A", paper_lantern("#FFF1B8", "#F0C96A", "#8C4A2A"))
    lacquer = {"#25B0AB": "#D24B45", "#16818A": "#9A2E34", "#BFF0EC": "#F7B089", "#D4EEF0": "#FBE7C4",
               "#9CC7C9": "#E9C48E", "#1E93C0": "#9A2E34"}
    furniture(f, "w1c3", {
        "curtain": ({"#FFF6E3": "#FBE7C4"}, [("stripe", "noren", {"#F7705A": "#1F4560", "#F3D9AE": "#E9C48E",
                                                                  "#FFFFFF": "#FBE7C4"}),
                                             ("net", "reed", {"#D4EEF0": "#E9DA8A", "#9CC7C9": "#C9A04A",
                                                              "#16818A": "#8C6A20", "#F7705A": "#D24B45"})]),
        "table": (lacquer, [("driftwood", "teak", {"#7A6A5E": "#6E3A1E", "#9C8C7C": "#8C4A2A", "#CBBBA8": "#B5693A",
                                                 "#D24B45": "#1F4560", "#F7705A": "#2E5F80"})]),
        "chair": (lacquer, [("rattan", "bamboo", {"#B5693A": "#9C8A3E", "#C98A3E": "#C9B25A", "#F0C27A": "#E9DA8A"})]),
        "plant": ({"#D24B45": "#1F4560", "#F7705A": "#2E5F80"}, [("palm", "banana", {"#74CC45": "#B5D84A", "#3E9C3E": "#6E9C2E"})]),
        "doormat": ({"#B5693A": "#C9A04A", "#8C4A2A": "#9C7A30"}, [("shell", "wave",
                    {"#25B0AB": "#2E5F80", "#16818A": "#1F4560", "#D24B45": "#F7705A", "#FFD9D2": "#FBE7C4"})]),
    })


def diner(f):
    wall(f, "w1c4_wall_default", "#EEF6F8", "#C9D6E3", siding("#B9C6DE"))
    wall(f, "w1c4_wall_checks", "#FFFFFF", "#C9D6E3", checks("#F0353F", "#FFFFFF"))
    swatch(f, "w1c4_wall_default_card", "#EEF6F8", "#C9D6E3", siding("#B9C6DE", -60, 60, -60, 60, 24))
    swatch(f, "w1c4_wall_checks_card", "#FFFFFF", "#C9D6E3", checks("#F0353F", "#FFFFFF", -60, 60, -60, 60, 30))
    floor(f, "w1c4_floor_default", "#E8ECF6", "#C9D6E3", lambda x1: boards("#B9C6DE", x1=x1))
    floor(f, "w1c4_floor_tiles", "#1F4560", "#1F4560", lambda x1: floor_checks("#EEF6F8", "#1F4560", x1=x1))
    swatch(f, "w1c4_floor_default_card", "#E8ECF6", "#C9D6E3",
           "".join(f'<path d="M{x},-60L{x - 24},60" stroke="#B9C6DE" stroke-width="4"/>' for x in (-30, 10, 50, 90)))
    swatch(f, "w1c4_floor_tiles_card", "#EEF6F8", "#C9D6E3", checks("#1F4560", "#EEF6F8", -60, 60, -60, 60, 30))

    def burger(d, cx):
        d.shape(path(f"M{cx - 26},-4Q{cx - 26},-30 {cx},-30Q{cx + 26},-30 {cx + 26},-4Z"), "#F7C067", "#E9A55C",
                stroke=3, shine=f"M{cx - 14},-16Q{cx - 8},-24 {cx},-25")
        d.flat(path(f"M{cx - 28},-4H{cx + 28}L{cx + 22},4H{cx - 22}Z"), "#74CC45", 3)
        d.flat(rrect(cx - 26, 4, 52, 10, 5), "#8C4A2A", 3)
        d.flat(rrect(cx - 24, 16, 48, 10, 5), "#F7C067", 3)

    def shake(d, cx):
        d.shape(path(f"M{cx - 16},-14H{cx + 16}L{cx + 10},30H{cx - 10}Z"), "#FF8FBF", "#E0458F", stroke=3)
        d.flat(ellipse(cx, -16, 18, 8), WHITE, 3)
        d.flat(circle(cx + 2, -26, 6), "#F0353F", 3)
        d.line(f"M{cx + 6},-18L{cx + 14},-38", "#25B0AB", 5)

    def jukebox(d, cx):
        for dx in (-40, 40):
            d.flat(path(f"M{cx + dx - 14},-22L{cx + dx - 4},-32L{cx + dx + 6},-22"), "none", 0,
                   ' stroke="#FFCB3D" stroke-width="4"')
            d.flat(circle(cx + dx, 8, 16), INK, 3)
            d.flat(circle(cx + dx, 8, 5), "#F0353F", 0)
        d.shape(path(f"M{cx - 20},30V-10Q{cx},-34 {cx + 20},-10V30Z"), "#F0353F", "#B52A36", stroke=3,
                inner=f'<path d="M{cx - 12},-4H{cx + 12}M{cx - 12},6H{cx + 12}M{cx - 12},16H{cx + 12}" '
                      'stroke="#FFCB3D" stroke-width="3"/>')

    repaint(f, "c01_decor_awning", "w1c4_decor_awning", {"#F7705A": "#25B0AB", "#D24B45": "#16818A"})
    menuboard(f, "w1c4_menuboard_default", "#F0353F", "#B52A36", "#B52A36", sign_burger())
    menuboard(f, "w1c4_menuboard_neon", "#1F4560", "#16324A", "", sign_burger(), writing="#FF8FBF")
    poster(f, "w1c4_poster_burger", "#FFCB3D", "#F0991F", burger)
    poster(f, "w1c4_poster_shake", "#25B0AB", "#16818A", shake)
    poster(f, "w1c4_poster_jukebox_wide", "#1F4560", "#16324A", jukebox, wide=True)
    lamp(f, "w1c4_lamp_default", "#8C9EB3", globe("#FFF1B8", "#FFCB3D"))
    lamp(f, "w1c4_lamp_chrome", "#8C9EB3", cone("#C9D6E3", "#8C9EB3"))
    lamp(f, "w1c4_lamp_neon", "#1F4560", neon("#FFCB3D", "#FF8FBF"))
    cherry = {"#25B0AB": "#F0353F", "#16818A": "#B52A36", "#BFF0EC": "#FFD0D0", "#D4EEF0": "#EEF6F8",
              "#9CC7C9": "#C9D6E3", "#1E93C0": "#B52A36"}
    furniture(f, "w1c4", {
        "curtain": ({"#FFF6E3": "#EEF6F8", "#E9C48E": "#B9C6DE", "#F3D9AE": "#C9D6E3"},
                    [("net", "gingham", {"#D4EEF0": "#FFD0D0", "#9CC7C9": "#F0353F", "#16818A": "#B52A36",
                                         "#F7705A": "#1F4560"}),
                     ("stripe", "racing", {"#F7705A": "#25B0AB", "#F3D9AE": "#C9D6E3"})]),
        "table": (cherry, [("driftwood", "chrome", {"#7A6A5E": "#5A6A80", "#9C8C7C": "#8C9EB3", "#CBBBA8": "#C9D6E3",
                                                  "#D24B45": "#16818A", "#F7705A": "#25B0AB"})]),
        "chair": (cherry, [("rattan", "booth", {"#B5693A": "#16818A", "#C98A3E": "#25B0AB", "#F0C27A": "#8EDAF0"})]),
        "plant": ({"#D24B45": "#1F4560", "#F7705A": "#2E5F80"}, [("palm", "palm", {"#74CC45": "#5FBF7A", "#3E9C3E": "#2E8A55"})]),
        "doormat": ({"#B5693A": "#5A6A80", "#8C4A2A": "#3C4A60"}, [("shell", "star",
                    {"#25B0AB": "#F0353F", "#16818A": "#B52A36", "#D24B45": "#FFCB3D", "#FFD9D2": "#FFFFFF"})]),
    })


FRONTS = {"w01_c02": bakery, "w01_c03": noodles, "w01_c04": diner}

if __name__ == "__main__":
    for cuisine in sys.argv[1:] or FRONTS:
        folder = os.path.join(ROOT, cuisine, "decor")
        FRONTS[cuisine](folder)
        print(cuisine, len(os.listdir(folder)), "decor sprites")
